// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CsvBatch.h"

#include "calc/Calculation.h"
#include "cli/OrderedPool.h"
#include "cli/Request.h"
#include "io/Csv.h"
#include "line/RouteInput.h"
#include "present/Messages.h"
#include "present/ShownTexts.h"
#include "present/ToolMessages.h"
#include "present/Utf8.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cable::cli {
namespace {

// Input columns in output order, with the request text each one fills.
struct TInputColumn {
    const char* Name;
    TRequestField Field;
};
constexpr std::array<TInputColumn, 8> kInputColumns = {{
    {"span", TRequestField::rfSpan},
    {"sag", TRequestField::rfSagPercent},
    {"wind_region", TRequestField::rfWindRegion},
    {"ice_region", TRequestField::rfIceRegion},
    {"family", TRequestField::rfFamily},
    {"fibres", TRequestField::rfFiberCount},
    {"terrain", TRequestField::rfTerrain},
    {"height", TRequestField::rfSuspensionHeight},
}};

// Result columns in output order, with the field each one shows.
struct TResultColumn {
    const char* Name;
    TShownField Field;
};
constexpr std::array<TResultColumn, kShownFieldCount> kResultColumns = {{
    {"sag_wind_ice", TShownField::sfSagWindIce},
    {"tension_wind_ice", TShownField::sfTensionWindIce},
    {"sag_plus5", TShownField::sfSagPlus5},
    {"tension_plus5", TShownField::sfTensionPlus5},
    {"long_term_load", TShownField::sfLongTermLoad},
    {"sag_plus50", TShownField::sfSagPlus50},
    {"tension_plus50", TShownField::sfTensionPlus50},
    {"sag_minus50", TShownField::sfSagMinus50},
    {"tension_minus50", TShownField::sfTensionMinus50},
    {"sag_ice", TShownField::sfSagIceNoWind},
    {"tension_ice", TShownField::sfTensionIceNoWind},
    {"sag_wind", TShownField::sfSagWindNoIce},
    {"tension_wind", TShownField::sfTensionWindNoIce},
    {"verdict", TShownField::sfVerdict},
}};

class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string OutputHeader(const TCsvDialect& dialect) {
    std::string header = dialect.ByteOrderMark ? "\xEF\xBB\xBF" : "";
    for (const TInputColumn& c : kInputColumns) {
        header += c.Name;
        header += dialect.Delimiter;
    }
    for (const TResultColumn& c : kResultColumns) {
        header += c.Name;
        header += dialect.Delimiter;
    }
    header += "error";
    header += dialect.Delimiter;
    return header + "rows_examined\n";
}

// The column whose text a fault is about: none for an arithmetic fault.
const char* ColumnOf(const TCalcFault& fault) {
    switch (fault.Kind) {
    case TFaultKind::fkNone:
    case TFaultKind::fkZeroDivide:
    case TFaultKind::fkOverflow:
    case TFaultKind::fkInvalidOp:
        return nullptr;
    default:
        break;
    }
    for (const TInputColumn& c : kInputColumns) {
        if (c.Field == fault.Field) {
            return c.Name;
        }
    }
    return nullptr;
}

// What the batch reads of a record, from the header: where each input column is, and how many
// fields a record has.
struct TLayout {
    std::array<size_t, kInputColumns.size()> Positions{};
    size_t Width = 0;
};

// "row 12, sag: <message>", or "row 12: <message>" without a column (an arithmetic fault, a
// record of another width).
std::string RowMessage(size_t requestNumber, const char* column, std::string_view message) {
    std::string line = "row " + std::to_string(requestNumber);
    if (column != nullptr) {
        line += ", ";
        line += column;
    }
    line += ": ";
    line += message;
    return line;
}

// Why a record cannot be read as a request, as its error column and the error stream say it:
// "row 12: 7 fields, the header has 8", "row 12, family: invalid UTF-8 at byte 2" (the first
// input column in the output's order that is not UTF-8). Empty when it can.
std::string UnreadableRecord(const TCsvRecord& record, size_t requestNumber,
                             const TLayout& layout) {
    if (record.size() != layout.Width) {
        return RowMessage(requestNumber, nullptr, FieldCountMessage(record.size(), layout.Width));
    }
    for (size_t c = 0; c < kInputColumns.size(); ++c) {
        if (const std::optional<size_t> at = FindInvalidUtf8(record[layout.Positions[c]])) {
            return RowMessage(requestNumber, kInputColumns[c].Name, InvalidUtf8Message(*at));
        }
    }
    return {};
}

// The input fields of a record as read, quoted where the dialect needs it; in a record that
// cannot be read, each byte that is not UTF-8 written as U+FFFD.
void AppendInputFields(std::string& out, const TCsvRecord& record, const TLayout& layout,
                       const TCsvDialect& dialect, bool readable, TInputTexts& texts) {
    for (size_t c = 0; c < kInputColumns.size(); ++c) {
        const size_t at = layout.Positions[c];
        // (A field the record lacks is empty, not the window's default.)
        std::string& text = texts.Text(kInputColumns[c].Field);
        if (at >= record.size()) {
            text.clear();
        } else if (readable) {
            text = record[at]; // into the room the text has
        } else {
            text = ReplaceInvalidUtf8(record[at]);
        }
        AppendCsvField(out, text, dialect);
        out += dialect.Delimiter;
    }
}

// What request requestNumber writes: its result row on out; on err its trace, or without trace
// its message when it failed. Returns whether it failed. Depends on nothing else, so that rows
// can be computed on any thread. (The record's texts are copied: moved, the memory the reading
// thread took for them would be given back by this one, which costs more than the copy.)
bool AppendRow(const TCsvRecord& record, size_t requestNumber, const TLayout& layout,
               const TCsvDialect& dialect, bool trace, std::string& out, std::string& err) {
    const std::string unreadable = UnreadableRecord(record, requestNumber, layout);
    TInputTexts texts;
    AppendInputFields(out, record, layout, dialect, unreadable.empty(), texts);
    if (!unreadable.empty()) {
        // Nothing is computed, not even with the defaults for missing fields: the results and the
        // rows examined stay empty, the error column and the error stream say the same.
        out.append(kResultColumns.size(), dialect.Delimiter);
        AppendCsvField(out, unreadable, dialect);
        out += dialect.Delimiter;
        out += '\n';
        if (!trace) {
            err += unreadable;
            err += '\n';
        }
        return true;
    }
    const TCalculation calculation = RunCalculation(texts, dialect.DecimalSeparator);
    // A fresh row: a field the calculation did not reach stays empty. The results, the verdict and
    // the rows examined are this program's own texts (digits, signs, the decimal separator, which
    // is not the delimiter, words with blanks between them): they never need quotes and are
    // written as they are, without a search for what would need them.
    const TShownTexts shown = ShownTexts(calculation, dialect.DecimalSeparator);
    for (const TResultColumn& c : kResultColumns) {
        out += shown.Text(c.Field);
        out += dialect.Delimiter;
    }
    const std::string error = FaultMessage(calculation.Fault); // may quote an input text
    AppendCsvField(out, error, dialect);
    out += dialect.Delimiter;
    out += RowsExamined(calculation);
    out += '\n';
    if (!calculation.Ok() && !trace) {
        err += RowMessage(requestNumber, ColumnOf(calculation.Fault), error);
        err += '\n';
    }
    if (trace) {
        AppendTrace(err, calculation, std::to_string(requestNumber), dialect);
    }
    return !calculation.Ok();
}

// Rows read together, computed together on one of the pool's threads and written in turn.
struct TChunk {
    std::vector<TCsvRecord> Records;
    size_t FirstRequest = 0; // the first record's request number
    std::string Out;
    std::string Err;
    bool AnyFailed = false;
};
constexpr size_t kChunkRows = 256;
constexpr size_t kRowBytes = 256; // room for a result row, most of which take 200 to 250 bytes

class TBatch {
public:
    // Rows are computed on jobs threads, at most two chunks per thread (and two more) read ahead of
    // what is written: the memory a batch takes does not grow with its length.
    TBatch(std::ostream& out, std::ostream& err, bool trace, unsigned jobs)
        : out_(out), err_(err), trace_(trace), pool_(jobs, 2 * static_cast<size_t>(jobs) + 2) {}

