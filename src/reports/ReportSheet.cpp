/*
 * Turns a report into one worksheet, with columns taken from the detail section's field texts
 * sorted from left to right. Header and footer labels are grouped into one sheet row per distinct
 * top and put in the column of the field they start over. Each report row is fetched into a copy
 * of the detail section, and its fields are written in that same left-to-right order. Texts marked
 * as amounts that read like money become numbers; all other texts stay text.
 */
#include "reports/ReportSheet.h"

#include "data/Money.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace tally {

namespace {

// About one character of the sheet's default font.
constexpr double kTwipsPerCharacter = 105;

// The index of a field in the result is its sheet column, both for the layout's own detail section
// and for each filled copy of it.
std::vector<const TextBox*> detailFields(const Section& detail)
{
    std::vector<const TextBox*> fields;
    for (const ReportItem& item : detail.items) {
        const auto* text = std::get_if<TextBox>(&item);
        if (text && text->role == TextRole::Field)
            fields.push_back(text);
    }
    // A stable sort keeps fields with the same left edge in their section order, so a filled copy
    // lines its values up with the same columns as the layout.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const TextBox* a, const TextBox* b) { return a->box.left() < b->box.left(); });
    return fields;
}

// The texts a sheet takes from a header or footer: shown, not empty, not page counters.
std::vector<const TextBox*> sheetTexts(const Section& section)
{
    std::vector<const TextBox*> found;
    for (const ReportItem& item : section.items) {
        const auto* text = std::get_if<TextBox>(&item);
        if (text && text->visible && text->role == TextRole::Label && !text->text.trimmed().isEmpty())
            found.push_back(text);
    }
    return found;
}

// The column of the last field that begins at or left of the text's anchor.
int columnOf(const TextBox& text, const std::vector<const TextBox*>& fields)
{
    // A right-aligned text is anchored one twip inside its right edge. With fields starting at 0,
    // 2000 and 4000, a right-aligned text ending at 4000 anchors at 3999 and goes to column 1, not
    // 2. A text left of every field falls to column 0.
    const double anchor = text.align == TextAlign::Right ? text.box.right() - 1 : text.box.left();
    int column = 0;
    for (size_t at = 0; at < fields.size(); ++at) {
        if (fields[at]->box.left() <= anchor)
            column = static_cast<int>(at);
    }
    return column;
}

void putCell(XlsSheet& sheet, int row, int column, const TextBox& text)
{
    const QString shown = text.text.trimmed();
    // Only texts flagged as amounts are tried as money, so a label like "05" keeps its zero.
    const std::optional<double> number = text.amount ? moneyValue(shown) : std::nullopt;
    if (number)
        sheet.setNumber(row, column, *number, text.font.bold, XlsSheet::NumberFormat::Thousands);
    else
        sheet.setText(row, column, shown, text.font.bold);
}

// Texts of one section, a sheet row per distinct top; two texts that fall into one cell share it.
// Returns the next free row.
int putTexts(XlsSheet& sheet, int row, const std::vector<const TextBox*>& texts,
             const std::vector<const TextBox*>& fields)
{
    // The outer map sorts rows by top and the inner map sorts cells by column. Texts sharing both
    // keep their order in the section's items.
    std::map<double, std::map<int, std::vector<const TextBox*>>> lines;
    for (const TextBox* text : texts)
        lines[text->box.top()][columnOf(*text, fields)].push_back(text);
    for (const auto& [top, cells] : lines) {
        for (const auto& [column, shared] : cells) {
            if (shared.size() == 1) {
                putCell(sheet, row, column, *shared.front());
                continue;
            }
            QStringList joined;
            for (const TextBox* text : shared)
                joined << text->text.trimmed();
            // Shared cells are joined with two spaces and take their boldness from the first text.
            sheet.setText(row, column, joined.join(QStringLiteral("  ")), shared.front()->font.bold);
        }
        ++row;
    }
    return row;
}

void setWidths(XlsSheet& sheet, const std::vector<const TextBox*>& fields)
{
    for (size_t at = 0; at < fields.size(); ++at) {
        // For example, a field 2100 twips wide gives 2100 / 105 = 20 characters. The clamp keeps
        // every width between 1 and 255.
        const double characters = std::round(fields[at]->box.width() / kTwipsPerCharacter);
        sheet.setColumnWidth(static_cast<int>(at), std::clamp(static_cast<int>(characters), 1, 255));
    }
}

} // namespace

std::optional<double> moneyValue(const QString& text)
{
    // The pattern takes an optional minus, then either comma groups of three ("1,250") or plain
    // digits ("1250"). "1,25" and "12.5" do not match and give nothing.
    static const QRegularExpression money(QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!money.match(trimmed).hasMatch())
        return std::nullopt;
    return static_cast<double>(parseMoney(trimmed));
}

XlsSheet reportSheet(const Report& report)
{
    const ReportLayout& layout = report.layout;
    const std::vector<const TextBox*> fields = detailFields(layout.detail);
    XlsSheet sheet;
    setWidths(sheet, fields);
    int row = putTexts(sheet, 0, sheetTexts(layout.header), fields);
    for (qsizetype at = 0; at < report.rowCount; ++at, ++row) {
        // A fresh copy of the layout's detail section for each row, so fetchRow fills values
        // without touching the layout. Its fields are found again because the pointers must point
        // into the filled copy.
        Section detail = layout.detail;
        report.fetchRow(at, detail);
        const std::vector<const TextBox*> filled = detailFields(detail);
        for (size_t column = 0; column < filled.size(); ++column)
            putCell(sheet, row, static_cast<int>(column), *filled[column]);
    }
    const std::vector<const TextBox*> footer = sheetTexts(layout.footer);
    // The footer starts one row past the last report row, which leaves a blank row between them.
    if (!footer.empty())
        putTexts(sheet, row + 1, footer, fields);
    return sheet;
}

} // namespace tally
