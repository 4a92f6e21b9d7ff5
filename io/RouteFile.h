// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/RouteInput.h"

#include <string>
#include <system_error>
#include <utility>

// A route's tables read from their CSV files: the ',' dialect with '.' in numbers, or the ';'
// dialect of spreadsheets with decimal commas, UTF-8 with or without a byte order mark.
namespace cable {

// A route's file that cannot be opened or read: Action "open" or "read", the file's Path, and the
// system's error.
class TRouteFileError : public std::system_error {
public:
    TRouteFileError(const char* action, std::string path, int error)
        : std::system_error(error, std::generic_category(), action), Action(action),
          Path(std::move(path)) {}
    const char* Action;
    std::string Path;
};

// The supports of a route, or its ground profile, from the file named path (UTF-8). A field that is
// not UTF-8 (in a column the table reads) and malformed CSV are errors of their row like any other;
// the table is refused whole when it has any. Throws TRouteFileError when the file cannot be opened
// or read.
TRouteInput ReadRouteFile(const std::string& path);
TProfileInput ReadProfileFile(const std::string& path);

// Both tables of a route, each with its errors: the supports, and the ground profile when
// profilePath is not empty (else a profile without points). Throws TRouteFileError for the first
// file that cannot be opened or read.
struct TRouteTables {
    TRouteInput Route;
    TProfileInput Profile;
    bool Ok() const { return Route.Ok() && Profile.Ok(); }
};
TRouteTables ReadRouteTables(const std::string& routePath, const std::string& profilePath);

} // namespace cable
