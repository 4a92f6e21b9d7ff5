// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reference requests and small helpers shared by the suites of the core.
#include "calc/Calculation.h"
#include "catalogue/Catalogue.h"
#include "present/Messages.h"
#include "present/ShownTexts.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cable::factory {

// The window's default texts with some of them replaced:
// Request({{TRequestField::rfSpan, "100"}, {TRequestField::rfFamily, "АКМб"}}).
inline TInputTexts Request(std::initializer_list<std::pair<TRequestField, const char*>> texts) {
    TInputTexts request;
    for (const auto& [field, text] : texts) {
        request.Text(field) = text;
    }
    return request;
}

// A family's request with the window's defaults for the texts not given:
// FamilyRequest("БКМб", "150", "1", "7", "7").
inline TInputTexts FamilyRequest(const char* family, const char* span = "50", const char* sag = "1",
                                 const char* windRegion = "2", const char* iceRegion = "2",
                                 const char* fibres = "16") {
    TInputTexts texts;
    texts.Family = family;
    texts.Span = span;
    texts.SagPercent = sag;
    texts.WindRegion = windRegion;
    texts.IceRegion = iceRegion;
    texts.FiberCount = fibres;
    return texts;
}

// The designer's site: АКСа 32 fibres (class 1), wind region 3, ice region 2, sag 1.5 %, suspension
// at 12 m, open terrain, on the span given. At 180 m the walk chooses 7 kN and the cable comes
// within 3.53 m of the ground.
inline TInputTexts DesignersSite(const char* span) {
    return Request({{TRequestField::rfSpan, span},
                    {TRequestField::rfSagPercent, "1.5"},
                    {TRequestField::rfWindRegion, "3"},
                    {TRequestField::rfIceRegion, "2"},
                    {TRequestField::rfFiberCount, "32"},
                    {TRequestField::rfSuspensionHeight, "12"}});
}

// The reference tension section: АКМб on spans of 80, 95, 110 and 70 m (ruling span
// √(3043375 / 355) = 92.58988780608637 m), suspended at 12 m, the window's defaults otherwise.
// Its lowest points are 9.04, 7.83, 6.41 and 9.73 m.
inline TInputTexts SectionRequest() {
    return Request({{TRequestField::rfFamily, "АКМб"}, {TRequestField::rfSuspensionHeight, "12"}});
}
inline const std::vector<double> kSectionSpans = {80, 95, 110, 70};

// The message a calculation stopped with, "" when it reached its verdict.
inline std::string Message(const TCalculation& calculation) {
    return FaultMessage(calculation.Fault);
}

// The rows the walk examined, in order.
inline std::vector<int> Rows(const TCalculation& calculation) {
    std::vector<int> rows;
    for (const TCandidateEvaluation& candidate : calculation.Walk.Candidates()) {
        rows.push_back(candidate.Row);
    }
    return rows;
}

// What the window shows after the calculation of texts, with '.' as the separator.
inline TShownTexts Shown(const TInputTexts& texts) {
    return ShownTexts(RunCalculation(texts, "."), ".");
}

// Bit for bit: a NaN or a signed zero is the same only as itself.
inline bool Same(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Every number of two candidates' results, bit for bit, and how far each got.
inline bool SameResults(const TCandidateResults& a, const TCandidateResults& b) {
    const auto sameCase = [](const TCaseResult& x, const TCaseResult& y) {
        return Same(x.Load.Vertical, y.Load.Vertical) &&
               Same(x.Load.Horizontal, y.Load.Horizontal) &&
               Same(x.Load.LoadPerMetre, y.Load.LoadPerMetre) && Same(x.Sag, y.Sag) &&
               Same(x.Tension, y.Tension) && x.Branch == y.Branch;
    };
    bool same = Same(a.Initial.UnitWeight, b.Initial.UnitWeight) &&
                Same(a.Initial.InitialTension, b.Initial.InitialTension) &&
                Same(a.Initial.InitialLength, b.Initial.InitialLength) &&
                Same(a.Initial.UnstressedLength, b.Initial.UnstressedLength) &&
                a.CasesSolved == b.CasesSolved && Same(a.LongTermLoad, b.LongTermLoad) &&
                a.LongTermLoadKnown == b.LongTermLoadKnown;
    for (size_t i = 0; i < a.Cases.size(); ++i) {
        same = same && sameCase(a.Cases[i], b.Cases[i]);
    }
    return same;
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace cable::factory
