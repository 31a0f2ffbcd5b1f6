#include "widgets/Page.h"

namespace tally {

Page::Page(const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace tally
