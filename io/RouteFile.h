// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/RouteInput.h"

#include <string>
#include <system_error>

// A route's tables read from their CSV files: the ',' dialect with '.' in numbers, or the ';'
// dialect of spreadsheets with decimal commas, UTF-8 with or without a byte order mark.
namespace cable {

// A route's file that cannot be opened or read: Action "open" or "read", and the system's error.
class TRouteFileError : public std::system_error {
public:
    TRouteFileError(const char* action, int error)
        : std::system_error(error, std::generic_category(), action), Action(action) {}
    const char* Action;
};

// The supports of a route, or its ground profile, from the file named path (UTF-8). A field that is
// not UTF-8 (in a column the table reads) and malformed CSV are errors of their row like any other;
// the table is refused whole when it has any. Throws TRouteFileError when the file cannot be opened
// or read.
TRouteInput ReadRouteFile(const std::string& path);
TProfileInput ReadProfileFile(const std::string& path);

} // namespace cable
