/*
 * Builds a landscape report of eight category columns, each with a title band, a total band, and
 * number and amount heads, over detail rows that give each category's number and amount side by
 * side. exposureReport fills the header's texts from the source and sets fetchRow, which fills the
 * detail section for a row index from all eight lists at once. Items are found again by the names
 * numbered() builds ("total3", "amount8"), so those names must agree between the section builders
 * and exposureReport. The row count is that of the longest list, and shorter lists leave their
 * cells blank.
 */
#include "data/Dates.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportTexts.h"

#include <algorithm>
#include <array>
#include <memory>

namespace tally {

namespace {

using namespace layout;
namespace texts = report_texts;

constexpr double kTitlePoints = 18;
constexpr double kGroupPoints = 14.5;
constexpr Rgb kTotalBand{77, 77, 77};

// One category's columns, in twips from the left margin.
struct Group {
    // A reference into the report texts, which must outlive the static table that holds it.
    const QString& title;
    double left;
    double width;
    double numberWidth;
    // Equals left plus numberWidth in every entry: 1984 + 709 = 2693.
    double amountLeft;
    double amountWidth;
    double amountHeadLeft;
};

// Groups 1 to 5 lie under the top title, which starts at 0. Groups 6 to 8 start at 10205, where
// bottomMark and bottomTotal begin. Groups 6 and 7 reuse the titles of groups 1 and 3.
const std::array<Group, 8>& groups()
{
    static const std::array<Group, 8> all{{
        {texts::kThreeStraightTitle, 0, 1843, 709, 709, 1134, 709},
        {texts::kThreeTodTitle, 1984, 1843, 709, 2693, 1134, 2680},
        {texts::kTwoStraightTitle, 3969, 1842, 708, 4677, 1134, 4677},
        {texts::kTwoTodTitle, 5953, 1842, 708, 6661, 1134, 6661},
        {texts::kRunTopTitle, 7937, 1843, 709, 8646, 1134, 8646},
        {texts::kThreeStraightTitle, 10205, 1842, 708, 10913, 1134, 10900},
        {texts::kTwoStraightTitle, 12189, 1842, 709, 12898, 1133, 12898},
        {texts::kRunBottomTitle, 14173, 1843, 709, 14882, 1134, 14882},
    }};
    return all;
}

// The report's item name for one group, e.g. ("total", 3) gives "total3".
QString numbered(const char* name, int group)
{
    return QString::fromLatin1(name) + QString::number(group);
}

// White text over the given background, centred unless told otherwise.
TextBox bandLabel(const QString& name, QRectF box, const QString& text, Rgb background,
                  TextAlign align = TextAlign::Centre)
{
    TextBox band = label(name, box, text, reportFont(kGroupPoints), align);
    band.colour = kWhite;
    band.background = background;
    return band;
}

// Stacks four bands under the title row, with tops at 425, 709, 992 and 1276 and heights of 283 or
// 284, down to 1559. The total band's text is empty here and is filled by exposureReport. The line
// runs from 1276 to 1559 at the amount column's left edge, between the number head and the amount
// head.
void addGroupHead(Section& header, const Group& group, int number)
{
    header.items.emplace_back(
        bandLabel(numbered("groupTitle", number), {group.left, 425, group.width, 284}, group.title, kBand));
    header.items.emplace_back(bandLabel(numbered("totalCaption", number), {group.left, 709, group.width, 283},
                                        texts::kTotalCaption, kTotalBand));
    TextBox total =
        bandLabel(numbered("total", number), {group.left, 992, group.width, 284}, QString(), kTotalBand);
    total.amount = true;
    header.items.emplace_back(total);
    header.items.emplace_back(bandLabel(numbered("numberHead", number),
                                        {group.left, 1276, group.numberWidth, 283}, texts::kNumberHead,
                                        kBand));
    header.items.emplace_back(bandLabel(numbered("amountHead", number),
                                        {group.amountHeadLeft, 1276, group.amountWidth, 283},
                                        texts::kAmountHead, kBand, TextAlign::Right));
    header.items.emplace_back(line(numbered("headLine", number),
                                   {group.amountLeft, 1276, group.amountLeft, 1559}, LineStyle::Solid,
                                   kRuleGrey));
}

Section exposureHeader()
{
    // Bold 18-point titles 425 high, the top of the first band; their text is empty until set.
    const auto titleLabel = [](const char* name, double left, double width, TextAlign align) {
        TextBox title = label(QString::fromLatin1(name), {left, 0, width, 425}, QString(),
                              reportFont(kTitlePoints, true), align);
        title.colour = kTitleInk;
        return title;
    };
    TextBox bottomMark = titleLabel("bottomMark", 10205, 1559, TextAlign::Left);
    bottomMark.text = texts::kBottomMark;
    TextBox topTotal = titleLabel("topTotal", 3969, 5811, TextAlign::Right);
    topTotal.givesWay = true;
    TextBox bottomTotal = titleLabel("bottomTotal", 10205, 5811, TextAlign::Right);
    bottomTotal.givesWay = true;
    // The title and the two totals are listed first; each group's six items are appended after
    // them.
    Section header{1560, {titleLabel("title", 0, 5811, TextAlign::Left), topTotal, bottomTotal, bottomMark}};
    for (int number = 1; number <= 8; ++number)
        addGroupHead(header, groups()[static_cast<size_t>(number - 1)], number);
    return header;
}

Section exposureDetail()
{
    Section detail{435, {}};
    for (int number = 1; number <= 8; ++number) {
        const Group& group = groups()[static_cast<size_t>(number - 1)];
        // Only group 1's number field is set 20 lower than the rest.
        const double top = number == 1 ? 20 : 0;
        detail.items.emplace_back(field(numbered("number", number), {group.left, top, group.numberWidth, 350},
                                        kGroupPoints, TextAlign::Centre));
        detail.items.emplace_back(field(numbered("amount", number),
                                        {group.amountLeft, 0, group.amountWidth, 350}, kGroupPoints,
                                        TextAlign::Right, true));
    }
    // 16016 is group 8's right edge, 14173 + 1843, so the dotted rule spans every column.
    detail.items.emplace_back(
        line(QStringLiteral("rowRule"), {0, 380, 16016, 380}, LineStyle::Dot, kRuleGrey));
    return detail;
}

Section exposureFooter(const ExposureReportSource& source)
{
    Section footer = pageFooter();
    TextBox customer = label(QStringLiteral("customerLine"), {3260, 50, 12756, 283}, QString(),
                             reportFont(kGroupPoints), TextAlign::Right);
    // Shown only for a customer with a non-empty name; otherwise the text stays empty.
    customer.visible = source.customer && !source.customer->name.isEmpty();
    if (customer.visible)
        customer.text = texts::kCustomerLead + source.customer->name + texts::kDiscountLead +
                        source.customer->discount + texts::kBahtEnd;
    footer.items.emplace_back(customer);
    return footer;
}

std::vector<double> ruleXs()
{
    return {300,  1000, 2130,  2280,  3000,  4110,  4280,  5000,  6090,  6260,  6980,  8090,
            8230, 8950, 10070, 10500, 11220, 12330, 12500, 13220, 14310, 14480, 15180, 16310};
}

// Zero when every list is empty.
qsizetype longestList(const ExposureReportSource& source)
{
    size_t longest = 0;
    for (const ExposureListTexts& list : source.lists)
        longest = std::max(longest, list.rows.size());
    return static_cast<qsizetype>(longest);
}

} // namespace

Report exposureReport(const ExposureReportSource& source, const QDate& today)
{
    Report report;
    ReportLayout& page = report.layout;
    page.page = PageSetup{Orientation::Landscape};
    page.header = exposureHeader();
    page.detail = exposureDetail();
    page.footer = exposureFooter(source);
    page.rules = ColumnRules{ruleXs(), 1000, 11000};

    // Header items are found by the names given in exposureHeader.
    page.header.text(u"title").text = texts::kExposureTitleLead + longDate(today) + texts::kTitleEnd;
    page.header.text(u"topTotal").text = texts::kNumberHead + source.topCaption;
    page.header.text(u"bottomTotal").text = texts::kNumberHead + source.bottomCaption;
    // List n fills "total" n; the array is indexed from 0.
    for (int number = 1; number <= 8; ++number)
        page.header.text(numbered("total", number)).text =
            source.lists[static_cast<size_t>(number - 1)].total;

    // Copies the eight lists once into shared storage. The closure then needs nothing from source
    // after this returns, and copies of the closure share the lists instead of copying them.
    auto lists = std::make_shared<const std::array<ExposureListTexts, 8>>(source.lists);
    report.rowCount = longestList(source);
    report.fetchRow = [lists](qsizetype row, Section& detail) {
        for (int number = 1; number <= 8; ++number) {
            // Both fields are set on every call, blank where a list has no cell at this row. This
            // way nothing from an earlier row stays when the section is filled again.
            const auto* cell = rowAt((*lists)[static_cast<size_t>(number - 1)].rows, row);
            detail.text(numbered("number", number)).text = cell ? cell->number : QString();
            // Even a blank cell goes through amountText.
            detail.text(numbered("amount", number)).text = amountText(cell ? cell->amount : QString());
        }
    };
    return report;
}

} // namespace tally
