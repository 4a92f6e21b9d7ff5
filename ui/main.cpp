// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Version.h"
#include "ui/Startup.h"
#include "ui/TAboutBox.h"
#include "ui/TForm1.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr char kHelp[] =
    "Usage: cable-selector [--help | --version]\n"
    "Opens the window of the cable selector: the rated tensile load of a self-supporting optical\n"
    "cable for a span, by the climatic loads of PUE-7 chapter 2.5.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version, the copyright and the licence and exit\n"
    "\n"
    "Any other argument is ignored. The same calculation from the command line: cable-calc.\n";

// --version and --help, wherever they stand, answer on standard output before the application
// object exists, so that they need no display. Returns the exit status, or -1 to open the window.
int AnswerArguments(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version" || argument == "--help") {
            if (argument == "--version") {
                std::fputs(cable::VersionText("cable-selector").c_str(), stdout);
            } else {
                std::fputs(kHelp, stdout);
            }
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int status = AnswerArguments(argc, argv); status >= 0) {
        return status;
    }
    QApplication application(argc, argv);
    PrepareApplication(application);

    TForm1 form1;       // the first window: the main window
    TAboutBox aboutBox; // hidden until "О программе"
    form1.AttachAboutBox(aboutBox);
    QApplication::setWindowIcon(form1.windowIcon());

    form1.show();
    QApplication::exec(); // until the main window closes
    return 0;
}
