// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/FileSystem.h"

#include "io/Utf8Path.h"

#include <cerrno>

#include <fcntl.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <io.h>
#else
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>
#endif

namespace cable::io::fs {

// The C library's last error.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\:";
#else
constexpr std::string_view kSeparators = "/";
#endif

// Where the file's own name starts in its path.
size_t NameStart(const std::string& path) {
    const size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

#ifdef _WIN32

std::error_code FindTarget(const std::string& path, TTarget& target) {
    target.Path = path;
    target.Exists = _wstat64(PathFromUtf8(path).c_str(), &target.Status) == 0;
    return target.Exists || errno == ENOENT ? std::error_code() : LastError();
}

bool IsRegular(const TStatus& status) {
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}

std::error_code MayWrite(const std::string& path) {
    return _waccess(PathFromUtf8(path).c_str(), 2) == 0 ? std::error_code() : LastError();
}

size_t NameMax(const std::string&) {
    return 255; // UTF-16 units; as many UTF-8 bytes are never more
}

int OpenNew(const std::string& path, bool) {
    return _wopen(PathFromUtf8(path).c_str(),
                  _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

std::error_code KeepModeAndOwner(int, const TStatus&) {
    return {}; // a read-only file is refused before; the folder's permissions apply
}

long WriteSome(int descriptor, std::string_view text) {
    return _write(descriptor, text.data(),
                  static_cast<unsigned>(std::min<size_t>(text.size(), size_t{1} << 30)));
}

std::error_code SyncAndClose(int descriptor) {
    std::error_code error = _commit(descriptor) == 0 ? std::error_code() : LastError();
    if (_close(descriptor) != 0 && !error) {
        error = LastError();
    }
    return error;
}

void Close(int descriptor) {
    _close(descriptor);
}

namespace {

// A Windows error of MoveFileExW as the C library's errno, so that every reason reads alike.
std::error_code WindowsError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_NOT_SAME_DEVICE:
        return std::make_error_code(std::errc::cross_device_link);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::read_only_file_system);
    default:
        return std::make_error_code(std::errc::io_error);
    }
}

} // namespace

std::error_code RenameOver(const std::string& from, const std::string& to) {
    return MoveFileExW(PathFromUtf8(from).c_str(), PathFromUtf8(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : WindowsError(GetLastError());
}

void Remove(const std::string& path) {
    _wunlink(PathFromUtf8(path).c_str());
}

void SyncFolder(const std::string&) {} // MOVEFILE_WRITE_THROUGH did

// No signal handlers: Windows ends a program from outside without running its code.
bool Arm(const std::string&) {
    return true;
}
void Disarm() {}
void HandleSignals() {}
void RestoreSignals() {}

#else

namespace {

// Linux's limit of symbolic links followed in one path.
constexpr int kMaxLinks = 40;

} // namespace

// target.Path is the path given followed through its symbolic links: a link's relative contents
// name a file in the link's folder. The last of the chain may not exist (a new file is made
// there, as the shell's '>' does).
std::error_code FindTarget(const std::string& path, TTarget& target) {
    target.Path = path;
    for (int links = 0;; ++links) {
        target.Exists = ::lstat(target.Path.c_str(), &target.Status) == 0;
        if (!target.Exists) {
            return errno == ENOENT ? std::error_code() : LastError();
        }
        if (!S_ISLNK(target.Status.st_mode)) {
            return {};
        }
        if (links == kMaxLinks) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        std::array<char, PATH_MAX> link;
        const ssize_t size = ::readlink(target.Path.c_str(), link.data(), link.size());
        if (size <= 0) {
            return size < 0 ? LastError() : std::make_error_code(std::errc::invalid_argument);
        }
        if (static_cast<size_t>(size) == link.size()) {
            return std::make_error_code(std::errc::filename_too_long);
        }
        const std::string to(link.data(), static_cast<size_t>(size));
        target.Path = to.front() == '/' ? to : target.Path.substr(0, NameStart(target.Path)) + to;
    }
}

bool IsRegular(const TStatus& status) {
    return S_ISREG(status.st_mode);
}

// As the shell's '>' would: a file the process may not write is not replaced either.
std::error_code MayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? std::error_code()
                                                                      : LastError();
}

size_t NameMax(const std::string& folder) {
    const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<size_t>(max) : NAME_MAX;
}

// A file in place of an existing one starts private and takes the old mode once its owner is
// set; a new file gets what the umask leaves of 0666, as any other the program makes.
int OpenNew(const std::string& path, bool replacing) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
}

// The owner and group where the process may (root), else the group where it may (one of its
// own), else the file is the writer's; the mode in any case. The owner first: changing it clears
// the set-user-ID bit.
std::error_code KeepModeAndOwner(int descriptor, const TStatus& old) {
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0 &&
        ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // neither: the new file is the writer's
    }
    return ::fchmod(descriptor, old.st_mode & 07777) == 0 ? std::error_code() : LastError();
}

