/*
 * Gives each page its caption, deletion on close, a relayout on every resize, and a layout height
 * capped by its own height.
 */
#include "widgets/Page.h"

#include "platform/Twips.h"

#include <algorithm>

namespace tally {

Page::Page(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Page::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

double Page::layoutHeightTwips(double bottomLess) const
{
    const double host = pageHost().heightTwips();
    // Example: host 11000 twips, page 9000 twips, bottomLess 1450 give 10450.
    return height() > 0 ? std::min(host, pixelsToTwips(height()) + bottomLess) : host;
}

} // namespace tally
