// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

// The system's side of replacing a file whole (io/WholeFile): what stands at a path, a new file
// beside it, its contents on the disk, the rename, and the signal handlers that remove it when the
// program is ended from outside. POSIX calls on Linux, the wide API on Windows.
namespace cable::io::fs {

#ifdef _WIN32
using TStatus = struct _stat64;
#else
using TStatus = struct stat;
#endif

// The C library's last error.
std::error_code LastError();

// Where the file's own name starts in its path.
size_t NameStart(const std::string& path);

// What stands at the path to write: nothing, or a file (past any symbolic links) and its status.
struct TTarget {
    std::string Path;
    bool Exists = false;
    TStatus Status{};
};

// target for path: on Linux followed through its symbolic links (a link's relative contents name a
// file in the link's folder), the last of the chain possibly absent.
std::error_code FindTarget(const std::string& path, TTarget& target);
bool IsRegular(const TStatus& status);
// Whether an existing file may be written by this process.
std::error_code MayWrite(const std::string& path);
// The longest file name the folder takes.
size_t NameMax(const std::string& folder);
// A new file, never an existing one; -1 and errno on failure.
int OpenNew(const std::string& path, bool replacing);
// The old file's mode, and where the process may its owner and group, on the new one.
std::error_code KeepModeAndOwner(int descriptor, const TStatus& old);
long WriteSome(int descriptor, std::string_view text);
// The contents on the disk, then the file closed.
std::error_code SyncAndClose(int descriptor);
void Close(int descriptor);
std::error_code RenameOver(const std::string& from, const std::string& to);
void Remove(const std::string& path);
// The rename on the disk too; a failure is not reported.
void SyncFolder(const std::string& target);

// The signal handlers: Arm gives them the new file's path (false when too long for them), Disarm
// takes it back; HandleSignals installs them for SIGHUP, SIGINT and SIGTERM, RestoreSignals puts
// back what was there. Nothing on Windows.
bool Arm(const std::string& path);
void Disarm();
void HandleSignals();
void RestoreSignals();

} // namespace cable::io::fs
