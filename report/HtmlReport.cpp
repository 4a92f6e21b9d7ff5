// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlReport.h"

#include "present/Note.h"
#include "report/HtmlPage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace cable {

TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator) {
    TReportData data;
    data.Request = request;
    if (data.IsSection()) {
        data.Section = RunSection(request.Texts, request.Spans, decimalSeparator);
    } else {
        TCalculation calculation = RunCalculation(request.Texts, decimalSeparator);
        const double span = calculation.Input.Span;
        data.Section = ScaleSection(std::move(calculation), {span});
    }
    data.Stringing = ComputeSectionStringing(data.Section, TemperatureSteps(-50, 50, 5));
    return data;
}

TReportData CollectReport(const TInputTexts& texts) {
    TReportRequest request;
    request.Texts = texts;
    return CollectReport(request);
}

std::string RenderHtmlReport(const TReportData& data) {
    return RenderHtmlPage(NoteDocument(data));
}

namespace {

// A file opened by its path on every system: on Windows fopen would read a narrow name in the
// ANSI code page, so the wide name is used.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

} // namespace

std::string WriteFileWhole(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    const fs::path target(std::u8string(path.begin(), path.end())); // the path is UTF-8
    std::random_device random;
    std::FILE* file = nullptr;
    fs::path temporary;
    for (int attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(random()));
        temporary = target;
        temporary += suffix;
        errno = 0;
        file = OpenFile(temporary, "wbx"); // never an existing file
        if (file == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (file == nullptr) {
        return std::strerror(errno != 0 ? errno : EEXIST);
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    int error = written ? 0 : errno;
    if (std::fflush(file) != 0 && error == 0) {
        error = errno;
    }
#if defined(__unix__)
    if (error == 0 && ::fsync(::fileno(file)) != 0) {
        error = errno;
    }
#endif
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    std::error_code renamed;
    if (error == 0) {
        fs::rename(temporary, target, renamed);
        if (!renamed) {
            return {};
        }
    }
    std::error_code removed;
    fs::remove(temporary, removed);
    return error != 0 ? std::strerror(error) : renamed.message();
}

std::string SaveFailureMessage(std::string_view path, std::string_view reason) {
    return "Не удалось сохранить отчёт в файл «" + std::string(path) + "»: " + std::string(reason);
}

} // namespace cable
