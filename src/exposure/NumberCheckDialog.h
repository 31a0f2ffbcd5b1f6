#pragma once

#include "exposure/NumberCheck.h"
#include "widgets/FigureLabel.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tally {

// The single-number check: one number of the risk list in detail, with its stake, what the book
// would pay if it wins, its risk figure and its related bet groups. It only reads.
class NumberCheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberCheckDialog(const NumberCheck& check, QWidget* parent = nullptr);

private:
    QLabel* headingLabel;
    QLabel* stakeCaption;
    FigureLabel* stakeLabel;
    QLabel* lossCaption;
    FigureLabel* lossLabel;
    QLabel* riskCaption;
    FigureLabel* riskLabel;
    QLabel* relatedCaption;
    QPlainTextEdit* relatedBox;
    QLabel* straightLegend;
    QLabel* todLegend;
    QPushButton* closeButton;

    void buildControls();
    void fill(const NumberCheck& check);
};

} // namespace tally
