/*
 * Builds and runs the bet entry page. The page has a top strip of total, customer and discount
 * boxes, a two-tab control over the eight category grids, and an entry bar with the customer
 * combo, save button, kind list, entry box and remove buttons. The constructor builds the
 * controls, applies the style sheet, wires the events and then loads the kinds, the customers and
 * the empty grids, in that order. Every change goes into sheet_ first. showSheet, showGrid and
 * Nubyod then copy sheet_ into the grids, the tab captions and the totals. The entry box's focus
 * state gates the page's key handling, and lastGrid_ picks the grid that the remove button acts
 * on.
 */
#include "entry/Form1.h"

#include "app/ListProgress.h"
#include "app/MDIForm1.h"
#include "app/ShowKey.h"
#include "data/Module1.h"
#include "data/Money.h"
#include "entry/BetKinds.h"
#include "entry/EntryLine.h"
#include "entry/EntryTexts.h"
#include "entry/SheetSave.h"
#include "entry/Shortcuts.h"
#include "entry/TabControl.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "input/SpreadGrid.h"
#include "platform/ClipPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace tally {

namespace {

// The entry box in its three states.
const QColor kEntryFirst(239, 200, 200);
const QColor kEntryFocused(219, 226, 224);
const QColor kEntryIdle(255, 192, 192);
const QString kEntryFirstText = QStringLiteral("ใส่เลขที่นี่");
const QString kEntryIdleText = QStringLiteral("คลิกเพื่อใส่เลขใหม่");
const QString kNoRightClick = QStringLiteral("ห้ามคลิกขวาในช่องนี้ !!");
// The longest customer name the combo's edit accepts from typing, passed to LimitComboLength.
constexpr int kComboTextLimit = 50;

// Design places, in twips.
constexpr double kStripTop = 60;
constexpr double kStripHeight = 560;
constexpr double kCaptionTop = 150;
constexpr double kCaptionHeight = 380;
constexpr double kTabTop = 660;
constexpr double kTabStripHeight = 500;
constexpr double kGridLeft = 30;
constexpr double kBarHeight = 860;

// How the grids of one side share the main window's width: width = W / parts + extra, and each
// grid but the first starts `overlap` before the right edge of the grids to its left.
struct GridShare {
    double extra;
    double overlap;
};
// Five top-side shares, then three bottom-side shares. layoutGrids applies them to the first five
// and the last three slots of fpSpread.
constexpr std::array<GridShare, 5> kTopShares{{{120, 0}, {120, 50}, {-20, 90}, {-20, 120}, {-90, 160}}};
constexpr std::array<GridShare, 3> kBottomShares{{{370, 0}, {10, 50}, {-350, 90}}};

// Column 1 and column 2 get the grid's width divided by these, grid by grid.
constexpr std::array<std::array<double, 2>, 8> kColumnDivisors{
    {{275, 260}, {275, 260}, {273, 265}, {273, 265}, {271, 268}, {264, 246}, {265, 248}, {265, 250}}};

// The question names the number and the title of its grid.
QString deleteLineQuestion(const QString& number, const QString& gridTitle)
{
    return QStringLiteral("คุณแน่ใจว่าต้องการลบเลข ( ") + number + QStringLiteral(" ) ของ ") + gridTitle +
           QStringLiteral(" ออกจากหน้านี้ ?");
}

// Fonts and colours of the page. The page's own sheet wins over the skin's for its controls.
QString pageStyle(int tabHeightPixels)
{
    // Arguments fill %1 and then %2, so %1 is the tab height in pixels and %2 the Thai face. The
    // rules select controls by object name, so renaming a control loses its look.
    return QStringLiteral(R"(
QWidget { font-family: "%2"; }
#Label4, #Label16, #Label18, #Label19, #Label1 {
    background: rgb(165, 185, 175); border: 1px solid rgb(96, 110, 104); }
#Label2, #Label15, #Label17 { font: bold 12.75pt "%2"; color: rgb(48, 48, 48); background: transparent; }
#Label20 { font: bold 14.25pt "%2"; color: rgb(48, 48, 48); background: transparent; }
#text1, #Tname, #text2, #text3 {
    font: bold 18pt "%2"; color: rgb(48, 48, 48); background: rgb(219, 226, 224); }
#SSTab1 { background: rgb(240, 240, 240); }
#SSTab1 QTabBar { font: bold 14.25pt "%2"; color: rgb(48, 48, 48); }
#SSTab1 QTabBar::tab {
    height: %1px; padding: 0 12px; margin-right: 2px; color: rgb(48, 48, 48);
    background: rgb(218, 222, 220); border: 1px solid rgb(150, 160, 155); border-top: none;
    border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }
