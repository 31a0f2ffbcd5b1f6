#pragma once

#include "widgets/Page.h"

namespace tally {

// The history of closed draws.
class HistoryPage : public Page {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);
};

} // namespace tally
