#pragma once

#include "app/Page.h"

namespace tally {

// The customer list: customers with their contact numbers and discounts.
class Form2 : public Page {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
};

} // namespace tally
