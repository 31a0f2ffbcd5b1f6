#pragma once

#include "widgets/PageHost.h"

#include <QProgressBar>

namespace tally::test {

// Hosts the pages of a test while it lives: the design size, a progress bar the test can read,
// and a customer strip that remembers what it was given.
class TestPageHost final : public PageHost {
public:
    TestPageHost() { setPageHost(this); }
    ~TestPageHost() override { setPageHost(nullptr); }

    double widthTwips() const override { return 15360; }
    double heightTwips() const override { return 11000; }
    QProgressBar* sharedProgressBar() override { return &progressBar; }
    void showCustomerStrip(const CustomerStripTexts& texts) override
    {
        strip = texts;
        stripShown = true;
    }
    void hideCustomerStrip() override { stripShown = false; }
    bool customerStripShown() const override { return stripShown; }
    CustomerStripTexts customerStripTexts() const override { return strip; }

    QProgressBar progressBar; // never shown on screen: isHidden() tells what the pages left
    CustomerStripTexts strip;
    bool stripShown = false;
};

} // namespace tally::test
