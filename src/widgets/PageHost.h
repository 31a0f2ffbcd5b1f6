#pragma once

#include <QString>

class QProgressBar;

namespace tally {

// What the main window's customer strip shows while the exposure review shows one customer.
struct CustomerStripTexts {
    QString name;
    QString percent;
    QString discount;
};

// The main window's outer size that the pages are designed for, in twips. In a smaller window a
// page keeps its design places and the page area scrolls it.
inline constexpr double kDesignWidthTwips = 15360;
inline constexpr double kDesignHeightTwips = 11000;

// What a page and the windows it opens use of the window that hosts them. The main window
// implements it; without one (a page tested on its own) the design size holds and there is no
// progress bar or strip.
class PageHost {
public:
    virtual ~PageHost() = default;

    // The host's outer size in twips, which the pages lay themselves out from.
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // The progress bar the list loaders share, or nullptr.
    virtual QProgressBar* sharedProgressBar() = 0;

    // The customer strip: hiding keeps its texts until the next show replaces them.
    virtual void showCustomerStrip(const CustomerStripTexts& texts) = 0;
    virtual void hideCustomerStrip() = 0;
    virtual bool customerStripShown() const = 0;
    virtual CustomerStripTexts customerStripTexts() const = 0;
};

// The host of the run's pages: the main window once it exists, else a stand-in of the design size.
PageHost& pageHost();
void setPageHost(PageHost* host);

} // namespace tally
