#include "reports/ReportPainter.h"

#include "platform/Twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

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
    // Lives for the program's life: the installed faces do not change while it runs, and it holds
    // one entry for each family the layouts ask for (one today).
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

// Kept clear between a text's ink and its box's edges or a rule across it: beside it enough to
// show the band or the column around a figure, above and below enough that no mark touches a
// band's edge once antialiased.
constexpr double kMarginBeside = 45;
constexpr double kMarginAbove = 10;
// Kept clear between two texts of one line.
constexpr double kTextGap = 100;

// Every stack of marks the Thai faces set above and below a consonant, in one text so that it is
// shaped once: a baseline allows for all of them wherever its box is tall enough, so that no
// text's own marks move it off the baseline of its row. Set without shaping, a tone mark stands as
// high on a short consonant as above a vowel, and each mark reaches its own height.
const QString& everyStack()
{
    static const QString stacks = [] {
        const QStringList upperVowels{QString(),
                                      QStringLiteral("\u0E31"),
                                      QStringLiteral("\u0E34"),
                                      QStringLiteral("\u0E35"),
                                      QStringLiteral("\u0E36"),
                                      QStringLiteral("\u0E37"),
                                      QStringLiteral("\u0E47")};
        const QStringList toneMarks{QString(),
                                    QStringLiteral("\u0E48"),
                                    QStringLiteral("\u0E49"),
                                    QStringLiteral("\u0E4A"),
                                    QStringLiteral("\u0E4B"),
                                    QStringLiteral("\u0E4C"),
                                    QStringLiteral("\u0E4D")};
        const QStringList lowerVowels{QString(), QStringLiteral("\u0E38"), QStringLiteral("\u0E39"),
                                      QStringLiteral("\u0E3A")};
        QStringList all;
        // A tall consonant and a short one above; those that reach below the line, and the short
        // one, below.
        for (const QString& consonant : {QStringLiteral("\u0E1B"), QStringLiteral("\u0E19")}) {
            for (const QString& vowel : upperVowels) {
                for (const QString& tone : toneMarks)
                    all << consonant + vowel + tone;
            }
        }
        for (const QString& consonant :
             {QStringLiteral("\u0E0D"), QStringLiteral("\u0E0E"), QStringLiteral("\u0E0F"),
              QStringLiteral("\u0E10"), QStringLiteral("\u0E24"), QStringLiteral("\u0E26"),
              QStringLiteral("\u0E19")}) {
            for (const QString& vowel : lowerVowels)
                all << consonant + vowel;
        }
        return all.join(QLatin1Char(' '));
    }();
    return stacks;
}

// The ink of the shaped text from the start of its baseline: what the glyphs of its shaped runs
// cover, marks at the places shaping gave them.
QRectF shapedInk(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype at = 0; at < glyphs.size(); ++at) {
            const QRectF glyph = raw.boundingRect(glyphs[at]).translated(positions[at]);
            if (!glyph.isEmpty())
                ink |= glyph;
        }
    }
    return ink.translated(0, -line.ascent());
}

// A text at one size, as the preview and the PDF both set it (they shape the marks differently).
struct Measured {
    QRectF ink; // from the start of the baseline
    double advance = 0;
};

// A text in a font, as the caches below know it.
struct SetText {
    QString text;
    QString family;
    double points = 0;
    bool bold = false;
    friend bool operator==(const SetText&, const SetText&) = default;
};

size_t qHash(const SetText& set, size_t seed = 0)
{
    return qHashMulti(seed, set.text, set.family, set.points, set.bold);
}

Measured measured(const ReportFont& font, const QString& text)
{
    // Lives for the program's life, so that every report of a session measures the texts it shares
    // with the ones before (titles, kinds, the same amounts) once. Reports of a long session would
    // fill it without end, so it is emptied when it holds kMostKept texts: measuring again is
    // cheap. The largest report, the exposure of a book of a million lines, measures some 1,500
    // texts and sizes; at about 200 bytes an entry the cache stays under 1 MB.
    static QHash<SetText, Measured> known;
    constexpr qsizetype kMostKept = 4000;
    const SetText key{text, font.family, font.points, font.bold};
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    if (known.size() >= kMostKept)
        known.clear();
    Measured both;
    for (Shaping shaping : {Shaping::Full, Shaping::Searchable}) {
        const QFont shown = painterFont(font, shaping);
        both.ink |= shapedInk(shown, text);
        both.advance = std::max(both.advance, QFontMetricsF(shown).horizontalAdvance(text));
    }
    return *known.insert(key, both);
}

