// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// File names as the programs hold them: UTF-8 text, on every system.
namespace cable::io {

// A file name given as UTF-8 text (on Windows a std::string path would be read in the ANSI code
// page).
std::filesystem::path PathFromUtf8(const std::string& text);

// std::fopen of a file named in UTF-8 text.
std::FILE* OpenUtf8Path(const std::string& path, const char* mode);

} // namespace cable::io
