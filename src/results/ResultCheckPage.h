#pragma once

#include "input/TypedChar.h"
#include "reports/ReportSources.h"
#include "results/Winners.h"
#include "widgets/FigureLabel.h"
#include "widgets/Page.h"
#include "widgets/TwipsPlaces.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tally {

class ListView;
class WinnerListModel;

// The result check: the winning numbers typed digit by digit, the winners of the book or of the
// laid-off lines with their payouts, the book's profit, and the winners report.
class ResultCheckPage : public Page {
    Q_OBJECT
public:
    explicit ResultCheckPage(QWidget* parent = nullptr);

    DigitBoxes digits() const;
    LineSource chosenSource() const;
    // What the winners report prints: the winners' rows, the total payout and the lines checked, as
    // shown.
    WinnersReportSource winnersReportSource() const;

    void layoutPage() override;

private:
    QLabel* topHeading;
    QLabel* bottomHeading;
    std::array<QLineEdit*, kDigitBoxCount> digitBoxes{};
    QPushButton* clearButton;
    QFrame* optionFrame;
    QRadioButton* bookOption;
    QRadioButton* laidOffOption;
    QPushButton* processButton;
    QFrame* amountStrip;
    QLabel* profitTitle;
    FigureLabel* profitLabel;
    QLabel* payoutTitle;
    FigureLabel* payoutLabel;
    QPushButton* printButton;
    WinnerListModel* winnersModel;
    ListView* winnersView;

    void onDigitKey(int box, TypedChar& typed);
    void onProcessClicked();
    void onSourceChosen(bool checked);
    void onClearClicked();
    void onPrintClicked();
    void buildDigitBoxes();
    void buildOptions();
    void buildAmountStrip();
    void buildWinnersView();
    void connectHandlers();
    void applyLook();
    void chainFocus();
    void showCheck(const WinnerCheck& check);
    void storeResult(const WinnerCheck& check);

    TwipsPlaces places_;
};

} // namespace tally
