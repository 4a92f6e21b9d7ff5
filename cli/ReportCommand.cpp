// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Io.h"
#include "cli/Options.h"
#include "cli/RouteFiles.h"
#include "present/RouteTables.h"
#include "report/HtmlReport.h"

#include <memory>

namespace cable::cli {
namespace {

// Options of the report command, filled in by the command line parser and read once the command
// runs.
struct TReportOptions {
    TReportRequest Request;
    std::string Path;
    std::string Spans;
    std::string Clearance;
    std::string Route;
    std::string Profile;
};

// The note of a route: its files read, every bad row reported.
int RunRouteReport(const TReportOptions& o) {
    // A nullopt design means the bad rows have already been written to standard error, so only the
    // exit code is left to return.
    std::optional<TRouteDesign> design =
        ReadRouteDesign(o.Request.Texts, o.Route, o.Profile, ClearanceOption(o.Clearance));
    if (!design) {
        return kExitCalcError;
    }
    // The design exists but the route stopped with a fault: its stop text is the failure message.
    if (design->Route.Outcome == TRouteOutcome::roFault) {
        return CalcFailure(RouteStopText(*design));
    }
    // The design is moved into the collection and is not used again after this line.
    TRouteReportData data = CollectRouteReport(std::move(*design));
    if (!data.Ok()) {
        return CalcFailure(data.Fault());
    }
    // The title fields are copied onto the collected data before rendering, since the route
    // collection takes only the design.
    data.Project = o.Request.Project;
    data.Line = o.Request.Line;
    data.Author = o.Request.Author;
    WriteOutputFile(o.Path, RenderRouteReport(data));
    return kExitVerdict;
}

// Takes the options by non-const reference because the spans and clearance texts are converted
// into the request before it is collected.
int RunReport(TReportOptions& o) {
    if (!o.Route.empty()) {
        return RunRouteReport(o);
    }
    // Reached only without --route, so a profile given here has no route to go with.
    if (!o.Profile.empty()) {
        throw TUsageError("--profile goes with --route");
    }
    // Without --spans the request's spans are left as they are, and the note is that of a single
    // span.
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
    // Shared so the options outlive this function: the parser writes into them and the runner
    // lambda below reads them.
    auto o = std::make_shared<TReportOptions>();
    CLI::App* command = tool.add_subcommand(
        "report", "write the calculation note of a span (or with --spans of a tension section, "
                  "with --route of a route) as one printable HTML page");
    std::vector<CLI::Option*> request;
    AddRequestOptions(*command, o->Request.Texts, &request);
    command->add_option("--out", o->Path, "the HTML file to write ('-' for standard output)")
        ->required();
    // --spans cannot be given with the first request option; --route below excludes the first and
    // last request options and --spans.
    CLI::Option* spans =
        command->add_option("--spans", o->Spans, kSpansHelp)->excludes(request.front());
    command
        ->add_option("--route", o->Route,
                     "the note of a whole route from its file of supports, as for 'route'")
        ->type_name("FILE")
        ->excludes(request.front())
        ->excludes(request.back())
        ->excludes(spans);
    command->add_option("--profile", o->Profile, "the route's ground profile, as for 'route'")
        ->type_name("FILE");
    command->add_option("--clearance", o->Clearance, kClearanceHelp)->type_name("M");
    command->add_option("--project", o->Request.Project, "project, as the note shows it");
    command->add_option("--line", o->Request.Line, "line, as the note shows it");
    command->add_option("--author", o->Request.Author, "author, as the note shows it");
    // The subcommand with its runner, which is called only after parsing has filled the options.
    return {command, [o] { return RunReport(*o); }};
}

} // namespace cable::cli
