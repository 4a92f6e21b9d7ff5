// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RouteFiles.h"

#include "cli/Io.h"
#include "io/RouteFile.h"
#include "present/RouteMessages.h"

#include <iostream>

namespace cable::cli {
namespace {

// Every error of a table on standard error; whether there was none.
bool ReportErrors(const std::vector<TRouteError>& errors) {
    // All messages are gathered into one text and written with a single call.
    std::string text;
    for (const TRouteError& error : errors) {
        text += RouteErrorMessage(error, TMessageFace::mfCommandLine) + '\n';
    }
    WriteAll(std::cerr, text, kStandardError);
    // Says only whether the list was empty; the messages have been written either way.
    return errors.empty();
}

} // namespace

std::optional<TRouteDesign> ReadRouteDesign(const TInputTexts& texts, const std::string& routePath,
                                            const std::string& profilePath,
                                            std::optional<double> clearance) {
    TRouteTables tables;
    try {
        tables = ReadRouteTables(routePath, profilePath);
    } catch (const TRouteFileError& e) {
        // A file that cannot be opened or read becomes the tool's I/O error, keeping the action,
        // path and system error value.
        throw TIoError(e.Action, e.Path, e.code().value());
    }
    // The route's errors are reported before the profile's, and are kept in a variable so that
    // both tables report all their errors even when the first fails.
    const bool routeOk = ReportErrors(tables.Route.Errors);
    if (!ReportErrors(tables.Profile.Errors) || !routeOk) {
        return std::nullopt;
    }
    // The tables' supports and points are moved into the design; the tables are not used after
    // this.
    return DesignRoute(texts, ".", std::move(tables.Route.Supports),
                       std::move(tables.Profile.Points), clearance);
}

} // namespace cable::cli
