// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include "calc/NumberText.h"
#include "calc/SiteClimate.h"
#include "catalogue/Catalogue.h"
#include "cli/CsvBatch.h"
#include "line/Stringing.h"
#include "present/Messages.h"
#include "present/NumberFormat.h"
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

// "A", "A and B", "A, B and C".
std::string JoinedNames(const std::vector<std::string>& names) {
    std::string text;
    // For {"A", "B", "C"}, i = 1 adds ", " and i = 2, the last, adds " and ", giving "A, B and C";
    // one name stands alone and no names give an empty text.
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " and " : ", ";
        }
        text += names[i];
    }
    return text;
}

// "number of fibres, a whole number 1..144 (at least 1 for БКМа and БКМб)", from the catalogue:
// the fibre counts each family takes, those of the first family's range first.
std::string FibresHelp() {
    struct TRange {
        std::string Text; // "1..144", or "at least 1" for a family without fibre classes
        std::vector<std::string> Families;
    };
    std::vector<TRange> ranges;
    // Families are grouped by their range text, in the order each text first appears; a family's
    // upper bound is the last of its fibre class bounds, written with '.'.
    for (const TCableFamily* family : Families()) {
        const std::string text = family->FiberClassBounds.empty()
                                     ? "at least 1"
                                     : "1.." + FormatGeneral(family->FiberClassBounds.back(), ".");
        auto range = std::find_if(ranges.begin(), ranges.end(),
                                  [&](const TRange& r) { return r.Text == text; });
        if (range == ranges.end()) {
            range = ranges.insert(ranges.end(), TRange{text, {}});
        }
        range->Families.push_back(family->Designation);
    }
    // The first range is given without family names and the others follow in parentheses,
    // separated by "; ": "1..144" and "at least 1" for БКМа and БКМб give "... 1..144 (at least 1
    // for БКМа and БКМб)".
    std::string help = "number of fibres, a whole number " + ranges.front().Text;
    for (size_t i = 1; i < ranges.size(); ++i) {
        help += i == 1 ? " (" : "; ";
        help += ranges[i].Text + " for " + JoinedNames(ranges[i].Families);
    }
    return ranges.size() > 1 ? help + ")" : help;
}

// "terrain: "открытая местность", ...", the window's list from the terrain table.
std::string TerrainHelp() {
    std::string help = "terrain:";
    for (const std::string_view text : kTerrainTexts) {
        // Only before the first entry does the text end in ':', so that entry gets " \"" and each
        // later one ", \"".
        help += help.back() == ':' ? " \"" : ", \"";
        help += text;
        help += '"';
    }
    return help;
}

// "wind region, 1..7": the regions the PUE-7 tables cover.
std::string RegionHelp(const char* which) {
    return std::string(which) + " region, 1.." + std::to_string(kRegionCount);
}

// Every name of the tool's options, "--span", "-h", in app and its subcommands.
void CollectOptionNames(const CLI::App& app, std::set<std::string>& names) {
    // Long names are stored with "--" and short names with "-", as they are typed; subcommands are
    // walked too, so a name from any command counts.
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

// Calls visit with every option of app and its subcommands that takes a value.
template <class Visit> void ForEachValueOption(CLI::App& app, const Visit& visit) {
    for (CLI::Option* option : app.get_options()) {
        // An option takes a value when it expects at least one; flags, which expect none, are
        // skipped.
        if (option->get_expected_min() > 0 || option->get_expected_max() > 0) {
            visit(*option);
        }
    }
    for (CLI::App* sub : app.get_subcommands({})) {
        ForEachValueOption(*sub, visit);
    }
}

} // namespace

void AddRequestOptions(CLI::App& app, TInputTexts& texts, std::vector<CLI::Option*>* added) {
    // The help texts are built into locals first because options keeps only their c_str()
    // pointers, which must stay valid through the add_option calls below.
    const std::string windHelp = RegionHelp("wind");
    const std::string iceHelp = RegionHelp("ice");
    const std::string familyHelp = FamilyHelp();
    const std::string fibresHelp = FibresHelp();
    const std::string terrainHelp = TerrainHelp();
    const std::initializer_list<std::tuple<const char*, std::string*, const char*>> options = {
        {"--span", &texts.Span, "span between supports, > 0, m"},
        {"--sag", &texts.SagPercent,
         "sag at +20 °C, > 0, % of the span; the sag must stay below the suspension height"},
        {"--wind", &texts.WindRegion, windHelp.c_str()},
        {"--ice", &texts.IceRegion, iceHelp.c_str()},
        {"--family", &texts.Family, familyHelp.c_str()},
        {"--fibres", &texts.FiberCount, fibresHelp.c_str()},
        {"--terrain", &texts.Terrain, terrainHelp.c_str()},
        {"--height", &texts.SuspensionHeight, "suspension height, > 0, m"},
    };
    for (const auto& [name, text, help] : options) {
        // capture_default_str makes the help show the text each field already holds as its
        // default.
        CLI::Option* option = app.add_option(name, *text, help)->capture_default_str();
        if (added != nullptr) {
            added->push_back(option);
        }
    }
    app.footer(kDecimalPointHelp);
}

