// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Well-formed UTF-8 as RFC 3629 defines it: every code point in its shortest form (no overlong
// sequences), none of the surrogates U+D800..U+DFFF, nothing above U+10FFFF. The texts this
// program writes are UTF-8: what it reads is checked here before any of it is shown again.
namespace cable {

// The offset, counted from 0, of the first byte of text that does not begin a well-formed
// sequence (the lead byte of a truncated or overlong sequence, a stray continuation byte, a byte
// that never occurs in UTF-8); none when the whole text is well-formed.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

// text with each byte that FindInvalidUtf8 would stop at replaced by U+FFFD, one after another:
// "ab\xFF" becomes "ab\uFFFD", a sequence cut short after two of its three bytes two U+FFFD.
// Well-formed text comes back as it is.
std::string ReplaceInvalidUtf8(std::string_view text);

// A text as a message quotes what was typed or read: each byte that is not UTF-8, and a NUL byte,
// shown as U+FFFD.
std::string ShownText(std::string_view text);

} // namespace cable
