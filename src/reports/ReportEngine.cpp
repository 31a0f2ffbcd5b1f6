/*
 * Lays a Report out into pages. layOutReport splits the rows by rowsPerPage and builds each page
 * in painting order: the column rules when the page has rows, then the header at the margin, then
 * each row, then the footer at the paper's foot with its page counters set. Each row is pulled
 * through fetchRow into a fresh copy of the detail section and stacked below the header. Placing
 * moves every item from section coordinates to paper twips. The LaidOutPage queries then read the
 * finished item list.
 */
#include "reports/ReportEngine.h"

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

// Takes the item by value, so the section's own item keeps its position.
ReportItem movedBy(ReportItem item, QPointF offset)
{
    if (auto* text = std::get_if<TextBox>(&item))
        text->box.translate(offset);
    else if (auto* line = std::get_if<RuleLine>(&item))
        line->line.translate(offset);
    else if (auto* box = std::get_if<FilledBox>(&item))
        box->box.translate(offset);
    return item;
}

// Only text boxes can be hidden; rules and filled boxes always show.
bool isShown(const ReportItem& item)
{
    const auto* text = std::get_if<TextBox>(&item);
    return !text || text->visible;
}

void place(const Section& section, QPointF origin, std::vector<ReportItem>& items)
{
    for (const ReportItem& item : section.items) {
        if (isShown(item))
            items.push_back(movedBy(item, origin));
    }
}

void drawRules(const ColumnRules& rules, std::vector<ReportItem>& items)
{
    for (double x : rules.xs)
        items.emplace_back(RuleLine{QStringLiteral("columnRule"), QLineF(x, rules.bottom, x, rules.top),
                                    rules.style, rules.colour});
}

// Runs on the footer's items alone, so only counters in the footer get numbers.
void setCounters(std::vector<ReportItem>& items, int number, int count)
{
    for (ReportItem& item : items) {
        auto* text = std::get_if<TextBox>(&item);
        if (text && text->role == TextRole::PageNumber)
            text->text = QString::number(number);
        else if (text && text->role == TextRole::PageCount)
            text->text = QString::number(count);
    }
}

LaidOutPage layOutPage(const Report& report, int number, int count, qsizetype firstRow, qsizetype rows)
{
    const ReportLayout& layout = report.layout;
    const double margin = layout.page.margin;
    LaidOutPage page{number, count, firstRow, rows, {}};
    // The rules go first so that the header's opaque bands cover their upper ends.
    if (rows > 0)
        drawRules(layout.rules, page.items);
    place(layout.header, {margin, margin}, page.items);
    const double detailTop = margin + layout.header.height;
    for (qsizetype at = 0; at < rows; ++at) {
        // A fresh copy for each row keeps one row's texts from carrying into the next.
        Section detail = layout.detail;
        report.fetchRow(firstRow + at, detail);
        // Row `at` starts at detailTop plus `at` times the detail height. With margin 300, header
        // 1560 and rows of 480, row 2 starts at 300 + 1560 + 960 = 2820.
        place(detail, {margin, detailTop + static_cast<double>(at) * layout.detail.height}, page.items);
    }
    // In portrait with the 360-twip footer this is 16838 - 300 - 360 = 16178.
    const double footerTop = layout.page.paper().height() - margin - layout.footer.height;
    std::vector<ReportItem> footer;
    place(layout.footer, {margin, footerTop}, footer);
    setCounters(footer, number, count);
    page.items.insert(page.items.end(), footer.begin(), footer.end());
    return page;
}

template <class Kind> std::vector<const Kind*> itemsOf(const std::vector<ReportItem>& items)
{
    std::vector<const Kind*> found;
    for (const ReportItem& item : items) {
        if (const auto* one = std::get_if<Kind>(&item))
            found.push_back(one);
    }
    return found;
}

} // namespace

std::vector<const TextBox*> LaidOutPage::texts() const
{
    return itemsOf<TextBox>(items);
}

const TextBox* LaidOutPage::text(QStringView name, int nth) const
{
    for (const TextBox* text : texts()) {
        // nth counts down on each match, so nth 0 returns the first match, and a negative nth
        // never matches.
        if (text->name == name && nth-- == 0)
            return text;
    }
    return nullptr;
}

std::vector<const RuleLine*> LaidOutPage::lines() const
{
    return itemsOf<RuleLine>(items);
}

bool LaidOutPage::hiddenAfter(size_t at, const QRectF& area) const
{
    for (size_t later = at + 1; later < items.size(); ++later) {
        const auto* box = std::get_if<FilledBox>(&items[later]);
        const auto* text = std::get_if<TextBox>(&items[later]);
        // Only items later in the list paint over the area, and only a box that contains the whole
        // area counts.
        if ((box && box->box.contains(area)) || (text && text->background && text->box.contains(area)))
            return true;
    }
    return false;
}

int rowsPerPage(const ReportLayout& layout)
{
    const double room =
        layout.page.paper().height() - 2 * layout.page.margin - layout.header.height - layout.footer.height;
    // For the laid-off layout: 16838 - 600 - 1560 - 360 = 14318, and floor(14318 / 480) = 29 rows.
    // A detail without height, or a header and footer taller than the paper, still gives 1.
    const double rows = layout.detail.height > 0 ? std::floor(room / layout.detail.height) : 1;
    return std::max(1, static_cast<int>(rows));
}

int pageCountFor(qsizetype rows, int perPage)
{
    // Rounds up: 59 rows at 29 a page give 3 pages, and 0 rows still give one page.
    return static_cast<int>(std::max<qsizetype>(1, (rows + perPage - 1) / perPage));
}

std::vector<LaidOutPage> layOutReport(const Report& report)
{
    const int perPage = rowsPerPage(report.layout);
    const int count = pageCountFor(report.rowCount, perPage);
    std::vector<LaidOutPage> pages;
    pages.reserve(static_cast<size_t>(count));
    for (int number = 1; number <= count; ++number) {
        const qsizetype first = static_cast<qsizetype>(number - 1) * perPage;
        // On the last page this is the remainder, 59 - 58 = 1. With no rows it is 0, and the max
        // keeps it from going below zero.
        const qsizetype rows = std::min<qsizetype>(perPage, report.rowCount - first);
        pages.push_back(layOutPage(report, number, count, first, std::max<qsizetype>(0, rows)));
    }
    return pages;
}

} // namespace tally
