// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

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

} // namespace cable
