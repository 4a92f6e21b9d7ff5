// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/ToolMessages.h"

#include "present/NumberFormat.h"

namespace cable {

// The offset counts from 0 but the message counts from 1: offset 2 gives "byte 3".
std::string InvalidUtf8Message(std::size_t offset) {
    return "invalid UTF-8 at byte " + std::to_string(offset + 1);
}

// Only a count of exactly 1 takes the singular: 1 and 8 give "1 field, the header has 8".
std::string FieldCountMessage(std::size_t fields, std::size_t headerFields) {
    return std::to_string(fields) + (fields == 1 ? " field" : " fields") + ", the header has " +
           std::to_string(headerFields);
}

std::string DuplicateColumnMessage(std::string_view column) {
    return "the CSV header names the column '" + std::string(column) + "' twice";
}

// The bounds are always formatted with '.' as the decimal separator, and text is quoted as it was
// given.
std::string TemperatureRangeMessage(std::string_view option, double lowest, double highest,
                                    std::string_view text) {
    return std::string(option) + " takes a temperature from " + FormatGeneral(lowest, ".") +
           " to " + FormatGeneral(highest, ".") + " °C, not '" + std::string(text) + "'";
}

// The message has no subject; the caller puts the option's name before it.
std::string WholeNumberRangeMessage(long lowest, long highest) {
    return "takes a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

std::string SpanCountMessage(std::size_t most, std::size_t given) {
    return "--spans takes at most " + std::to_string(most) + " spans, not " + std::to_string(given);
}

} // namespace cable