    void OnRecord(const TCsvDialect& dialect, TCsvRecord& record) {
        if (!layout_) {
            MapHeader(dialect, record);
            return;
        }
        if (!chunk_) {
            chunk_ = std::make_shared<TChunk>();
            chunk_->Records.reserve(kChunkRows);
            chunk_->Out.reserve(kChunkRows * kRowBytes); // grown once, not row after row
            chunk_->FirstRequest = requestNumber_ + 1;
        }
        ++requestNumber_;
        chunk_->Records.push_back(std::move(record));
        if (chunk_->Records.size() == kChunkRows) {
            Submit();
        }
    }

    // Computes and writes every row read so far.
    void Flush() {
        WriteAll(out_, buffer_, kStandardOutput);
        buffer_.clear();
        WriteAll(err_, errBuffer_, kStandardError);
        errBuffer_.clear();
        Submit();
        pool_.Finish();
    }

    bool HeaderSeen() const { return layout_.has_value(); }
    bool AnyFailed() const { return anyFailed_; }

private:
    void MapHeader(const TCsvDialect& dialect, const TCsvRecord& header) {
        TLayout layout;
        layout.Width = header.size();
        for (size_t c = 0; c < kInputColumns.size(); ++c) {
            size_t& position = layout.Positions[c];
            position = header.size();
            for (size_t i = 0; i < header.size(); ++i) {
                if (HeaderKey(header[i]) != kInputColumns[c].Name) {
                    continue;
                }
                if (position != header.size()) {
                    throw TUsageError(DuplicateColumnMessage(kInputColumns[c].Name));
                }
                position = i;
            }
            if (position == header.size()) {
                throw TUsageError(std::string("the CSV header has no column '") +
                                  kInputColumns[c].Name + "'");
            }
        }
        layout_ = layout;
        dialect_ = dialect;
        buffer_ += OutputHeader(dialect);
        if (trace_) {
            errBuffer_ += TraceHeader("request", dialect);
        }
        // Written at once, ahead of every row.
        WriteAll(out_, buffer_, kStandardOutput);
        buffer_.clear();
        WriteAll(err_, errBuffer_, kStandardError);
        errBuffer_.clear();
    }

