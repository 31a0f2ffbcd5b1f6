#include "data/BetCategory.h"

namespace tally {

const std::array<CategoryInfo, 8>& betCategories()
{
    static const std::array<CategoryInfo, 8> all{{
        {BetCategory::Up3, "3up", true, Straight, 3, QStringLiteral("3 ตัวตรง")},
        {BetCategory::Tod3, "3tod", true, Tod, 3, QStringLiteral("3 ตัวโต๊ด")},
        {BetCategory::Up2, "2up", true, Straight, 2, QStringLiteral("2 ตัวตรง")},
        {BetCategory::Tod2, "2tod", true, Tod, 2, QStringLiteral("2 ตัวโต๊ด")},
        {BetCategory::RunUp, "runup", true, Run, 1, QStringLiteral("วิ่งบน")},
        {BetCategory::Down3, "3down", false, Straight, 3, QStringLiteral("3 ตัวล่าง")},
        {BetCategory::Down2, "2down", false, Straight, 2, QStringLiteral("2 ตัวล่าง")},
        {BetCategory::RunDown, "rundown", false, Run, 1, QStringLiteral("วิ่งล่าง")},
    }};
    return all;
}

int categoryIndex(BetCategory category)
{
    return static_cast<int>(category);
}

const CategoryInfo& categoryInfo(BetCategory category)
{
    return betCategories()[static_cast<size_t>(categoryIndex(category))];
}

std::optional<BetCategory> categoryOf(bool updown, int numType, int num23)
{
    for (const CategoryInfo& info : betCategories()) {
        if (info.updown == updown && info.numType == numType && info.num23 == num23)
            return info.category;
    }
    return std::nullopt;
}

QString kindText(int numType)
{
    switch (numType) {
    case Straight:
        return QStringLiteral("ตรง");
    case Tod:
        return QStringLiteral("โต๊ด");
    case Run:
        return QStringLiteral("วิ่ง");
    default:
        return QString();
    }
}

QString typeAndSideText(int numType, bool updown)
{
    // No list holds bottom tod numbers, so that pair has no label.
    const QString kind = kindText(numType);
    if (kind.isEmpty() || (!updown && numType == Tod))
        return QString();
    return kind + (updown ? QStringLiteral("-บน") : QStringLiteral("-ล่าง"));
}

QString typeAndSideText(BetCategory category)
{
    const CategoryInfo& info = categoryInfo(category);
    return typeAndSideText(info.numType, info.updown);
}

} // namespace tally
