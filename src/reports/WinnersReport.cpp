/*
 * Builds the winners report: a header with the title, an optional payout total and a band of
 * column heads, one detail row per winner, and the page footer. winnersReport assembles the
 * sections, then finds header boxes by the names given in winnersHeader to fill their texts, so
 * those names must match. The rows are copied into fetchRow, which fills the named fields of the
 * detail section for a given row index.
 */
#include "data/Dates.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportTexts.h"

#include <memory>

namespace tally {

namespace {

using namespace layout;
namespace texts = report_texts;

constexpr double kHeadPoints = 14.5;
constexpr double kTitlePoints = 18;
constexpr double kFieldPoints = 14.5;

Section winnersHeader()
{
    // The title spans the full width; the total line covers its right half, right-aligned, so both
    // share the top 425 units.
    TextBox title =
        label(QStringLiteral("title"), {0, 0, 11339, 425}, QString(), reportFont(kTitlePoints, true));
    title.colour = kTitleInk;
    TextBox total = label(QStringLiteral("totalLine"), {5500, 0, 5811, 425}, QString(),
                          reportFont(kTitlePoints, true), TextAlign::Right);
    total.colour = kTitleInk;
    total.givesWay = true;
    // The band lies below the title row (0 to 425) and runs from 567 to 992; the heads, at 600 to
    // 950, sit inside it.
    Section header{990, {title, total, FilledBox{QStringLiteral("headBand"), {0, 567, 11339, 425}, kBand}}};

    struct Head {
        const char* name;
        QRectF box;
        const QString& text;
        TextAlign align;
        bool onBand;
    };
    // Each head's x range follows its detail column; kindHead takes no background of its own and
    // shows over the band beneath it.
    const Head heads[] = {
        {"kindHead", {0, 600, 1134, 350}, texts::kKindHead, TextAlign::Centre, false},
        {"numberHead", {1150, 600, 992, 350}, texts::kNumberHead, TextAlign::Centre, true},
        {"stakeHead", {2150, 600, 1830, 350}, texts::kStakeHead, TextAlign::Right, true},
        {"payoutHead", {4000, 600, 1800, 350}, texts::kPayoutHead, TextAlign::Right, true},
        {"nameHead", {5820, 600, 3685, 350}, texts::kNameHead, TextAlign::Centre, true},
        {"contactHead", {9510, 600, 1800, 350}, texts::kContactHead, TextAlign::Centre, true}};
    for (const Head& head : heads) {
        TextBox box =
            label(QString::fromLatin1(head.name), head.box, head.text, reportFont(kHeadPoints), head.align);
        box.colour = kWhite;
        if (head.onBand)
            box.background = kBand;
        header.items.emplace_back(box);
    }
    // Separators run over the band from its top (567) to its bottom (567 + 425 = 992) at the
    // column edges, e.g. 3969 = 2126 + 1843, the right edge of the stake column.
    for (double x : {1134, 2126, 3969, 5811, 9496})
        header.items.emplace_back(
            line(QStringLiteral("headSeparator"), {x, 567, x, 992}, LineStyle::Solid, kBlack));
    return header;
}

Section winnersDetail()
{
    // Each row is 390 high: fields at 20 to 370, with a dotted rule at 350 under them.
    return Section{
        390,
        {field(QStringLiteral("kind"), {0, 20, 1134, 350}, kFieldPoints, TextAlign::Centre),
         field(QStringLiteral("number"), {1134, 20, 992, 350}, kFieldPoints, TextAlign::Centre),
         field(QStringLiteral("stake"), {2126, 20, 1843, 350}, kFieldPoints, TextAlign::Right, true),
         field(QStringLiteral("payout"), {4000, 20, 1843, 350}, kFieldPoints, TextAlign::Right, true),
         field(QStringLiteral("name"), {5820, 20, 3685, 350}, kFieldPoints, TextAlign::Centre),
         field(QStringLiteral("contact"), {9510, 20, 1800, 350}, kFieldPoints, TextAlign::Centre),
         line(QStringLiteral("rowRule"), {0, 350, 11339, 350}, LineStyle::Dot, kRuleGrey)}};
}

} // namespace

Report winnersReport(const WinnersReportSource& source, const QDate& today)
{
    Report report;
    ReportLayout& page = report.layout;
    page.page = PageSetup{Orientation::Portrait};
    page.header = winnersHeader();
    page.detail = winnersDetail();
    page.footer = pageFooter();
    page.rules = ColumnRules{{300, 1440, 2430, 4280, 6100, 9800, 11630}, 1000, 16090};

    TextBox& title = page.header.text(u"title");
    TextBox& total = page.header.text(u"totalLine");
    // For laid-off lines the total is hidden and the title takes its own lead; otherwise the total
    // line shows source.totalPayout between its lead and the baht ending.
    if (source.laidOffLines) {
        total.visible = false;
        title.text = texts::kLaidOffWinnersTitleLead + longDate(today) + texts::kTitleEnd;
    } else {
        title.text = texts::kWinnersTitleLead + longDate(today) + texts::kTitleEnd;
        total.text = texts::kPayoutTotalLead + source.totalPayout + texts::kBahtEnd;
    }

    // The rows are copied into a shared vector so fetchRow does not depend on source outliving the
    // report, and every copy of the lambda shares that one vector.
    auto rows = std::make_shared<const std::vector<WinnersReportSource::Row>>(source.rows);
    report.rowCount = static_cast<qsizetype>(rows->size());
    report.fetchRow = [rows](qsizetype row, Section& detail) {
        // at() throws std::out_of_range for an index at or past rowCount.
        const WinnersReportSource::Row& winner = rows->at(static_cast<size_t>(row));
        detail.text(u"kind").text = winner.kind;
        detail.text(u"number").text = winner.number;
        detail.text(u"stake").text = amountText(winner.stake);
        detail.text(u"payout").text = amountText(winner.payout);
        detail.text(u"name").text = winner.name;
        detail.text(u"contact").text = winner.contact;
    };
    return report;
}

} // namespace tally
