// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What cable-calc says about input it refuses and about the resources it runs out of: English,
// like its help and usage messages. The tool puts "cable-calc: " or "row N: " before them.
namespace cable {

// "invalid UTF-8 at byte 3": offset counted from 0, as FindInvalidUtf8 gives it, shown counted
// from 1.
std::string InvalidUtf8Message(std::size_t offset);

// A CSV record of another width than its header: "7 fields, the header has 8".
std::string FieldCountMessage(std::size_t fields, std::size_t headerFields);

// "the CSV header names the column 'span' twice".
std::string DuplicateColumnMessage(std::string_view column);

// "--from takes a temperature from -100 to 100 °C, not '1e6'".
std::string TemperatureRangeMessage(std::string_view option, double lowest, double highest,
                                    std::string_view text);

// "takes a whole number from 1 to 256" (after the option's name).
std::string WholeNumberRangeMessage(long lowest, long highest);

// "--spans takes at most 10000 spans, not 10001".
std::string SpanCountMessage(std::size_t most, std::size_t given);

// When memory cannot be had (a constant: nothing more is allocated to say it).
inline constexpr std::string_view kOutOfMemoryMessage = "out of memory";

// When a thread cannot be started; the system's reason follows: "cannot start a thread: Resource
// temporarily unavailable".
inline constexpr std::string_view kThreadStartMessage = "cannot start a thread";

} // namespace cable
