// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

namespace cable::io {

// Why the writer refuses a path the system would have taken.
enum class TWriteRefusal {
    NotRegularFile = 1, // a FIFO, a device, a directory, a socket: "not a regular file"
};
const std::error_category& WriteRefusalCategory();
std::error_code make_error_code(TWriteRefusal refusal);

// A file written whole or not at all. The path (UTF-8) is followed through its symbolic links to
// the file itself; the contents go to a new file beside it ("<name>.<8 hex>.part", the name cut
// to fit the system's limit), which is flushed to the disk and renamed over the file once
// complete. The file keeps its mode and, where the process may, its owner and group; a hard link
// to it keeps the old contents. Anything there that is not a regular file is refused before
// anything is written, as is a file the process may not write. On any failure, and when the
// object ends without Commit, the new file is removed and the old one stays as it was; on
// SIGHUP, SIGINT or SIGTERM while the object lives (those not ignored) the new file is removed
// and the signal then ends the process as it would have.
//
// One file is written at a time in the process: the signal handlers know one new file. Another
// thread that opens one waits until the first has ended.
//
// On Windows: the same through _wopen, _commit and MoveFileExW, without the signals; no link is
// followed, and a read-only file or a directory is refused.
class TWholeFile {
public:
    explicit TWholeFile(const std::string& path);
    ~TWholeFile();
    TWholeFile(const TWholeFile&) = delete;
    TWholeFile& operator=(const TWholeFile&) = delete;

    // The first failure so far; after one nothing more is written.
    const std::error_code& Error() const { return Error_; }
    void Write(std::string_view text);
    // Puts the file in place: its contents on the disk, then renamed over the old one. Returns
    // Error(), empty when the file is in place.
    std::error_code Commit();

private:
    void Discard();
    void Finish();

    std::unique_lock<std::mutex> Writing_;
    std::string Target_;    // the file replaced, past its symbolic links
    std::string Temporary_; // beside it, while it is being written
    int Descriptor_ = -1;
    std::error_code Error_;
};

// Writes contents to path (UTF-8) through TWholeFile. Empty on success, else the reason:
// message() is the system's text ("No space left on device") or "not a regular file".
std::error_code WriteFileWhole(const std::string& path, std::string_view contents);

} // namespace cable::io

template <> struct std::is_error_code_enum<cable::io::TWriteRefusal> : std::true_type {};
