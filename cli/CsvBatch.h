// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Io.h"

#include <istream>
#include <ostream>

namespace cable::cli {

// Exit statuses of cable-calc.
inline constexpr int kExitVerdict = 0;   // every request reached a verdict
inline constexpr int kExitCalcError = 1; // a calculation stopped or refused its request
inline constexpr int kExitUsage = 2;     // unknown options, malformed CSV, a missing column
inline constexpr int kExitIoFailure = 3; // a file that cannot be opened, read or written, or
                                         // memory or a thread that cannot be had

// The most threads a batch computes on (--jobs): more than any machine it runs on has cores, few
// enough that each can be started.
inline constexpr unsigned kMaxJobs = 256;

// Reads requests as CSV with the header span,sag,wind_region,ice_region,family,fibres,terrain,
// height (any order, names matched with blanks around them trimmed and in any letter case, each
// named once, further columns ignored) and writes one result row per request in the input's
// dialect: the ',' dialect with '.' in numbers, or the ';' dialect of spreadsheets with a decimal
// comma, written with a UTF-8 byte order mark. A request that stops with an error is reported in
// its row and on err ("row 12, sag: ...", the row counted from 1 after the header, and the column
// the message is about) and never stops the batch. A record that is no request is not computed:
// one with another number of fields than the header, or with an input field that is not UTF-8;
// its row echoes the fields it has (each byte that is not UTF-8 as U+FFFD) with the results
// empty, and its error column and err say the same: "row 12: 7 fields, the header has 8",
// "row 12, family: invalid UTF-8 at byte 2". With trace, err carries the trace only: every
// examined candidate as CSV.
// The rows are computed on jobs threads (1..kMaxJobs) and written in the order they were read,
// whatever the number of threads: the output is the same byte for byte.
// Returns kExitVerdict, kExitCalcError when some request failed or was no request, or kExitUsage
// for a missing column, a column named twice or malformed CSV ("row 12: malformed CSV ...") with
// the message on err. Throws TIoError when the input cannot be read or the output written,
// std::system_error when a thread cannot be started, std::bad_alloc when memory runs out.
int RunCsvBatch(const TReadChunk& read, std::ostream& out, std::ostream& err, bool trace,
                unsigned jobs = 1);
int RunCsvBatch(std::istream& in, std::ostream& out, std::ostream& err, bool trace,
                unsigned jobs = 1);

} // namespace cable::cli
