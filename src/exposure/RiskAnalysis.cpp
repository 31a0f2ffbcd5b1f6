#include "exposure/RiskAnalysis.h"

#include "data/BetCodes.h"
#include "data/DigitOrders.h"
#include "data/Money.h"
#include "exposure/ExposureLists.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tally {

namespace {

struct CoverageBar {
    BetCategory category;
    int maximum;
    QString prefix;
};

// The bottom bars read "3 ตัวตรง" and "2 ตัวตรง", not the bottom categories' own labels.
const QList<CoverageBar>& coverageBars()
{
    static const QList<CoverageBar> bars{
        {BetCategory::Up3, 1000, QStringLiteral("3 ตัวตรง : เสี่ยงถูก ( ")},
        {BetCategory::Tod3, 210, QStringLiteral("3 ตัวโต๊ด : เสี่ยงถูก ( ")},
        {BetCategory::Up2, 100, QStringLiteral("2 ตัวตรง : เสี่ยงถูก ( ")},
        {BetCategory::Tod2, 45, QStringLiteral("2 ตัวโต๊ด : เสี่ยงถูก ( ")},
        {BetCategory::RunUp, 10, QStringLiteral("วิ่งบน : เสี่ยงถูก ( ")},
        {BetCategory::Down3, 1000, QStringLiteral("3 ตัวตรง : เสี่ยงถูก ( ")},
        {BetCategory::Down2, 100, QStringLiteral("2 ตัวตรง : เสี่ยงถูก ( ")},
        {BetCategory::RunDown, 10, QStringLiteral("วิ่งล่าง : เสี่ยงถูก ( ")},
    };
    return bars;
}

const CoverageBar& barOf(BetCategory category)
{
    return coverageBars()[categoryIndex(category)];
}

RiskRow riskRowOf(BetCategory category, const ExposureRow& row)
{
    RiskRow risk;
    risk.category = category;
    risk.number = row.number;
    risk.amount = row.amount;
    risk.shownAmount = row.shownAmount;
    return risk;
}

bool byCategoryThenNumber(const RiskRow& a, const RiskRow& b)
{
    if (a.category != b.category)
        return categoryIndex(a.category) < categoryIndex(b.category);
    return a.number < b.number;
}

// The order of the side's list: summed stake descending, then number, then category.
bool byStakeThenNumber(const RiskRow& a, const RiskRow& b)
{
    if (a.amount != b.amount)
        return a.amount > b.amount;
    if (a.number != b.number)
        return a.number < b.number;
    return categoryIndex(a.category) < categoryIndex(b.category);
}

bool byRiskThenCategory(const RiskRow& a, const RiskRow& b)
{
    if (a.risk() != b.risk())
        return a.risk() > b.risk();
    return byCategoryThenNumber(a, b);
}

// Every number of the side in category order, then number: the order in which a row lists the
// groups related to it.
QList<RiskRow> sideNumbers(const BookExposure& book, Side side)
{
    QList<RiskRow> rows;
    for (BetCategory category : categoriesOf(side)) {
        for (const ExposureRow& row : book.list(category).rows)
            rows << riskRowOf(category, row);
    }
    std::sort(rows.begin(), rows.end(), byCategoryThenNumber);
    return rows;
}

// The categories whose bet groups can be related to a number of the category, in category order.
const QList<BetCategory>& relatableCategories(BetCategory category)
{
    using C = BetCategory;
    static const QList<BetCategory> none;
    static const QList<BetCategory> up3{C::Up3};
    static const QList<BetCategory> threeDigitTop{C::Up3, C::Tod3};
    static const QList<BetCategory> down2{C::Down2};
    switch (category) {
    case C::Tod3:
    case C::RunUp:
        return up3;
    case C::Up2:
    case C::Tod2:
        return threeDigitTop;
    case C::RunDown:
        return down2;
    default:
        return none;
    }
}

// Whether the other number's digits relate it to the number of the category, the other number
// being of a category that can be related to it (relatableCategories).
bool digitsRelate(BetCategory category, const QString& number, const QString& other)
{
    using C = BetCategory;
    switch (category) {
    case C::Tod3:
        return isDigitOrderOf(other, number);
    case C::Up2:
        return other.endsWith(number);
    case C::Tod2:
        return other.contains(number.front()) && other.contains(number.back());
    case C::RunUp:
    case C::RunDown:
        return other.contains(number);
    default:
        return false;
    }
}

// A number whose length is not its category's digit count relates to nothing.
bool hasItsDigitCount(BetCategory category, const QString& number)
{
    return number.size() == categoryInfo(category).digits;
}

// Where each category's numbers stand in the rows, which are in category order: [first, end).
struct CategorySpan {
    int first = 0;
    int end = 0;
};
using CategorySpans = std::array<CategorySpan, 8>;

CategorySpans spansOf(const QList<RiskRow>& rows)
{
    CategorySpans spans{};
    for (int i = 0; i < rows.size(); ++i) {
        CategorySpan& span = spans[static_cast<size_t>(categoryIndex(rows[i].category))];
        if (span.end == 0)
            span.first = i;
        span.end = i + 1;
    }
    return spans;
}

// A number is compared only with the numbers of the categories it can be related to, in the
// order isRelated relates them, and its groups are gathered as indexes first, so that its list is
// made once at its full size.
void findRelated(QList<RiskRow>& rows, const RiskProgress& progress)
{
    const int count = static_cast<int>(rows.size());
    if (progress && count > 0)
        progress(0, count);
    const CategorySpans spans = spansOf(rows);
    std::vector<int> related;
    for (int i = 0; i < count; ++i) {
        RiskRow& row = rows[i];
        related.clear();
        const QList<BetCategory>& others =
            hasItsDigitCount(row.category, row.number) ? relatableCategories(row.category) : QList<BetCategory>();
        for (BetCategory other : others) {
            const CategorySpan& span = spans[static_cast<size_t>(categoryIndex(other))];
            for (int j = span.first; j < span.end; ++j) {
                if (digitsRelate(row.category, row.number, rows[j].number))
                    related.push_back(j);
            }
        }
        row.related.reserve(static_cast<qsizetype>(related.size()));
        for (int j : related)
            row.related << RelatedGroup{rows[j].category, rows[j].number, rows[j].amount};
        if (progress)
            progress(i + 1, count);
    }
}

QList<Coverage> coverageOfSide(const BookExposure& book, Side side)
{
    QList<Coverage> bars;
    for (BetCategory category : categoriesOf(side))
        bars << coverageOf(category, static_cast<int>(book.list(category).rows.size()));
    return bars;
}

} // namespace

