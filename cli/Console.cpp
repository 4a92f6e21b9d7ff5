// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Console.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace cable::cli {

#ifdef _WIN32
namespace {

// The console's output code page found at start when it was not UTF-8; restored from here at exit.
UINT gCallersOutputCodePage = 0;

void RestoreOutputCodePage() {
    SetConsoleOutputCP(gCallersOutputCodePage);
}

std::string ToUtf8(const wchar_t* text) {
    // With a length of -1 the text is read up to its NUL, and a null buffer asks only for the
    // size, NUL included.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // 0 means the conversion failed and 1 is the NUL alone; both give an empty text.
    if (size <= 1) {
        return {};
    }
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminating NUL
    return out;
}

} // namespace

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Only where there is a console: the code page is the console's, not the process's.
    if (const UINT codePage = GetConsoleOutputCP(); codePage != 0 && codePage != CP_UTF8) {
        gCallersOutputCodePage = codePage;
        // The exit handler is registered only when the switch succeeded, so a console left as it
        // was is not touched at exit.
        if (SetConsoleOutputCP(CP_UTF8)) {
            std::atexit(RestoreOutputCodePage);
        }
    }
}

TUtf8Arguments::TUtf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        Texts_.assign(argv, argv + argc);
    } else {
        for (int i = 0; i < count; ++i) {
            Texts_.push_back(ToUtf8(wide[i]));
        }
        LocalFree(wide);
    }
    // Pointers are taken only after Texts_ is complete: a later push_back could reallocate and
    // move the strings, leaving earlier pointers dangling.
    for (std::string& text : Texts_) {
        Pointers_.push_back(text.data());
    }
}

#else

void PrepareStandardStreams() {}

TUtf8Arguments::TUtf8Arguments(int argc, char** argv) : Texts_(argv, argv + argc) {
    for (std::string& text : Texts_) {
        Pointers_.push_back(text.data());
    }
}

#endif

} // namespace cable::cli