#SSTab1 QTabBar::tab:selected { background: rgb(240, 240, 240); }
#SSTab1 QTableView, #SSTab1 QHeaderView { font: 12.75pt "%2"; }
#C01 { font: bold 9pt "%2"; color: rgb(48, 48, 48); }
#Label12 { font: bold 9.75pt "%2"; color: rgb(21, 66, 139); background: transparent; }
#Combo1, #Combo1 QWidget { font: 14.25pt "%2"; }
#Combo1 { background: rgb(219, 226, 224); }
#Combo2, #Combo2 QWidget { font: bold 15pt "%2"; color: rgb(48, 48, 48); }
#Combo2 { background: rgb(165, 185, 175); }
#Label3 { font: bold 14.25pt "%2"; color: rgb(48, 48, 48); background: transparent; }
#Tnumber { font: bold 24pt "%2"; color: rgb(48, 48, 48); }
#lvButtons_H0, #lvButtons_H1, #lvButtons_H2 {
    color: rgb(48, 48, 48); background: rgb(240, 240, 240); font-weight: normal;
    min-height: 0; padding: 0 2px; }
#lvButtons_H0 { font: 14.25pt "%2"; }
#lvButtons_H1, #lvButtons_H2 { font: 12.75pt "%2"; }
#lvButtons_H0:hover, #lvButtons_H1:hover, #lvButtons_H2:hover { background: rgb(219, 226, 224); }
)")
        .arg(tabHeightPixels)
        .arg(QString::fromLatin1(kThaiFace));
}

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap icon)
{
    return widget->style()->standardIcon(icon);
}

BetCategory categoryAt(size_t index)
{
    // Slot i of fpSpread shows the category at position i of betCategories; the grids and the
    // sheet rely on the two orders matching.
    return betCategories()[index].category;
}

} // namespace

Form1::Form1(QWidget* parent)
    : Page(QStringLiteral("หน้าหลัก"), parent)
{
    setObjectName(QStringLiteral("Form1"));
    // The style sheet is applied after every control exists because it selects them by object
    // name.
    buildTopStrip();
    buildGrids();
    buildEntryBar();
    applyLook();
    connectEvents();
    Form_Load();
    // The kind is chosen first; the entry box starts untouched, showing its prompt.
    Combo2->setFocus();
}

SpreadGrid* Form1::grid(BetCategory category) const
{
    return fpSpread[static_cast<size_t>(categoryIndex(category))];
}

void Form1::buildTopStrip()
{
    auto panel = [this](const char* name, double left, double width) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        places_.place(label, left, kStripTop, width, kStripHeight);
        return label;
    };
    auto caption = [this](const char* name, const QString& text, double left, double width) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        places_.place(label, left, kCaptionTop, width, kCaptionHeight);
        return label;
    };
    auto box = [this](const char* name, const QString& text, int maxLength, double left, double width) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        // A maxLength of 0 leaves the box's default maximum length.
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        places_.place(edit, left, kStripTop, width, kStripHeight);
        return edit;
    };
    // These places are the design values in twips; layoutTopStrip moves and widens them on every
    // resize.
    Label4 = panel("Label4", 60, 1330);
    Label2 = caption("Label2", QStringLiteral("&ยอดรวม"), 130, 1200);
    Label2->setToolTip(QStringLiteral(" ยอดรวม บน ล่าง "));
    text1 = box("text1", kZeroTotal, 129, 1390, 3500);
    Label16 = panel("Label16", 4870, 1260);
    Label15 = caption("Label15", QStringLiteral("&ชื่อลูกค้า"), 5000, 1100);
    Tname = box("Tname", kNoCustomerShown, 129, 6130, 3100);
    Label18 = panel("Label18", 9210, 1080);
    Label17 = caption("Label17", QStringLiteral("&ส่วนลด"), 9340, 900);
    text2 = box("text2", QString(), 2, 10290, 1000);
    Label19 = panel("Label19", 11270, 1680);
    Label20 = caption("Label20", QStringLiteral("%  เป็นเงิน"), 11380, 1540);
    text3 = box("text3", QString(), 0, 12950, 2290);
    // A buddy lets the caption's "&" mnemonic move the focus to the box.
    Label2->setBuddy(text1);
    Label15->setBuddy(Tname);
    Label17->setBuddy(text2);
    // The panels lie under the captions and under the edge of the box before them.
    for (QLabel* under : {Label4, Label16, Label18, Label19})
        under->lower();
}

