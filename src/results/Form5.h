#pragma once

#include "app/Page.h"

namespace tally {

// The history of closed draws.
class Form5 : public Page {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
};

} // namespace tally
