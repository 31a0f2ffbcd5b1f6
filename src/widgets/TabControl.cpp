/*
 * Builds a panel with a tab bar of the given number of empty tabs along its top or bottom edge,
 * forwarding the bar's current index as the panel's front tab. A change of front tab emits
 * tabChanged with the tab that was in front before, kept in front_. Each resize sets the bar to
 * the panel's full width at its edge.
 */
#include "widgets/TabControl.h"

#include <QTabBar>

namespace tally {

TabControl::TabControl(int tabs, int tabHeightPixels, QWidget* parent, TabEdge edge)
    : QWidget(parent)
    , bar_(new QTabBar(this))
    , tabHeight_(tabHeightPixels)
    , edge_(edge)
{
    bar_->setShape(edge == TabEdge::Top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    for (int i = 0; i < tabs; ++i)
        bar_->addTab(QString());
    bar_->setCurrentIndex(0);
    // currentChanged gives only the new index, so front_ supplies the previous one; it starts at
    // 0, matching the index set just above.
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) {
        const int previous = front_;
        front_ = tab;
        emit tabChanged(previous);
    });
}

int TabControl::currentTab() const
{
    return bar_->currentIndex();
}

void TabControl::setCurrentTab(int tab)
{
    bar_->setCurrentIndex(tab);
}

QString TabControl::tabCaption(int tab) const
{
    return bar_->tabText(tab);
}

void TabControl::setTabCaption(int tab, const QString& caption)
{
    bar_->setTabText(tab, caption);
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // For the bottom edge the bar's top is the panel height less the tab height: 300 and 24 give
    // 276.
    bar_->setGeometry(0, edge_ == TabEdge::Top ? 0 : height() - tabHeight_, width(), tabHeight_);
    bar_->raise();
}

} // namespace tally
