#pragma once

#include "app/Page.h"

namespace tally {

// The bet entry page: one customer's bets keyed into eight category lists.
class Form1 : public Page {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};

} // namespace tally
