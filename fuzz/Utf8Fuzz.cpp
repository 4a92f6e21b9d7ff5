// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes into the UTF-8 validator, against a decoder written another way: where the
// validator follows the byte ranges of RFC 3629's table, this one decodes each sequence by its
// lead byte's leading ones and then refuses a code point that is overlong, a surrogate or above
// U+10FFFF. Checked: the same first invalid byte; the replacement that puts U+FFFD for each byte
// the decoder stops at, is UTF-8, and leaves well-formed text as it is.
#include "present/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "utf8-fuzz: %s\n", what.c_str());
    std::abort();
}

// The length of the well-formed sequence at text[at], 0 when there is none.
size_t DecodedLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0b110) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead >> 4) == 0b1110) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead >> 3) == 0b11110) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) >> 6) != 0b10) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

std::optional<size_t> FirstInvalid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = DecodedLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::nullopt;
}

std::string Replaced(std::string_view text) {
    std::string replaced;
    for (size_t at = 0; at < text.size();) {
        const size_t length = DecodedLength(text, at);
        if (length == 0) {
            replaced += "\xEF\xBF\xBD";
            ++at;
        } else {
            replaced.append(text.substr(at, length));
            at += length;
        }
    }
    return replaced;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<size_t> found = cable::FindInvalidUtf8(text);
    if (found != FirstInvalid(text)) {
        Fail("the first invalid byte differs");
    }
    const std::string replaced = cable::ReplaceInvalidUtf8(text);
    if (replaced != Replaced(text)) {
        Fail("the replacement differs");
    }
    if (cable::FindInvalidUtf8(replaced)) {
        Fail("the replacement is not UTF-8");
    }
    if (!found && replaced != text) {
        Fail("well-formed text changed");
    }
    return 0;
}
