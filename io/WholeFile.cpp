// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/WholeFile.h"

#include "io/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace cable::io {
namespace {

using namespace fs;

// Maps TWriteRefusal::NotRegularFile to "not a regular file" and any other value to "refused".
class TWriteRefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "write refusal"; }
    std::string message(int value) const override {
        return value == static_cast<int>(TWriteRefusal::NotRegularFile) ? "not a regular file"
                                                                        : "refused";
    }
};

// One file written at a time (see TWholeFile).
std::mutex gWriting;

// The new file's name ends ".<8 hex>.part".
constexpr size_t kSuffixSize = 14;

// A new file's name beside the file named base: "<base>.<8 hex>.part" in at most nameMax bytes,
// the base cut short where needed, before a UTF-8 character rather than inside one.
std::string TemporaryName(std::string_view base, std::uint32_t random, size_t nameMax) {
    // kSuffixSize is 14: "." plus 8 hex digits plus ".part". With nameMax 255 at most 241 bytes of
    // base are kept; with nameMax at or below 14 none are, and the name is the suffix alone.
    size_t kept = std::min(base.size(), nameMax > kSuffixSize ? nameMax - kSuffixSize : 0);
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls at the start of a
    // character; when nothing is cut, kept equals base.size() and no step is taken.
    while (kept > 0 && kept < base.size() &&
           (static_cast<unsigned char>(base[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    char suffix[kSuffixSize + 1];
    // The 15-byte buffer holds the 14 characters and the terminator; %08x pads the random number
    // to 8 hex digits.
    std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(random));
    return std::string(base.substr(0, kept)) + suffix;
}

// Makes the new file beside the target, its name armed for the signal handlers. On failure
// nothing was made and temporary is empty.
std::error_code CreateNew(const TTarget& target, std::string& temporary, int& descriptor) {
    const size_t nameStart = NameStart(target.Path);
    const std::string_view name = std::string_view(target.Path).substr(nameStart);
    // A path ending in a separator names no file, so it is refused as a directory.
    if (name.empty()) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    const std::string folder = target.Path.substr(0, nameStart);
    const size_t nameMax = NameMax(folder);
    std::random_device random;
    std::error_code error;
    // Up to 16 random names are tried; only a clash with an existing file moves on to the next,
    // and any other failure stops at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = folder + TemporaryName(name, random(), nameMax);
        // A name Arm does not take is reported as filename_too_long, with no file created.
        if (!Arm(temporary)) {
            error = std::make_error_code(std::errc::filename_too_long);
            break;
        }
        descriptor = OpenNew(temporary, target.Exists);
        if (descriptor >= 0) {
            return {};
        }
        // The error is read first; then the name is disarmed, since no file was made under it.
        error = LastError();
        Disarm();
        if (error != std::errc::file_exists) {
            break;
        }
    }
    // Emptied so that Discard removes nothing on this path.
    temporary.clear();
    return error;
}

} // namespace

const std::error_category& WriteRefusalCategory() {
    // One shared category object, so error codes of this category compare equal.
    static const TWriteRefusalCategory category;
    return category;
}

std::error_code make_error_code(TWriteRefusal refusal) {
    return {static_cast<int>(refusal), WriteRefusalCategory()};
}

// Writing_ locks gWriting here and holds it until Finish, so another thread's constructor waits at
// this point.
TWholeFile::TWholeFile(const std::string& path) : Writing_(gWriting) {
    TTarget target;
    Error_ = path.empty() ? std::make_error_code(std::errc::no_such_file_or_directory)
                          : FindTarget(path, target);
    // Only an existing file is checked for type and permission; a new path goes straight to
    // creation.
    if (!Error_ && target.Exists) {
        if (!IsRegular(target.Status)) {
            Error_ = TWriteRefusal::NotRegularFile;
        } else {
            Error_ = MayWrite(target.Path);
        }
    }
    if (!Error_) {
        Target_ = target.Path;
        // The handlers are installed before the new file exists, so a signal that arrives later
        // finds them in place.
        HandleSignals();
        Error_ = CreateNew(target, Temporary_, Descriptor_);
    }
    if (!Error_ && target.Exists) {
        Error_ = KeepModeAndOwner(Descriptor_, target.Status);
    }
    if (Error_) {
        // Discard also releases the lock, so a failed construction does not block other writers.
        Discard();
    }
}

TWholeFile::~TWholeFile() {
    Discard();
}

void TWholeFile::Write(std::string_view text) {
    // After Commit or Discard the descriptor is -1, so a later Write records bad_file_descriptor.
    if (!Error_ && Descriptor_ < 0) {
        Error_ = std::make_error_code(std::errc::bad_file_descriptor);
    }
    while (!Error_ && !text.empty()) {
        // Partial writes advance the text; 0 bytes becomes io_error, and a call cut short by EINTR
        // is retried.
        const long written = WriteSome(Descriptor_, text);
        if (written > 0) {
            text.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0) {
            Error_ = std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            Error_ = LastError();
        }
    }
    if (Error_) {
        Discard();
    }
}

std::error_code TWholeFile::Commit() {
    if (!Error_ && Descriptor_ < 0) {
        Error_ = std::make_error_code(std::errc::bad_file_descriptor);
    }
    if (!Error_) {
        Error_ = SyncAndClose(Descriptor_);
        // Set to -1 even when SyncAndClose fails, so Discard does not close the descriptor again.
        Descriptor_ = -1;
    }
    if (!Error_) {
        Error_ = RenameOver(Temporary_, Target_);
    }
    if (Error_) {
        Discard();
        return Error_;
    }
    // Emptied before Finish, so a later Discard or the destructor leaves the renamed file in
    // place.
    Temporary_.clear();
    Finish();
    // Its result is not kept; Commit returns Error_, which is empty here.
    SyncFolder(Target_);
    return Error_;
}

void TWholeFile::Discard() {
    if (Descriptor_ >= 0) {
        Close(Descriptor_);
        Descriptor_ = -1;
    }
    if (!Temporary_.empty()) {
        Remove(Temporary_);
        Temporary_.clear();
    }
    Finish();
}

// The signals as they were, and the next writer's turn.
void TWholeFile::Finish() {
    // owns_lock is false after the first Finish, so repeated Discard calls and the destructor
    // after Commit do nothing.
    if (Writing_.owns_lock()) {
        Disarm();
        RestoreSignals();
        Writing_.unlock();
    }
}

// Write and Commit do no work once an error is set, so a constructor failure is what Commit
// returns.
std::error_code WriteFileWhole(const std::string& path, std::string_view contents) {
    TWholeFile file(path);
    file.Write(contents);
    return file.Commit();
}

} // namespace cable::io
