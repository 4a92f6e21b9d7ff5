// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include "calc/NumberText.h"
#include "catalogue/Catalogue.h"
#include "cli/CsvBatch.h"
#include "line/Stringing.h"
#include "present/Messages.h"
#include "present/ToolMessages.h"
#include "present/Utf8.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <tuple>

namespace cable::cli {
namespace {

// "cable family: АКСа АКСб АКМа АКМб БКМа БКМб", from the catalogue.
std::string FamilyHelp() {
    std::string help = "cable family:";
    for (const TCableFamily* family : Families()) {
        help += ' ';
        help += family->Designation;
    }
    return help;
}

// Every name of the tool's options, "--span", "-h", in app and its subcommands.
void CollectOptionNames(const CLI::App& app, std::set<std::string>& names) {
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            names.insert("--" + name);
        }
        for (const std::string& name : option->get_snames()) {
            names.insert("-" + name);
        }
    }
    for (const CLI::App* sub : app.get_subcommands({})) {
        CollectOptionNames(*sub, names);
    }
}

void CheckValuesAreNoOptionNames(CLI::App& app, const CLI::Validator& notAnOptionName) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_expected_min() > 0 || option->get_expected_max() > 0) {
            option->check(notAnOptionName);
        }
    }
    for (CLI::App* sub : app.get_subcommands({})) {
        CheckValuesAreNoOptionNames(*sub, notAnOptionName);
    }
}

} // namespace

void AddRequestOptions(CLI::App& app, TInputTexts& texts, std::vector<CLI::Option*>* added) {
    const std::string familyHelp = FamilyHelp();
    const std::initializer_list<std::tuple<const char*, std::string*, const char*>> options = {
        {"--span", &texts.Span, "span between supports, m"},
        {"--sag", &texts.SagPercent, "sag at +20 °C, % of the span"},
        {"--wind", &texts.WindRegion, "wind region, 1..7"},
        {"--ice", &texts.IceRegion, "ice region, 1..7"},
        {"--family", &texts.Family, familyHelp.c_str()},
        {"--fibres", &texts.FiberCount, "number of fibres"},
        {"--terrain", &texts.Terrain,
         "terrain: \"открытая местность\", \"с препятствиями ниже опор\", "
         "\"с препятствиями выше опор\""},
        {"--height", &texts.SuspensionHeight, "suspension height, m"},
    };
    for (const auto& [name, text, help] : options) {
        CLI::Option* option = app.add_option(name, *text, help)->capture_default_str();
        if (added != nullptr) {
            added->push_back(option);
        }
    }
}

double NumberOption(const std::string& text, const char* name) {
    const std::optional<double> value = ParseReal(text, ".");
    if (!value) {
        throw TUsageError(std::string(name) + " takes a number, not '" + text + "'");
    }
    return *value;
}

std::optional<double> ClearanceOption(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const double clearance = NumberOption(text, "--clearance");
    if (!(clearance >= 0)) {
        throw TUsageError("--clearance takes a distance of 0 m or more, not '" + text + "'");
    }
    return clearance;
}

std::vector<double> SpansOption(const std::string& text) {
    const auto bad = [&] {
        return TUsageError("--spans takes a comma-separated list of positive numbers, not '" +
                           text + "'");
    };
    // Counted before any is read: the list is refused without a vector of its length.
    if (const size_t count = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
        count > kMaxSectionSpans) {
        throw TUsageError(SpanCountMessage(kMaxSectionSpans, count));
    }
    std::vector<double> spans;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string item =
            text.substr(from, comma == std::string::npos ? comma : comma - from);
        const std::optional<double> span = ParseReal(item, ".");
        if (!span || !(*span > 0)) {
            throw bad();
        }
        spans.push_back(*span);
        if (comma == std::string::npos) {
            return spans;
        }
        from = comma + 1;
    }
}

// --from or --to: a number within the stringing temperatures.
double TemperatureOption(const std::string& text, const char* name) {
    const double temperature = NumberOption(text, name);
    if (!IsStringingTemperature(temperature)) {
        throw TUsageError(
            TemperatureRangeMessage(name, kLowestTemperature, kHighestTemperature, text));
    }
    return temperature;
}

std::vector<double> TemperatureOptions(const std::string& fromText, const std::string& toText,
                                       const std::string& stepText) {
    const double from = TemperatureOption(fromText, "--from");
    const double to = TemperatureOption(toText, "--to");
    const double step = NumberOption(stepText, "--step");
    if (from > to) {
        throw TUsageError("--from must not exceed --to");
    }
    try {
        return TemperatureSteps(from, to, step);
    } catch (const std::invalid_argument& e) {
        throw TUsageError(e.what());
    }
}

void RequireUtf8Values(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_expected_min() > 0 || option->get_expected_max() > 0) {
            // Thrown, not returned: CLI11 would print a returned message as its own error, without
            // the tool's name before it.
            const std::string name = option->get_name();
            option->check(CLI::Validator(
                [name](std::string& value) -> std::string {
                    if (const std::optional<size_t> at = FindInvalidUtf8(value)) {
                        throw TUsageError(name + ": " + InvalidUtf8Message(*at));
                    }
                    return {};
                },
                "", "UTF-8"));
        }
    }
    for (CLI::App* sub : app.get_subcommands({})) {
        RequireUtf8Values(*sub);
    }
}

void RejectOptionNamesAsValues(CLI::App& app) {
    // The validator keeps the names: CLI11 copies it into every option it checks.
    auto names = std::make_shared<std::set<std::string>>();
    CollectOptionNames(app, *names);
    const CLI::Validator notAnOptionName(
        [names](std::string& value) -> std::string {
            const std::string name = value.substr(0, value.find('='));
            return names->count(name) > 0 ? "the value is missing before the option " + name
                                          : std::string();
        },
        "", "not an option name");
    CheckValuesAreNoOptionNames(app, notAnOptionName);
}

int CalcFailure(const std::string& message) {
    std::cerr << message << '\n';
    return kExitCalcError;
}

int CalcFailure(const TCalcFault& fault) {
    return CalcFailure(FaultMessage(fault));
}

} // namespace cable::cli
