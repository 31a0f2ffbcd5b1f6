#pragma once

#include "data/BetCategory.h"
#include "widgets/Page.h"

#include <array>

namespace tally {

// The exposure review: what is staked on every number of each category and what it could cost.
class ExposurePage : public Page {
    Q_OBJECT
public:
    explicit ExposurePage(QWidget* parent = nullptr);

    // Reloads the eight category lists for all customers.
    void reloadAll();
    // Numbers shown in the list of a category.
    int listRowCount(BetCategory category) const;

private:
    std::array<int, 8> rowCounts_{};
};

} // namespace tally