    // Hands the rows read to the pool: computed there, written here in the order they were read.
    void Submit() {
        if (!chunk_) {
            return;
        }
        std::shared_ptr<TChunk> chunk = std::move(chunk_);
        pool_.Submit(
            [chunk, layout = *layout_, dialect = dialect_, trace = trace_] {
                size_t requestNumber = chunk->FirstRequest;
                for (const TCsvRecord& record : chunk->Records) {
                    if (AppendRow(record, requestNumber++, layout, dialect, trace, chunk->Out,
                                  chunk->Err)) {
                        chunk->AnyFailed = true;
                    }
                }
            },
            [this, chunk] {
                WriteAll(out_, chunk->Out, kStandardOutput);
                WriteAll(err_, chunk->Err, kStandardError);
                anyFailed_ = anyFailed_ || chunk->AnyFailed;
            });
    }

    std::ostream& out_;
    std::ostream& err_;
    bool trace_;
    std::optional<TLayout> layout_;
    TCsvDialect dialect_;
    std::string buffer_;    // the header
    std::string errBuffer_; // the trace's header
    size_t requestNumber_ = 0;
    std::shared_ptr<TChunk> chunk_; // rows read and not yet handed to the pool
    bool anyFailed_ = false;
    TOrderedPool pool_; // last: its workers stop before the rest goes
};

} // namespace

int RunCsvBatch(const TReadChunk& read, std::ostream& out, std::ostream& err, bool trace,
                unsigned jobs) {
    TBatch batch(out, err, trace, jobs);
    try {
        ReadCsv(read, [&batch](const TCsvDialect& dialect, TCsvRecord& record) {
            batch.OnRecord(dialect, record);
        });
        if (!batch.HeaderSeen()) {
            throw TUsageError("the CSV input has no header");
        }
    } catch (const TIoError&) {
        try {
            batch.Flush(); // what was read before a read error
        } catch (const TIoError&) {
            // The output failed first; its error is the one thrown.
        }
        throw;
    } catch (const TCsvError& e) {
        // Named by its record: "row 12: malformed CSV ...", the rows counted as in every message.
        batch.Flush();
        const std::string where =
            e.Record() == 0 ? "the CSV header" : "row " + std::to_string(e.Record());
        WriteAll(err, "cable-calc: " + where + ": " + e.what() + "\n", kStandardError);
        return kExitUsage;
    } catch (const TUsageError& e) {
        batch.Flush();
        WriteAll(err, "cable-calc: " + std::string(e.what()) + "\n", kStandardError);
        return kExitUsage;
    }
    batch.Flush();
    return batch.AnyFailed() ? kExitCalcError : kExitVerdict;
}

int RunCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, bool trace, unsigned jobs) {
    return RunCsvBatch(ReadChunksOf(in, std::string(kStandardInput)), out, err, trace, jobs);
}

} // namespace cable::cli