long WriteSome(int descriptor, std::string_view text) {
    return ::write(descriptor, text.data(), text.size());
}

std::error_code SyncAndClose(int descriptor) {
    std::error_code error = ::fsync(descriptor) == 0 ? std::error_code() : LastError();
    if (::close(descriptor) != 0 && !error) {
        error = LastError();
    }
    return error;
}

void Close(int descriptor) {
    ::close(descriptor);
}

std::error_code RenameOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void Remove(const std::string& path) {
    ::unlink(path.c_str());
}

// The rename on the disk too. The file is in place either way: a failure here is not reported.
void SyncFolder(const std::string& target) {
    const std::string folder = target.substr(0, NameStart(target));
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

namespace {

// The signals that end a program from outside while it writes: its terminal closed, Ctrl+C, kill.
constexpr std::array kCleanedSignals = {SIGHUP, SIGINT, SIGTERM};
std::array<struct sigaction, kCleanedSignals.size()> gPrevious{};
std::array<bool, kCleanedSignals.size()> gHandled{};
// The new file's path for the handler, in a buffer of its own: valid while gArmed.
char gTemporary[PATH_MAX];
std::atomic<bool> gArmed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

// Async-signal-safe: removes the new file, then the signal ends the process as it would have
// (SA_RESETHAND restored the default action; the signal, blocked while the handler runs, comes
// again when it returns). Any thread may run it, not only the writer's: the path is the same.
void RemoveNewFileAndRaise(int signal) {
    if (gArmed.load(std::memory_order_acquire)) {
        ::unlink(gTemporary);
    }
    ::raise(signal);
}

} // namespace

// The handler takes the new file's path, before the file is made (the handler's unlink of a file
// not yet made does nothing). False when the path is too long for it.
bool Arm(const std::string& path) {
    if (path.size() >= sizeof gTemporary) {
        return false;
    }
    std::memcpy(gTemporary, path.c_str(), path.size() + 1);
    gArmed.store(true, std::memory_order_release);
    return true;
}

void Disarm() {
    gArmed.store(false, std::memory_order_release);
}

void HandleSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveNewFileAndRaise;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (size_t i = 0; i < kCleanedSignals.size(); ++i) {
        // An ignored signal (nohup, a shell's background job) stays ignored: it ends nothing.
        struct sigaction previous {};
        gHandled[i] = ::sigaction(kCleanedSignals[i], nullptr, &previous) == 0 &&
                      ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_IGN) &&
                      ::sigaction(kCleanedSignals[i], &action, &gPrevious[i]) == 0;
    }
}

void RestoreSignals() {
    for (size_t i = 0; i < kCleanedSignals.size(); ++i) {
        if (gHandled[i]) {
            ::sigaction(kCleanedSignals[i], &gPrevious[i], nullptr);
            gHandled[i] = false;
        }
    }
}

#endif

} // namespace cable::io::fs
