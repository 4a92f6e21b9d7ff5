// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes into the CSV batch of cable-calc. Checked: no crash and no sanitizer report;
// everything written is UTF-8; either a usage error (exit status 2 and a message as the error
// stream's last line) or a header and exactly one result row per request record, each row of the
// output's width. A row with an error names it in its error column; without the trace the error
// stream holds, in row order, one line per such row and nothing else: "row N, column: message" or
// "row N: message" for a failed calculation, the error column itself for a record the batch
// cannot read ("row N: 7 fields, the header has 8", "row N, family: invalid UTF-8 at byte 2"),
// whose results are empty. The status is 1 exactly when some row has an error. The trace is
// requested on every other input by the last byte, so that its output is exercised too; it must
// then be CSV with its header.
#include "cli/CsvBatch.h"
#include "io/Csv.h"
#include "present/Utf8.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace cable;
using namespace cable::cli;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "csv-batch-fuzz: %s\n", what.c_str());
    std::abort();
}

// The records of text as the batch's own reader sees them; none when it rejects the text.
std::optional<std::vector<TCsvRecord>> Records(const std::string& text) {
    std::istringstream in(text);
    std::vector<TCsvRecord> records;
    try {
        ReadCsv(in, [&](const TCsvDialect&, TCsvRecord& record) { records.push_back(record); });
    } catch (const TCsvError&) {
        return std::nullopt;
    }
    return records;
}

constexpr size_t kOutputColumns = 8 + 14 + 2;
constexpr size_t kErrorColumn = 22;
constexpr std::array<std::string_view, 8> kInputColumns = {
    "span", "sag", "wind_region", "ice_region", "family", "fibres", "terrain", "height"};

// What the error stream may say of row number with error column error, each line ending in a
// line feed: the error column itself for a record the batch cannot read, otherwise
// "row N: <error>" or "row N, <column>: <error>" (the error may hold line breaks of a quoted text).
std::vector<std::string> RowMessages(size_t number, const std::string& error) {
    const std::string row = "row " + std::to_string(number);
    if (error.starts_with(row + ":") || error.starts_with(row + ", ")) {
        return {error + "\n"};
    }
    std::vector<std::string> messages = {row + ": " + error + "\n"};
    for (std::string_view column : kInputColumns) {
        messages.push_back(row + ", " + std::string(column) + ": " + error + "\n");
    }
    return messages;
}

// For a record the batch could not read, that nothing was computed: the results and the rows
// examined empty.
void CheckUnreadRow(const TCsvRecord& row, size_t number) {
    const std::string prefix = "row " + std::to_string(number);
    const std::string& error = row[kErrorColumn];
    if (!error.starts_with(prefix + ":") && !error.starts_with(prefix + ", ")) {
        return;
    }
    for (size_t i = 8; i < kOutputColumns; ++i) {
        if (i != kErrorColumn && !row[i].empty()) {
            Fail(prefix + " not read, yet column " + std::to_string(i) + " holds '" + row[i] + "'");
        }
    }
}

void CheckUtf8(const std::string& text, const char* stream) {
    if (const std::optional<size_t> at = cable::FindInvalidUtf8(text)) {
        Fail(std::string(stream) + " is not UTF-8 at byte " + std::to_string(*at));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool trace = size > 0 && (data[size - 1] & 1) != 0;
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCsvBatch(in, out, err, trace);
    CheckUtf8(out.str(), "the output");
    CheckUtf8(err.str(), "the error stream");

    if (status == kExitUsage) {
        // With the trace, the rows traced before the error come first.
        std::string message = err.str();
        if (!message.empty()) {
            message.pop_back();
            message = err.str().substr(message.rfind('\n') + 1);
        }
        if (!message.starts_with("cable-calc: ") || !message.ends_with('\n')) {
            Fail("usage error without its message");
        }
        return 0;
    }
    if (status != kExitVerdict && status != kExitCalcError) {
        Fail("unexpected exit status " + std::to_string(status));
    }
    const std::optional<std::vector<TCsvRecord>> inputRecords = Records(input);
    if (!inputRecords || inputRecords->empty()) {
        Fail("a batch ran over input its reader rejects or that has no header");
    }
    const std::optional<std::vector<TCsvRecord>> outputRecords = Records(out.str());
    if (!outputRecords || outputRecords->size() != inputRecords->size()) {
        Fail(std::to_string(inputRecords->size()) + " input records gave " +
             (outputRecords ? std::to_string(outputRecords->size()) : "unreadable") +
             " output records");
    }
    // The error stream without the trace: one message per row with an error, in row order.
    const std::string errText = err.str();
    size_t at = 0;
    bool anyError = false;
    for (size_t i = 0; i < outputRecords->size(); ++i) {
        const TCsvRecord& row = (*outputRecords)[i];
        if (row.size() != kOutputColumns) {
            Fail("output record " + std::to_string(i) + " of " + std::to_string(row.size()) +
                 " fields");
        }
        if (i == 0 || row[kErrorColumn].empty()) {
            continue;
        }
        anyError = true;
        CheckUnreadRow(row, i);
        if (trace) {
            continue;
        }
        bool said = false;
        for (const std::string& message : RowMessages(i, row[kErrorColumn])) {
            if (errText.compare(at, message.size(), message) == 0) {
                at += message.size();
                said = true;
                break;
            }
        }
        if (!said) {
            Fail("row " + std::to_string(i) + " with error '" + row[kErrorColumn] +
                 "' is not named on the error stream at byte " + std::to_string(at) + ": " +
                 errText.substr(at, 200));
        }
    }
    if (!trace && at != errText.size()) {
        Fail("the error stream holds more than the rows' messages: " + errText.substr(at, 200));
    }
    if ((status == kExitCalcError) != anyError) {
        Fail("exit status " + std::to_string(status) +
             (anyError ? " with rows in error" : " without a row in error"));
    }
    if (trace) {
        const std::optional<std::vector<TCsvRecord>> traceRecords = Records(errText);
        if (!traceRecords || traceRecords->empty()) {
            Fail("trace without its header");
        }
    }
    return 0;
}
