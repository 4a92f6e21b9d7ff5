// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary texts in the eight input fields through the whole calculation. The input is the
// eight texts separated by line feeds, in the order span, sag, wind region, ice region, family,
// fibres, terrain, height (missing ones are empty); a ninth line, when present and free of
// digits, signs and exponent letters, is the decimal separator (otherwise '.').
//
// Checked: no crash and no sanitizer report; every text written is a number in the general
// format or one of the two verdicts; every fault is a conversion error naming the text it is
// about, one of the three floating-point faults or a refusal of a request the tables do not cover;
// every message is UTF-8, whatever bytes the texts hold.
#include "calc/Calculation.h"
#include "present/Messages.h"
#include "present/ShownTexts.h"
#include "present/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace cable;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "calculation-fuzz: %s\n", what.c_str());
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number in the general format with separator sep: optional '-', no leading zeros, no trailing
// zeros after the separator, up to 15 significant digits; or the scientific form "1.5E20",
// "-2E-7" for very large and very small magnitudes.
bool IsGeneralNumber(std::string_view text, std::string_view sep) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        if (text == "0") {
            return false; // -0 shows as "0"
        }
    }
    std::string_view mantissa = text;
    std::string_view exponent;
    const size_t e = text.find('E');
    if (e != std::string_view::npos) {
        mantissa = text.substr(0, e);
        exponent = text.substr(e + 1);
        if (exponent.starts_with('-')) {
            exponent.remove_prefix(1);
        }
        if (exponent.empty() || exponent.size() > 4 || exponent.front() == '0') {
            return false;
        }
        for (char c : exponent) {
            if (!IsDigit(c)) {
                return false;
            }
        }
    }
    std::string_view whole = mantissa;
    std::string_view fraction;
    const size_t s = sep.empty() ? std::string_view::npos : mantissa.find(sep);
    if (s != std::string_view::npos) {
        whole = mantissa.substr(0, s);
        fraction = mantissa.substr(s + sep.size());
        if (fraction.empty() || fraction.back() == '0') {
            return false;
        }
    }
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) {
        return false;
    }
    if (e != std::string_view::npos && (whole.size() != 1 || whole == "0")) {
        return false;
    }
    std::string digits = std::string(whole) + std::string(fraction);
    for (char c : digits) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return text == "0";
    }
    // Trailing zeros of a whole number count: 1E14 is shown with all its 15 digits.
    return digits.size() - first <= 15;
}

bool IsVerdict(std::string_view text, std::string_view sep) {
    if (text == kGiveUpVerdict) {
        return true;
    }
    constexpr std::string_view kPrefix = "Необходимо выбрать кабель на ";
    constexpr std::string_view kSuffix = "кН";
    return text.starts_with(kPrefix) && text.ends_with(kSuffix) &&
           IsGeneralNumber(
               text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size()), sep);
}

bool IsExpectedError(const TCalcFault& fault, const TInputTexts& texts) {
    const std::string what = FaultMessage(fault);
    if (FindInvalidUtf8(what)) {
        return false;
    }
    switch (fault.Kind) {
    case TFaultKind::fkNone:
        return false;
    case TFaultKind::fkZeroDivide:
        return what == "Floating point division by zero";
    case TFaultKind::fkInvalidOp:
        return what == "Invalid floating point operation";
    case TFaultKind::fkOverflow:
        return what == "Floating point overflow";
    case TFaultKind::fkIntegerText:
    case TFaultKind::fkRealText:
        break;
    default: // a refusal: one of the program's sentences
        return !what.empty() && what.front() != '\'';
    }
    // A NUL byte of the text, and each byte that is not UTF-8 (utf8-fuzz checks which), shows as
    // U+FFFD in the message.
    const auto quoted = [](const std::string& text) {
        std::string q = "'";
        for (char c : ReplaceInvalidUtf8(text)) {
            q += c == '\0' ? std::string("\uFFFD") : std::string(1, c);
        }
        return q + "'";
    };
    const std::string& text = texts.Text(fault.Field);
    return what == quoted(text) + (fault.Kind == TFaultKind::fkIntegerText
                                       ? " is not a valid integer value"
                                       : " is not a valid floating point value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string lines[9];
    bool present[9] = {};
    for (int i = 0; i < 9; ++i) {
        present[i] = i == 0 || !input.empty();
        const size_t end = input.find('\n');
        lines[i] = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    TInputTexts texts;
    std::string* fields[8] = {&texts.Span,      &texts.SagPercent,      &texts.WindRegion,
                              &texts.IceRegion, &texts.Family,          &texts.FiberCount,
                              &texts.Terrain,   &texts.SuspensionHeight};
    for (int i = 0; i < 8; ++i) {
        *fields[i] = lines[i];
    }
    std::string separator = ".";
    if (present[8] && !lines[8].empty() && lines[8].size() <= 4 &&
        lines[8].find_first_of("0123456789+-eE") == std::string::npos) {
        separator = lines[8];
    }

    const TCalculation calculation = RunCalculation(texts, separator);
    if (!calculation.Ok() && !IsExpectedError(calculation.Fault, texts)) {
        Fail("unexpected error text: " + FaultMessage(calculation.Fault));
    }
    const TShownTexts shown = ShownTexts(calculation, separator);
    for (int f = 0; f < kShownFieldCount; ++f) {
        const auto field = static_cast<TShownField>(f);
        const std::string& text = shown.Text(field);
        if (!shown.IsReached(field)) {
            if (!text.empty()) {
                Fail("a field not reached holds a text");
            }
            continue;
        }
        const bool ok = field == TShownField::sfVerdict ? IsVerdict(text, separator)
                                                        : IsGeneralNumber(text, separator);
        if (!ok) {
            Fail("field " + std::to_string(f) + " shows '" + text + "'");
        }
    }
    return 0;
}
