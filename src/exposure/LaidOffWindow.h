#pragma once

#include "exposure/LaidOffListModel.h"
#include "exposure/LaidOffLists.h"
#include "reports/ReportSources.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tally {

class ListView;

// The list of laid-off numbers: what has been laid off in the draw, top side and bottom side,
// with their totals, a number search and the print of both lists. It only reads the book.
class LaidOffWindow : public QDialog {
    Q_OBJECT
public:
    explicit LaidOffWindow(QWidget* parent = nullptr);

    // Both lists as shown, typed.
    LaidOffLists lists() const;
    // What the laid-off numbers report prints: both lists as the views show them.
    LaidOffReportSource reportSource() const;

private:
    void loadLists();
    void onSearchClicked();
    void onPrintClicked();

    LaidOffListModel* topModel;
    LaidOffListModel* bottomModel;
    ListView* topView;
    ListView* bottomView;
    QProgressBar* progressBar;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QPushButton* printButton;
    QPushButton* closeButton;

    void buildControls();
    void connectHandlers();
};

} // namespace tally
