/*
 * Turns one split entry line into the bet lines it writes, by its kind. Each kind has a fixed
 * spec: how its number expands, the digit rule it must pass, its side, and the grids a number goes
 * to by digit count. runKind trims the texts, checks the number and then each amount, and stops at
 * the first refusal. An accepted line is expanded into numbers, each paired with an amount and
 * written once per grid for its length.
 */
#include "entry/KindRules.h"

#include "data/DigitOrders.h"
#include "entry/EntryTexts.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace tally {

namespace {

enum class Expansion { AsTyped, Reversed, NineteenDoors, Doubles };

struct NumberRule {
    int minDigits;
    int maxDigits;
    bool refuseAllEqual;
    bool mustBeEmpty;
};

// The mixed rule also refuses numbers whose digits all match, such as 333, so reversedOrders never
// sees one.
constexpr NumberRule kTwoOrThree{2, 3, false, false};
constexpr NumberRule kTwoOrThreeMixed{2, 3, true, false};
constexpr NumberRule kOneToThree{1, 3, false, false};
constexpr NumberRule kOneDigit{1, 1, false, false};
constexpr NumberRule kNoNumber{0, 0, false, true};

struct KindSpec {
    BetKind kind;
    Expansion expansion;
    NumberRule rule;
    Side side;
    // The grids a number goes to, by its digit count (index 1 to 3), in writing order.
    std::array<std::vector<BetCategory>, 4> grids;
};

// Finds a kind by walking the table, which is built on the first call; a kind not in the table
// gets the first spec, straight top.
const KindSpec& specOf(BetKind kind)
{
    using C = BetCategory;
    using E = Expansion;
    // The nineteen-doors and doubles kinds write two-digit numbers, so only index 2 of their grids
    // is filled, though their typed number has one digit or none.
    static const std::array<KindSpec, 13> specs{{
        {BetKind::StraightTop, E::AsTyped, kTwoOrThree, Side::Top, {{{}, {}, {C::Up2}, {C::Up3}}}},
        {BetKind::AnyOrderTop, E::AsTyped, kTwoOrThreeMixed, Side::Top, {{{}, {}, {C::Tod2}, {C::Tod3}}}},
        {BetKind::StraightBottom, E::AsTyped, kTwoOrThree, Side::Bottom, {{{}, {}, {C::Down2}, {C::Down3}}}},
        {BetKind::RunningTop, E::AsTyped, kOneDigit, Side::Top, {{{}, {C::RunUp}, {}, {}}}},
        {BetKind::RunningBottom, E::AsTyped, kOneDigit, Side::Bottom, {{{}, {C::RunDown}, {}, {}}}},
        {BetKind::ReversedTop, E::Reversed, kTwoOrThreeMixed, Side::Top, {{{}, {}, {C::Up2}, {C::Up3}}}},
        {BetKind::ReversedBottom,
         E::Reversed,
         kTwoOrThreeMixed,
         Side::Bottom,
         {{{}, {}, {C::Down2}, {C::Down3}}}},
        {BetKind::StraightAndAnyOrder,
         E::AsTyped,
         kTwoOrThreeMixed,
         Side::Top,
         {{{}, {}, {C::Up2, C::Tod2}, {C::Up3, C::Tod3}}}},
        {BetKind::TopAndBottom,
         E::AsTyped,
         kOneToThree,
         Side::Top,
         {{{}, {C::RunDown, C::RunUp}, {C::Down2, C::Up2}, {C::Down3, C::Up3}}}},
        {BetKind::NineteenDoorsTop, E::NineteenDoors, kOneDigit, Side::Top, {{{}, {}, {C::Up2}, {}}}},
        {BetKind::DoublesTop, E::Doubles, kNoNumber, Side::Top, {{{}, {}, {C::Up2}, {}}}},
        {BetKind::NineteenDoorsBottom, E::NineteenDoors, kOneDigit, Side::Bottom, {{{}, {}, {C::Down2}, {}}}},
        {BetKind::DoublesBottom, E::Doubles, kNoNumber, Side::Bottom, {{{}, {}, {C::Down2}, {}}}},
    }};
    for (const KindSpec& spec : specs) {
        if (spec.kind == kind)
            return spec;
    }
    return specs.front();
}

bool allDigitsEqual(const QString& number)
{
    for (QChar digit : number) {
        if (digit != number.front())
            return false;
    }
    return true;
}

bool onlyDigits(const QString& number)
{
    for (QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The first failing check gives the message: "12a4" under a two-or-three rule is refused for its
// letter before its length is looked at.
QString checkNumber(const QString& number, const NumberRule& rule)
{
    if (rule.mustBeEmpty)
        return number.isEmpty() ? QString() : kMsgDoublesTakeNoNumber;
    if (number.isEmpty())
        return kMsgNumberEmpty;
    // Whatever the window lets through, only the digits 0 to 9 ever reach the book.
    if (!onlyDigits(number))
        return kMsgNoMinus;
    if (number.size() < rule.minDigits)
        return kMsgNumberShort;
    if (number.size() > rule.maxDigits)
        return rule.maxDigits == 1 ? kMsgNumberOver1 : kMsgNumberOver3;
    if (rule.refuseAllEqual && allDigitsEqual(number))
        return kMsgAllEqual;
    return {};
}

// An amount is below 1 when it holds no digit but 0, or anything but digits.
bool belowOne(const QString& amount)
{
    // An empty text also counts as below one, but checkAmount refuses it before this is asked.
    bool nonZero = false;
    for (QChar c : amount) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
        nonZero = nonZero || c != QLatin1Char('0');
    }
    return !nonZero;
}

// The limit counts characters, leading zeros included.
QString checkAmount(const QString& amount)
{
    if (amount.isEmpty())
        return kMsgAmountEmpty;
    if (belowOne(amount))
        return kMsgAmountMin;
    // For example "000010" has six characters and is refused, though its value is 10.
    if (amount.size() > 5)
        return kMsgAmountMax;
    return {};
}

// Every distinct order of the digits, the typed one first.
QStringList reversedOrders(const QString& number)
{
    // Only two or three digits pass the rule, so indexing 0 to 2 holds; three patterns are passed
    // when one pair of digits matches, six when none do.
    if (number.size() == 2)
        return arrangeDigits(number, {"01", "10"});
    const QChar a = number[0], b = number[1], c = number[2];
    if (a == b)
        return arrangeDigits(number, {"012", "210", "021"});
    if (a == c)
        return arrangeDigits(number, {"012", "102", "021"});
    if (b == c)
        return arrangeDigits(number, {"012", "120", "201"});
    return arrangeDigits(number, {"012", "210", "201", "120", "102", "021"});
}

// The nineteen two-digit numbers holding the digit: d0 to d9, then 0d to 9d without dd.
QStringList nineteenDoors(const QString& digit)
{
    // For 5 this gives 50 to 59, then 05 to 45 and 65 to 95, nineteen in all; the rule keeps the
    // digit text to one character.
    QStringList numbers;
    for (char i = '0'; i <= '9'; ++i)
        numbers << digit + QLatin1Char(i);
    for (char i = '0'; i <= '9'; ++i) {
        if (QLatin1Char(i) != digit.front())
            numbers << QLatin1Char(i) + digit;
    }
    return numbers;
}

QStringList doubles()
{
    QStringList numbers;
    for (char i = '0'; i <= '9'; ++i)
        numbers << QString(2, QLatin1Char(i));
    return numbers;
}

// The numbers of an accepted line with their amounts, in writing order.
std::vector<std::pair<QString, qint64>> expand(Expansion expansion, const QString& number,
                                               const std::vector<qint64>& amounts)
{
    QStringList numbers;
    switch (expansion) {
    case Expansion::AsTyped:
        numbers = {number};
        break;
    case Expansion::Reversed:
        numbers = reversedOrders(number);
        break;
    case Expansion::NineteenDoors:
        numbers = nineteenDoors(number);
        break;
    case Expansion::Doubles:
        numbers = doubles();
        break;
    }
    std::vector<std::pair<QString, qint64>> result;
    // The first number takes the first amount and the rest the last; with one amount both are the
    // same, and a reversed 12 with 10 and 5 gives 12 at 10 and 21 at 5.
    for (int i = 0; i < numbers.size(); ++i)
        result.emplace_back(numbers[i], i == 0 ? amounts.front() : amounts.back());
    return result;
}

} // namespace

KindOutcome runKind(BetKind kind, const EntryLine& line)
{
    const KindSpec& spec = specOf(kind);
    const QString number = line.number.trimmed();
    QStringList amounts{line.amount.trimmed()};
    if (takesTwoAmounts(kind))
        amounts << line.secondAmount.trimmed();

    // Amounts are checked in typed order and only while nothing is refused yet.
    QString refusal = checkNumber(number, spec.rule);
    for (const QString& amount : amounts) {
        if (refusal.isEmpty())
            refusal = checkAmount(amount);
    }
    if (!refusal.isEmpty())
        return KindOutcome::refused(refusal);

    std::vector<qint64> values;
    for (const QString& amount : amounts)
        values.push_back(amount.toLongLong());
    KindLines accepted{spec.side, {}};
    for (const auto& [text, amount] : expand(spec.expansion, number, values)) {
        // The grid list is picked by each written number's length: under top-and-bottom, 7 goes to
        // RunDown then RunUp.
        for (BetCategory category : spec.grids[static_cast<size_t>(text.size())])
            accepted.lines.push_back({category, text, amount});
    }
    return KindOutcome::done(std::move(accepted));
}

} // namespace tally
