#pragma once

#include "app/Page.h"

#include <array>

namespace tally {

// The exposure review: what is staked on every number of each category and what it could cost.
class Form3 : public Page {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    // Reloads the eight category lists for all customers.
    void FReLoad();
    // Numbers shown in the list of a category (0..7 in the categories' order).
    int listRowCount(int category) const;

private:
    std::array<int, 8> rowCounts_{};
};

} // namespace tally