void Form1::buildGrids()
{
    SSTab1 = new TabControl(2, twipsToPixels(kTabStripHeight), this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    places_.place(SSTab1, 0, kTabTop, 15310, 7800);
    SSTab1->setTabCaption(0, kCaptionBottomZero);
    SSTab1->setTabCaption(1, kCaptionTopZero);
    for (size_t i = 0; i < fpSpread.size(); ++i) {
        fpSpread[i] = new SpreadGrid(SSTab1);
        fpSpread[i]->setObjectName(QStringLiteral("fpSpread%1").arg(i + 1));
        // Every grid starts at the same place; layoutGrids spreads them out on each resize.
        places_.place(fpSpread[i], kGridLeft, 0, 3000, 7300);
    }
}

void Form1::buildEntryBar()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    places_.place(Frame1, 0, 8470, 15360, kBarHeight);

    C01 = new QCheckBox(QStringLiteral(" เปิด / ปิด เสียงพูด"), Frame1);
    C01->setObjectName(QStringLiteral("C01"));
    places_.place(C01, 120, 60, 2100, 330);
    Image7 = new QLabel(Frame1);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setPixmap(standardIcon(this, QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    places_.place(Image7, 120, 480, 240, 240);
    Label12 = new QLabel(QStringLiteral("&คีย์ลัด"), Frame1);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setCursor(Qt::PointingHandCursor);
    places_.place(Label12, 420, 440, 1300, 330);

    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr); // the page completes names itself
    Combo1->setToolTip(QStringLiteral(" เลือกชื่อลูกค้า "));
    places_.place(Combo1, 2300, 200, 2300, 450);
    // The "&" mnemonic of the shortcut caption moves the focus to the customer combo.
    Label12->setBuddy(Combo1);

    lvButtons_H0 = new QPushButton(QStringLiteral(" &บันทึก"), Frame1);
    lvButtons_H0->setObjectName(QStringLiteral("lvButtons_H0"));
    lvButtons_H0->setIcon(standardIcon(this, QStyle::SP_DialogSaveButton));
    lvButtons_H0->setIconSize(QSize(32, 32));
    places_.place(lvButtons_H0, 4700, 40, 1400, 790);

    buildKindList();

    Tnumber = new QLineEdit(kEntryFirstText, Frame1);
    Tnumber->setObjectName(QStringLiteral("Tnumber"));
    Tnumber->setAlignment(Qt::AlignCenter);
    Tnumber->setMaxLength(50);
    places_.place(Tnumber, 8780, 40, 4350, 790);
    // This also records the colour in TnumberBackColor.
    setEntryBoxColour(kEntryFirst);

    auto removeButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon,
                               double top) {
        auto* button = new QPushButton(text, Frame1);
        button->setObjectName(QLatin1String(name));
        button->setIcon(standardIcon(this, icon));
        places_.place(button, 13190, top, 2120, 380);
        return button;
    };
    lvButtons_H1 =
        removeButton("lvButtons_H1", QStringLiteral(" &ลบเลข"), QStyle::SP_DialogDiscardButton, 40);
    lvButtons_H2 = removeButton("lvButtons_H2", QStringLiteral(" &ลบเลขทั้งหมด"), QStyle::SP_TrashIcon, 450);
}

void Form1::buildKindList()
{
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    places_.place(Label1, 6180, 40, 2540, 790);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const KindRow& row : kindRows())
        Combo2->addItem(row.shown);
    // Every row of the kind list shows without scrolling.
    Combo2->setMaxVisibleItems(kKindRowCount);
    places_.place(Combo2, 6240, 90, 2420, 420);
    Label3 = new QLabel(kNoKindLabel, Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    places_.place(Label3, 6240, 490, 2420, 340);
}