double NumberOption(const std::string& text, const char* name) {
    // Always '.' as the decimal separator; text that does not parse becomes a usage error quoting
    // it.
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
    // Written as a negated >= so that NaN, which compares false, is refused together with negative
    // distances.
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
        // Counts the commas plus one, so "80,95" counts 2 and an empty text counts 1; 10001 items
        // are refused before any vector is built.
        throw TUsageError(SpanCountMessage(kMaxSectionSpans, count));
    }
    std::vector<double> spans;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // With no comma left, npos as the length takes the rest of the text: for "80,95" the first
        // item is "80", then from is 3 and "95" is taken and the list returned.
        const std::string item =
            text.substr(from, comma == std::string::npos ? comma : comma - from);
        const std::optional<double> span = ParseReal(item, ".");
        // An item that does not parse, or is not above zero (NaN included), refuses the whole list
        // with the full text quoted.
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

void AddTemperatureOptions(CLI::App& app, TTemperatureTexts& texts, const std::string& of) {
    const std::string range = FormatGeneral(kLowestTemperature, ".") + " to " +
                              FormatGeneral(kHighestTemperature, ".") + " °C";
    app.add_option("--from", texts.From, "first temperature" + of + ", " + range)
        ->capture_default_str();
    app.add_option("--to", texts.To, "last temperature" + of + ", " + range + ", not below --from")
        ->capture_default_str();
    app.add_option("--step", texts.Step, "temperature step" + of + ", > 0, °C")
        ->capture_default_str();
}

std::vector<double> TemperatureOptions(const TTemperatureTexts& texts) {
    // --from and --to are range-checked before --step is parsed, so with several bad values the
    // first named here is reported.
    const double from = TemperatureOption(texts.From, "--from");
    const double to = TemperatureOption(texts.To, "--to");
    const double step = NumberOption(texts.Step, "--step");
    // "not below --from" in the help is enforced here; a bad step is left to TemperatureSteps,
    // whose invalid_argument message becomes the usage error.
    if (from > to) {
        throw TUsageError("--from must not exceed --to");
    }
    try {
        return TemperatureSteps(from, to, step);
    } catch (const std::invalid_argument& e) {
        throw TUsageError(e.what());
    }
}

void AddSupportsCsvOption(CLI::App& app, std::string& path) {
    app.add_option("--supports-csv", path,
                   "write the support loads as CSV to FILE ('-' for standard output), one row "
                   "per support and case: support,chainage,kind,case,weight_span,wind_span,"
                   "vertical,transverse,longitudinal,uplift; after a give-up the header alone")
        ->type_name("FILE");
}

void RequireUtf8Values(CLI::App& app) {
    ForEachValueOption(app, [](CLI::Option& option) {
        // Thrown, not returned: CLI11 would print a returned message as its own error, without
        // the tool's name before it.
        const std::string name = option.get_name();
        // The validator is named "UTF-8" and, when the value is valid, returns an empty string,
        // which CLI11 takes as a pass.
        option.check(CLI::Validator(
            [name](std::string& value) -> std::string {
                if (const std::optional<size_t> at = FindInvalidUtf8(value)) {
                    throw TUsageError(name + ": " + InvalidUtf8Message(*at));
                }
                return {};
            },
            "", "UTF-8"));
    });
}

void RejectOptionNamesAsValues(CLI::App& app) {
    // The validator keeps the names: CLI11 copies it into every option it checks.
    auto names = std::make_shared<std::set<std::string>>();
    // The names are collected once, when this is called: options or subcommands added to app
    // afterwards are not refused as values.
    CollectOptionNames(app, *names);
    const CLI::Validator notAnOptionName(
        [names](std::string& value) -> std::string {
            // Only the part before '=' is compared, so a value "--sag=2" is also taken as the
            // option --sag; a non-empty return is CLI11's failure message.
            const std::string name = value.substr(0, value.find('='));
            return names->count(name) > 0 ? "the value is missing before the option " + name
                                          : std::string();
        },
        "", "not an option name");
    ForEachValueOption(app, [&](CLI::Option& option) { option.check(notAnOptionName); });
}

// Writes the message and a newline to standard error and returns 1, the calculation-error status.
int CalcFailure(const std::string& message) {
    std::cerr << message << '\n';
    return kExitCalcError;
}

int CalcFailure(const TCalcFault& fault) {
    // The fault is turned into text by FaultMessage and then reported as any other message.
    return CalcFailure(FaultMessage(fault));
}

} // namespace cable::cli
