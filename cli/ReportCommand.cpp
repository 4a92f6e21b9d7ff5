// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Io.h"
#include "cli/Options.h"
#include "report/HtmlReport.h"

#include <memory>

namespace cable::cli {
namespace {

struct TReportOptions {
    TReportRequest Request;
    std::string Path;
    std::string Spans;
    std::string Clearance;
};

int RunReport(TReportOptions& o) {
    if (!o.Spans.empty()) {
        o.Request.Spans = SpansOption(o.Spans);
    }
    o.Request.Clearance = ClearanceOption(o.Clearance);
    const TReportData data = CollectReport(o.Request);
    if (!data.Ok()) {
        return CalcFailure(data.Fault());
    }
    WriteOutputFile(o.Path, RenderHtmlReport(data));
    return kExitVerdict;
}

} // namespace

TCommand AddReportCommand(CLI::App& tool) {
    auto o = std::make_shared<TReportOptions>();
    CLI::App* command = tool.add_subcommand(
        "report", "write the calculation note of a span (or with --spans of a tension section) "
                  "as one printable HTML page");
    std::vector<CLI::Option*> request;
    AddRequestOptions(*command, o->Request.Texts, &request);
    command->add_option("--out", o->Path, "the HTML file to write ('-' for standard output)")
        ->required();
    command->add_option("--spans", o->Spans, kSpansHelp)->excludes(request.front());
    command->add_option("--clearance", o->Clearance, kClearanceHelp)->type_name("M");
    command->add_option("--project", o->Request.Project, "project, as the note shows it");
    command->add_option("--line", o->Request.Line, "line, as the note shows it");
    command->add_option("--author", o->Request.Author, "author, as the note shows it");
    return {command, [o] { return RunReport(*o); }};
}

} // namespace cable::cli