void Form1::applyLook()
{
    setStyleSheet(pageStyle(twipsToPixels(kTabStripHeight)));
}

void Form1::connectEvents()
{
    makeNumericBox(Tnumber, NumericKeys::DigitsOrMinus, kNoRightClick);
    onKeyPress(Tnumber, [this](int& keyAscii) { Tnumber_KeyPress(keyAscii); });
    onGotFocus(Tnumber, [this](Qt::FocusReason reason) { Tnumber_GotFocus(reason); });
    onLostFocus(Tnumber, [this](Qt::FocusReason reason) { Tnumber_LostFocus(reason); });
    onKeyPress(Combo1, [this](int& keyAscii) { Combo1_KeyPress(keyAscii); });
    // Both signals run Combo1_Click. activated also covers picking the item already current, and
    // an index change by code fires only currentIndexChanged. A user pick that changes the index
    // runs the look-up twice.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form1::Combo1_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &Form1::Combo2_Click);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    connect(SSTab1, &TabControl::Click, this, &Form1::SSTab1_Click);
    connect(lvButtons_H0, &QPushButton::clicked, this, &Form1::lvButtons_H0_Click);
    connect(lvButtons_H1, &QPushButton::clicked, this, &Form1::lvButtons_H1_Click);
    connect(lvButtons_H2, &QPushButton::clicked, this, &Form1::lvButtons_H2_Click);
    connect(C01, &QCheckBox::toggled, this, &Form1::C01_Click);
    onMouseDown(Label12, [this](int button) {
        if (button == kMouseLeft)
            Label12_Click();
    });
    onKeyDown(this, [this](int& keyCode, Qt::KeyboardModifiers) { Form_KeyDown(keyCode); });
    // Focus entering a grid's table records that grid. lastGrid_ keeps it after the focus moves on
    // to the remove button.
    for (SpreadGrid* grid : fpSpread)
        onGotFocus(grid->table(), [this, grid](Qt::FocusReason) { lastGrid_ = grid; });
}

void Form1::Form_Load()
{
    // addItem already made row 0 current, and setting the index a combo already has emits no
    // signal, so the handler is called directly.
    Combo2->setCurrentIndex(0);
    Combo2_Click();
    try {
        FillCombo(Combo1, QStringLiteral("tblMember"), QStringLiteral("MPK"), QStringLiteral("Mname"));
    } catch (const DbError& error) {
        // The page still opens, but the user learns why the customer list is empty.
        Combo1->clear();
        reportStatus(readFailedText(error));
    }
    // No customer is chosen at opening; at index -1 Combo1_Click returns at once.
    Combo1->setCurrentIndex(-1);
    SetupSpread();
}

void Form1::SetupSpread()
{
    // Empties the sheet and rebuilds each grid's headers with no rows. Opening, clear all and a
    // completed save all use this.
    sheet_.clear();
    for (size_t i = 0; i < fpSpread.size(); ++i) {
        SpreadGrid* grid = fpSpread[i];
        grid->setMaxRows(0);
        grid->setMaxCols(2);
        grid->setColHeaderRows(3);
        grid->setOperationMode(OperationMode::ReadOnlyRows);
        // Column 0 is hidden; columns 1 and 2 hold the number and the amount.
        grid->setColWidth(0, 0);
        grid->setRow(SpreadGrid::kTitleRow);
        grid->setCol(1);
        grid->addCellSpan(1, 0, 2, 1);
        grid->setBold(true);
        // The title goes into the cell whose row and column were set just before, in bold.
        grid->setText(betCategories()[i].label);
        grid->setText(1, SpreadGrid::kTotalRow, QStringLiteral("รวมเงิน"));
        grid->setText(2, SpreadGrid::kTotalRow, kZeroTotal);
        grid->setAlignment(2, SpreadGrid::kTotalRow, HAlign::Right);
        grid->setText(1, SpreadGrid::kHeadingRow, QStringLiteral("เลข"));
        grid->setText(2, SpreadGrid::kHeadingRow, QStringLiteral("บาท"));
        grid->setAlignment(2, SpreadGrid::kHeadingRow, HAlign::Right);
        grid->setAlignment(2, SpreadGrid::kAll, HAlign::Right);
        grid->setAlignment(1, SpreadGrid::kAll, HAlign::Center);
        grid->setRowHeight(SpreadGrid::kAll, 18);
    }
}

