// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// cable-calc: the calculation of the cable selector from the command line.
#include "calc/CalcInput.h"
#include "calc/Calculation.h"
#include "calc/NumberText.h"
#include "catalogue/Catalogue.h"
#include "cli/Console.h"
#include "cli/CsvBatch.h"
#include "cli/Request.h"
#include "cli/Tables.h"
#include "cli/TextReport.h"
#include "line/Section.h"
#include "line/SpanLimits.h"
#include "line/Stringing.h"
#include "present/Messages.h"
#include "present/ShownTexts.h"
#include "report/HtmlReport.h"
#include "version/CableVersion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

namespace {

using namespace cable;
using namespace cable::cli;

// "cable family: АКСа АКСб АКМа АКМб БКМа БКМб", from the catalogue.
std::string FamilyHelp() {
    std::string help = "cable family:";
    for (const TCableFamily* family : Families()) {
        help += ' ';
        help += family->Designation;
    }
    return help;
}

// The eight request options, each a text read exactly as the window's field.
void AddRequestOptions(CLI::App& app, TInputTexts& texts,
                       std::vector<CLI::Option*>* added = nullptr) {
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

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number option of the tool itself, read with '.' whatever the locale.
double NumberOption(const std::string& text, const char* name) {
    const std::optional<double> value = ParseReal(text, ".");
    if (!value) {
        throw TUsageError(std::string(name) + " takes a number, not '" + text + "'");
    }
    return *value;
}

// --clearance: a distance in metres, 0 or more.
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

// --spans: a comma-separated list of positive numbers, "80,95,110,70".
std::vector<double> SpansOption(const std::string& text) {
    const auto bad = [&] {
        return TUsageError("--spans takes a comma-separated list of positive numbers, not '" +
                           text + "'");
    };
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

int CalcFailure(const std::string& message) {
    std::cerr << message << '\n';
    return kExitCalcError;
}

int CalcFailure(const TCalcFault& fault) {
    return CalcFailure(FaultMessage(fault));
}

int RunSingle(const TInputTexts& texts, bool trace, std::optional<double> clearance) {
    TCalculation computed = RunCalculation(texts, ".");
    std::string text = FormatTextReport(ShownTexts(computed, "."));
    // The lowest points of the span: a warning under the verdict where the cable comes too near
    // the ground, and with a clearance required the table of every case.
    const double span = computed.Input.Span;
    const TSection section = ScaleSection(std::move(computed), {span});
    const TCalculation& calculation = section.Calculation;
    text += ClearanceWarningText(section, clearance);
    if (clearance && section.Ok()) {
        text += '\n';
        text += ClearanceTableText(section, *clearance);
    }
    if (trace) {
        text += '\n';
        text += TraceHeader("");
        AppendTrace(text, calculation, "");
    }
    WriteAll(std::cout, text, kStandardOutput);
    return section.Ok() ? kExitVerdict : CalcFailure(section.Fault);
}

int RunBatch(const std::string& path, bool trace, unsigned jobs) {
    if (path.empty() || path == "-") {
        return RunCsvBatch(ReadChunksOf(stdin, std::string(kStandardInput)), std::cout, std::cerr,
                           trace, jobs);
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenUtf8Path(path, "rb"), &std::fclose);
    if (!file) {
        throw TIoError("open", path, errno);
    }
    return RunCsvBatch(ReadChunksOf(file.get(), path), std::cout, std::cerr, trace, jobs);
}

struct TStringingOptions {
    TInputTexts texts;
    std::optional<int> row;
    std::string from = "-50", to = "50", step = "5";
    bool csv = false;
};

// The temperatures of --from, --to and --step.
std::vector<double> TemperatureOptions(const std::string& fromText, const std::string& toText,
                                       const std::string& stepText) {
    const double from = NumberOption(fromText, "--from");
    const double to = NumberOption(toText, "--to");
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

int RunStringingCommand(const TStringingOptions& o) {
    // An unknown family is the calculation's refusal, below.
    const TCableFamily* named = FindFamilyByDesignation(o.texts.Family);
    if (o.row && named != nullptr &&
        (*o.row < 0 || *o.row >= static_cast<int>(named->Candidates.size()))) {
        throw TUsageError("--row " + std::to_string(*o.row) + " is outside the table of " +
                          named->Designation + " (rows 0 to " +
                          std::to_string(named->Candidates.size() - 1) + ")");
    }
    const std::vector<double> temperatures = TemperatureOptions(o.from, o.to, o.step);
    // With a row given, the walk is not run: its table is wanted whatever the walk would choose.
    const TCalculation calculation =
        o.row ? ParseRequest(o.texts, ".") : RunCalculation(o.texts, ".");
    if (!calculation.Ok()) {
        return CalcFailure(calculation.Fault);
    }
    int row = 0;
    if (o.row) {
        row = *o.row;
    } else {
        const TCandidateEvaluation& verdict = *calculation.VerdictCandidate();
        if (verdict.Verdict == TVerdictKind::vkGiveUp) {
            return CalcFailure(std::string(kGiveUpVerdict) +
                               "\nNo cable of the family fits: give a catalogue row with --row to "
                               "tabulate it.");
        }
        row = verdict.Row;
    }
    const TCableFamily& family = *calculation.Family;
    const TStringing stringing = ComputeStringing(
        calculation.Input, row, family.Candidates.at(static_cast<size_t>(row)), temperatures);
    if (!stringing.Ok()) {
        return CalcFailure(stringing.Fault);
    }
    WriteAll(std::cout,
             o.csv ? StringingCsv(stringing) : StringingTableText(stringing, family.Designation),
             kStandardOutput);
    return kExitVerdict;
}

int RunSpansCommand(const TInputTexts& texts, bool csv, const std::string& clearanceText) {
    constexpr int kMaxSpan = 1000;
    const std::optional<double> clearance = ClearanceOption(clearanceText);
    const TSpanScan scan = ScanSpanLimits(texts, ".", kMaxSpan, clearance);
    if (!scan.Ok()) {
        return CalcFailure(scan.Fault);
    }
    WriteAll(
        std::cout,
        csv ? SpanCsv(scan)
            : SpanTableText(scan, scan.Family->Designation, scan.FiberClass, kMaxSpan, clearance),
        kStandardOutput);
    return kExitVerdict;
}

struct TSectionOptions {
    TInputTexts texts;
    std::string spans;
    std::string clearance;
    std::string from = "-50", to = "50", step = "5";
    bool csv = false;
};

int RunSectionCommand(const TSectionOptions& o) {
    const std::vector<double> spans = SpansOption(o.spans);
    const std::optional<double> clearance = ClearanceOption(o.clearance);
    const std::vector<double> temperatures = TemperatureOptions(o.from, o.to, o.step);
    const TSection section = RunSection(o.texts, spans, ".");
    if (!section.Ok()) {
        return CalcFailure(section.Fault);
    }
    if (o.csv) {
        WriteAll(std::cout, SectionCsv(section, clearance), kStandardOutput);
        return kExitVerdict;
    }
    const TSectionStringing stringing = ComputeSectionStringing(section, temperatures);
    if (!stringing.Ok()) {
        return CalcFailure(stringing.Fault);
    }
    WriteAll(std::cout, SectionText(section, stringing, clearance), kStandardOutput);
    return kExitVerdict;
}

struct TReportOptions {
    TReportRequest request;
    std::string path;
    std::string spans;
    std::string clearance;
};

int RunReportCommand(TReportOptions& o) {
    if (!o.spans.empty()) {
        o.request.Spans = SpansOption(o.spans);
    }
    o.request.Clearance = ClearanceOption(o.clearance);
    const TReportData data = CollectReport(o.request);
    if (!data.Ok()) {
        return CalcFailure(data.Fault());
    }
    if (const std::string reason = WriteFileWhole(o.path, RenderHtmlReport(data));
        !reason.empty()) {
        throw TIoError("write", o.path, reason);
    }
    return kExitVerdict;
}

} // namespace

// A value that is the name of one of the tool's options ("--span --sag 2"): the value was
// forgotten, and the option name must not be read as a text.
class TOptionNames {
public:
    void Collect(const CLI::App& app) {
        for (const CLI::Option* option : app.get_options()) {
            for (const std::string& name : option->get_lnames()) {
                names_.insert("--" + name);
            }
            for (const std::string& name : option->get_snames()) {
                names_.insert("-" + name);
            }
        }
        for (const CLI::App* sub : app.get_subcommands({})) {
            Collect(*sub);
        }
    }
    CLI::Validator NotAnOptionName() const {
        return CLI::Validator(
            [this](std::string& value) -> std::string {
                const std::string name = value.substr(0, value.find('='));
                return names_.count(name) > 0 ? "the value is missing before the option " + name
                                              : std::string();
            },
            "", "not an option name");
    }

private:
    std::set<std::string> names_;
};

void RejectOptionNamesAsValues(CLI::App& app, const TOptionNames& names) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_expected_min() > 0 || option->get_expected_max() > 0) {
            option->check(names.NotAnOptionName());
        }
    }
    for (CLI::App* sub : app.get_subcommands({})) {
        RejectOptionNamesAsValues(*sub, names);
    }
}

