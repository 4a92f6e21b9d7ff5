// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/CalcFault.h"
#include "calc/CalcInput.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The options cable-calc's commands share, and how a command ends.
namespace cable::cli {

// A usage error found after parsing: "cable-calc: <message>", exit status 2.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kClearanceHelp =
    "required distance between the cable and the ground, 0 or more, m: every load case whose "
    "lowest point is below it is marked and warned of";
inline constexpr const char* kSpansHelp =
    "the spans of a tension section, each > 0, m, comma-separated: 80,95,110,70";
inline constexpr const char* kDecimalPointHelp =
    "Every number of an option is read with '.' as the decimal separator, whatever the locale.";

// The eight request options, each a text read exactly as the window's field, their help giving
// the ranges and units the calculation takes; added, when given, collects the options in the order
// of the window's first page. The command's help ends with kDecimalPointHelp.
void AddRequestOptions(CLI::App& app, TInputTexts& texts,
                       std::vector<CLI::Option*>* added = nullptr);

// A number option of the tool itself, read with '.' whatever the locale.
double NumberOption(const std::string& text, const char* name);

// --clearance: a distance in metres, 0 or more; none when the text is empty.
std::optional<double> ClearanceOption(const std::string& text);

// The most spans --spans takes.
inline constexpr size_t kMaxSectionSpans = 10000;

// --spans: a comma-separated list of positive numbers, "80,95,110,70", at most kMaxSectionSpans.
std::vector<double> SpansOption(const std::string& text);

// --from, --to and --step as typed: the temperatures of a stringing table, °C.
struct TTemperatureTexts {
    std::string From = "-50";
    std::string To = "50";
    std::string Step = "5";
};

// Adds --from, --to and --step, their help naming what they tabulate ("of the stringing table")
// and the range of line/Stringing.h.
void AddTemperatureOptions(CLI::App& app, TTemperatureTexts& texts, const std::string& of);

// The temperatures of --from, --to and --step; --from and --to within the stringing temperatures
// (line/Stringing.h), as every temperature made from them.
std::vector<double> TemperatureOptions(const TTemperatureTexts& texts);

// Adds --supports-csv FILE: the support loads of a section or a route as CSV.
void AddSupportsCsvOption(CLI::App& app, std::string& path);

// Every option's value is UTF-8 text: one that is not is a usage error naming the option and the
// byte, "--author: invalid UTF-8 at byte 3" (TUsageError, thrown out of CLI::App::parse).
void RequireUtf8Values(CLI::App& app);

// A value that is the name of one of the tool's options ("--span --sag 2") is a usage error: the
// value was forgotten, and the option name must not be read as a text.
void RejectOptionNamesAsValues(CLI::App& app);

// The message of a calculation that stopped on standard error; returns kExitCalcError.
int CalcFailure(const std::string& message);
int CalcFailure(const TCalcFault& fault);

} // namespace cable::cli
