#pragma once

#include <QWidget>

class QTabBar;

namespace tally {

// A tabbed panel: the tabs stand in one row along its bottom (or top) edge, and the owner places
// its controls on the panel and shows those of the tab in front.
class TabControl : public QWidget {
    Q_OBJECT
public:
    enum class TabEdge { Bottom, Top };

    TabControl(int tabs, int tabHeightPixels, QWidget* parent = nullptr, TabEdge edge = TabEdge::Bottom);

    // The tab in front.
    int currentTab() const;
    void setCurrentTab(int tab);
    QString tabCaption(int tab) const;
    void setTabCaption(int tab, const QString& caption);

    QTabBar* tabBar() const { return bar_; }

signals:
    // The tab in front changed, by the user or by setCurrentTab.
    void tabChanged(int previousTab);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
    int tabHeight_;
    TabEdge edge_;
    int front_ = 0;
};

} // namespace tally
