#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tally {

// The eight bet categories, in the order in which every list of the program shows them:
// the first five are the top side, the last three the bottom side.
enum class BetCategory { Up3, Tod3, Up2, Tod2, RunUp, Down3, Down2, RunDown };

// The side of the draw a bet is on: the top number or the bottom numbers.
enum class Side { Top, Bottom };

// How a bet's digits must come out: in the order staked, in any order (tod), or anywhere (a
// running digit).
enum class BetType { Straight, AnyOrder, Running };

struct CategoryInfo {
    BetCategory category;
    const char* field; // rate field of tblMoney
    Side side;
    BetType type;
    int digits; // 1 for running digits
    QString label;
};

// Baht paid per baht staked, one rate per category in the order above.
using CategoryRates = std::array<qint64, 8>;

const std::array<CategoryInfo, 8>& betCategories();
const CategoryInfo& categoryInfo(BetCategory category);
int categoryIndex(BetCategory category); // 0..7 in the order above
// The category of the side, type and digit count; nullopt for a triple no list holds.
std::optional<BetCategory> categoryOf(Side side, BetType type, int digits);
inline qint64 rateOf(const CategoryRates& rates, BetCategory category)
{
    return rates[static_cast<size_t>(categoryIndex(category))];
}
// The kind of a bet type: "ตรง", "โต๊ด", "วิ่ง".
QString kindText(BetType type);
// The kind with its side, as the lines and the winners show it: "ตรง-บน", "โต๊ด-บน", "วิ่ง-บน",
// "ตรง-ล่าง", "วิ่ง-ล่าง"; "" for any other pair.
QString typeAndSideText(BetType type, Side side);
QString typeAndSideText(BetCategory category);

inline Side sideOf(BetCategory category)
{
    return categoryInfo(category).side;
}

} // namespace tally
