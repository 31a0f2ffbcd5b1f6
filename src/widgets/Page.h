#pragma once

#include "widgets/PageHost.h"

#include <QWidget>

namespace tally {

// A page of the main window: one is open at a time, created afresh each time it is chosen.
// It lays itself out from its host's outer size (PageHost).
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(const QString& caption, QWidget* parent = nullptr);

    // Places and sizes the page's controls; run when the page is shown and whenever the main
    // window's size changes.
    virtual void layoutPage() {}

    // The host's outer height as the layout rules may count from it: where the main window's
    // frame and bars take more of it than the rules allow for, the page is shorter than they
    // expect, and the height is lowered so that the bottom of a control placed `bottomLess`
    // above the host's outer bottom stays on the page. Until the page has its place, the host's.
    double layoutHeightTwips(double bottomLess) const;
    // The main window's height less its page's, as the design had them: the room below the page
    // that most layout rules keep.
    static constexpr double kDesignBarsTwips = 1450;

    // Asked before the main window closes the page to show another: false keeps the page open
    // as it is. A page that would drop what the user typed asks the user first.
    virtual bool confirmLeave() { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace tally
