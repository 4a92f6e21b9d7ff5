// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line/RouteInput.h"

#include <span>
#include <string>
#include <string_view>

namespace cable {

// Who reads a route table's error: cable-calc's standard error or the window.
enum class TMessageFace {
    mfCommandLine, // "row 4, chainage: пикет должен возрастать: ..."
    mfWindow,      // "строка 4, chainage: пикет должен возрастать: ..."
};

// Why a row or the table was refused, in Russian, e.g. "пикет должен возрастать: в строке 3 пикет
// 150", "высота подвеса должна быть больше 0: «0»". A NUL byte of a field shows as U+FFFD.
std::string RouteErrorReason(const TRouteError& error);

// The reason after where it is: "row N, column: " ("строка N, столбец: " in the window, the column
// by its name in the header), "row N: " for the row as a whole, "header, column: " ("заголовок,
// column: ") for a column the header lacks, nothing for the table as a whole.
std::string RouteErrorMessage(const TRouteError& error, TMessageFace face);

// The window's message of a route whose files have bad rows: for each file with errors a line
// naming it, "В файле опор «PATH»:" or "В файле профиля земли «PATH»:", then each of its errors on
// a line of its own as RouteErrorMessage gives it for the window.
std::string RouteFilesRefusal(std::string_view routePath, std::span<const TRouteError> routeErrors,
                              std::string_view profilePath,
                              std::span<const TRouteError> profileErrors);

} // namespace cable
