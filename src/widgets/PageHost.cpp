/*
 * Resolves the run's page host: whatever setPageHost last stored, else a design-size host that
 * only remembers the customer strip's texts and shown flag and offers no progress bar.
 */
#include "widgets/PageHost.h"

namespace tally {

namespace {

// The design size of the main window, for pages shown without one.
class DesignSizeHost final : public PageHost {
public:
    double widthTwips() const override { return kDesignWidthTwips; }
    double heightTwips() const override { return kDesignHeightTwips; }
    QProgressBar* sharedProgressBar() override { return nullptr; }
    void showCustomerStrip(const CustomerStripTexts& texts) override
    {
        texts_ = texts;
        shown_ = true;
    }
    void hideCustomerStrip() override { shown_ = false; }
    bool customerStripShown() const override { return shown_; }
    CustomerStripTexts customerStripTexts() const override { return texts_; }

private:
    CustomerStripTexts texts_;
    bool shown_ = false;
};

// Not owned here; passing nullptr to setPageHost falls back to the design-size host.
PageHost* currentHost = nullptr;

} // namespace

PageHost& pageHost()
{
    // Built on first use and kept for the run.
    static DesignSizeHost designSize;
    return currentHost ? *currentHost : designSize;
}

void setPageHost(PageHost* host)
{
    currentHost = host;
}

} // namespace tally
