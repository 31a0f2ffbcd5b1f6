#pragma once

#include "results/History.h"
#include "widgets/Page.h"
#include "widgets/TwipsPlaces.h"

#include <optional>

class QPushButton;

namespace tally {

class HistoryListModel;
class ListView;

// The history: the results of the closed draws, the latest first, and the delete of one of them.
class HistoryPage : public Page {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);

    void layoutPage() override;

private:
    HistoryListModel* historyModel;
    ListView* historyView;
    QPushButton* deleteButton;

    void reloadList();
    void onDeleteClicked();
    // The closed draw of the row the user selected; nothing when no row is selected.
    std::optional<HistoryRow> chosenRow() const;

    TwipsPlaces places_;
};

} // namespace tally