void Form1::SSTab1_Click(int)
{
    // Tab 1 shows the top-side categories and tab 0 the bottom-side ones. All grids share the tab
    // control as their parent, so switching tabs is done by visibility alone.
    const bool top = SSTab1->Tab() == 1;
    for (size_t i = 0; i < fpSpread.size(); ++i)
        fpSpread[i]->setVisible(isTopSide(categoryAt(i)) == top);
}

void Form1::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    Form_Resize();
}

void Form1::Form_Resize()
{
    // W and H are the main window's size in twips, while the top strip follows the page's own
    // width.
    const double W = mainWidthTwips();
    const double H = mainHeightTwips();
    // The grids' visibility is applied again for the tab in front.
    SSTab1_Click(SSTab1->Tab());
    layoutTopStrip(pixelsToTwips(width()));
    places_.setLeft(lvButtons_H1, W - 2170);
    places_.setLeft(lvButtons_H2, W - 2170);
    layoutGrids(W, H);
    places_.setWidth(SSTab1, W - 50);
    places_.setHeight(SSTab1, H - 3200);
    places_.setWidth(Tnumber, W - 11010);
    places_.setTop(Frame1, H - 2530);
    places_.setWidth(Frame1, W);
    layoutColumns();
}

// Each box's width follows S, and each panel, caption and following box is placed from the right
// edge of the one before, so these calls must stay in this order. Example: with S = 15300, text1
// is 3500 wide, Tname 15300 - 3500 - 8700 = 3100, and text2 15300 - 3500 - 3100 - 7700 = 1000,
// which are the design widths.
void Form1::layoutTopStrip(double S)
{
    TwipsPlaces& p = places_;
    p.setWidth(text1, S - 11800);
    p.setLeft(Label16, p.right(text1) - 20);
    p.setLeft(Label15, p.right(text1) + 110);
    p.setLeft(Tname, p.left(Label15) + 1130);
    p.setWidth(Tname, S - p.width(text1) - 8700);
    p.setLeft(Label18, p.right(Tname) - 20);
    p.setLeft(Label17, p.right(Tname) + 110);
    p.setLeft(text2, p.left(Label17) + 950);
    p.setWidth(text2, S - p.width(text1) - p.width(Tname) - 7700);
    p.setLeft(Label19, p.right(text2) - 20);
    p.setLeft(Label20, p.right(text2) + 90);
    p.setLeft(text3, p.left(Label19) + 1680);
}

void Form1::layoutGrids(double W, double H)
{
    // before sums only the widths, not the first grid's left of kGridLeft. Example: with W = 15000
    // on the top side, grid 0 is 3120 wide, grid 1 is 3120 wide with its left at 3070, and grid 2
    // is 2980 wide with its left at 6240 - 90 = 6150.
    auto layoutSide = [&](size_t first, const auto& shares) {
        const double parts = static_cast<double>(shares.size());
        double before = 0; // the widths of the grids to the left, as now set
        for (size_t i = 0; i < shares.size(); ++i) {
            SpreadGrid* grid = fpSpread[first + i];
            places_.setHeight(grid, H - 3700);
            places_.setWidth(grid, W / parts + shares[i].extra);
            // The first grid of each side keeps its design left.
            if (i > 0)
                places_.setLeft(grid, before - shares[i].overlap);
            before += places_.width(grid);
        }
    };
    layoutSide(0, kTopShares);
    layoutSide(kTopShares.size(), kBottomShares);
}

void Form1::layoutColumns()
{
    // Example: a grid 3120 twips wide with divisors 275 and 260 gets column widths of about 11.3
    // and 12.
    for (size_t i = 0; i < fpSpread.size(); ++i) {
        const double width = places_.width(fpSpread[i]);
        fpSpread[i]->setColWidth(1, width / kColumnDivisors[i][0]);
        fpSpread[i]->setColWidth(2, width / kColumnDivisors[i][1]);
    }
}

void Form1::setEntryBoxColour(const QColor& colour)
{
    TnumberBackColor = colour;
    // A style sheet set on the box itself takes precedence over the page sheet's rule for
    // #Tnumber.
    Tnumber->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
}

