// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Io.h"

#include "io/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace cable::cli {

// Delegates to the reason-text constructor with strerror's text for the error number, so both
// build the same "cannot read 'name': reason" message.
TIoError::TIoError(std::string_view action, std::string_view file, int error)
    : TIoError(action, file, std::string(std::strerror(error))) {}

TIoError::TIoError(std::string_view action, std::string_view file, const std::string& reason)
    : std::runtime_error("cannot " + std::string(action) + " '" + std::string(file) +
                         "': " + reason) {}

TReadChunk ReadChunksOf(std::istream& in, std::string name) {
    // The reader holds a reference to in, so the stream must outlive it; it owns its own copy of
    // name for the message.
    return [&in, name = std::move(name)](char* buffer, size_t size) -> size_t {
        // Once eof or fail is set, each later call returns 0, so a short last read is followed by
        // a clean end.
        if (!in.good()) {
            return 0;
        }
        // Cleared first so that an errno left by an earlier call is not reported; a failure that
        // sets none is reported as EIO.
        errno = 0;
        in.read(buffer, static_cast<std::streamsize>(size));
        if (in.bad()) {
            throw TIoError("read", name, errno != 0 ? errno : EIO);
        }
        return static_cast<size_t>(in.gcount());
    };
}

TReadChunk ReadChunksOf(std::FILE* file, std::string name) {
    return [file, name = std::move(name)](char* buffer, size_t size) -> size_t {
        errno = 0;
        const size_t read = std::fread(buffer, 1, size, file);
        // A short read alone is the end of the file; only ferror turns it into a failure.
        if (read < size && std::ferror(file)) {
            throw TIoError("read", name, errno != 0 ? errno : EIO);
        }
        return read;
    };
}

void WriteAll(std::ostream& out, std::string_view text, std::string_view name) {
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed here so that a write error is thrown now, naming the file.
    out.flush();
    if (!out) {
        throw TIoError("write", name, errno != 0 ? errno : EIO);
    }
}

void WriteOutputFile(const std::string& path, std::string_view contents) {
    // "-" goes to standard output through WriteAll; any other path goes through WriteFileWhole,
    // whose error_code becomes the reason text.
    if (path == "-") {
        WriteAll(std::cout, contents, kStandardOutput);
    } else if (const std::error_code error = io::WriteFileWhole(path, contents)) {
        throw TIoError("write", path, error.message());
    }
}

} // namespace cable::cli
