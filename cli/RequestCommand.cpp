// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculation.h"
#include "calc/NumberText.h"
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/Request.h"
#include "cli/TextDocument.h"
#include "io/Utf8Path.h"
#include "line/Section.h"
#include "present/Answers.h"
#include "present/ShownTexts.h"
#include "present/ToolMessages.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <memory>
#include <thread>

namespace cable::cli {
namespace {

// The --csv option is kept so that its count tells whether it was given at all, since an empty
// path also stands for standard input.
struct TRequestOptions {
    TInputTexts Texts;
    CLI::Option* Csv = nullptr;
    std::string CsvPath;
    unsigned Jobs = 1;
    bool Trace = false;
    std::string Clearance;
};

// Writes the answer even when the calculation failed, then returns the failure's exit code.
int RunSingle(const TInputTexts& texts, bool trace, std::optional<double> clearance) {
    // The lowest points of the span: a warning under the verdict where the cable comes too near
    // the ground, and with a clearance required the table of every case.
    const TSection section = RunSpan(texts, ".", TGiveUpFigures::gfLastExamined);
    const TCalculation& calculation = section.Calculation;
    std::string text =
        RenderText(RequestAnswer(ShownTexts(calculation, "."), section, clearance, "."));
    // The trace follows the answer after a blank line, with no prefix column.
    if (trace) {
        text += '\n';
        text += TraceHeader("");
        AppendTrace(text, calculation, "");
    }
    WriteAll(std::cout, text, kStandardOutput);
    // The text is written before the exit code is chosen, so a failing span still prints what it
    // found.
    return section.Ok() ? kExitVerdict : CalcFailure(section.Fault);
}

// An empty path (--csv given without a value) and "-" both read standard input.
int RunBatch(const std::string& path, bool trace, unsigned jobs) {
    if (path.empty() || path == "-") {
        return RunCsvBatch(ReadChunksOf(stdin, std::string(kStandardInput)), std::cout, std::cerr,
                           trace, jobs);
    }
    // The file is opened in binary mode and closed by the unique_ptr on every return, including
    // when RunCsvBatch throws.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(io::OpenUtf8Path(path, "rb"),
                                                         &std::fclose);
    if (!file) {
        // errno is read straight after the failed open, before any other call can change it.
        throw TIoError("open", path, errno);
    }
    return RunCsvBatch(ReadChunksOf(file.get(), path), std::cout, std::cerr, trace, jobs);
}

} // namespace

TCommand AddRequestCommand(CLI::App& tool) {
    auto o = std::make_shared<TRequestOptions>();
    std::vector<CLI::Option*> request;
    // The request options go on the top-level command itself, so a single request needs no
    // subcommand.
    AddRequestOptions(tool, o->Texts, &request);
    o->Csv = tool.add_option("--csv", o->CsvPath,
                             "read requests as CSV from FILE (standard input when omitted or '-') "
                             "and write one result row per request; numbers with '.', or with a "
                             "decimal comma in a file whose header is separated by ';'")
                 ->expected(0, 1)
                 ->type_name("[FILE]");
    // With --csv the requests come from the file, so none of the single request's options may be
    // given with it.
    for (CLI::Option* option : request) {
        o->Csv->excludes(option);
    }
    // One thread per core unless told otherwise; the output is the same with any number.
    o->Jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxJobs);
    tool.add_option("--jobs", o->Jobs,
                    "threads that compute the requests of --csv (default: one per core); the "
                    "rows are written in input order whatever their number")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty string accepts the text; "0", a number above kMaxJobs or a text that is
                // not a whole number gives the range message.
                const std::optional<int32_t> n = ParseInteger(text);
                return n && *n >= 1 && static_cast<unsigned>(*n) <= kMaxJobs
                           ? std::string()
                           : WholeNumberRangeMessage(1, kMaxJobs);
            },
            "1 <= N <= " + std::to_string(kMaxJobs)))
        ->needs(o->Csv); // no default shown: it is this machine's, and the man page is made once
    tool.add_flag("--trace", o->Trace,
                  "list every candidate examined: row, rated load, wind-and-ice tension, "
                  "criterion, permissible loads, decision (to standard error with --csv)");
    // A clearance applies to a single request only, not to --csv.
    tool.add_option("--clearance", o->Clearance, kClearanceHelp)->type_name("M")->excludes(o->Csv);
    return {&tool, [o] {
                // With expected(0, 1), --csv counts once even when given without a file name.
                if (o->Csv->count() > 0) {
                    return RunBatch(o->CsvPath, o->Trace, o->Jobs);
                }
                return RunSingle(o->Texts, o->Trace, ClearanceOption(o->Clearance));
            }};
}

} // namespace cable::cli