// The box counts as focused from the first focus a move inside the window takes away; a message
// box or another window taking the focus for a while leaves the line being typed alone.
void Form1::Tnumber_GotFocus(Qt::FocusReason)
{
    // A second focus-in while the box already counts as focused keeps the text typed so far; only
    // the first one clears the prompt.
    if (entryFocused_)
        return;
    entryFocused_ = true;
    TnumberIdle = false;
    setEntryBoxColour(kEntryFocused);
    Tnumber->clear();
}

void Form1::Tnumber_LostFocus(Qt::FocusReason reason)
{
    if (!entryFocused_ || !focusMovedWithinWindow(reason))
        return;
    entryFocused_ = false;
    TnumberIdle = true;
    setEntryBoxColour(kEntryIdle);
    // The idle prompt replaces whatever was typed and not yet entered.
    Tnumber->setText(kEntryIdleText);
}

void Form1::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    Page::closeEvent(event);
}

void Form1::Form_Unload()
{
    // The page can be closed more than once, and the guard closes the clip only the first time.
    if (unloaded_)
        return;
    unloaded_ = true;
    closeClip();
}

void Form1::Combo2_Click()
{
    const int row = Combo2->currentIndex();
    // Any row, separator included, sets the label from its row; only kind rows move the focus to
    // the entry box.
    if (row < 0 || row >= kKindRowCount)
        return;
    const KindRow& kind = kindRows()[static_cast<size_t>(row)];
    Label3->setText(kind.label);
    if (kind.focusEntry)
        Tnumber->setFocus();
}

void Form1::Tnumber_KeyPress(int& keyAscii)
{
    if (keyAscii != kKeyEnter)
        return; // the numeric box's filter has dealt with every other key
    // Zeroing the key keeps the box from receiving the Enter.
    keyAscii = 0;
    const EntryOutcome outcome = enterLine(sheet_, Tnumber->text(), Label3->text());
    if (!outcome.message.isEmpty())
        reportStatus(outcome.message);
    // Only the no-kind refusal sends the focus to the kind list.
    if (outcome.focusKindList) {
        Combo2->setFocus();
        // When the box already lost the focus to the message box, the move is still one inside
        // the page.
        if (!Tnumber->hasFocus())
            Tnumber_LostFocus(Qt::OtherFocusReason);
    }
    // A line refused by the shape checks stops here. A line that reached its kind refreshes the
    // page even when the kind refused it.
    if (!outcome.dispatched)
        return;
    if (outcome.UpperEntry)
        UpperEntry = *outcome.UpperEntry;
    showSheet();
    Nubyod();
    Tnumber->clear();
    // With no customer shown, the combo is reset. Otherwise the discount is worked out again from
    // the new grand total.
    if (Tname->text() == kNoCustomerShown)
        Combo1->setCurrentIndex(-1);
    else
        refreshDiscount();
    // Nubyod left the top tab in front; this brings forward the tab of the side of the last
    // accepted line.
    SSTab1->setTab(UpperEntry ? 1 : 0);
}

void Form1::showSheet()
{
    for (const CategoryInfo& info : betCategories())
        showGrid(info.category);
}

void Form1::showGrid(BetCategory category)
{
    SpreadGrid* shown = grid(category);
    const QList<SheetRow>& rows = sheet_.rows(category);
    // A grid is left alone when its rows already match the sheet row for row, number and formatted
    // amount alike.
    bool same = shown->maxRows() == rows.size();
    for (int r = 0; same && r < rows.size(); ++r)
        same =
            shown->text(1, r + 1) == rows[r].number && shown->text(2, r + 1) == formatMoney(rows[r].amount);
    if (same)
        return; // keeps the user's selection in grids the line did not touch
    shown->setMaxRows(0);
    // Shrinking to no rows first drops the old rows before the new count is set.
    shown->setMaxRows(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Sheet index r shows in grid row r + 1, so sheet index 0 is grid row 1.
        shown->setText(1, r + 1, rows[r].number);
        shown->setText(2, r + 1, formatMoney(rows[r].amount));
    }
}

