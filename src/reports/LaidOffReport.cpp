/*
 * Builds the laid-off report as two halves side by side: the top list from x 0 and the bottom list
 * from kRightHalf, each with kind, number and amount columns. The header holds the dated title,
 * each half's total in a dark band, and the column heads. The detail row holds both halves' fields
 * and a dotted rule. The report keeps a shared copy of the source. Its row pull fills row n of
 * each half from entry n of that half's list, and leaves a half blank once its list has ended.
 */
#include "data/Dates.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportTexts.h"

#include <algorithm>
#include <memory>

namespace tally {

namespace {

using namespace layout;
namespace texts = report_texts;

constexpr double kTitlePoints = 18;
constexpr double kSidePoints = 20.5;
constexpr double kHeadPoints = 16;
constexpr double kFieldPoints = 14.5;
constexpr double kRightHalf = 5811; // the bottom side's half begins here

// Sets white ink on a filled background. The background makes the band opaque, so the engine
// counts items painted earlier under its whole box as hidden.
TextBox whiteOn(Rgb background, const QString& name, QRectF box, const QString& text, ReportFont font,
                TextAlign align)
{
    TextBox band = label(name, box, text, std::move(font), align);
    band.colour = kWhite;
    band.background = background;
    return band;
}

// The heads of one half: kind, number and amount, with their separators.
void addHeads(Section& header, double left, const QString& side)
{
    // The three heads are 1701, 1984 and 1701 twips wide, 5386 in all, which is the width of the
    // half's total band. The side prefix keeps the two halves' names apart, because Section::text
    // returns only the first box with a given name.
    header.items.emplace_back(whiteOn(kBand, side + QStringLiteral("KindHead"), {left, 1134, 1701, 425},
                                      texts::kKindHead, reportFont(kHeadPoints), TextAlign::Centre));
    header.items.emplace_back(whiteOn(kBand, side + QStringLiteral("NumberHead"),
                                      {left + 1701, 1134, 1984, 425}, texts::kNumberHead,
                                      reportFont(kHeadPoints), TextAlign::Centre));
    header.items.emplace_back(whiteOn(kBand, side + QStringLiteral("AmountHead"),
                                      {left + 3685, 1134, 1701, 425}, texts::kBoughtHead,
                                      reportFont(kHeadPoints), TextAlign::Right));
}

Section laidOffHeader()
{
    TextBox title =
        label(QStringLiteral("title"), {0, 0, 11339, 425}, QString(), reportFont(kTitlePoints, true));
    title.colour = kTitleInk;
    // The height of 1560 holds the heads, which run from 1134 down to 1559.
    Section header{
        1560,
        {title, line(QStringLiteral("titleRule"), {kRightHalf, 425, 11197, 425}, LineStyle::DashDot, kBand),
         whiteOn(kTitleInk, QStringLiteral("topTitle"), {0, 567, 5386, 567}, QString(),
                 reportFont(kSidePoints, true), TextAlign::Centre),
         whiteOn(kTitleInk, QStringLiteral("bottomTitle"), {kRightHalf, 567, 5386, 567}, QString(),
                 reportFont(kSidePoints, true), TextAlign::Centre)}};
    addHeads(header, 0, QStringLiteral("top"));
    addHeads(header, kRightHalf, QStringLiteral("bottom"));
    // The separators sit on the column boundaries of both halves: 1701 and 3685 in the top half,
    // and 5811 + 1701 = 7512 and 5811 + 3685 = 9496 in the bottom half.
    for (double x : {1701, 3685, 7512, 9496})
        header.items.emplace_back(
            line(QStringLiteral("headSeparator"), {x, 1134, x, 1559}, LineStyle::Solid, kRuleGrey));
    return header;
}

void addFields(Section& detail, double left, const QString& side)
{
    detail.items.emplace_back(
        field(side + QStringLiteral("Kind"), {left, 20, 1701, 425}, kFieldPoints, TextAlign::Centre));
    detail.items.emplace_back(field(side + QStringLiteral("Number"), {left + 1701, 20, 1984, 425},
                                    kFieldPoints, TextAlign::Centre));
    detail.items.emplace_back(field(side + QStringLiteral("Amount"), {left + 3685, 20, 1701, 425},
                                    kFieldPoints, TextAlign::Right, true));
}

Section laidOffDetail()
{
    // Each row is 480 twips high. The fields start 20 down, and the dotted rule below them sits at
    // 440.
    Section detail{480, {}};
    addFields(detail, 0, QStringLiteral("top"));
    detail.items.emplace_back(
        line(QStringLiteral("rowRule"), {0, 440, 11180, 440}, LineStyle::Dot, kRuleGrey));
    addFields(detail, kRightHalf, QStringLiteral("bottom"));
    return detail;
}

void fillHalf(Section& detail, const QString& side, const LaidOffListTexts::Row* cell)
{
    // A null cell, past the end of a shorter list, clears all three fields. The amount still
    // passes through amountText, so it becomes a single blank.
    detail.text(side + QStringLiteral("Kind")).text = cell ? cell->kind : QString();
    detail.text(side + QStringLiteral("Number")).text = cell ? cell->number : QString();
    detail.text(side + QStringLiteral("Amount")).text = amountText(cell ? cell->amount : QString());
}

} // namespace

Report laidOffReport(const LaidOffReportSource& source, const QDate& today)
{
    Report report;
    ReportLayout& page = report.layout;
    page.page = PageSetup{Orientation::Portrait};
    page.header = laidOffHeader();
    page.detail = laidOffDetail();
    page.footer = pageFooter();
    // The column rules are in paper twips, so they include the 300-twip margin. They run from
    // 16090 up to 1000.
    page.rules = ColumnRules{{300, 2000, 4000, 5670, 6100, 7800, 9800, 11480}, 1000, 16090};

    page.header.text(u"title").text = texts::kLaidOffTitleLead + longDate(today) + texts::kTitleEnd;
    page.header.text(u"topTitle").text = texts::kTopTotalLead + source.top.total + texts::kTotalEnd;
    page.header.text(u"bottomTitle").text = texts::kBottomTotalLead + source.bottom.total + texts::kTotalEnd;

    // The shared copy lets the row pull outlive the caller's source, and copies of the Report
    // share that one copy instead of duplicating it.
    auto lists = std::make_shared<const LaidOffReportSource>(source);
    // Rows run to the longer list. With 12 top and 30 bottom entries there are 30 rows, and rows
    // 12 to 29 are blank in the top half.
    report.rowCount = static_cast<qsizetype>(std::max(source.top.rows.size(), source.bottom.rows.size()));
    report.fetchRow = [lists](qsizetype row, Section& detail) {
        fillHalf(detail, QStringLiteral("top"), rowAt(lists->top.rows, row));
        fillHalf(detail, QStringLiteral("bottom"), rowAt(lists->bottom.rows, row));
    };
    return report;
}

} // namespace tally
