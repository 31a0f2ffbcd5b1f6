#pragma once

#include <QDialog>

namespace tally {

// The settings window: payout rates, popular numbers, and closing the draw.
class Setting : public QDialog {
    Q_OBJECT
public:
    explicit Setting(QWidget* parent = nullptr);
};

} // namespace tally