View riskView(Side side)
{
    return side == Side::Top ? View::RiskTop : View::RiskBottom;
}

std::optional<Side> riskSideOf(View view)
{
    switch (view) {
    case View::RiskTop:
        return Side::Top;
    case View::RiskBottom:
        return Side::Bottom;
    default:
        return std::nullopt;
    }
}

QList<BetCategory> categoriesOf(Side side)
{
    QList<BetCategory> categories;
    for (const CategoryInfo& info : betCategories()) {
        if (info.side == side)
            categories << info.category;
    }
    return categories;
}

int coverageMaximum(BetCategory category)
{
    return barOf(category).maximum;
}

Coverage coverageOf(BetCategory category, int count)
{
    const CoverageBar& bar = barOf(category);
    const QString label = bar.prefix + QString::number(count) + QStringLiteral(" / %1 )").arg(bar.maximum);
    return Coverage{category, count, bar.maximum, label, std::clamp(count, 0, bar.maximum)};
}

QString RelatedGroup::line() const
{
    return QString::number(storedType(categoryInfo(category).type)) + QStringLiteral("  =  ") + number +
           QStringLiteral("      ยอด  ") + QString::number(amount);
}

QString RiskRow::kind() const
{
    return kindText(categoryInfo(category).type);
}

QString RiskRow::stakeText() const
{
    return formatMoney(shownAmount);
}

QString RiskRow::riskText() const
{
    return isRisky() ? QString::number(risk()) + QLatin1Char('%') : QString();
}

QStringList RiskRow::relatedLines() const
{
    QStringList lines;
    for (const RelatedGroup& group : related)
        lines << group.line();
    return lines;
}

bool isRelated(BetCategory category, const QString& number, BetCategory otherCategory, const QString& other)
{
    return hasItsDigitCount(category, number) && relatableCategories(category).contains(otherCategory) &&
           digitsRelate(category, number, other);
}

RiskAnalysis analyseRisk(const Database& db, Side side, std::optional<qint64> customerKey,
                         const RiskProgress& progress)
{
    // The lists' maximum loss is not part of the analysis, so no payout rate is needed; only
    // numbers of the same side can be related, so the other side is not read.
    const CategoryRates noRates{};
    const BookExposure book = loadSideExposure(db, side, noRates);
    RiskAnalysis analysis;
    analysis.side = side;
    analysis.coverage =
        coverageOfSide(customerKey ? loadSideExposure(db, side, noRates, customerKey) : book, side);
    analysis.numbers = sideNumbers(book, side);
    findRelated(analysis.numbers, progress);
    for (const RiskRow& row : std::as_const(analysis.numbers)) {
        if (row.isRisky())
            analysis.risky << row;
    }
    std::sort(analysis.risky.begin(), analysis.risky.end(), byRiskThenCategory);
    std::sort(analysis.numbers.begin(), analysis.numbers.end(), byStakeThenNumber);
    return analysis;
}

ReviewedNumber layOffNumberOf(const RiskRow& row)
{
    return ReviewedNumber::of(row.category, row.number);
}

} // namespace tally