// How far to move a span to bring it inside [low, high], where it fits.
double nudge(double from, double to, double low, double high)
{
    return from < low ? low - from : to > high ? high - to : 0;
}

// How far above and below its baseline every stack of marks reaches in the font.
QRectF reachOf(const ReportFont& font)
{
    return measured(font, everyStack()).ink;
}

// The start of the text's baseline: across, where its alignment puts it in its box; down, where
// every stack's upper marks stand inside the room (centred with their lower marks when the
// room holds both); then moved just enough that its own ink lies inside the room.
QPointF placeIn(const TextBox& text, const Measured& size, const QRectF& room)
{
    const QRectF reach = reachOf(text.font);
    double x = text.box.left();
    if (text.align == TextAlign::Right)
        x = text.box.right() - size.advance;
    else if (text.align == TextAlign::Centre)
        x = text.box.left() + (text.box.width() - size.advance) / 2;
    double y = room.top() - reach.top() + std::max(0.0, (room.height() - reach.height()) / 2);
    if (size.ink.isEmpty())
        return {x, y};
    const QRectF ink = size.ink.translated(x, y);
    return {x + nudge(ink.left(), ink.right(), room.left(), room.right()),
            y + nudge(ink.top(), ink.bottom(), room.top(), room.bottom())};
}

bool fitsIn(const Measured& size, const QRectF& room, double boxWidth)
{
    return size.ink.width() <= room.width() && size.ink.height() <= room.height() && size.advance <= boxWidth;
}

// The largest size below the asked one, a twip of the face's size at a time, whose ink fits the room.
double fittedPoints(const TextBox& text, const QRectF& room)
{
    ReportFont font = text.font;
    const Measured asked = measured(font, text.text);
    if (fitsIn(asked, room, text.box.width()))
        return font.points;
    const double step = 1 / (kTwipsPerPoint * standInFor(font.family).scale);
    font.points *= std::min({room.width() / asked.ink.width(), room.height() / asked.ink.height(),
                             text.box.width() / asked.advance});
    while (font.points > step && !fitsIn(measured(font, text.text), room, text.box.width()))
        font.points -= step;
    return std::max(font.points, step);
}

QRectF inkMarginOf(const QRectF& box)
{
    return box.adjusted(kMarginBeside, kMarginAbove, -kMarginBeside, -kMarginAbove);
}

// What the pen covers: its width across the line, nothing beyond the ends (flat caps).
QRectF strokeOf(const RuleLine& rule)
{
    const double half = kPenWidth / 2;
    const QRectF span = QRectF(rule.line.p1(), rule.line.p2()).normalized();
    return rule.line.dx() == 0 ? span.adjusted(-half, 0, half, 0) : span.adjusted(0, -half, 0, half);
}

// The box less its margin, less the side of every rule that shows across it: a figure stays
// between its column's rules, a text above the rule under its row. A rule under a band or a
// background painted after it does not show.
QRectF roomOf(const TextBox& text, const LaidOutPage& page)
{
    QRectF room = inkMarginOf(text.box);
    for (size_t at = 0; at < page.items.size(); ++at) {
        const auto* rule = std::get_if<RuleLine>(&page.items[at]);
        if (!rule)
            continue;
        const QRectF stroke = strokeOf(*rule);
        const QRectF across = stroke.intersected(text.box);
        if (!stroke.adjusted(-kMarginBeside, -kMarginAbove, kMarginBeside, kMarginAbove).intersects(room) ||
            page.hiddenAfter(at, across))
            continue;
        const bool upright = rule->line.dx() == 0;
        const double middle = upright ? stroke.center().x() : stroke.center().y();
        if (upright && middle < room.center().x())
            room.setLeft(std::max(room.left(), stroke.right() + kMarginBeside));
        else if (upright)
            room.setRight(std::min(room.right(), stroke.left() - kMarginBeside));
        else if (middle < room.center().y())
            room.setTop(std::max(room.top(), stroke.bottom() + kMarginAbove));
        else
            room.setBottom(std::min(room.bottom(), stroke.top() - kMarginAbove));
    }
    return room;
}

