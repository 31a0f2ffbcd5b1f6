#pragma once

#include "app/Page.h"
#include "entry/BetSheet.h"
#include "entry/CustomerPicker.h"
#include "entry/TwipsPlaces.h"

#include <QColor>
#include <QPointer>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tally {

class SpreadGrid;
class TabControl;

// The bet entry page: one customer's bets keyed line by line into eight category grids, with
// their totals and discount, and saved as bet lines of the draw.
class Form1 : public Page {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // Top strip: totals, customer and discount.
    QLabel* Label4;
    QLabel* Label2;
    QLineEdit* text1;
    QLabel* Label16;
    QLabel* Label15;
    QLineEdit* Tname;
    QLabel* Label18;
    QLabel* Label17;
    QLineEdit* text2;
    QLabel* Label19;
    QLabel* Label20;
    QLineEdit* text3;

    // Tab 0 holds the bottom grids, tab 1 the top grids.
    TabControl* SSTab1;
    // fpSpread1 .. fpSpread8, one per bet category in the categories' order.
    std::array<SpreadGrid*, 8> fpSpread{};

    // Entry bar.
    QFrame* Frame1;
    QCheckBox* C01;
    QLabel* Image7;
    QLabel* Label12;
    QComboBox* Combo1;
    QPushButton* lvButtons_H0;
    QLabel* Label1;
    QComboBox* Combo2;
    QLabel* Label3;
    QLineEdit* Tnumber;
    QPushButton* lvButtons_H1;
    QPushButton* lvButtons_H2;

    // False while the entry box has the focus, and before it first had it.
    bool TnumberIdle = false;
    // The side of the last accepted line: true for the top grids.
    bool UpperEntry = false;
    QColor TnumberBackColor;

    const BetSheet& sheet() const { return sheet_; }
    SpreadGrid* grid(BetCategory category) const;
    const TwipsPlaces& places() const { return places_; }

    void Form_Load();
    void SetupSpread();
    void Form_Resize() override;
    void SSTab1_Click(int previousTab);
    void Tnumber_GotFocus(Qt::FocusReason reason);
    void Tnumber_LostFocus(Qt::FocusReason reason);
    void Form_Unload();

    void Combo2_Click();
    void Tnumber_KeyPress(int& keyAscii);
    void Nubyod();
    void lvButtons_H1_Click();
    void lvButtons_H2_Click();

    void Combo1_Click(int index);
    void Combo1_KeyPress(int& keyAscii);
    void AutoCompleteCombo(int& keyAscii);
    void lvButtons_H0_Click();

    void Form_KeyDown(int& keyCode);
    void C01_Click();
    void Label12_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTopStrip();
    void buildGrids();
    void buildEntryBar();
    void buildKindList();
    void connectEvents();
    void applyLook();

    void layoutTopStrip(double innerWidth);
    void layoutGrids(double mainWidth, double mainHeight);
    void layoutColumns();

    void showSheet();
    void showGrid(BetCategory category);
    void setEntryBoxColour(const QColor& colour);
    void refreshDiscount();
    void resetPage();
    void setTabCaptions(const QString& bottom, const QString& top);
    std::optional<SheetCustomer> customerToSave() const; // throws DbError
    // The row the user selected in the grid last used, while it is on the tab in front.
    struct LineAt {
        BetCategory category;
        int index;
    };
    std::optional<LineAt> selectedLine() const;

    BetSheet sheet_;
    TwipsPlaces places_;
    std::optional<SheetCustomer> shownCustomer_;
    QPointer<SpreadGrid> lastGrid_;
    bool entryFocused_ = false; // the entry box's focused state, as the page counts it
    bool unloaded_ = false;
};

} // namespace tally
