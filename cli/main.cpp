// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// cable-calc: the calculation of the cable selector from the command line.
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/CsvBatch.h"
#include "cli/Options.h"
#include "present/ToolMessages.h"
#include "present/Utf8.h"
#include "present/Version.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <new>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

using namespace cable::cli;

// --help and --version: the text CLI11 makes, written like every other output, so that a
// failure to write it is reported (status 3) instead of lost in a buffer at the exit.
int ShowText(const CLI::App& app, const CLI::Error& e) {
    std::ostringstream text;
    const int status = app.exit(e, text, std::cerr);
    WriteAll(std::cout, text.str(), kStandardOutput);
    return status;
}

// --version: its lines as present/Version makes them, ending in their own line feed.
int ShowVersion(const CLI::CallForVersion& e) {
    WriteAll(std::cout, e.what(), kStandardOutput);
    return kExitVerdict;
}

// Parses the command line and runs the command it names.
int RunTool(int argc, char** argv) {
    TUtf8Arguments arguments(argc, argv);
    CLI::App app{"Chooses the rated tensile load of a self-supporting optical cable for a span, "
                 "by the climatic loads of PUE-7 chapter 2.5.\n"
                 "Each request option is a text read exactly as the window's field.",
                 "cable-calc"};
    app.set_version_flag("--version", cable::VersionText("cable-calc"),
                         "show the version, the copyright and the licence and exit");
    app.require_subcommand(0, 1);
    // Options begin with '-' on every system: on Windows CLI11 would also take "/work/route.csv",
    // a path, for an option "/work". The subcommands made below inherit the setting.
    app.allow_windows_style_options(false);
    // CLI11's own messages quote what was typed (an argument not expected, a value it cannot
    // convert): a byte that is not UTF-8 shows as U+FFFD.
    app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
        return cable::ReplaceInvalidUtf8(CLI::FailureMessage::simple(failed, e));
    });

    // The tool's own command first: its options are the tool's, the subcommands come after.
    const std::vector<TCommand> commands = {
        AddRequestCommand(app), AddStringingCommand(app), AddSpansCommand(app),
        AddSectionCommand(app), AddRouteCommand(app),     AddReportCommand(app),
    };
    RequireUtf8Values(app);
    RejectOptionNamesAsValues(app);
    try {
        app.parse(arguments.Count(), arguments.Values());
    } catch (const CLI::CallForHelp& e) {
        return ShowText(app, e);
    } catch (const CLI::CallForVersion& e) {
        return ShowVersion(e);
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
    // Every way the tool can end early is a message and a status, never an abort.
    try {
        return RunTool(argc, argv);
    } catch (const TUsageError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitUsage;
    } catch (const TIoError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitIoFailure;
    } catch (const std::bad_alloc&) {
        std::cerr << "cable-calc: " << cable::kOutOfMemoryMessage << '\n';
        return kExitIoFailure;
    } catch (const std::system_error& e) {
        // A thread that cannot be started (cli/OrderedPool).
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitIoFailure;
    }
}
