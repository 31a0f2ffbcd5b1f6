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

    // Asked before the main window closes the page to show another: false keeps the page open
    // as it is. A page that would drop what the user typed asks the user first.
    virtual bool confirmLeave() { return true; }
};

} // namespace tally
