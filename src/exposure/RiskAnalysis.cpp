#include "exposure/RiskAnalysis.h"

#include "data/BetCodes.h"
#include "data/DigitOrders.h"
#include "data/Money.h"
#include "exposure/ExposureLists.h"

#include <algorithm>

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

void findRelated(QList<RiskRow>& rows, const RiskProgress& progress)
{
    const int count = static_cast<int>(rows.size());
    if (progress && count > 0)
        progress(0, count);
    for (int i = 0; i < count; ++i) {
        RiskRow& row = rows[i];
        for (const RiskRow& other : std::as_const(rows)) {
            if (isRelated(row.category, row.number, other.category, other.number))
                row.related << RelatedGroup{other.category, other.number, other.amount};
        }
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
    using C = BetCategory;
    if (number.size() != categoryInfo(category).digits)
        return false;
    const bool threeDigitTop = otherCategory == C::Up3 || otherCategory == C::Tod3;
    switch (category) {
    case C::Tod3:
        return otherCategory == C::Up3 && isDigitOrderOf(other, number);
    case C::Up2:
        return threeDigitTop && other.endsWith(number);
    case C::Tod2:
        return threeDigitTop && other.contains(number.front()) && other.contains(number.back());
    case C::RunUp:
        return otherCategory == C::Up3 && other.contains(number);
    case C::RunDown:
        return otherCategory == C::Down2 && other.contains(number);
    default:
        return false;
    }
}

RiskAnalysis analyseRisk(const Database& db, Side side, std::optional<qint64> customerKey,
                         const RiskProgress& progress)
{
    // The lists' maximum loss is not part of the analysis, so no payout rate is needed.
    const CategoryRates noRates{};
    const BookExposure book = loadBookExposure(db, noRates);
    RiskAnalysis analysis;
    analysis.side = side;
    analysis.coverage = coverageOfSide(customerKey ? loadBookExposure(db, noRates, customerKey) : book, side);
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
