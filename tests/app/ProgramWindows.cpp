/*
 * Opens each of the program's windows the way a user reaches it, for the tests that go over every
 * window. ProgramBook fills the shared program state and the risk book. openWindow picks a window
 * by its enum value, shows it and, for some values, first clicks a button or runs an analysis.
 * Ownership of the shown window passes to the caller through a unique_ptr.
 */
#include "ProgramWindows.h"

#include "data/ProgramState.h"
#include "entry/ShortcutKeysWindow.h"
#include "exposure/LaidOffWindow.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberCheck.h"
#include "exposure/NumberCheckDialog.h"
#include "exposure/RiskBook.h"
#include "master/PayRates.h"
#include "master/SettingsDialog.h"
#include "reports/ReportViewer.h"
#include "support/Controls.h"

#include <QPushButton>

namespace tally::test {

namespace {

// Shows the window and hands it back as a plain QWidget pointer, so that every case of openWindow
// returns one type.
template <class W> std::unique_ptr<QWidget> shown(std::unique_ptr<W> window)
{
    window->show();
    return window;
}

} // namespace

ProgramBook::ProgramBook()
    : db(book.connect())
{
    programState().stationTag = QStringLiteral("sv");
    programState().currentView = View::Exposure;
    // The pay rates go into the program state, where the number check case reads them back from
    // programState().
    loadPayRates(db, programState().payRates);
    fillRiskBook(db);
}

std::unique_ptr<MainWindow> mainWindowAt(int page)
{
    auto main = std::make_unique<MainWindow>();
    main->show();
    // Pages are counted from 0 while the page buttons are numbered from 1, hence page + 1. A
    // negative page leaves the window on no page.
    if (page >= 0)
        control<QPushButton>(*main, "pageButton", page + 1)->click();
    return main;
}

std::unique_ptr<RiskAnalysisWindow> riskWindow(std::optional<Side> run)
{
    auto window = std::make_unique<RiskAnalysisWindow>(std::nullopt);
    window->show();
    if (run)
        window->analyse(*run);
    return window;
}

std::unique_ptr<QWidget> openWindow(ProgramWindow which, int page)
{
    switch (which) {
    case ProgramWindow::Main:
        return mainWindowAt(page);
    case ProgramWindow::ExposureWithBar: {
        auto main = mainWindowAt(MainWindow::Exposure);
        control<QPushButton>(*main, "showBarButton")->click();
        return main;
    }
    case ProgramWindow::Settings:
        return shown(std::make_unique<SettingsDialog>());
    case ProgramWindow::ShortcutPicture:
        return std::unique_ptr<QWidget>(ShortcutKeysWindow::showOne());
    case ProgramWindow::LayOff:
        return shown(
            std::make_unique<LayOffDialog>(ReviewedNumber::of(BetCategory::Up3, QStringLiteral("312"))));
    case ProgramWindow::LaidOff:
        return shown(std::make_unique<LaidOffWindow>());
    case ProgramWindow::RiskAtOpening:
        return riskWindow(std::nullopt);
    case ProgramWindow::RiskTop:
        return riskWindow(Side::Top);
    case ProgramWindow::RiskBottom:
        return riskWindow(Side::Bottom);
    case ProgramWindow::NumberCheck: {
        // The dialog is built from the first risky row of a top-side analysis. The risk window
        // itself is destroyed when this case returns.
        const auto risk = riskWindow(Side::Top);
        return shown(std::make_unique<NumberCheckDialog>(
            numberCheck(risk->riskyRows().first(), programState().payRates)));
    }
    case ProgramWindow::ExposureReport:
        return shown(exposureViewer({}, nullptr));
    case ProgramWindow::WinnersReport:
        return shown(winnersViewer({}, nullptr));
    case ProgramWindow::LaidOffReport:
        return shown(laidOffViewer({}, nullptr));
    }
    // Reached only for a value outside the enum; the caller then gets a null pointer.
    return {};
}

} // namespace tally::test
