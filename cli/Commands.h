// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

// The commands of cable-calc: each adds its options to the tool and, once the command line is
// parsed, runs and returns the exit status. A command keeps its options' values itself.
namespace cable::cli {

struct TCommand {
    CLI::App* App = nullptr; // the subcommand; the tool itself for its own command
    std::function<int()> Run;
};

// The tool's own command: one request (the window's answer, its clearance warnings, --trace), or
// with --csv a batch of requests.
TCommand AddRequestCommand(CLI::App& tool);
// stringing: sag and tension of the bare cable by temperature.
TCommand AddStringingCommand(CLI::App& tool);
// spans: the longest span of each level of the class.
TCommand AddSpansCommand(CLI::App& tool);
// section: a tension section by its ruling span.
TCommand AddSectionCommand(CLI::App& tool);
// route: a whole route over real ground from its file of supports.
TCommand AddRouteCommand(CLI::App& tool);
// report: the calculation note as an HTML page.
TCommand AddReportCommand(CLI::App& tool);

} // namespace cable::cli