int main(int argc, char** argv) {
    PrepareStandardStreams();
    std::ios::sync_with_stdio(false);
#ifdef SIGXFSZ
    // Past a file-size limit a write fails with EFBIG and is reported, instead of the signal
    // ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    TUtf8Arguments arguments(argc, argv);
    CLI::App app{"Chooses the rated tensile load of a self-supporting optical cable for a span, "
                 "by the climatic loads of PUE-7 chapter 2.5.\n"
                 "Each request option is a text read exactly as the window's field.",
                 "cable-calc"};
    app.set_version_flag("--version", std::string("cable-calc ") + cable::kVersion);
    app.require_subcommand(0, 1);

    TInputTexts texts;
    std::vector<CLI::Option*> request;
    AddRequestOptions(app, texts, &request);
    std::string csvPath;
    CLI::Option* csv =
        app.add_option("--csv", csvPath,
                       "read requests as CSV from FILE (standard input when omitted or '-') "
                       "and write one result row per request")
            ->expected(0, 1)
            ->type_name("[FILE]");
    for (CLI::Option* option : request) {
        csv->excludes(option);
    }
    // One thread per core unless told otherwise; the output is the same with any number.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    app.add_option("--jobs", jobs,
                   "threads that compute the requests of --csv (default: one per core); the "
                   "rows are written in input order whatever their number")
        ->check(CLI::Validator(
            [](std::string& text) {
                const std::optional<int32_t> n = ParseInteger(text);
                return n && *n >= 1 ? std::string() : "takes a whole number of at least 1";
            },
            "N >= 1"))
        ->needs(csv)
        ->capture_default_str();
    bool trace = false;
    app.add_flag("--trace", trace,
                 "list every candidate examined: row, rated load, wind-and-ice tension, "
                 "criterion, permissible loads, decision (to standard error with --csv)");
    const char* const clearanceHelp =
        "required distance between the cable and the ground, m: every load case whose lowest "
        "point is below it is marked and warned of";
    std::string clearance;
    app.add_option("--clearance", clearance, clearanceHelp)->type_name("M")->excludes(csv);

    TStringingOptions stringing;
    CLI::App* stringingCommand = app.add_subcommand(
        "stringing", "sag and tension of the bare cable the walk chooses, by temperature");
    AddRequestOptions(*stringingCommand, stringing.texts);
    stringingCommand->add_option("--row", stringing.row, "tabulate this catalogue row instead");
    stringingCommand->add_option("--from", stringing.from, "first temperature, °C")
        ->capture_default_str();
    stringingCommand->add_option("--to", stringing.to, "last temperature, °C")
        ->capture_default_str();
    stringingCommand->add_option("--step", stringing.step, "temperature step, °C")
        ->capture_default_str();
    stringingCommand->add_flag("--csv-out", stringing.csv,
                               "write CSV: temperature,sag,tension (m and kN)");

    TInputTexts spansTexts;
    bool spansCsv = false;
    CLI::App* spansCommand = app.add_subcommand(
        "spans", "the longest whole span, 1 to 1000 m, that each level of the class can take");
    AddRequestOptions(*spansCommand, spansTexts);
    spansCommand->add_flag("--csv-out", spansCsv, "write CSV: level,rated_load,longest_span");
    std::string spansClearance;
    spansCommand
        ->add_option("--clearance", spansClearance,
                     "required distance between the cable and the ground, m: the longest span "
                     "that keeps it (without: that stays above the ground)")
        ->type_name("M");

    const char* const spansHelp =
        "the spans of a tension section, m, comma-separated: 80,95,110,70";
    TSectionOptions section;
    CLI::App* sectionCommand = app.add_subcommand(
        "section", "a tension section by its ruling span: sags and lowest points of every span, "
                   "the stringing table and the support loads");
    std::vector<CLI::Option*> sectionRequest;
    AddRequestOptions(*sectionCommand, section.texts, &sectionRequest);
    sectionCommand->add_option("--spans", section.spans, spansHelp)
        ->required()
        ->excludes(sectionRequest.front());
    sectionCommand->add_option("--clearance", section.clearance, clearanceHelp)->type_name("M");
    sectionCommand
        ->add_option("--from", section.from, "first temperature of the stringing table, °C")
        ->capture_default_str();
    sectionCommand->add_option("--to", section.to, "last temperature of the stringing table, °C")
        ->capture_default_str();
    sectionCommand
        ->add_option("--step", section.step, "temperature step of the stringing table, °C")
        ->capture_default_str();
    sectionCommand->add_flag("--csv-out", section.csv,
                             std::string("write CSV, one row per span: ") + kSectionCsvHeader);

    TReportOptions report;
    CLI::App* reportCommand = app.add_subcommand(
        "report", "write the calculation note of a span (or with --spans of a tension section) "
                  "as one printable HTML page");
    std::vector<CLI::Option*> reportRequest;
    AddRequestOptions(*reportCommand, report.request.Texts, &reportRequest);
    reportCommand->add_option("--out", report.path, "the HTML file to write")->required();
    reportCommand->add_option("--spans", report.spans, spansHelp)->excludes(reportRequest.front());
    reportCommand->add_option("--clearance", report.clearance, clearanceHelp)->type_name("M");
    reportCommand->add_option("--project", report.request.Project, "project, as the note shows it");
    reportCommand->add_option("--line", report.request.Line, "line, as the note shows it");
    reportCommand->add_option("--author", report.request.Author, "author, as the note shows it");

    TOptionNames optionNames;
    optionNames.Collect(app);
    RejectOptionNamesAsValues(app, optionNames);
    try {
        app.parse(arguments.Count(), arguments.Values());
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    try {
        if (*stringingCommand) {
            return RunStringingCommand(stringing);
        }
        if (*spansCommand) {
            return RunSpansCommand(spansTexts, spansCsv, spansClearance);
        }
        if (*sectionCommand) {
            return RunSectionCommand(section);
        }
        if (*reportCommand) {
            return RunReportCommand(report);
        }
        if (csv->count() > 0) {
            return RunBatch(csvPath, trace, jobs);
        }
        return RunSingle(texts, trace, ClearanceOption(clearance));
    } catch (const TUsageError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitUsage;
    } catch (const TIoError& e) {
        std::cerr << "cable-calc: " << e.what() << '\n';
        return kExitIoFailure;
    }
}