void Form1::Nubyod()
{
    const SheetFigures figures = tally::Nubyod(sheet_);
    // gridTotals is indexed by slot, in the same order as fpSpread.
    for (size_t i = 0; i < fpSpread.size(); ++i)
        fpSpread[i]->setText(2, SpreadGrid::kTotalRow, figures.gridTotals[i]);
    setTabCaptions(figures.bottomCaption, figures.topCaption);
    text1->setText(figures.grandTotal);
}

// Each caption is set with its tab in front, so the top tab is left in front.
void Form1::setTabCaptions(const QString& bottom, const QString& top)
{
    SSTab1->setTab(0);
    SSTab1->setTabCaption(0, bottom);
    SSTab1->setTab(1);
    SSTab1->setTabCaption(1, top);
}

void Form1::refreshDiscount()
{
    // The discount is worked out from the texts the total and percent boxes show.
    text3->setText(discountText(text1->text(), text2->text()));
}

std::optional<Form1::LineAt> Form1::selectedLine() const
{
    SpreadGrid* chosen = lastGrid_;
    // With no grid used yet, or with the last grid used on the tab behind, there is nothing to
    // remove.
    if (!chosen || !chosen->isVisibleTo(SSTab1))
        return std::nullopt;
    const QModelIndexList selected = chosen->table()->selectionModel()->selectedRows();
    // The grid's slot in fpSpread gives its category.
    const auto grid =
        static_cast<size_t>(std::find(fpSpread.begin(), fpSpread.end(), chosen) - fpSpread.begin());
    const BetCategory category = categoryAt(grid);
    // A selected row beyond the sheet's rows is rejected as well.
    if (selected.isEmpty() || selected.first().row() >= sheet_.rows(category).size())
        return std::nullopt;
    return LineAt{category, selected.first().row()};
}

void Form1::lvButtons_H1_Click()
{
    const std::optional<LineAt> line = selectedLine();
    if (!line)
        return;
    // The number is read before the removal so that the question can name it.
    const QString number = sheet_.rows(line->category)[line->index].number;
    if (!confirm(deleteLineQuestion(number, categoryInfo(line->category).label), kTitleConfirmDelete,
                 MsgIcon::Exclamation))
        return;
    sheet_.removeLine(line->category, line->index);
    showGrid(line->category);
    // Nubyod leaves the top tab in front, so the tab the user was on is kept and then restored.
    const int front = SSTab1->Tab();
    Nubyod();
    refreshDiscount();
    SSTab1->setTab(front);
}

