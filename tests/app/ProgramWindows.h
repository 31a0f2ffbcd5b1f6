#pragma once

// The program's windows opened as a user meets them, for the tests that look at every window.

#include "app/MainWindow.h"
#include "data/BetCategory.h"
#include "exposure/RiskAnalysisWindow.h"
#include "support/TestBook.h"

#include <QMetaType>

#include <memory>
#include <optional>

namespace tally::test {

// The risk book of the exposure tests, as the program's book.
class ProgramBook {
public:
    ProgramBook();

    TestBook book;
    Database& db;
};

// The main window shows the page of the row's page number, none at -1.
enum class ProgramWindow {
    Main,
    ExposureWithBar,
    Settings,
    ShortcutPicture,
    LayOff,
    LaidOff,
    RiskAtOpening,
    RiskTop,
    RiskBottom,
    NumberCheck,
    ExposureReport,
    WinnersReport,
    LaidOffReport,
};

// The main window shown, with the page of the number open (none at -1).
std::unique_ptr<MainWindow> mainWindowAt(int page);
// The risk analysis shown, with the analysis of the side run.
std::unique_ptr<RiskAnalysisWindow> riskWindow(std::optional<Side> run);
// The window shown; the main window at the page of the number.
std::unique_ptr<QWidget> openWindow(ProgramWindow which, int page = -1);

} // namespace tally::test

Q_DECLARE_METATYPE(tally::test::ProgramWindow)
