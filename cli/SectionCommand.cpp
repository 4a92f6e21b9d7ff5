// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/Tables.h"
#include "line/Section.h"

#include <iostream>
#include <memory>

namespace cable::cli {
namespace {

struct TSectionOptions {
    TInputTexts Texts;
    std::string Spans;
    std::string Clearance;
    std::string From = "-50", To = "50", Step = "5";
    bool Csv = false;
};

int RunSection(const TSectionOptions& o) {
    const std::vector<double> spans = SpansOption(o.Spans);
    const std::optional<double> clearance = ClearanceOption(o.Clearance);
    const std::vector<double> temperatures = TemperatureOptions(o.From, o.To, o.Step);
    const TSection section = cable::RunSection(o.Texts, spans, ".");
    if (!section.Ok()) {
        return CalcFailure(section.Fault);
    }
    if (o.Csv) {
        WriteAll(std::cout, SectionCsv(section, clearance), kStandardOutput);
        return kExitVerdict;
    }
    const TSectionStringing stringing = ComputeSectionStringing(section, temperatures);
    if (!stringing.Ok()) {
        return CalcFailure(stringing.Fault);
    }
    WriteAll(std::cout, SectionText(section, stringing, clearance), kStandardOutput);
    return kExitVerdict;
}

} // namespace

TCommand AddSectionCommand(CLI::App& tool) {
    auto o = std::make_shared<TSectionOptions>();
    CLI::App* command = tool.add_subcommand(
        "section", "a tension section by its ruling span: sags and lowest points of every span, "
                   "the stringing table and the support loads");
    std::vector<CLI::Option*> request;
    AddRequestOptions(*command, o->Texts, &request);
    command->add_option("--spans", o->Spans, kSpansHelp)->required()->excludes(request.front());
    command->add_option("--clearance", o->Clearance, kClearanceHelp)->type_name("M");
    command->add_option("--from", o->From, "first temperature of the stringing table, °C")
        ->capture_default_str();
    command->add_option("--to", o->To, "last temperature of the stringing table, °C")
        ->capture_default_str();
    command->add_option("--step", o->Step, "temperature step of the stringing table, > 0, °C")
        ->capture_default_str();
    command->add_flag("--csv-out", o->Csv,
                      std::string("write CSV, one row per span: ") + kSectionCsvHeader);
    return {command, [o] { return RunSection(*o); }};
}

} // namespace cable::cli
