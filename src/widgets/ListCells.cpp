#include "widgets/ListCells.h"

#include "platform/Twips.h"
#include "widgets/WholeText.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace tally {

int rowHeightPixels(double points)
{
    return std::max(1, twipsToPixels(points * 20));
}

double columnUnitPixels()
{
    constexpr double kColumnUnitTwips = 120;
    return twipsToPixels(kColumnUnitTwips * 100) / 100.0;
}

int cellTextRoom(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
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
    option.fontMetrics = QFontMetrics(option.font);
}

int dataCellMargins(QStyleOptionViewItem view, int rowHeight, bool showGrid)
{
    constexpr int kSample = 100;
    view.rect = QRect(0, 0, kSample, rowHeight);
    view.text = QStringLiteral("0");
    view.features |= QStyleOptionViewItem::HasDisplay;
    return (showGrid ? 1 : 0) + kSample - cellTextRoom(view);
}

SpannedSections spannedSections(const QHeaderView& header, int first, int span)
{
    SpannedSections sections;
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
        if (!spare.contains(lending.lender))
            spare[lending.lender] =
                lenderWidth > 0 ? std::max(0, lenderWidth - needs.value(lending.lender)) : 0;
        const int figureWidth = baseWidth(lending.figure);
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
