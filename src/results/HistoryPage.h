#pragma once

#include "results/History.h"
#include "widgets/Page.h"
#include "widgets/TwipsPlaces.h"

#include <optional>
#include <vector>

class QPushButton;
class QResizeEvent;

namespace tally {

class SpreadGrid;

// The history: the results of the closed draws, the latest first, and the delete of one of them.
class HistoryPage : public Page {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);

    SpreadGrid* historyGrid;
    QPushButton* deleteButton;

    void setupGrid();
    void reloadList();
    void layoutPage() override;

    void onDeleteClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillGrid();
    // The closed draw of the row the user selected; nothing when no row is selected.
    std::optional<HistoryRow> chosenRow() const;

    std::vector<HistoryRow> history_; // the rows of the grid, in order
    TwipsPlaces places_;
};

} // namespace tally
