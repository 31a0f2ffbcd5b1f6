#pragma once

#include "support/ListDriving.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace tally::test {

// Runs the work on the modal window of that type once it is open, then closes it; records
// whether it was there.
template <class Window> class WhenModal {
public:
    explicit WhenModal(std::function<void(Window&)> work = {})
    {
        QTimer::singleShot(0, [this, work] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            opened = window != nullptr;
            if (!window)
                return;
            if (work)
                work(*window);
            window->close();
        });
    }
    bool opened = false;
};

} // namespace tally::test
