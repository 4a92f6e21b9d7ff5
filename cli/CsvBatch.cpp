#include "CsvBatch.h"

#include "Calculation.h"
#include "Csv.h"
#include "Messages.h"
#include "Request.h"
#include "ShownTexts.h"

#include <array>
#include <optional>
#include <string>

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

// A header name as written, with blanks around it trimmed and ASCII letters in lower case.
std::string HeaderName(std::string_view name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && blank(name.back())) {
        name.remove_suffix(1);
    }
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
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

class TBatch {
public:
    TBatch(std::ostream& out, std::ostream& err, bool trace)
        : out_(out), err_(err), trace_(trace) {}

    void OnRecord(const TCsvDialect& dialect, TCsvRecord& record) {
        if (!positions_) {
            MapHeader(dialect, record);
            return;
        }
        ++requestNumber_;
        TInputTexts texts;
        std::vector<std::string_view> fields;
        fields.reserve(kInputColumns.size() + kResultColumns.size() + 2); // one allocation
        for (size_t c = 0; c < kInputColumns.size(); ++c) {
            const size_t at = (*positions_)[c];
            std::string& text = texts.Text(kInputColumns[c].Field);
            text = at < record.size() ? record[at] : std::string();
            fields.push_back(text);
        }
        const TCalculation calculation = RunCalculation(texts, dialect.DecimalSeparator);
        // A fresh row: a field the calculation did not reach stays empty.
        const TShownTexts shown = ShownTexts(calculation, dialect.DecimalSeparator);
        for (const TResultColumn& c : kResultColumns) {
            fields.push_back(shown.Text(c.Field));
        }
        const std::string error = FaultMessage(calculation.Fault);
        const std::string rows = RowsExamined(calculation);
        fields.push_back(error);
        fields.push_back(rows);
        AppendCsvRecord(buffer_, fields, dialect);
        if (!calculation.Ok()) {
            anyFailed_ = true;
            if (!trace_) {
                AppendRowMessage(calculation.Fault, error);
            }
        }
        if (trace_) {
            AppendTrace(errBuffer_, calculation, std::to_string(requestNumber_), dialect);
        }
        if (buffer_.size() > (1 << 16)) {
            Flush();
        }
    }

    void Flush() {
        WriteAll(out_, buffer_, kStandardOutput);
        buffer_.clear();
        WriteAll(err_, errBuffer_, kStandardError);
        errBuffer_.clear();
    }

    bool HeaderSeen() const { return positions_.has_value(); }
    bool AnyFailed() const { return anyFailed_; }

private:
    void MapHeader(const TCsvDialect& dialect, const TCsvRecord& header) {
        std::array<size_t, kInputColumns.size()> positions{};
        for (size_t c = 0; c < kInputColumns.size(); ++c) {
            positions[c] = header.size();
            for (size_t i = 0; i < header.size(); ++i) {
                if (HeaderName(header[i]) == kInputColumns[c].Name) {
                    positions[c] = i;
                    break;
                }
            }
            if (positions[c] == header.size()) {
                throw TUsageError(std::string("the CSV header has no column '") +
                                  kInputColumns[c].Name + "'");
            }
        }
        positions_ = positions;
        buffer_ += OutputHeader(dialect);
        if (trace_) {
            errBuffer_ += TraceHeader("request", dialect);
        }
    }

    // "row 12, sag: <message>", or "row 12: <message>" for an arithmetic fault.
    void AppendRowMessage(const TCalcFault& fault, const std::string& message) {
        errBuffer_ += "row " + std::to_string(requestNumber_);
        if (const char* column = ColumnOf(fault)) {
            errBuffer_ += ", ";
            errBuffer_ += column;
        }
        errBuffer_ += ": " + message + "\n";
    }

    std::ostream& out_;
    std::ostream& err_;
    bool trace_;
    std::optional<std::array<size_t, kInputColumns.size()>> positions_;
    std::string buffer_;
    std::string errBuffer_; // the trace, or the failed rows' messages
    size_t requestNumber_ = 0;
    bool anyFailed_ = false;
};

} // namespace

int RunCsvBatch(const TReadChunk& read, std::ostream& out, std::ostream& err, bool trace) {
    TBatch batch(out, err, trace);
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
    } catch (const std::runtime_error& e) { // TUsageError, TCsvError
        batch.Flush();
        WriteAll(err, "cable-calc: " + std::string(e.what()) + "\n", kStandardError);
        return kExitUsage;
    }
    batch.Flush();
    return batch.AnyFailed() ? kExitCalcError : kExitVerdict;
}

int RunCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, bool trace) {
    return RunCsvBatch(ReadChunksOf(in, std::string(kStandardInput)), out, err, trace);
}

} // namespace cable::cli
