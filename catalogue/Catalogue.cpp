// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Catalogue.h"

#include "catalogue/families/Families.h"

#include <array>
#include <stdexcept>

namespace cable {
namespace {

struct TCatalogue {
    std::array<TCableFamily, 6> Tables = {families::BuildAksa(), families::BuildAksb(),
                                          families::BuildAkma(), families::BuildAkmb(),
                                          families::BuildBkma(), families::BuildBkmb()};
    std::array<const TCableFamily*, 6> ByCode{};
    std::array<const TCableFamily*, 6> ListOrder{};

    TCatalogue() {
        for (size_t code = 0; code < Tables.size(); ++code) {
            const TCableFamily& family = Tables[code];
            if (family.FamilyCode != static_cast<int>(code) || family.LevelCount > kMaxLevelCount) {
                throw std::logic_error("catalogue table of " + family.Designation +
                                       " is out of place");
            }
            ByCode[code] = &family;
        }
        // The window's list shows АКСб first and АКСа second; the rest in code order.
        ListOrder = {&Tables[1], &Tables[0], &Tables[2], &Tables[3], &Tables[4], &Tables[5]};
    }
};

const TCatalogue& Catalogue() {
    static const TCatalogue catalogue;
    return catalogue;
}

} // namespace

std::span<const TCableFamily* const> Families() {
    return Catalogue().ByCode;
}

const TCableFamily* FindFamily(int code) {
    const auto families = Families();
    return code >= 0 && code < static_cast<int>(families.size())
               ? families[static_cast<size_t>(code)]
               : nullptr;
}

const TCableFamily* FindFamilyByDesignation(std::string_view designation) {
    for (const TCableFamily* family : Families()) {
        if (family->Designation == designation) {
            return family;
        }
    }
    return nullptr;
}

std::span<const TCableFamily* const> FamilyListOrder() {
    return Catalogue().ListOrder;
}

int FiberClassOf(const TCableFamily& family, double fiberCount) {
    // Band rule: a count in the band above a up to b when a < x <= b; the first band holds
    // everything up to its bound; above the last bound no band holds it and the class is 0.
    for (size_t i = 0; i < family.FiberClassBounds.size(); ++i) {
        if (fiberCount <= family.FiberClassBounds[i]) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace cable
