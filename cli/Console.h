// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The command line and the standard streams as cable-calc takes them on every system: UTF-8
// text and bytes written as they are.
namespace cable::cli {

// On Windows: standard input, output and error in binary mode (text mode would write CRLF and
// stop reading at a 0x1A byte) and, while the tool runs, the console's output code page UTF-8.
// Elsewhere nothing. Call before anything is read or written.
void PrepareStandardStreams();

// The arguments as UTF-8. On Windows main's argv is in the ANSI code page, which loses Cyrillic
// text, so they are taken from the wide command line; elsewhere they are argv's as they are.
class TUtf8Arguments {
public:
    TUtf8Arguments(int argc, char** argv);
    int Count() const { return static_cast<int>(Pointers_.size()); }
    char** Values() { return Pointers_.data(); }

private:
    std::vector<std::string> Texts_;
    std::vector<char*> Pointers_;
};

} // namespace cable::cli
