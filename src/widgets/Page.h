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

protected:
    // The host's height as the layout rules count it. The rules keep room below the page for the
    // host's bars as high as the design had them; under taller bars the page's own height plus
    // that room is the height the rules get, so the lowest controls stay on the page.
    double layoutHeightTwips() const;
};

} // namespace tally
