// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "cli/RouteFiles.h"
#include "cli/TextDocument.h"
#include "present/LineTables.h"
#include "present/RouteTables.h"

#include <iostream>
#include <memory>

namespace cable::cli {
namespace {

// Options of the route command, shared between the parser and the runner.
struct TRouteOptions {
    TInputTexts Texts;
    std::string Path;
    std::string Profile;
    std::string Clearance;
    TTemperatureTexts Temperatures;
    bool Csv = false;
    std::string SupportsCsv;
};

// The clearance and temperature texts are converted before the route files are read.
int RunRoute(const TRouteOptions& o) {
    const std::optional<double> clearance = ClearanceOption(o.Clearance);
    const std::vector<double> temperatures = TemperatureOptions(o.Temperatures);
    const std::optional<TRouteDesign> design =
        ReadRouteDesign(o.Texts, o.Path, o.Profile, clearance);
    // nullopt: the bad rows of the tables are already on standard error.
    if (!design) {
        return kExitCalcError;
    }
    const TRoute& route = design->Route;
    if (route.Outcome == TRouteOutcome::roFault) {
        return CalcFailure(RouteStopText(*design));
    }
    // A fault is looked for in the last stringing only; an empty list of stringings goes on to the
    // answer.
    const std::vector<TSectionStringing> stringings = ComputeRouteStringings(route, temperatures);
    if (!stringings.empty() && !stringings.back().Ok()) {
        return CalcFailure(stringings.back().Fault);
    }
    const TDocument answer = RouteAnswer(*design, stringings, ".");
    // The document is built once and serves both the text output and the notes of the CSV output.
    if (o.Csv) {
        // Standard output holds the CSV alone; what the text would say besides goes to standard
        // error.
        WriteAll(std::cout, RenderCsv(RouteCsvTable(*design)), kStandardOutput);
        std::string notes;
        // Only a route that is not Ok has its head and verdict put into the notes; the other parts
        // of the document are left empty.
        if (!route.Ok()) {
            notes = RenderText({{}, {}, answer.Head, answer.Verdict, {}, {}});
        }
        // Each warning takes a line of its own in the notes, whether or not the route is Ok.
        for (const std::string& warning : answer.Warnings) {
            notes += warning + '\n';
        }
        WriteAll(std::cerr, notes, kStandardError);
    } else {
        WriteAll(std::cout, RenderText(answer), kStandardOutput);
    }
    // The support loads file is written after the main output, in either mode.
    if (!o.SupportsCsv.empty()) {
        WriteOutputFile(o.SupportsCsv,
                        RenderCsv(SupportLoadCsvTable(route.Supports, RouteSupportNames(*design))));
    }
    // A route that is not Ok still returns kExitVerdict: its verdict has been written above.
    return kExitVerdict;
}

} // namespace

TCommand AddRouteCommand(CLI::App& tool) {
    auto o = std::make_shared<TRouteOptions>();
    CLI::App* command = tool.add_subcommand(
        "route", "a whole route over real ground from its file of supports: tension sections from "
                 "anchor to anchor, one cable for the route, every span's sags and least clearance "
                 "over the ground, every support's loads");
    std::vector<CLI::Option*> request;
    AddRequestOptions(*command, o->Texts, &request);
    // Each section's span and height come from the route.
    command->remove_option(request.front());
    command->remove_option(request.back());
    // The route file is a required positional argument.
    command
        ->add_option("FILE", o->Path,
                     "the route's supports as CSV: support,chainage,ground,height and optional "
                     "angle,kind,clearance")
        ->required();
    command
        ->add_option("--profile", o->Profile,
                     "the ground profile as CSV: chainage,ground (without: the ground straight "
                     "between supports)")
        ->type_name("FILE");
    command
        ->add_option("--clearance", o->Clearance,
                     "required distance between the cable and the ground, m, in a span whose "
                     "support names none")
        ->type_name("M");
    AddTemperatureOptions(*command, o->Temperatures, " of the stringing tables");
    command->add_flag("--csv-out", o->Csv,
                      std::string("write CSV, one row per span: ") + kRouteCsvHeader);
    // An empty path leaves the support loads unwritten; RunRoute checks that.
    AddSupportsCsvOption(*command, o->SupportsCsv);
    return {command, [o] { return RunRoute(*o); }};
}

} // namespace cable::cli