void Form1::lvButtons_H2_Click()
{
    // An empty sheet asks no question.
    if (sheet_.isEmpty())
        return;
    if (!confirm(kMsgClearAllConfirm, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // SetupSpread empties the sheet and the grids. The grand total, customer and discount boxes
    // keep what they showed.
    SetupSpread();
    setTabCaptions(kCaptionBottomCleared, kCaptionTopCleared);
}

void Form1::Combo1_Click(int index)
{
    // A chosen customer has effect only while the sheet holds lines. With an empty sheet, the name
    // and percent boxes stay as they are.
    if (index < 0 || sheet_.isEmpty())
        return;
    try {
        const std::optional<SheetCustomer> customer = findCustomer(conn(), Combo1->itemText(index));
        if (!customer)
            return;
        shownCustomer_ = customer;
        Tname->setText(customer->Mname);
        // The percent box shows the member's Mpercen, and the discount amount follows it.
        text2->setText(QString::number(customer->Mpercen));
        refreshDiscount();
    } catch (const DbError&) {
        // A look-up that fails shows nothing new; the boxes keep what they show.
    }
}

void Form1::Combo1_KeyPress(int& keyAscii)
{
    // Enter in the combo sends the focus to the entry box and does not reach the combo.
    if (keyAscii == kKeyEnter) {
        keyAscii = 0;
        Tnumber->setFocus();
        return;
    }
    // The length limit may zero the key, and then AutoCompleteCombo does nothing.
    LimitComboLength(Combo1, kComboTextLimit, keyAscii);
    AutoCompleteCombo(keyAscii);
}

void Form1::AutoCompleteCombo(int& keyAscii)
{
    if (keyAscii == 0)
        return; // a key the length limit dropped offers nothing
    QLineEdit* edit = Combo1->lineEdit();
    QStringList items;
    for (int i = 0; i < Combo1->count(); ++i)
        items << Combo1->itemText(i);
    // The replaced part starts at the selection, or at the caret when nothing is selected.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const TypeAhead offer =
        tally::AutoCompleteCombo(items, edit->text(), start, static_cast<int>(edit->selectedText().size()),
                                 QChar(static_cast<char16_t>(keyAscii)));
    // With no match, the box takes the text without its selection, and the key is left for the
    // box.
    if (offer.index < 0) {
        if (offer.text != edit->text()) {
            edit->setText(offer.text);
            edit->setCursorPosition(offer.selectionStart);
        }
        return;
    }
    // Setting the index the combo already has emits no signal, so the customer is loaded directly.
    if (Combo1->currentIndex() == offer.index)
        Combo1_Click(offer.index);
    else
        Combo1->setCurrentIndex(offer.index);
    Combo1->setEditText(offer.text);
    // The completed tail is selected so that the next typed key replaces it.
    edit->setSelection(offer.selectionStart, offer.selectionLength);
    // The key was already placed by the completion, so the box does not get it again.
    keyAscii = 0;
}

std::optional<SheetCustomer> Form1::customerToSave() const
{
    // Both a chosen row and a customer shown by Combo1_Click are needed.
    if (Combo1->currentIndex() < 0 || !shownCustomer_)
        return std::nullopt;
    // The name in the box must still be the customer shown.
    const std::optional<SheetCustomer> typed = findCustomer(conn(), Combo1->currentText());
    if (typed && typed->MPK == shownCustomer_->MPK)
        return typed;
    return std::nullopt;
}

void Form1::lvButtons_H0_Click()
{
    std::optional<SheetCustomer> customer;
    try {
        // The look-up reads the database and may throw DbError.
        customer = customerToSave();
    } catch (const DbError& error) {
        // A look-up the book refused is a failed save, not a missing customer.
        reportStatus(sheetSaveFailedText(error));
        return;
    }
    if (const std::optional<QString> refusal = checkBeforeSave(customer.has_value(), sheet_)) {
        reportStatus(*refusal);
        return;
    }
    // Here OK is the default answer, unlike in clear all.
    if (!confirm(kMsgSaveConfirm, kTitleConfirmDelete, MsgIcon::Exclamation, MsgAnswer::Ok))
        return;
    std::optional<ListProgress> progress;
    // The discount saved is the amount the discount box shows, parsed back from its text.
    const SaveResult result = saveSheet(conn(), sheet_, customer->MPK, parseMoney(text3->text()),
                                        module1().UserTag, [&progress](int done, int rowCount) {
                                            if (done == 0)
                                                progress.emplace(rowCount);
                                            else
                                                progress->step();
                                        });
    progress.reset();
    if (!result.saved) {
        reportStatus(result.message);
        return;
    }
    // The page is reset only after a save that succeeded; a failed save keeps the sheet and the
    // boxes.
    resetPage();
}

void Form1::resetPage()
{
    SetupSpread();
    Combo1->setCurrentIndex(-1);
    shownCustomer_.reset();
    Tname->setText(kNoCustomerShown);
    text1->setText(kZeroTotal);
    text2->clear();
    text3->clear();
    setTabCaptions(kCaptionBottomZero, kCaptionTopZero);
}

void Form1::Form_KeyDown(int& keyCode)
{
    // Keys are ignored while the entry box is idle after losing the focus.
    if (TnumberIdle)
        return;
    if (C01->isChecked()) {
        // With speech on, each key that has a spoken clip plays it, whether or not it is a
        // shortcut.
        const QString digit = spokenClip(keyCode);
        if (!digit.isEmpty())
            playClip(digit);
    }
    const ShortcutKey* shortcut = shortcutFor(keyCode);
    if (!shortcut)
        return;
    if (C01->isChecked())
        playClip(shortcut->clip);
    // A shortcut empties and focuses the entry box, then sets the label and the list row of its
    // kind.
    Tnumber->clear();
    Tnumber->setFocus();
    Label3->setText(shortcut->kind);
    Combo2->setCurrentIndex(shortcut->kindRow);
    keyCode = 0; // the key chose the kind; the control does not get it as well
}

void Form1::C01_Click()
{
    // Turning speech off closes the clip.
    if (!C01->isChecked())
        closeClip();
}

void Form1::Label12_Click()
{
    ShowKey::showOne();
}

} // namespace tally
