// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlReport.h"

#include "present/Note.h"
#include "present/RouteNote.h"
#include "report/HtmlPage.h"

namespace cable {
namespace {

// The temperatures of a note's stringing tables, °C: -50 to +50 in steps of 5.
std::vector<double> NoteTemperatures() {
    // CollectReport and CollectRouteReport both take their temperatures from this one list, so a
    // span's note and a route's note give their stringing tables the same temperature rows.
    return TemperatureSteps(-50, 50, 5);
}

} // namespace

TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator) {
    TReportData data;
    data.Request = request;
    // Both branches fill data.Section. A single span therefore reaches the stringing step below as
    // the same section type as a full section. Only the section branch reads request.Spans.
    if (data.IsSection()) {
        data.Section = RunSection(request.Texts, request.Spans, decimalSeparator);
    } else {
        data.Section = RunSpan(request.Texts, decimalSeparator, TGiveUpFigures::gfStrongest);
    }
    // This has to come after the branch because the stringing is derived from the section that was
    // just computed.
    data.Stringing = ComputeSectionStringing(data.Section, NoteTemperatures());
    return data;
}

TReportData CollectReport(const TInputTexts& texts) {
    TReportRequest request;
    request.Texts = texts;
    // Delegates with an otherwise default request and the default "." separator.
    return CollectReport(request);
}

std::string RenderHtmlReport(const TReportData& data) {
    return RenderHtmlPage(NoteDocument(data));
}

TRouteReportData CollectRouteReport(TRouteDesign design) {
    TRouteReportData data;
    data.Design = std::move(design);
    // This reads the route from data.Design, which is the stored copy that design was moved into.
    // The moved-from parameter is no longer used.
    data.Stringings = ComputeRouteStringings(data.Design.Route, NoteTemperatures());
    return data;
}

std::string RenderRouteReport(const TRouteReportData& data) {
    return RenderHtmlPage(RouteNoteDocument(data));
}

} // namespace cable
