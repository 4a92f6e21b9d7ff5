#pragma once

#include "CalcFault.h"
#include "CalcInput.h"
#include "Calculation.h"
#include "Stringing.h"

#include <string>
#include <string_view>
#include <vector>

namespace cable {

// Everything one report shows: the request, the calculation and the stringing table of the last
// candidate examined.
struct TReportData {
    TInputTexts Texts;
    TCalculation Calculation;
    TStringing Stringing; // of the last candidate examined
    // The calculation's fault, or the stringing table's: nothing to report.
    const TCalcFault& Fault() const { return Calculation.Ok() ? Stringing.Fault : Calculation.Fault; }
    bool Ok() const { return Calculation.Ok() && Stringing.Ok(); }
};

// Runs the calculation for the report.
TReportData CollectReport(const TInputTexts& texts);

// One self-contained HTML page: no scripts, no external resources, printable on A4.
std::string RenderHtmlReport(const TReportData& data);

// Text made safe for HTML element content and attribute values.
std::string EscapeHtml(std::string_view text);

// The sag curves of the six load cases between the two supports, as an inline SVG element.
std::string SpanDrawingSvg(double span, const TCandidateResults& results);

// A stringing table's rows as the window shows figures: temperature, sag, tension.
std::vector<std::vector<std::string>> StringingRows(const std::vector<TStringingPoint>& points);

} // namespace cable
