/*
 * Provides the shared layout pieces: lookup of text boxes by name within a section, and the A4
 * paper size in twips for either orientation. It also holds the builders the layouts use for
 * fonts, labels, fields, rules, the page footer and amount texts.
 */
#include "reports/ReportLayout.h"

#include "reports/ReportTexts.h"

#include <stdexcept>

namespace tally {

namespace {

// A4 in twips: 210 by 297 mm.
constexpr double kA4Width = 11906;
constexpr double kA4Height = 16838;

constexpr double kFooterHeight = 360;
constexpr double kFooterPoints = 14.5;

// Serves both overloads of Section::text. It returns the first text box with the name and throws
// logic_error when none exists, so a wrong name fails as soon as it is looked up.
template <class SectionType> auto& findText(SectionType& section, QStringView name)
{
    for (auto& item : section.items) {
        if (auto* box = std::get_if<TextBox>(&item); box && box->name == name)
            return *box;
    }
    throw std::logic_error("no text box named " + name.toString().toStdString());
}

} // namespace

TextBox& Section::text(QStringView name)
{
    return findText(*this, name);
}

const TextBox& Section::text(QStringView name) const
{
    return findText(*this, name);
}

QSizeF PageSetup::paper() const
{
    // Landscape swaps the sides, giving 16838 wide by 11906 high.
    return orientation == Orientation::Portrait ? QSizeF(kA4Width, kA4Height) : QSizeF(kA4Height, kA4Width);
}

namespace layout {

ReportFont reportFont(double points, bool bold, Charset charset)
{
    return ReportFont{report_texts::kReportFace, points, bold, charset};
}

TextBox label(const QString& name, QRectF box, const QString& text, ReportFont font, TextAlign align)
{
    TextBox label;
    label.name = name;
    label.box = box;
    label.text = text;
    label.font = std::move(font);
    label.align = align;
    return label;
}

TextBox field(const QString& name, QRectF box, double points, TextAlign align, bool amount)
{
    // Fields start empty for the row pull to fill, and they use the default character set.
    TextBox field = label(name, box, QString(), reportFont(points, false, Charset::Default), align);
    field.role = TextRole::Field;
    field.amount = amount;
    return field;
}

RuleLine line(const QString& name, QLineF line, LineStyle style, Rgb colour)
{
    return RuleLine{name, line, style, colour};
}

Section pageFooter()
{
    const ReportFont font = reportFont(kFooterPoints);
    // Places four boxes side by side: the caption at 0–567, the number at 567–1134 aligned right
    // against the slash at 1134–1417, and the count from 1417 aligned left. Each box ends at 333,
    // inside the 360-twip height. The number and count stay empty until the engine sets them for
    // each page.
    TextBox caption =
        label(QStringLiteral("pageCaption"), {0, 50, 567, 283}, report_texts::kPageCaption, font);
    caption.role = TextRole::PageCaption;
    TextBox number =
        label(QStringLiteral("pageNumber"), {567, 50, 567, 283}, QString(), font, TextAlign::Right);
    number.role = TextRole::PageNumber;
    TextBox of =
        label(QStringLiteral("pageOf"), {1134, 50, 283, 283}, report_texts::kPageOf, font, TextAlign::Centre);
    of.role = TextRole::PageCaption;
    TextBox count = label(QStringLiteral("pageCount"), {1417, 50, 851, 283}, QString(), font);
    count.role = TextRole::PageCount;
    return Section{kFooterHeight, {caption, number, of, count}};
}

QString amountText(const QString& cell)
{
    return cell + QLatin1Char(' ');
}

} // namespace layout

} // namespace tally
