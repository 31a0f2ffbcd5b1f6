#include "reports/ReportPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace tally {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
// A line of width 1 is one pixel of the screen the layouts were drawn on: 15 twips.
constexpr double kPenWidth = 15;

// The face that stands in for one the layouts ask for, and the scale at which its glyphs match
// the asked face's size (fonts-thai-tlwg's own fontconfig rule for Browallia uses Garuda at 0.68).
struct StandIn {
    QString face;
    double scale = 1;
};

StandIn standInFor(const QString& family)
{
    static QHash<QString, StandIn> known;
    const auto found = known.constFind(family);
    if (found != known.constEnd())
        return *found;
    StandIn chosen{family, 1};
    if (!QFontDatabase::hasFamily(family) && family.startsWith(QLatin1String("Browallia")))
        chosen = StandIn{QStringLiteral("Garuda"), 0.68};
    known.insert(family, chosen);
    return chosen;
}

QColor colourOf(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Qt::PenStyle penStyleOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

int alignmentOf(TextAlign align)
{
    const int horizontal = align == TextAlign::Right    ? Qt::AlignRight
                           : align == TextAlign::Centre ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
}

void paintText(QPainter& painter, const TextBox& text, Shaping shaping)
{
    if (text.background)
        painter.fillRect(text.box, colourOf(*text.background));
    if (text.text.isEmpty())
        return;
    painter.setFont(painterFont(text.font, shaping));
    painter.setPen(colourOf(text.colour));
    painter.drawText(text.box, alignmentOf(text.align), text.text);
}

void paintLine(QPainter& painter, const RuleLine& line)
{
    painter.setPen(QPen(colourOf(line.colour), kPenWidth, penStyleOf(line.style), Qt::FlatCap));
    painter.drawLine(line.line);
}

// The size at which the text fills its box's width, a twip at a time below the first guess.
double fittedPoints(const TextBox& text, double width)
{
    TextBox smaller = text;
    smaller.font.points = text.font.points * text.box.width() / width;
    const double step = 1 / (kTwipsPerPoint * standInFor(text.font.family).scale);
    while (smaller.font.points > step && textWidth(smaller) > text.box.width())
        smaller.font.points -= step;
    return smaller.font.points;
}

} // namespace

QFont painterFont(const ReportFont& font, Shaping shaping)
{
    const StandIn standIn = standInFor(font.family);
    QFont shown(standIn.face);
    shown.setPixelSize(
        std::max(1, static_cast<int>(std::floor(font.points * kTwipsPerPoint * standIn.scale))));
    shown.setBold(font.bold);
    shown.setHintingPreference(QFont::PreferNoHinting);
    if (shaping == Shaping::Searchable)
        shown.setStyleStrategy(QFont::PreferNoShaping);
    return shown;
}

double textWidth(const TextBox& text)
{
    return QFontMetricsF(painterFont(text.font)).horizontalAdvance(text.text);
}

void fitTexts(std::vector<LaidOutPage>& pages)
{
    // Rows repeat their texts (amounts, kinds), so each text and size is measured once.
    QHash<QString, double> fitted;
    for (LaidOutPage& page : pages) {
        for (ReportItem& item : page.items) {
            auto* text = std::get_if<TextBox>(&item);
            if (!text || text->text.isEmpty())
                continue;
            const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                    .arg(text->text, text->font.family)
                                    .arg(text->font.points)
                                    .arg(text->font.bold)
                                    .arg(text->box.width());
            auto found = fitted.constFind(key);
            if (found == fitted.constEnd()) {
                const double width = textWidth(*text);
                found = fitted.insert(key, width > text->box.width() ? fittedPoints(*text, width)
                                                                     : text->font.points);
            }
            text->font.points = *found;
        }
    }
}

PreparedReport prepareReport(Report report)
{
    PreparedReport prepared{std::move(report), {}};
    prepared.pages = layOutReport(prepared.report);
    fitTexts(prepared.pages);
    return prepared;
}

QPageLayout pageLayoutOf(const PageSetup& page)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       page.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                 : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

void paintPage(QPainter& painter, const LaidOutPage& page, Shaping shaping)
{
    for (const ReportItem& item : page.items) {
        if (const auto* text = std::get_if<TextBox>(&item))
            paintText(painter, *text, shaping);
        else if (const auto* line = std::get_if<RuleLine>(&item))
            paintLine(painter, *line);
        else if (const auto* box = std::get_if<FilledBox>(&item))
            painter.fillRect(box->box, colourOf(box->fill));
    }
}

bool paintPages(QPagedPaintDevice& device, const std::vector<LaidOutPage>& pages, Shaping shaping)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (size_t at = 0; at < pages.size(); ++at) {
        if (at > 0 && !device.newPage())
            return false;
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch);
        paintPage(painter, pages[at], shaping);
    }
    return painter.end();
}

bool writePdf(QIODevice& device, const PreparedReport& report)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Vemko Tally"));
    writer.setResolution(static_cast<int>(kTwipsPerInch));
    if (!writer.setPageLayout(pageLayoutOf(report.report.layout.page)))
        return false;
    return paintPages(writer, report.pages, Shaping::Searchable);
}

} // namespace tally
