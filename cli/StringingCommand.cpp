// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculation.h"
#include "catalogue/Catalogue.h"
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/TextDocument.h"
#include "line/Stringing.h"
#include "present/Answers.h"
#include "present/Captions.h"
#include "present/LineTables.h"

#include <iostream>
#include <memory>

namespace cable::cli {
namespace {

struct TStringingOptions {
    TInputTexts Texts;
    std::optional<int> Row;
    TTemperatureTexts Temperatures;
    bool Csv = false;
};

// Checks --row against the named family, then computes the stringing table of that row or of the
// walk's verdict.
int RunStringing(const TStringingOptions& o) {
    // An unknown family is the calculation's refusal, below.
    const TCableFamily* named = FindFamilyByDesignation(o.Texts.Family);
    // For a family of 12 candidates the rows are 0 to 11, so --row 12 or --row -1 is a usage error
    // naming "rows 0 to 11".
    if (o.Row && named != nullptr &&
        (*o.Row < 0 || *o.Row >= static_cast<int>(named->Candidates.size()))) {
        throw TUsageError("--row " + std::to_string(*o.Row) + " is outside the table of " +
                          named->Designation + " (rows 0 to " +
                          std::to_string(named->Candidates.size() - 1) + ")");
    }
    const std::vector<double> temperatures = TemperatureOptions(o.Temperatures);
    // With a row given, the walk is not run: its table is wanted whatever the walk would choose.
    const TCalculation calculation =
        o.Row ? ParseRequest(o.Texts, ".") : RunCalculation(o.Texts, ".");
    if (!calculation.Ok()) {
        return CalcFailure(calculation.Fault);
    }
    int row = 0;
    if (o.Row) {
        row = *o.Row;
    } else {
        const TCandidateEvaluation& verdict = *calculation.VerdictCandidate();
        // A give-up has no cable to tabulate, so the failure says so and points to --row.
        if (verdict.Verdict == TVerdictKind::vkGiveUp) {
            return CalcFailure(std::string(kGiveUpVerdict) +
                               "\nNo cable of the family fits: give a catalogue row with --row to "
                               "tabulate it.");
        }
        row = verdict.Row;
    }
    // The family comes from the calculation, and at() is reached with a row already checked
    // against it or taken from the walk's verdict.
    const TCableFamily& family = *calculation.Family;
    const TStringing stringing = ComputeStringing(
        calculation.Input, row, family.Candidates.at(static_cast<size_t>(row)), temperatures);
    if (!stringing.Ok()) {
        return CalcFailure(stringing.Fault);
    }
    // Exactly one of the CSV table or the text answer goes to standard output.
    WriteAll(std::cout,
             o.Csv ? RenderCsv(StringingCsvTable(stringing))
                   : RenderText(StringingAnswer(stringing, family.Designation, ".")),
             kStandardOutput);
    return kExitVerdict;
}

} // namespace

TCommand AddStringingCommand(CLI::App& tool) {
    auto o = std::make_shared<TStringingOptions>();
    CLI::App* command = tool.add_subcommand(
        "stringing", "sag and tension of the bare cable the walk chooses, by temperature");
    AddRequestOptions(*command, o->Texts);
    // The row is optional: when it is absent, the row the walk chooses is tabulated.
    command->add_option("--row", o->Row,
                        "tabulate this row of the family's catalogue instead, 0 the first");
    AddTemperatureOptions(*command, o->Temperatures, "");
    command->add_flag("--csv-out", o->Csv, "write CSV: temperature,sag,tension (m and kN)");
    return {command, [o] { return RunStringing(*o); }};
}

} // namespace cable::cli
