// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/TextDocument.h"
#include "line/Section.h"
#include "present/Answers.h"
#include "present/LineTables.h"

#include <iostream>
#include <memory>

namespace cable::cli {
namespace {

struct TSectionOptions {
    TInputTexts Texts;
    std::string Spans;
    std::string Clearance;
    TTemperatureTexts Temperatures;
    bool Csv = false;
    std::string SupportsCsv; // where the support loads go as CSV; none when empty
};

// Spans, clearance and temperatures are converted before any calculation runs.
int RunSection(const TSectionOptions& o) {
    const std::vector<double> spans = SpansOption(o.Spans);
    const std::optional<double> clearance = ClearanceOption(o.Clearance);
    const std::vector<double> temperatures = TemperatureOptions(o.Temperatures);
    // Qualified with cable:: because this local RunSection hides the calculation's function of the
    // same name.
    const TSection section = cable::RunSection(o.Texts, spans, ".");
    if (!section.Ok()) {
        return CalcFailure(section.Fault);
    }
    // The stringing table is computed only for a section that is Ok, and a stringing fault ends
    // the command with its failure.
    const TSectionStringing stringing = ComputeSectionStringing(section, temperatures);
    if (!stringing.Ok()) {
        return CalcFailure(stringing.Fault);
    }
    if (o.Csv) {
        // Standard output holds the CSV alone: the rows of a cable that holds the load, or after
        // a give-up the header only, the verdict and the warnings on standard error.
        const TSection empty{};
        WriteAll(std::cout,
                 RenderCsv(SectionCsvTable(section.Holds() ? section : empty, clearance)),
                 kStandardOutput);
        const TDocument answer = SectionAnswer(section, stringing, clearance, ".");
        // The verdict goes to standard error only when the section does not hold; the warnings go
        // there in either case.
        std::string notes = section.Holds() ? "" : answer.Verdict + '\n';
        for (const std::string& warning : answer.Warnings) {
            notes += warning + '\n';
        }
        WriteAll(std::cerr, notes, kStandardError);
    } else {
        WriteAll(std::cout, RenderText(SectionAnswer(section, stringing, clearance, ".")),
                 kStandardOutput);
    }
    if (!o.SupportsCsv.empty()) {
        // Supports have no names here, so they are numbered, one name per support.
        const std::vector<std::string> names = SupportNumbers(section.Supports.size());
        WriteOutputFile(o.SupportsCsv, RenderCsv(SupportLoadCsvTable(section.Supports, names)));
    }
    // A section that does not hold still returns kExitVerdict: the give-up was reported as the
    // verdict.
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
    // --spans is required and takes the place of the first request option, which it excludes.
    command->add_option("--spans", o->Spans, kSpansHelp)->required()->excludes(request.front());
    command->add_option("--clearance", o->Clearance, kClearanceHelp)->type_name("M");
    AddTemperatureOptions(*command, o->Temperatures, " of the stringing table");
    command->add_flag("--csv-out", o->Csv,
                      std::string("write CSV, one row per span: ") + kSectionCsvHeader);
    AddSupportsCsvOption(*command, o->SupportsCsv);
    return {command, [o] { return RunSection(*o); }};
}

} // namespace cable::cli
