// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/Utf8.h"

namespace cable {
namespace {

// The length of the well-formed sequence that starts at text[at], 0 when none does: the rows of
// RFC 3629's table, section 4, byte by byte. The second byte's range is the one that excludes
// overlong forms (E0, F0), the surrogates (ED) and code points above U+10FFFF (F4).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const auto tail = [](unsigned char c) { return c >= 0x80 && c <= 0xBF; };
    const unsigned char lead = byte(0);
    if (lead <= 0x7F) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the second byte's range
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0; // C0, C1 (overlong two-byte forms), F5..FF, or a continuation byte
    }
    if (text.size() - at < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!tail(byte(i))) {
            return 0;
        }
    }
    return length;
}

// The offset of the first ill-formed byte at or after from; text.size() when there is none.
std::size_t InvalidFrom(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) <= 0x7F) {
            ++at; // most of what is read: ASCII
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            break;
        }
        at += length;
    }
    return at;
}

} // namespace

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    const std::size_t at = InvalidFrom(text, 0);
    if (at == text.size()) {
        return std::nullopt;
    }
    return at;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string replaced;
    std::size_t from = 0;
    for (std::size_t at = InvalidFrom(text, 0); at < text.size(); at = InvalidFrom(text, from)) {
        replaced.append(text.substr(from, at - from));
        replaced += "\uFFFD";
        from = at + 1;
    }
    replaced.append(text.substr(from));
    return replaced;
}

std::string ShownText(std::string_view text) {
    std::string shown;
    for (char c : ReplaceInvalidUtf8(text)) {
        if (c == '\0') {
            shown += "\uFFFD";
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace cable
