#pragma once

#include "widgets/Page.h"

namespace tally {

// The result check: the winning numbers, the winners and the book's profit.
class ResultCheckPage : public Page {
    Q_OBJECT
public:
    explicit ResultCheckPage(QWidget* parent = nullptr);
};

} // namespace tally
