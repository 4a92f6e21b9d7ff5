// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The program's version and the date a document is made on: what a note and --version name.
namespace cable {

// The program's version, "3.2", from project() of the build.
std::string_view ProgramVersion();

// The local date today.
std::chrono::year_month_day Today();

// A date as the note writes it: "05.03.2025".
std::string DateText(std::chrono::year_month_day date);

} // namespace cable
