// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/HtmlReport.h"

#include "present/Note.h"
#include "present/RouteNote.h"
#include "report/HtmlPage.h"

namespace cable {

TReportData CollectReport(const TReportRequest& request, std::string_view decimalSeparator) {
    TReportData data;
    data.Request = request;
    if (data.IsSection()) {
        data.Section = RunSection(request.Texts, request.Spans, decimalSeparator);
    } else {
        data.Section = RunSpan(request.Texts, decimalSeparator, TGiveUpFigures::gfStrongest);
    }
    data.Stringing = ComputeSectionStringing(data.Section, TemperatureSteps(-50, 50, 5));
    return data;
}

TReportData CollectReport(const TInputTexts& texts) {
    TReportRequest request;
    request.Texts = texts;
    return CollectReport(request);
}

std::string RenderHtmlReport(const TReportData& data) {
    return RenderHtmlPage(NoteDocument(data));
}

TRouteReportData CollectRouteReport(TRouteDesign design) {
    TRouteReportData data;
    data.Design = std::move(design);
    const TRoute& route = data.Design.Route;
    if (route.Ok()) {
        const std::vector<double> temperatures = TemperatureSteps(-50, 50, 5);
        for (size_t k = 0; k < route.Sections.size(); ++k) {
            data.Stringings.push_back(ComputeRouteStringing(route, k, temperatures));
        }
    }
    return data;
}

std::string RenderRouteReport(const TRouteReportData& data) {
    return RenderHtmlPage(RouteNoteDocument(data));
}

} // namespace cable
