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

namespace {
// The main window's height less its page's, in the design.
constexpr double kDesignBarsTwips = 1450;
} // namespace

double Page::layoutHeightTwips() const
{
    return std::min(pageHost().heightTwips(), pixelsToTwips(height()) + kDesignBarsTwips);
}

} // namespace tally
