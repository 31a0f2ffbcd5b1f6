#pragma once

#include "exposure/LayOff.h"
#include "exposure/NumberLinesModel.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class ListView;

// The lay-off dialog: the bet lines of one number over all customers, from which an amount of
// one line is moved out of the book into a laid-off line. It knows nothing of the window that
// opened it: that window refreshes itself once exec() returns.
class LayOffDialog : public QDialog {
    Q_OBJECT
public:
    explicit LayOffDialog(const ReviewedNumber& number, QWidget* parent = nullptr);

    const ReviewedNumber& number() const { return number_; }
    // The line the customer box names, which a lay-off or a delete acts on.
    std::optional<NumberLine> chosenLine() const;

    void reloadLines();

private:
    void onLineClicked();
    void onConfirmClicked();
    void onDeleteClicked();

    NumberLinesModel* linesModel;
    ListView* linesView;
    QLabel* customerLabel;
    QLineEdit* customerBox;
    QLabel* amountLabel;
    QLineEdit* amountBox;
    QPushButton* confirmButton;
    QPushButton* deleteButton;

    void buildControls();
    void connectHandlers();
    void setupView();
    void choose(int row);
    // After a write: the message unless done, and the lines listed anew.
    template <class Detail> void afterWrite(const Outcome<Detail>& result);

    ReviewedNumber number_;
    std::optional<qint64> chosenKey_;
};

} // namespace tally
