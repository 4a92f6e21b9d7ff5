// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/Utf8Path.h"

#include <cstring>

namespace cable::io {

std::filesystem::path PathFromUtf8(const std::string& text) {
    // Each byte of the text becomes one char8_t, so std::filesystem reads the name as UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::FILE* OpenUtf8Path(const std::string& path, const char* mode) {
#ifdef _WIN32
    // The mode is widened byte by byte, so only ASCII modes such as "rb" or "w" come through
    // intact.
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(PathFromUtf8(path).c_str(), wideMode.c_str());
#else
    // Elsewhere the UTF-8 bytes go to std::fopen unchanged.
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace cable::io
