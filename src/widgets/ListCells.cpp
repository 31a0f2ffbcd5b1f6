/*
 * Sizes and draws the cells of the list views. It converts the lists' row and column units to
 * pixels and works out the room a cell's text has. It draws one-line text cells whole, shrinking
 * the font through wholeTextFont() instead of eliding. paintTextCell() draws such cells directly
 * in place of the style's item drawing, and paintTextCellMatchesStyle() compares images to check
 * that both look alike. The rest sums the header sections a joined cell covers and shares spare
 * width from lender columns to figure columns.
 */
#include "widgets/ListCells.h"

#include "platform/Twips.h"
#include "widgets/WholeText.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

const QStyle& styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? *option.widget->style() : *QApplication::style();
}

QColor textColour(const QStyleOptionViewItem& option)
{
    // Disabled wins; an enabled cell in an inactive window takes the Inactive group, and a
    // selected cell takes that group's highlighted text colour.
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text);
}

// The text on one line across `room`, placed across it by the line itself.
void layOutLine(QTextLayout& layout, const QStyleOptionViewItem& option, int room)
{
    QTextOption lineOption;
    // ManualWrap with a single line keeps the text on one line however long it is; the alignment,
    // mirrored for right-to-left text, places it within the room.
    lineOption.setWrapMode(QTextOption::ManualWrap);
    lineOption.setTextDirection(option.direction);
    lineOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout.setTextOption(lineOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

int lineWidth(const QTextLayout& layout)
{
    // The natural width of the laid-out text, rounded up, whatever the room is.
    return static_cast<int>(std::ceil(layout.lineAt(0).horizontalAdvance()));
}

// The line's height, rounded as the style rounds it, places it from top to bottom of the room.
void drawLine(QPainter* painter, const QStyleOptionViewItem& option, const QTextLayout& layout,
              const QRect& room)
{
    // Only the vertical position comes from alignedRect(); the line's own alignment already places
    // the text horizontally, so x stays at the room's left edge.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                             layout.boundingRect().size().toSize(), room);
    painter->setPen(textColour(option));
    layout.draw(painter, QPointF(room.x(), placed.top()));
}

QImage drawnCell(const QStyleOptionViewItem& option, const std::function<void(QPainter*)>& draw)
{
    // Cleared to transparent, so two drawings of the same cell can be compared pixel for pixel.
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(&painter);
    return image;
}

} // namespace

int rowHeightPixels(double points)
{
    // Points times 20 are twips, so 12 points are 240 twips; the result is at least 1 pixel, even
    // for zero or negative points.
    return std::max(1, twipsToPixels(points * 20));
}

double columnUnitPixels()
{
    constexpr double kColumnUnitTwips = 120;
    // Converting 100 units at once and dividing keeps two decimals of the unit: if 12000 twips
    // come to 800 pixels, one unit is 8.0.
    return twipsToPixels(kColumnUnitTwips * 100) / 100.0;
}

int cellTextRoom(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    // For example, a 100-pixel text rectangle with a focus margin of 2 leaves 100 - 2*3 = 94.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return text.width() - 2 * margin;
}

void fitCellText(QStyleOptionViewItem& option)
{
    fitCellText(option, cellTextRoom(option));
}

void fitCellText(QStyleOptionViewItem& option, int room)
{
    option.textElideMode = Qt::ElideNone;
    option.font = wholeTextFont(option.font, option.text, room);
    // The font metrics are replaced as well, so the style measures the text in the font it draws
    // with.
    option.fontMetrics = QFontMetrics(option.font);
}

bool isTextAlone(const QStyleOptionViewItem& option)
{
    const auto beside = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
                        QStyleOptionViewItem::WrapText;
    const auto marked = QStyle::State_HasFocus | QStyle::State_Editing;
    return !(option.features & beside) && !(option.state & marked) &&
           !option.text.contains(QLatin1Char('\n')) && !option.text.contains(QChar::LineSeparator);
}

void paintTextCell(QPainter* painter, const QStyleOptionViewItem& option, int room)
{
    const QStyle& style = styleOf(option);
    painter->save();
    painter->setClipRect(option.rect);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    if (!option.text.isEmpty()) {
        // The same margin that cellTextRoom() removes.
        const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
        const QRect lineRoom = option.rect.adjusted(margin, 0, -margin, 0);
        QTextLayout layout(option.text, option.font);
        layOutLine(layout, option, lineRoom.width());
        // The measured width is handed over with the text, so the layout already made is reused
        // when no smaller font is needed.
        const QFont whole = wholeTextFont(option.font, option.text, room, lineWidth(layout));
        if (whole == option.font) {
            drawLine(painter, option, layout, lineRoom);
        } else {
            QTextLayout smaller(option.text, whole);
            layOutLine(smaller, option, lineRoom.width());
            drawLine(painter, option, smaller, lineRoom);
        }
    }
    painter->restore();
}

bool paintTextCellMatchesStyle(const QStyleOptionViewItem& option, int room)
{
    QStyleOptionViewItem sample = option;
    sample.rect.moveTo(0, 0);
    // An empty text gets one digit, so the comparison also covers the text drawing.
    if (sample.text.isEmpty())
        sample.text = QStringLiteral("0");
    const QStyle::State shown = QStyle::State_Selected | QStyle::State_MouseOver;
    const QStyle::State states[] = {QStyle::State_None, QStyle::State_Selected, QStyle::State_MouseOver,
                                    shown};
    for (const QStyle::State state : states) {
        // Each combination of selected and under the mouse is tried, and the option's other state
        // bits are kept.
        sample.state = (option.state & ~shown) | state;
        QStyleOptionViewItem fitted = sample;
        fitCellText(fitted, room);
        const QImage ours =
            drawnCell(sample, [&](QPainter* painter) { paintTextCell(painter, sample, room); });
        const QImage styles = drawnCell(fitted, [&](QPainter* painter) {
            styleOf(fitted).drawControl(QStyle::CE_ItemViewItem, &fitted, painter, fitted.widget);
        });
        // The first state whose two images differ ends the check.
        if (ours != styles)
            return false;
    }
    return true;
}

int dataCellMargins(QStyleOptionViewItem view, int rowHeight, bool showGrid)
{
    constexpr int kSample = 100;
    view.rect = QRect(0, 0, kSample, rowHeight);
    view.text = QStringLiteral("0");
    view.features |= QStyleOptionViewItem::HasDisplay;
    // Whatever the style takes off a 100-pixel sample cell is margin: for example, a room of 94
    // with the grid shown gives 1 + 100 - 94 = 7.
    return (showGrid ? 1 : 0) + kSample - cellTextRoom(view);
}

SpannedSections spannedSections(const QHeaderView& header, int first, int span)
{
    SpannedSections sections;
    // Stops at the header's last section; hidden sections add no width and do not set the left
    // edge.
    for (int k = first; k < first + span && k < header.count(); ++k) {
        if (header.isSectionHidden(k))
            continue;
        if (sections.left < 0)
            sections.left = header.sectionViewportPosition(k);
        sections.width += header.sectionSize(k);
    }
    return sections;
}

bool addLending(std::vector<Lending>& lendings, int lender, int figure)
{
    const bool known = std::any_of(lendings.begin(), lendings.end(), [&](const Lending& lending) {
        return lending.lender == lender && lending.figure == figure;
    });
    if (!known)
        lendings.push_back({lender, figure});
    return !known;
}

QHash<int, int> lentWidths(const std::vector<Lending>& lendings, int columnCount,
                           const QHash<int, int>& needs, const std::function<int(int)>& baseWidth)
{
    QHash<int, int> lent;
    QHash<int, int> spare;
    for (const Lending& lending : lendings) {
        if (lending.lender >= columnCount || lending.figure >= columnCount)
            continue;
        const int lenderWidth = baseWidth(lending.lender);
        // A lender's spare room is set once, at its first lending: its width less its need, never
        // below 0, or 0 when the lender is hidden. Later lendings share what is left, in vector
        // order.
        if (!spare.contains(lending.lender))
            spare[lending.lender] =
                lenderWidth > 0 ? std::max(0, lenderWidth - needs.value(lending.lender)) : 0;
        const int figureWidth = baseWidth(lending.figure);
        // A hidden figure column takes nothing. For example, a lender 100 wide that needs 60 has
        // 40 spare; if the figure column takes 30, the lender keeps 10, its entry reads -30 and
        // the figure's +30.
        const int taken = figureWidth > 0
                              ? borrowedWidth(needs.value(lending.figure), figureWidth, spare[lending.lender])
                              : 0;
        spare[lending.lender] -= taken;
        lent[lending.lender] -= taken;
        lent[lending.figure] += taken;
    }
    return lent;
}

} // namespace tally
