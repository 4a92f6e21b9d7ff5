// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RouteFiles.h"

#include "cli/Io.h"
#include "io/RouteFile.h"
#include "present/RouteMessages.h"

#include <iostream>

namespace cable::cli {
namespace {

// The table of the file, or a TIoError naming it.
template <class Read> auto ReadTable(Read read, const std::string& path) {
    try {
        return read(path);
    } catch (const TRouteFileError& e) {
        throw TIoError(e.Action, path, e.code().value());
    }
}

// Every error of a table on standard error; whether there was none.
bool ReportErrors(const std::vector<TRouteError>& errors) {
    std::string text;
    for (const TRouteError& error : errors) {
        text += RouteErrorMessage(error, TMessageFace::mfCommandLine) + '\n';
    }
    WriteAll(std::cerr, text, kStandardError);
    return errors.empty();
}

} // namespace

std::optional<TRouteDesign> ReadRouteDesign(const TInputTexts& texts, const std::string& routePath,
                                            const std::string& profilePath,
                                            std::optional<double> clearance) {
    TRouteInput route = ReadTable(ReadRouteFile, routePath);
    TProfileInput profile;
    if (!profilePath.empty()) {
        profile = ReadTable(ReadProfileFile, profilePath);
    }
    const bool routeOk = ReportErrors(route.Errors);
    if (!ReportErrors(profile.Errors) || !routeOk) {
        return std::nullopt;
    }
    return DesignRoute(texts, ".", std::move(route.Supports), std::move(profile.Points), clearance);
}

} // namespace cable::cli
