#pragma once

#include "widgets/PageHost.h"

#include <QProgressBar>

namespace tally::test {

// Hosts the pages of a test while it lives: a size (the design size unless the test sets
// another), a progress bar the test can read, and a customer strip that remembers what it was
// given.
class TestPageHost final : public PageHost {
public:
    TestPageHost() { setPageHost(this); }
    ~TestPageHost() override { setPageHost(nullptr); }

    double widthTwips() const override { return width; }
    double heightTwips() const override { return height; }
    QProgressBar* sharedProgressBar() override { return &progressBar; }
    void showCustomerStrip(const CustomerStripTexts& texts) override
    {
        strip = texts;
        stripShown = true;
    }
    void hideCustomerStrip() override { stripShown = false; }
    bool customerStripShown() const override { return stripShown; }
    CustomerStripTexts customerStripTexts() const override { return strip; }

    double width = 15360; // the main window's outer size in twips, the design size at first
    double height = 11000;
    QProgressBar progressBar; // never shown on screen: isHidden() tells what the pages left
    CustomerStripTexts strip;
    bool stripShown = false;
};

} // namespace tally::test
