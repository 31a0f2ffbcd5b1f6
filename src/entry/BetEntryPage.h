#pragma once

#include "entry/BetKinds.h"
#include "entry/BetSheet.h"
#include "entry/SheetModel.h"
#include "input/ControlEvents.h"
#include "input/TypedChar.h"
#include "master/Customers.h"
#include "widgets/FigureBox.h"
#include "widgets/Page.h"
#include "widgets/TwipsPlaces.h"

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

class ListView;
class TabControl;

// Asked before the page is left while the sheet holds lines (exclamation icon, title
// kTitleConfirmDelete, OK and Cancel with Cancel the default).
inline const QString kMsgLeaveWithLines =
    QStringLiteral("คุณแน่ใจว่าต้องการออกจากหน้านี้ ? ( รายการเลขที่ยังไม่ได้บันทึกจะถูกลบทิ้ง )");

// The bet entry page: one customer's bets keyed line by line into eight category lists, with
// their totals and discount, and saved as bet lines of the draw.
class BetEntryPage : public Page {
    Q_OBJECT
public:
    explicit BetEntryPage(QWidget* parent = nullptr);

    const BetSheet& sheet() const { return sheetModel->sheet(); }
    const SheetListModel& listModel(BetCategory category) const;
    const TwipsPlaces& places() const { return places_; }
    // False while the entry box has the focus, and before it first had it.
    bool entryIdle() const { return entryIdle_; }
    QColor entryBoxColour() const { return entryBoxColour_; }

    void layoutPage() override;
    bool confirmLeave() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Top strip: totals, customer and discount.
    QLabel* totalPanel;
    QLabel* totalCaption;
    FigureBox* totalBox;
    QLabel* customerPanel;
    QLabel* customerCaption;
    QLineEdit* customerNameBox;
    QLabel* percentPanel;
    QLabel* percentCaption;
    QLineEdit* percentBox;
    QLabel* discountPanel;
    QLabel* discountCaption;
    FigureBox* discountBox;

    // The sheet: its lines, and the list of each category that shows them.
    SheetModel* sheetModel;
    // Tab 0 holds the bottom lists, tab 1 the top lists.
    TabControl* sideTabs;
    // One list per bet category, in the categories' order.
    std::array<ListView*, 8> listViews{};

    // Entry bar.
    QFrame* entryBar;
    QCheckBox* speechCheck;
    QWidget* shortcutIcon;
    QLabel* shortcutLink;
    QComboBox* customerCombo;
    QPushButton* saveButton;
    QLabel* kindPanel;
    QComboBox* kindList;
    QLabel* kindLabel;
    QLineEdit* entryBox;
    QPushButton* removeLineButton;
    QPushButton* removeAllButton;

    bool entryIdle_ = false;
    // The side of the last accepted line, whose tab comes to the front.
    Side lastEntrySide_ = Side::Bottom;
    QColor entryBoxColour_;

    ListView* listView(BetCategory category) const;

    void loadPage();
    void onTabChanged(int previousTab);
    void onEntryFocusIn(Qt::FocusReason reason);
    void onEntryFocusOut(Qt::FocusReason reason);
    void onClosing();

    void onKindChosen();
    void onEntryKey(TypedChar& typed);
    void refreshTotals();
    void onRemoveLineClicked();
    void onRemoveAllClicked();

    void onCustomerChosen(int index);
    void onCustomerKey(TypedChar& typed);
    void completeCustomerName(TypedChar& typed);
    void onSaveClicked();

    KeyUse onPageKey(const PressedKey& key);
    void onSpeechToggled();
    void onShortcutLinkClicked();

    void buildTopStrip();
    void buildLists();
    void buildEntryBar();
    void buildKindList();
    void connectEvents();
    void applyLook();

    void layoutTopStrip(double innerWidth);

    void chooseKind(const KindRow& row);
    void setEntryBoxColour(QStringView colourName);
    qint64 shownPercent() const;
    void refreshDiscount();
    void resetPage();
    void setTabCaptions(const QString& bottom, const QString& top);
    std::optional<Customer> customerToSave() const; // throws DbError
    // The row the user selected in the list last used, while it is on the tab in front.
    struct LineAt {
        BetCategory category;
        int index;
    };
    std::optional<LineAt> selectedLine() const;

    TwipsPlaces places_;
    std::optional<Customer> shownCustomer_;
    QPointer<ListView> lastList_;
    std::optional<BetKind> chosenKind_; // what the kind label shows; none for "ประเภท"
    bool entryFocused_ = false;         // the entry box's focused state, as the page counts it
    bool unloaded_ = false;
};

} // namespace tally
