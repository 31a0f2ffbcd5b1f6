/*
 * Drives the main window's shared progress bar over one list fill: shown from 0 to the row count,
 * stepped by one up to that maximum, then hidden and zeroed once.
 */
#include "app/ListProgress.h"

#include "app/MDIForm1.h"

#include <QProgressBar>

namespace tally {

namespace {
// With no main window, as in single-page tests, every call here does nothing.
QProgressBar* bar()
{
    MDIForm1* main = MDIForm1::instance();
    return main ? main->pb1 : nullptr;
}
} // namespace

ListProgress::ListProgress(int rowCount)
{
    if (QProgressBar* pb1 = bar()) {
        pb1->setVisible(true);
        pb1->setValue(0);
        pb1->setMinimum(0);
        pb1->setMaximum(rowCount);
    }
}

ListProgress::~ListProgress()
{
    finish();
}

void ListProgress::step()
{
    QProgressBar* pb1 = bar();
    if (pb1 && pb1->value() < pb1->maximum())
        pb1->setValue(pb1->value() + 1);
}

void ListProgress::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (QProgressBar* pb1 = bar()) {
        pb1->setVisible(false);
        pb1->setValue(0);
    }
}

} // namespace tally
