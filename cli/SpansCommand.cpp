// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/TextDocument.h"
#include "line/SpanLimits.h"
#include "present/Answers.h"
#include "present/LineTables.h"

#include <iostream>
#include <memory>

namespace cable::cli {
namespace {

struct TSpansOptions {
    TInputTexts Texts;
    bool Csv = false;
    std::string Clearance;
};

int RunSpans(const TSpansOptions& o) {
    // The same limit bounds the scan and goes into the answer text, matching the help's "1 to 1000
    // m".
    constexpr int kMaxSpan = 1000;
    const std::optional<double> clearance = ClearanceOption(o.Clearance);
    const TSpanScan scan = ScanSpanLimits(o.Texts, ".", kMaxSpan, clearance);
    // A fault of the scan ends the command before anything is written to standard output.
    if (!scan.Ok()) {
        return CalcFailure(scan.Fault);
    }
    // Exactly one of the CSV table or the text answer is written.
    WriteAll(std::cout,
             o.Csv ? RenderCsv(SpanLimitCsvTable(scan))
                   : RenderText(SpanLimitAnswer(scan, kMaxSpan, clearance, ".")),
             kStandardOutput);
    return kExitVerdict;
}

} // namespace

TCommand AddSpansCommand(CLI::App& tool) {
    auto o = std::make_shared<TSpansOptions>();
    CLI::App* command = tool.add_subcommand(
        "spans", "the longest whole span, 1 to 1000 m, that each level of the class can take");
    // No list of the request options is asked for: none of them is removed or excluded by this
    // command.
    AddRequestOptions(*command, o->Texts);
    command->add_flag("--csv-out", o->Csv, "write CSV: level,rated_load,longest_span");
    command
        ->add_option("--clearance", o->Clearance,
                     "required distance between the cable and the ground, 0 or more, m: the "
                     "longest span that keeps it (without: that stays above the ground)")
        ->type_name("M");
    return {command, [o] { return RunSpans(*o); }};
}

} // namespace cable::cli
