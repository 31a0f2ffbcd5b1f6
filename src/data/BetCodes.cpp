/*
 * Converts between the category enums and the integer codes the bet tables store, so binding and
 * reading use one mapping.
 */
#include "data/BetCodes.h"

namespace tally {

int storedSide(Side side)
{
    return side == Side::Top ? 1 : 0;
}

Side sideOfStored(qint64 updown)
{
    // Reading is looser than writing: any nonzero updown reads as Top.
    return updown != 0 ? Side::Top : Side::Bottom;
}

int storedType(BetType type)
{
    switch (type) {
    case BetType::Straight:
        return 1;
    case BetType::AnyOrder:
        return 2;
    case BetType::Running:
        return 3;
    }
    return 0;
}

std::optional<BetType> typeOfStored(qint64 numType)
{
    // Reverse lookup through storedType, so the two directions cannot disagree; e.g. code 4
    // matches nothing.
    for (BetType type : {BetType::Straight, BetType::AnyOrder, BetType::Running}) {
        if (storedType(type) == numType)
            return type;
    }
    return std::nullopt;
}

QVariantList storedCodes(BetCategory category)
{
    const CategoryInfo& info = categoryInfo(category);
    return {storedSide(info.side), storedType(info.type), info.digits};
}

std::optional<BetCategory> categoryOfStored(const Row& row)
{
    const std::optional<BetType> type = typeOfStored(row.integer(u"numType"));
    if (!type)
        return std::nullopt;
    // A digit count no row holds, e.g. 4, gives nullopt through categoryOf.
    return categoryOf(sideOfStored(row.integer(u"updown")), *type, static_cast<int>(row.integer(u"num23")));
}

} // namespace tally
