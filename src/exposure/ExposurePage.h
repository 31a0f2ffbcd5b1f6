#pragma once

#include "exposure/CategoryListModel.h"
#include "exposure/ExposureLists.h"
#include "exposure/LayOff.h"
#include "input/ControlEvents.h"
#include "input/TypedChar.h"
#include "reports/ReportSources.h"
#include "widgets/FigureBox.h"
#include "widgets/FigureLabel.h"
#include "widgets/ListView.h"
#include "widgets/Page.h"
#include "widgets/TwipsPlaces.h"

#include <QStringList>

#include <array>
#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class TabControl;

// The exposure review: what is staked on every number of each category, for all customers or
// one, what each category could cost at most, and the way into laying numbers off.
class ExposurePage : public Page {
    Q_OBJECT
public:
    explicit ExposurePage(QWidget* parent = nullptr);

    // Reloads the eight lists for all customers and brings the top tab to the front; the view
    // (all customers or one) is left to the caller. The page's first show runs it.
    void reloadAll();
    // The refresh after the lay-off dialog closed on the number: the customer view ends with a
    // full reload, otherwise the number's list alone is reloaded.
    void refreshAfterLayOff(const ReviewedNumber& number);

    // The lists as the page shows them, for the windows that read the review.
    const CategoryListModel& listModel(BetCategory category) const;
    int listRowCount(BetCategory category) const;
    // True while the lists hold one customer's lines.
    bool inCustomerView() const { return viewedCustomer_.has_value(); }
    // What the exposure report prints of the review as it stands.
    ExposureReportSource reportSource() const;

    void layoutPage() override;
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Tab 0 holds the bottom lists, tab 1 the top lists.
    TabControl* sideTabs;
    std::array<CategoryListModel*, 8> listModels{};
    std::array<ListView*, 8> listViews{};
    QLineEdit* grandTotalCaption;
    FigureBox* grandTotalBox;

    // The action bar, in front of the max-loss bar.
    QFrame* actionBar;
    QPushButton* riskButton;
    QPushButton* printButton;
    QPushButton* laidOffButton;
    QGroupBox* customerFrame;
    QComboBox* customerCombo;
    QPushButton* reloadButton;
    QGroupBox* searchFrame;
    QLineEdit* searchBox;
    QPushButton* searchButton;
    QGroupBox* maxLossFrame;
    QPushButton* showBarButton;

    // The max-loss bar: a caption and a figure per category, in the categories' order.
    QFrame* maxLossBar;
    std::array<QLabel*, 8> maxLossCaptions{};
    std::array<FigureLabel*, 8> maxLossLabels{};
    QGroupBox* hideBarFrame;
    QPushButton* hideBarButton;

    void onTabChanged();
    void onCustomerEntered();
    void onCustomerKey(TypedChar& typed);
    void onReloadClicked();
    void onListDoubleClicked(BetCategory category, int row);
    void onSearchClicked();
    void onLaidOffClicked();
    void onPrintClicked();
    void onRiskAnalysisClicked();
    void onShowBarClicked();
    void onHideBarClicked();
    KeyUse onPageKey(const PressedKey& key);
    ListView* listView(BetCategory category) const;
    // The eight lists and the names of the customers with bets, read in one go.
    struct Loaded {
        BookExposure book;
        QStringList customerNames;
    };

    void buildLists();
    void buildActionBar();
    void buildMaxLossBar();
    void connectHandlers();
    void applyLook();

    CategoryListModel* model(BetCategory category) const;
    BookExposure shownBook() const;
    std::optional<Loaded> loadAllCustomers();
    void showLoaded(const Loaded& loaded);
    void showList(const CategoryExposure& list);
    void showTotals();
    void showCustomerNames(const QStringList& names);
    void frontSide(Side lastListSide);
    void reloadList(BetCategory category);
    void leaveCustomerView();
    void showAllCustomerControls(bool shown);
    void layoutLists(double W, double listHeight);
    void layoutBars(double W, double barTop);

    TwipsPlaces places_;
    bool filled_ = false; // the first show fills the lists
    std::optional<qint64> viewedCustomer_; // the customer whose lines the lists hold
    // The side of the number last handed to the lay-off dialog; a full reload sets the top.
    Side handedSide_ = Side::Top;
};

} // namespace tally
