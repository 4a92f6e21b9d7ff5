// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/NoteParts.h"

#include "present/NumberFormat.h"
#include "present/Version.h"

#include <array>
#include <cmath>

namespace cable {
namespace {

std::string General(double v) {
    return FormatGeneral(v, ".");
}

// A figure of the cable: four significant digits.
std::string Figure(double v) {
    return FormatSignificant(v, 4, ".");
}

// A small coefficient such as α as people write it: "1.5·10⁻⁶".
std::string Scientific(double v) {
    // Zero and magnitudes from 10^-3 up keep the plain four-digit figure; only smaller ones are
    // split into a mantissa and a power of ten.
    if (v == 0 || std::fabs(v) >= 1e-3) {
        return Figure(v);
    }
    // The floor of log10 is the power of the leading digit: for 1.5e-6 it is -6, so the mantissa
    // shown is 1.5.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    std::string text = Figure(v / std::pow(10.0, exponent)) + "·10⁻";
    static constexpr std::array<const char*, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴",
                                                                  "⁵", "⁶", "⁷", "⁸", "⁹"};
    // Here the exponent is negative, so -exponent is positive and each of its decimal digits maps
    // to a superscript: 12 gives "¹²".
    for (char c : std::to_string(-exponent)) {
        text += kSuperscripts[static_cast<size_t>(c - '0')];
    }
    return text;
}

} // namespace

TTable NoteTitleBlock(const std::string& project, const std::string& line,
                      const std::string& author, std::chrono::year_month_day date) {
    TTable table;
    table.Style = TTableStyle::tsTitleBlock;
    const std::initializer_list<std::pair<const char*, const std::string*>> texts = {
        {"Проект", &project}, {"Линия", &line}, {"Составил", &author}};
    // Project, line and author each get a row only when not empty, while the date and the
    // program's version always follow, so the block has two to five rows in this order.
    for (const auto& [caption, text] : texts) {
        if (!text->empty()) {
            table.Rows.push_back({caption, *text});
        }
    }
    // The date text comes from DateText and the version from ProgramVersion, so two notes made the
    // same day by the same build show the same last rows.
    table.Rows.push_back({"Дата", DateText(date)});
    table.Rows.push_back(
        {"Программа", "Выбор оптического кабеля, версия " + std::string(ProgramVersion())});
    return table;
}

std::vector<std::string> SiteColumns() {
    return {"W0, Па", "Wг, Па", "Cx", "αw", "Kl", "Kw", "bэ, мм", "Ki", "Kd"};
}

TTableRow SiteRow(const TSiteClimate& s) {
    return {General(s.W0), General(s.WIce),    General(s.Cx), General(s.AlphaW), General(s.Kl),
            General(s.Kw), General(s.IceWall), General(s.Ki), General(s.Kd)};
}

TTable SiteTable(const TSiteClimate& site) {
    TTable table;
    // The headings come from SiteColumns and the one row from SiteRow, whose nine figures are in
    // the same order, so a coefficient added to one must be added to the other.
    table.Columns = SiteColumns();
    table.Rows.push_back(SiteRow(site));
    return table;
}

TTable CableDataTable(const TCableFamily& family, int row, const TCableCandidate& cable,
                      double longTermLoad) {
    TTable table;
    table.Style = TTableStyle::tsQuantities;
    // Each row is a caption and its value. The long-term load goes through FormatResult, truncated
    // toward zero to hundredths, while the catalogue's loads keep the general format and the
    // dimensions four significant digits.
    table.Rows = {
        {"Тип кабеля, строка каталога", family.Designation + ", " + std::to_string(row)},
        {"Номинальная растягивающая нагрузка, кН", General(cable.RatedLoad)},
        {"Допустимая растягивающая нагрузка, кН", General(cable.PermissibleLoad)},
        {"Длительно допустимая растягивающая нагрузка, кН", FormatResult(longTermLoad, ".")},
        {"Наружный диаметр, мм", Figure(cable.OuterDiameter)},
        {"Масса, кг/км", Figure(cable.Mass)},
        {"Площадь сечения силового элемента, мм²", Figure(cable.StrengthArea)},
        {"Модуль упругости, кН/мм²", Figure(cable.Modulus)},
        {"Коэффициент линейного расширения α, 1/°С", Scientific(cable.Alpha)},
        {"Коэффициент критерия выбора k", Figure(family.TensionFactor)},
    };
    return table;
}

} // namespace cable
