// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The program's version and the date a document is made on: what a note and --version name.
namespace cable {

// The program's version, "3.2": project() of CMakeLists.txt, through version/CableVersion.h.
std::string_view ProgramVersion();

// What --version prints, as GNU programs do: the program and its version, the copyright and the
// licence, each line ending in '\n':
//   cable-calc 3.2
//   Copyright (C) 2026 The cable-selector authors
//   License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
//   This is free software: you are free to change and redistribute it.
//   There is NO WARRANTY, to the extent permitted by law.
std::string VersionText(std::string_view program);

// The local date today.
std::chrono::year_month_day Today();

// A date as the note writes it: "05.03.2025".
std::string DateText(std::chrono::year_month_day date);

} // namespace cable
