#pragma once

#include "data/CategoryListHeader.h"
#include "widgets/ListView.h"
#include "widgets/TwipsPlaces.h"

#include <array>
#include <cstddef>

namespace tally {

// How the eight category lists of bet entry and of the exposure review share the main window's
// width W: the five top lists stand side by side on one tab and the three bottom lists on the
// other; a list is W / (the lists of its side) + extra wide and starts `overlap` before the right
// edge of the lists to its left.
struct GridShare {
    double extra;
    double overlap;
};
inline constexpr std::array<GridShare, 5> kTopGridShares{
    {{120, 0}, {120, 50}, {-20, 90}, {-20, 120}, {-90, 160}}};
inline constexpr std::array<GridShare, 3> kBottomGridShares{{{370, 0}, {10, 50}, {-350, 90}}};

// The number and the amount column of each list, in category order, get the list's width divided
// by these.
inline constexpr std::array<std::array<double, 2>, 8> kCategoryColumnDivisors{
    {{275, 260}, {275, 260}, {273, 265}, {273, 265}, {271, 268}, {264, 246}, {265, 248}, {265, 250}}};

// Sizes and places the lists (in category order) for the main window's width, each `height`
// high, with their number and amount columns. The first list of each side keeps its left.
inline void layoutCategoryGrids(TwipsPlaces& places, const std::array<ListView*, 8>& lists, double W,
                                double height)
{
    auto layoutSide = [&](std::size_t first, const auto& shares) {
        const double parts = static_cast<double>(shares.size());
        double before = 0; // the widths of the lists to the left, as now set
        for (std::size_t i = 0; i < shares.size(); ++i) {
            ListView* list = lists[first + i];
            places.setHeight(list, height);
            places.setWidth(list, W / parts + shares[i].extra);
            if (i > 0)
                places.setLeft(list, before - shares[i].overlap);
            before += places.width(list);
        }
    };
    layoutSide(0, kTopGridShares);
    layoutSide(kTopGridShares.size(), kBottomGridShares);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const double width = places.width(lists[i]);
        lists[i]->setColumnUnits(CategoryListLayout::Number, width / kCategoryColumnDivisors[i][0]);
        lists[i]->setColumnUnits(CategoryListLayout::Amount, width / kCategoryColumnDivisors[i][1]);
    }
}

} // namespace tally
