#pragma once

#include "widgets/TwipsPlaces.h"

#include <array>
#include <cstddef>

namespace tally {

// How the eight category grids of bet entry and of the exposure review share the main window's
// width W: the five top grids stand side by side on one tab and the three bottom grids on the
// other; a grid is W / (the grids of its side) + extra wide and starts `overlap` before the right
// edge of the grids to its left.
struct GridShare {
    double extra;
    double overlap;
};
inline constexpr std::array<GridShare, 5> kTopGridShares{
    {{120, 0}, {120, 50}, {-20, 90}, {-20, 120}, {-90, 160}}};
inline constexpr std::array<GridShare, 3> kBottomGridShares{{{370, 0}, {10, 50}, {-350, 90}}};

// Column 1 and column 2 of each grid, in category order, get the grid's width divided by these.
inline constexpr std::array<std::array<double, 2>, 8> kCategoryColumnDivisors{
    {{275, 260}, {275, 260}, {273, 265}, {273, 265}, {271, 268}, {264, 246}, {265, 248}, {265, 250}}};

// Sizes and places the grids (in category order) for the main window's width, each `height`
// high, with their number and amount columns. The first grid of each side keeps its left.
template <class Grid>
void layoutCategoryGrids(TwipsPlaces& places, const std::array<Grid*, 8>& grids, double W, double height)
{
    auto layoutSide = [&](std::size_t first, const auto& shares) {
        const double parts = static_cast<double>(shares.size());
        double before = 0; // the widths of the grids to the left, as now set
        for (std::size_t i = 0; i < shares.size(); ++i) {
            Grid* grid = grids[first + i];
            places.setHeight(grid, height);
            places.setWidth(grid, W / parts + shares[i].extra);
            if (i > 0)
                places.setLeft(grid, before - shares[i].overlap);
            before += places.width(grid);
        }
    };
    layoutSide(0, kTopGridShares);
    layoutSide(kTopGridShares.size(), kBottomGridShares);
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const double width = places.width(grids[i]);
        const double numberUnits = width / kCategoryColumnDivisors[i][0];
        const double amountUnits = width / kCategoryColumnDivisors[i][1];
        if constexpr (requires { grids[i]->setColumnUnits(0, 0.0); }) {
            // A list view over a model: the number and the amount are the model's columns 0 and 1.
            grids[i]->setColumnUnits(0, numberUnits);
            grids[i]->setColumnUnits(1, amountUnits);
        } else {
            grids[i]->setColWidth(1, numberUnits);
            grids[i]->setColWidth(2, amountUnits);
        }
    }
}

} // namespace tally
