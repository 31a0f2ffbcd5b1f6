#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"

#include <QVariantList>

#include <optional>

namespace tally {

// How the book's bet tables (tblNumber, tblNumberCut, tblNumberFix) store a line's category:
// updown 1 for the top side and 0 for the bottom, numType 1 straight, 2 any order, 3 running,
// num23 the digit count. Every query that binds or reads these fields converts here.

int storedSide(Side side);
Side sideOfStored(qint64 updown); // any value but 0 is the top side, as the book always read it
int storedType(BetType type);
std::optional<BetType> typeOfStored(qint64 numType); // nullopt for a code the book never stores

// updown, numType and num23 of the category's lines, in that order.
QVariantList storedCodes(BetCategory category);
// The category of a row holding updown, numType and num23; nullopt for codes no list holds.
std::optional<BetCategory> categoryOfStored(const Row& row);

} // namespace tally
