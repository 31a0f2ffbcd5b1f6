#pragma once

#include "app/Page.h"

namespace tally {

// The result check: the winning numbers, the winners and the book's profit.
class Form4 : public Page {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
};

} // namespace tally
