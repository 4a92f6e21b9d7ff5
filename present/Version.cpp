// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Version.h"

#include "version/CableVersion.h"

#include <cstdio>
#include <ctime>

namespace cable {

std::string_view ProgramVersion() {
    return kVersion;
}

// The program name and the version share the first line, separated by one space; every following
// line ends in '\n'.
std::string VersionText(std::string_view program) {
    std::string text(program);
    text += ' ';
    text += ProgramVersion();
    text += "\n"
            "Copyright (C) 2026 The cable-selector authors\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n";
    return text;
}

std::chrono::year_month_day Today() {
    // std::time gives the calendar time; localtime_r, or localtime_s on Windows, converts it into
    // the caller's own struct rather than a shared static one.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts years from 1900 and tm_mon counts months from 0, hence the +1900 and the +1.
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

std::string DateText(std::chrono::year_month_day date) {
    char buffer[32];
    // Day and month are zero-padded to two digits and the year to four, with dots between them,
    // day first.
    std::snprintf(buffer, sizeof buffer, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return buffer;
}

} // namespace cable
