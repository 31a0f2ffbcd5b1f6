#pragma once

#include "exposure/LaidOffLists.h"
#include "reports/ReportSources.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tally {

class SpreadGrid;

// The list of laid-off numbers: what has been laid off in the draw, top side and bottom side,
// with their totals, a number search and the print of both lists. It only reads the book.
class LaidOffWindow : public QDialog {
    Q_OBJECT
public:
    explicit LaidOffWindow(QWidget* parent = nullptr);

    void setupGrids();
    void loadLists();
    void onSearchClicked();
    void onPrintClicked();

    const LaidOffLists& lists() const { return lists_; }
    // What the laid-off numbers report prints: both lists as the grids show them.
    LaidOffReportSource reportSource() const;

    SpreadGrid* topGrid;
    SpreadGrid* bottomGrid;
    QProgressBar* progressBar;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QPushButton* printButton;
    QPushButton* closeButton;

private:
    void buildControls();
    void connectHandlers();
    void setupGrid(SpreadGrid& grid, bool top);
    void fillGrid(SpreadGrid& grid, const LaidOffList& list);

    LaidOffLists lists_;
};

} // namespace tally
