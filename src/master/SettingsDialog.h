#pragma once

#include "master/PayRates.h"
#include "master/PopularNumbers.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class ListView;
class PopularNumberListModel;

// The settings window: payout rates, popular numbers, and closing the draw.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    void done(int result) override; // closing emits closing()

signals:
    // The dialog is closing: the rates or the popular numbers may have changed.
    void closing();

private:
    void loadDialog();
    void loadRates();
    void reloadPopularList();

    void onCloseDrawClicked();
    void onClearAllClicked();
    void onSaveRatesClicked();
    void onAddPopularClicked();
    void onDeletePopularClicked();
    void onDeleteAllPopularClicked();

    // The box of a category's rate.
    QLineEdit* rateBox(BetCategory category) const;

    QWidget* toolbar;
    QPushButton* closeDrawButton;
    QPushButton* clearAllButton;
    QPushButton* saveRatesButton;
    QPushButton* addPopularButton;
    QPushButton* deletePopularButton;
    QPushButton* deleteAllPopularButton;
    QLineEdit* popularBox;
    PopularNumberListModel* popularModel;
    ListView* popularView;

    void buildToolbar();
    void buildRateBoxes();
    void buildPopularRow();
    void buildPopularList();
    void connectHandlers();

    std::array<QLineEdit*, 8> rateBoxes_{}; // in BetCategory order
};

} // namespace tally
