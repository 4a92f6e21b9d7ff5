// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// cable-calc: the calculation of the cable selector from the command line.
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/CsvBatch.h"
#include "cli/Io.h"
#include "cli/Options.h"
#include "present/Version.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <sstream>
#include <vector>

using namespace cable::cli;

namespace {

// Parses the command line and runs the command given. --version and --help are written like any
// output: a failed write is an input or output failure.
int RunCommand(CLI::App& app, TUtf8Arguments& arguments, const std::vector<TCommand>& commands) {
    try {
        app.parse(arguments.Count(), arguments.Values());
    } catch (const CLI::CallForVersion& e) {
        WriteAll(std::cout, e.what(), kStandardOutput);
        return kExitVerdict;
    } catch (const CLI::CallForHelp& e) {
        std::ostringstream help; // the help of the command given
        app.exit(e, help);
        WriteAll(std::cout, help.str(), kStandardOutput);
        return kExitVerdict;
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        // A subcommand when it was given; the tool's own command, last, otherwise.
        if (it->App == &app || it->App->parsed()) {
            return it->Run();
        }
    }
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    std::ios::sync_with_stdio(false);
#ifdef SIGXFSZ
    // Past a file-size limit a write fails with EFBIG and is reported, instead of the signal
    // ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    TUtf8Arguments arguments(argc, argv);
    CLI::App app{"Chooses the rated tensile load of a self-supporting optical cable for a span, "
                 "by the climatic loads of PUE-7 chapter 2.5.\n"
                 "Each request option is a text read exactly as the window's field.",
                 "cable-calc"};
    app.set_version_flag("--version", cable::VersionText("cable-calc"),
                         "show the version, the copyright and the licence and exit");
    app.require_subcommand(0, 1);

    // The tool's own command first: its options are the tool's, the subcommands come after.
    const std::vector<TCommand> commands = {
        AddRequestCommand(app), AddStringingCommand(app), AddSpansCommand(app),
        AddSectionCommand(app), AddReportCommand(app),
    };
    RejectOptionNamesAsValues(app);
    try {
        return RunCommand(app, arguments, commands);
    } catch (const TUsageError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitUsage;
    } catch (const TIoError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitIoFailure;
    }
}
