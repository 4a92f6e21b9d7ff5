// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cable::cli {

// A file that cannot be opened, read or written: "cannot write 'standard output': No space left
// on device", the file named and the system's reason. cable-calc stops at once with status 3.
class TIoError : public std::runtime_error {
public:
    TIoError(std::string_view action, std::string_view file, int error);
    TIoError(std::string_view action, std::string_view file, const std::string& reason);
};

inline constexpr std::string_view kStandardInput = "standard input";
inline constexpr std::string_view kStandardOutput = "standard output";
inline constexpr std::string_view kStandardError = "standard error";

// Fills buffer with up to size bytes and returns how many; 0 at the end of the input. Throws
// TIoError when the read fails: a read error is never taken as the end.
using TReadChunk = std::function<size_t(char* buffer, size_t size)>;
TReadChunk ReadChunksOf(std::istream& in, std::string name);
TReadChunk ReadChunksOf(std::FILE* file, std::string name);

// Writes text and flushes; throws TIoError naming the file when the stream fails.
void WriteAll(std::ostream& out, std::string_view text, std::string_view name);

// Writes contents to the file named path (UTF-8) whole or not at all, through the safe writer, or
// with path "-" to standard output; throws TIoError naming the file on a failure.
void WriteOutputFile(const std::string& path, std::string_view contents);

} // namespace cable::cli
