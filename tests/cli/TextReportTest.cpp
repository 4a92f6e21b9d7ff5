// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextReport.h"

#include <gtest/gtest.h>

namespace cable::cli {
namespace {

// Only the sag and tension under wind and ice are filled in and marked reached; every other field
// keeps its default text and an unreached flag.
TEST(FormatTextReport, LeavesOutFieldsNotReached) {
    TShownTexts shown;
    for (const auto& [field, text] :
         {std::pair{TShownField::sfSagWindIce, "1.9"}, {TShownField::sfTensionWindIce, "2.5"}}) {
        shown.Texts[static_cast<size_t>(field)] = text;
        shown.Reached[static_cast<size_t>(field)] = true;
    }
    const std::string report = FormatTextReport(shown);
    EXPECT_NE(report.find("    Максимальная стрела провиса, м: 1.9\n"
                          "    Максимальная растягивающая нагрузка кН: 2.5\n"),
              std::string::npos);
    // Neither the plain tension line nor any line containing "Необходимо" may appear, because no
    // field that would print them was marked reached.
    EXPECT_EQ(report.find("Растягивающая нагрузка, кН:"), std::string::npos);
    EXPECT_EQ(report.find("Необходимо"), std::string::npos);
}

} // namespace
} // namespace cable::cli
