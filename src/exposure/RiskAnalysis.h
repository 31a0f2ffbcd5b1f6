#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "data/ProgramState.h"
#include "exposure/LayOff.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tally {

// The risk analysis of one side of the draw: how many numbers of each category the book covers
// already, and which numbers carry stakes on other numbers related to them by their digits.
// Plain data for the risk analysis window and the number check.

// The view in front while the analysis of the side is shown; the side of a view, none for a view
// that is no risk analysis.
View riskView(Side side);
std::optional<Side> riskSideOf(View view);
// The categories of the side, in category order.
QList<BetCategory> categoriesOf(Side side);

// One coverage bar: how many numbers the exposure review lists for the category, against a fixed
// maximum of the category.
struct Coverage {
    BetCategory category = BetCategory::Up3;
    int count = 0;
    int maximum = 0;
    QString label;    // "3 ตัวตรง : เสี่ยงถูก ( 12 / 1000 )"
    int barValue = 0; // the count, at most the maximum: a count above it shows the bar full
    bool operator==(const Coverage&) const = default;
};
// The bar of the category for the count. Before any analysis a bar shows its maximum as count.
Coverage coverageOf(BetCategory category, int count);
int coverageMaximum(BetCategory category);

// A bet group related to a number: a number of the same side with the full sum of its lines.
struct RelatedGroup {
    BetCategory category = BetCategory::Up3;
    QString number; // as stored
    qint64 amount = 0;
    // "1  =  312      ยอด  500": the kind code, the number and the full sum without separators.
    QString line() const;
    bool operator==(const RelatedGroup&) const = default;
};

// One number of the side, as the risk list shows it.
struct RiskRow {
    BetCategory category = BetCategory::Up3;
    QString number;              // as stored
    qint64 amount = 0;           // the summed stake of all customers
    qint64 shownAmount = 0;      // half of it for a popular number, as the exposure lists show it
    QList<RelatedGroup> related; // in category order, then number; none: not risky

    QString kind() const;      // "ตรง", "โต๊ด" or "วิ่ง"
    QString stakeText() const; // the money text of the shown amount
    bool isRisky() const { return !related.isEmpty(); }
    int risk() const { return static_cast<int>(related.size()); } // the count of related groups
    QString riskText() const;                                     // "3%"; empty when not risky
    QStringList relatedLines() const;
    bool operator==(const RiskRow&) const = default;
};

struct RiskAnalysis {
    Side side = Side::Top;
    QList<Coverage> coverage; // the side's categories in category order
    // Every number of the side: summed stake descending, then number, then category.
    QList<RiskRow> numbers;
    // The risky numbers: risk descending, then category, then number, so that the same book
    // always gives the same list.
    QList<RiskRow> risky;
    // A side with bets but no risky number shows kNoRiskyNumbers; an empty side shows nothing.
    bool showsNoRiskMessage() const { return !numbers.isEmpty() && risky.isEmpty(); }
};

// Called when a side with numbers starts (done 0) and after each of its numbers.
using RiskProgress = std::function<void(int done, int rowCount)>;

// The analysis of the side. The numbers and their relations cover all customers; the coverage
// counts follow the exposure review's customer filter: those of the customer with the key when
// one is given. Reads the exposure lists the review reads. Throws DbError: a failed read never
// gives a shorter list.
RiskAnalysis analyseRisk(const Database& db, Side side, std::optional<qint64> customerKey = std::nullopt,
                         const RiskProgress& progress = {});

// Whether the bet group (otherCategory, other) is related to the number of the category:
// - three-digit tod: the straight three-digit top numbers in any order of its digits;
// - two-digit straight top: the three-digit top numbers, straight or tod, that end in it;
// - two-digit tod: the three-digit top numbers, straight or tod, that hold both its digits;
// - running digit on top: the straight three-digit top numbers that hold the digit;
// - running digit below: the straight two-digit bottom numbers that hold the digit;
// - straight three-digit numbers and the bottom two- and three-digit numbers: nothing.
// A number whose length is not its category's digit count relates to nothing.
bool isRelated(BetCategory category, const QString& number, BetCategory otherCategory, const QString& other);

// The risky number handed to the lay-off dialog: the codes of its category (which carries the
// side of the analysis that listed it) and its number.
ReviewedNumber layOffNumberOf(const RiskRow& row);

inline const QString kNoRiskyNumbers = QStringLiteral("ไม่พบ ( เลขที่มีความเสี่ยง !! ) ยินดีด้วย . . .");

// The fixed texts of the risk analysis window.
inline const QString kRiskWindowCaption = QStringLiteral("วิเคราะห์เลขที่มีความเสี่ยง");
inline const QString kAnalyseTopCaption = QStringLiteral("วิเคราะห์เลขบน");
inline const QString kAnalyseBottomCaption = QStringLiteral(" วิเคราะห์เลขล่าง");
inline const QString kRiskKindHeading = QStringLiteral("ประเภท");
inline const QString kRiskNumberHeading = QStringLiteral("เลข");
inline const QString kRiskStakeHeading = QStringLiteral("ยอดเงิน");
inline const QString kRiskFigureHeading = QStringLiteral("ความเสี่ยง");
inline const QString kRiskButtonHeading = QStringLiteral(" ");
inline const QString kCheckNumberButton = QStringLiteral("ตรวจสอบเลข");
inline const QString kLayOffNumberButton = QStringLiteral("คัดเลขออก");

} // namespace tally
