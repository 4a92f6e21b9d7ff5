// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcInput.h"
#include "line/Route.h"

#include <optional>
#include <string>

namespace cable::cli {

// The route of the files named routePath and, when not empty, profilePath, designed with the
// request's texts and the clearance required where a support names none. A table with bad rows is
// refused: every bad row on standard error ("row N, column: message"), nothing designed. Throws
// TIoError when a file cannot be opened or read.
std::optional<TRouteDesign> ReadRouteDesign(const TInputTexts& texts, const std::string& routePath,
                                            const std::string& profilePath,
                                            std::optional<double> clearance);

} // namespace cable::cli
