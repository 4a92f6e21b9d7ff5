#include "Io.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace cable::cli {

TIoError::TIoError(std::string_view action, std::string_view file, int error)
    : TIoError(action, file, std::string(std::strerror(error))) {}

TIoError::TIoError(std::string_view action, std::string_view file, const std::string& reason)
    : std::runtime_error("cannot " + std::string(action) + " '" + std::string(file) +
                         "': " + reason) {}

TReadChunk ReadChunksOf(std::istream& in, std::string name) {
    return [&in, name = std::move(name)](char* buffer, size_t size) -> size_t {
        if (!in.good()) {
            return 0;
        }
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
        const size_t read = std::fread(buffer, 1, size, file);
        if (read < size && std::ferror(file)) {
            throw TIoError("read", name, errno != 0 ? errno : EIO);
        }
        return read;
    };
}

void WriteAll(std::ostream& out, std::string_view text, std::string_view name) {
    errno = 0;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
        throw TIoError("write", name, errno != 0 ? errno : EIO);
    }
}

void ReplaceFile(const std::string& path, std::string_view text) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    // Beside the target, so that the rename stays within one file system.
    fs::path temporary = target;
    temporary += ".tmp-" + std::to_string(std::random_device{}());
    const auto fail = [&](auto reason) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw TIoError("write", path, reason);
    };
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        fail(errno);
    }
    const size_t written = std::fwrite(text.data(), 1, text.size(), file);
    const int writeError = written < text.size() || std::fflush(file) != 0 ? errno : 0;
    if (std::fclose(file) != 0 && writeError == 0) {
        fail(errno != 0 ? errno : EIO);
    }
    if (writeError != 0) {
        fail(writeError);
    }
    std::error_code renamed;
    fs::rename(temporary, target, renamed); // replaces the target, also on Windows
    if (renamed) {
        fail(renamed.message());
    }
}

} // namespace cable::cli