// A text that gives way keeps a gap from the ink of the other texts its box overlaps.
QRectF clearOfNeighbours(const TextBox& text, QRectF room, const LaidOutPage& page)
{
    for (const TextBox* other : page.texts()) {
        if (other == &text || other->givesWay || !other->origin || !other->box.intersects(text.box))
            continue;
        const QRectF ink = measured(other->font, other->text).ink.translated(*other->origin);
        if (ink.isEmpty())
            continue;
        if (ink.center().x() < room.center().x())
            room.setLeft(std::max(room.left(), ink.right() + kTextGap));
        else
            room.setRight(std::min(room.right(), ink.left() - kTextGap));
    }
    return room;
}

// A fitted text: its size and where its baseline starts, from its box's top left corner.
struct Fitted {
    double points = 0;
    QPointF origin;
};

// A text with its box's size, its alignment and its room within the box: what its fitting
// depends on, wherever the box stands.
struct FitAsked {
    SetText set;
    TextAlign align = TextAlign::Left;
    QSizeF box;
    QRectF room;
    friend bool operator==(const FitAsked&, const FitAsked&) = default;
};

size_t qHash(const FitAsked& asked, size_t seed = 0)
{
    return qHashMulti(seed, asked.set, int(asked.align), asked.box.width(), asked.box.height(),
                      asked.room.left(), asked.room.top(), asked.room.width(), asked.room.height());
}

using FittedTexts = QHash<FitAsked, Fitted>;

void fitText(TextBox& text, const QRectF& room, FittedTexts& fitted)
{
    const FitAsked key{SetText{text.text, text.font.family, text.font.points, text.font.bold}, text.align,
                       text.box.size(), room.translated(-text.box.topLeft())};
    auto found = fitted.constFind(key);
    if (found == fitted.constEnd()) {
        TextBox sized = text;
        sized.font.points = fittedPoints(text, room);
        const QPointF origin = placeIn(sized, measured(sized.font, sized.text), room);
        found = fitted.insert(key, Fitted{sized.font.points, origin - text.box.topLeft()});
    }
    text.font.points = found->points;
    text.origin = text.box.topLeft() + found->origin;
}

void paintText(QPainter& painter, const TextBox& text, Shaping shaping)
{
    if (text.background)
        painter.fillRect(text.box, colourOf(*text.background));
    if (text.text.isEmpty())
        return;
    painter.setFont(painterFont(text.font, shaping));
    painter.setPen(colourOf(text.colour));
    // A fitted text has its place; only a page painted without fitting measures it here.
    const QPointF origin =
        text.origin ? *text.origin : placeIn(text, measured(text.font, text.text), inkMarginOf(text.box));
    painter.drawText(origin, text.text);
}

void paintLine(QPainter& painter, const RuleLine& line)
{
    painter.setPen(QPen(colourOf(line.colour), kPenWidth, penStyleOf(line.style), Qt::FlatCap));
    painter.drawLine(line.line);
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

void fitTexts(std::vector<LaidOutPage>& pages)
{
    // Rows repeat their texts (amounts, kinds) at the same places, so each is fitted once.
    FittedTexts fitted;
    for (LaidOutPage& page : pages) {
        // The texts that give way go last, when the ink of the texts they give way to is known.
        for (bool givingWay : {false, true}) {
            for (ReportItem& item : page.items) {
                auto* text = std::get_if<TextBox>(&item);
                if (!text || text->text.isEmpty() || text->givesWay != givingWay)
                    continue;
                QRectF room = roomOf(*text, page);
                if (givingWay)
                    room = clearOfNeighbours(*text, room, page);
                fitText(*text, room, fitted);
            }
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
