#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tally {

// The eight bet categories, in the order in which every list of the program shows them:
// the first five are the top side, the last three the bottom side.
enum class BetCategory { Up3, Tod3, Up2, Tod2, RunUp, Down3, Down2, RunDown };

// Kind codes of a bet line (numType).
enum NumType : int { Straight = 1, Tod = 2, Run = 3 };

struct CategoryInfo {
    BetCategory category;
    const char* field; // rate field of tblMoney
    bool updown;       // true: top
    int numType;
    int num23; // digits; 1 for running digits
    QString label;
};

// Baht paid per baht staked, one rate per category in the order above.
using CategoryRates = std::array<qint64, 8>;

const std::array<CategoryInfo, 8>& betCategories();
const CategoryInfo& categoryInfo(BetCategory category);
int categoryIndex(BetCategory category); // 0..7 in the order above
std::optional<BetCategory> categoryOf(bool updown, int numType, int num23);
inline qint64 rateOf(const CategoryRates& rates, BetCategory category)
{
    return rates[static_cast<size_t>(categoryIndex(category))];
}
// The kind of a numType: "ตรง", "โต๊ด", "วิ่ง"; "" for any other code.
QString kindText(int numType);
// The kind with its side, as the lines and the winners show it: "ตรง-บน", "โต๊ด-บน", "วิ่ง-บน",
// "ตรง-ล่าง", "วิ่ง-ล่าง"; "" for any other pair.
QString typeAndSideText(int numType, bool updown);
QString typeAndSideText(BetCategory category);

inline bool isTopSide(BetCategory category)
{
    return categoryInfo(category).updown;
}

} // namespace tally
