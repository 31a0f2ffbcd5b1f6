/*
 * Holds the fixed table of the eight bet categories and the lookups over it. An enum value indexes
 * the table directly, categoryOf searches it by side, type and digit count, and the text helpers
 * build the Thai labels of kinds and sides.
 */
#include "data/BetCategory.h"

namespace tally {

const std::array<CategoryInfo, 8>& betCategories()
{
    // Rows must stay in the enum's order, because categoryInfo indexes by the enum value; e.g.
    // Down3 is value 5, the sixth row.
    static const std::array<CategoryInfo, 8> all{{
        {BetCategory::Up3, "3up", Side::Top, BetType::Straight, 3, QStringLiteral("3 ตัวตรง")},
        {BetCategory::Tod3, "3tod", Side::Top, BetType::AnyOrder, 3, QStringLiteral("3 ตัวโต๊ด")},
        {BetCategory::Up2, "2up", Side::Top, BetType::Straight, 2, QStringLiteral("2 ตัวตรง")},
        {BetCategory::Tod2, "2tod", Side::Top, BetType::AnyOrder, 2, QStringLiteral("2 ตัวโต๊ด")},
        {BetCategory::RunUp, "runup", Side::Top, BetType::Running, 1, QStringLiteral("วิ่งบน")},
        {BetCategory::Down3, "3down", Side::Bottom, BetType::Straight, 3, QStringLiteral("3 ตัวล่าง")},
        {BetCategory::Down2, "2down", Side::Bottom, BetType::Straight, 2, QStringLiteral("2 ตัวล่าง")},
        {BetCategory::RunDown, "rundown", Side::Bottom, BetType::Running, 1, QStringLiteral("วิ่งล่าง")},
    }};
    return all;
}

int categoryIndex(BetCategory category)
{
    // The underlying enum value, 0 for Up3 through 7 for RunDown.
    return static_cast<int>(category);
}

const CategoryInfo& categoryInfo(BetCategory category)
{
    return betCategories()[static_cast<size_t>(categoryIndex(category))];
}

std::optional<BetCategory> categoryOf(Side side, BetType type, int digits)
{
    // Linear search of all eight rows; e.g. Bottom, AnyOrder, 3 matches none and gives nullopt.
    for (const CategoryInfo& info : betCategories()) {
        if (info.side == side && info.type == type && info.digits == digits)
            return info.category;
    }
    return std::nullopt;
}

QString kindText(BetType type)
{
    switch (type) {
    case BetType::Straight:
        return QStringLiteral("ตรง");
    case BetType::AnyOrder:
        return QStringLiteral("โต๊ด");
    case BetType::Running:
        return QStringLiteral("วิ่ง");
    }
    // Only a value outside the three named types reaches here.
    return QString();
}

QString typeAndSideText(BetType type, Side side)
{
    // No list holds bottom tod numbers, so that pair has no label.
    if (side == Side::Bottom && type == BetType::AnyOrder)
        return QString();
    // e.g. Running on Top gives "วิ่ง-บน", Straight on Bottom "ตรง-ล่าง".
    return kindText(type) + (side == Side::Top ? QStringLiteral("-บน") : QStringLiteral("-ล่าง"));
}

QString typeAndSideText(BetCategory category)
{
    const CategoryInfo& info = categoryInfo(category);
    return typeAndSideText(info.type, info.side);
}

} // namespace tally
