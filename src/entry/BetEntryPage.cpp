/*
 * Builds and runs the bet entry page. It has a top strip of total, customer, percentage and
 * discount boxes, two tabs of category lists fed by one SheetModel, and an entry bar where a kind
 * is chosen and lines are typed. The constructor makes the controls, styles them, wires their
 * events and only then loads them, so the first kind and the customer list come in with every
 * control in place. Enter in the entry box expands the typed line for the chosen kind into the
 * sheet and refreshes the totals, the discount and the tab in front. Saving checks the customer
 * and the sheet, asks for confirmation, writes through saveSheet and resets the page.
 */
#include "entry/BetEntryPage.h"

#include "data/Money.h"
#include "data/ProgramState.h"
#include "data/WriteFailures.h"
#include "entry/BetKinds.h"
#include "entry/EntryLine.h"
#include "entry/EntryTexts.h"
#include "entry/SheetSave.h"
#include "entry/ShortcutKeysWindow.h"
#include "entry/Shortcuts.h"
#include "input/ComboTypeAhead.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/ClipPlayer.h"
#include "platform/MessageBox.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/CategoryGridLayout.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/PageTitles.h"
#include "widgets/PaintedPicture.h"
#include "widgets/TabControl.h"
#include "widgets/WindowHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tally {

namespace {

// The skin's colours of the entry box in its three states.
constexpr QStringView kEntryFirst = u"paleRose";
constexpr QStringView kEntryFocused = u"boxFill";
constexpr QStringView kEntryIdle = u"pink";
const QString kEntryFirstText = QStringLiteral("ใส่เลขที่นี่");
const QString kEntryIdleText = QStringLiteral("คลิกเพื่อใส่เลขใหม่");
const QString kNoRightClick = QStringLiteral("ห้ามคลิกขวาในช่องนี้ !!");

// Design places, in twips.
constexpr double kStripTop = 60;
constexpr double kStripHeight = 560;
constexpr double kCaptionTop = 150;
constexpr double kCaptionHeight = 380;
constexpr double kTabTop = 660;
constexpr double kTabStripHeight = 500;
constexpr double kListLeft = 30;
constexpr double kBarHeight = 860;
constexpr double kBarTopLess = 2530; // the entry bar's top above the main window's outer bottom
// The kind list is wide enough for its longest kind, "- 19 ประตู (ล่าง)", beside its arrow; the
// entry box starts after it and gives up the same width, so it still ends before the remove
// buttons.
constexpr double kKindWidth = 2620;
// At the design width of 15360 the entry box is 15360 − 11210 = 4150 twips wide. It runs from 8980
// to 13130, just left of the remove buttons at 13190, and 60 twips right of the kind panel's end
// at 8920.
constexpr double kEntryLeft = 8980;
constexpr double kEntryWidthLess = 11210;

QString deleteLineQuestion(const QString& number, const QString& listTitle)
{
    return QStringLiteral("คุณแน่ใจว่าต้องการลบเลข ( ") + number + QStringLiteral(" ) ของ ") + listTitle +
           QStringLiteral(" ออกจากหน้านี้ ?");
}

// Fonts and colours of the page. The page's own sheet wins over the skin's for its controls.
QString pageStyle(int tabHeightPixels)
{
    // The first arg fills %1 with the tab height and the second fills the remaining lowest marker,
    // %2, with the Thai face. The @ names stay in the text for skinned(), which applyLook runs
    // over it.
    return QStringLiteral(R"(
QWidget { font-family: "%2"; }
#totalPanel, #customerPanel, #percentPanel, #discountPanel, #kindPanel {
    background: @band; border: 1px solid @panelBorder; }
#totalCaption, #customerCaption, #percentCaption { font: bold 12.75pt "%2"; color: @text; background: transparent; }
#discountCaption { font: bold 14.25pt "%2"; color: @text; background: transparent; }
#totalBox, #customerNameBox, #percentBox, #discountBox {
    font: bold 18pt "%2"; color: @text; background: @boxFill; }
#sideTabs { background: @face; }
#sideTabs QTabBar { font: bold 14.25pt "%2"; color: @text; }
#sideTabs QTabBar::tab {
    height: %1px; padding: 0 12px; margin-right: 2px; color: @text;
    background: @tabFill; border: 1px solid @border; border-top: none;
    border-bottom-left-radius: 4px; border-bottom-right-radius: 4px; }
#sideTabs QTabBar::tab:selected { background: @face; }
#sideTabs QTableView, #sideTabs QHeaderView { font: 12.75pt "%2"; }
#speechCheck { font: bold 9pt "%2"; color: @text; }
#shortcutLink { font: bold 9.75pt "%2"; color: @link; background: transparent; }
#customerCombo, #customerCombo QWidget { font: 14.25pt "%2"; }
#customerCombo { background: @boxFill; }
#kindList, #kindList QWidget { font: bold 15pt "%2"; color: @text; }
#kindList { background: @band; }
#kindLabel { font: bold 14.25pt "%2"; color: @text; background: transparent; }
#entryBox { font: bold 24pt "%2"; color: @text; }
#saveButton, #removeLineButton, #removeAllButton {
    color: @text; background: @face; font-weight: normal;
    min-height: 0; padding: 0 2px; }
#saveButton { font: 14.25pt "%2"; }
#removeLineButton, #removeAllButton { font: 12.75pt "%2"; }
#saveButton:hover, #removeLineButton:hover, #removeAllButton:hover { background: @boxFill; }
)")
        .arg(tabHeightPixels)
        .arg(QString::fromLatin1(kThaiFace));
}

// The "i" beside the shortcut link, drawn from shapes so that it stays sharp at any scale.
void paintInfoIcon(QPainter& painter)
{
    // Coordinates are for the 16×16 picture that buildEntryBar makes. The disc is 14 wide, inset
    // by 1. The dot and the stem of the i are both centred on x = 8, since 6.85 + 2.3 / 2 = 8.
    painter.setPen(Qt::NoPen);
    painter.setBrush(skinColour(u"link"));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setBrush(skinColour(u"paper"));
    painter.drawEllipse(QPointF(8, 4.9), 1.4, 1.4);
    painter.drawRoundedRect(QRectF(6.85, 7, 2.3, 5.6), 0.6, 0.6);
}

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap icon)
{
    return widget->style()->standardIcon(icon);
}

// List i of listViews shows betCategories()[i]. buildLists, onTabChanged and selectedLine all rely
// on this one order.
BetCategory categoryAt(size_t index)
{
    return betCategories()[index].category;
}

} // namespace

BetEntryPage::BetEntryPage(QWidget* parent)
    : Page(kBetEntryPageTitle, parent)
{
    setObjectName(QStringLiteral("betEntryPage"));
    buildTopStrip();
    buildLists();
    buildEntryBar();
    applyLook();
    connectEvents();
    loadPage();
    // The kind is chosen first; the entry box starts untouched, showing its prompt.
    kindList->setFocus();
}

ListView* BetEntryPage::listView(BetCategory category) const
{
    return listViews[static_cast<size_t>(categoryIndex(category))];
}

const SheetListModel& BetEntryPage::listModel(BetCategory category) const
{
    return *sheetModel->list(category);
}

void BetEntryPage::buildTopStrip()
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
    auto box = [this](auto* edit, const char* name, int maxLength, double left, double width) {
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        // A maxLength of 0, as the discount box passes, leaves the edit's own limit in place.
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        places_.place(edit, left, kStripTop, width, kStripHeight);
        return edit;
    };
    // The panel runs from 60 to 1390 twips and the total box starts at 1390. layoutTopStrip later
    // moves each following part from the right edge of the box before it.
    totalPanel = panel("totalPanel", 60, 1330);
    totalCaption = caption("totalCaption", QStringLiteral("&ยอดรวม"), 130, 1200);
    totalCaption->setToolTip(QStringLiteral(" ยอดรวม บน ล่าง "));
    totalBox = box(new FigureBox(kZeroTotal, this), "totalBox", 129, 1390, 3500);
    customerPanel = panel("customerPanel", 4870, 1260);
    customerCaption = caption("customerCaption", QStringLiteral("&ชื่อลูกค้า"), 5000, 1100);
    customerNameBox = box(new QLineEdit(kNoCustomerShown, this), "customerNameBox", 129, 6130, 3100);
    percentPanel = panel("percentPanel", 9210, 1080);
    percentCaption = caption("percentCaption", QStringLiteral("&ส่วนลด"), 9340, 900);
    percentBox = box(new QLineEdit(this), "percentBox", 2, 10290, 1000);
    discountPanel = panel("discountPanel", 11270, 1680);
    discountCaption = caption("discountCaption", QStringLiteral("%  เป็นเงิน"), 11380, 1540);
    discountBox = box(new FigureBox(QString(), this), "discountBox", 0, 12950, 2290);
    // Each caption's & access key moves the focus to the box beside it. The discount caption has
    // no access key, so it only names its box.
    totalCaption->setBuddy(totalBox);
    customerCaption->setBuddy(customerNameBox);
    percentCaption->setBuddy(percentBox);
    nameAfter(discountBox, discountCaption);
    // The panels lie under the captions and under the edge of the box before them.
    for (QLabel* under : {totalPanel, customerPanel, percentPanel, discountPanel})
        under->lower();
}

void BetEntryPage::buildLists()
{
    sheetModel = new SheetModel(this);
    sheetModel->setObjectName(QStringLiteral("sheetModel"));
    // Tab 0 is the bottom side and tab 1 the top. onTabChanged and onEntryKey map sides to tabs
    // the same way.
    sideTabs = new TabControl(2, twipsToPixels(kTabStripHeight), this);
    sideTabs->setObjectName(QStringLiteral("sideTabs"));
    places_.place(sideTabs, 0, kTabTop, 15310, 7800);
    sideTabs->setTabCaption(0, kCaptionBottomZero);
    sideTabs->setTabCaption(1, kCaptionTopZero);
    for (size_t i = 0; i < listViews.size(); ++i) {
        ListView* view = new ListView(sideTabs);
        view->setObjectName(QStringLiteral("grid%1").arg(i + 1));
        view->setModel(sheetModel->list(categoryAt(i)));
        view->setRowHeightPoints(18);
        view->lendWidth(SheetListModel::Number, SheetListModel::Amount);
        // Every list starts at the same place. layoutPage spreads them through
        // layoutCategoryGrids, and onTabChanged hides the lists of the side not in front.
        places_.place(view, kListLeft, 0, 3000, 7300);
        listViews[i] = view;
    }
}

void BetEntryPage::buildEntryBar()
{
    entryBar = new QFrame(this);
    entryBar->setObjectName(QStringLiteral("entryBar"));
    entryBar->setFrameShape(QFrame::StyledPanel);
    // The bar's top is set again from the page height by layoutPage, so 8470 is only its place
    // before the first layout.
    places_.place(entryBar, 0, 8470, 15360, kBarHeight);

    speechCheck = new QCheckBox(QStringLiteral(" เปิด / ปิด เสียงพูด"), entryBar);
    speechCheck->setObjectName(QStringLiteral("speechCheck"));
    places_.place(speechCheck, 120, 60, 2100, 330);
    shortcutIcon = new PaintedPicture(QSize(16, 16), paintInfoIcon, entryBar);
    shortcutIcon->setObjectName(QStringLiteral("shortcutIcon"));
    places_.place(shortcutIcon, 120, 480, 240, 240);
    shortcutLink = new QLabel(QStringLiteral("&คีย์ลัด"), entryBar);
    shortcutLink->setObjectName(QStringLiteral("shortcutLink"));
    shortcutLink->setCursor(Qt::PointingHandCursor);
    places_.place(shortcutLink, 420, 440, 1300, 330);

    customerCombo = new QComboBox(entryBar);
    customerCombo->setObjectName(QStringLiteral("customerCombo"));
    customerCombo->setEditable(true);
    customerCombo->setInsertPolicy(QComboBox::NoInsert);
    customerCombo->setCompleter(nullptr); // the page completes names itself
    customerCombo->setToolTip(QStringLiteral(" เลือกชื่อลูกค้า "));
    places_.place(customerCombo, 2300, 200, 2300, 450);
    fitListToItems(customerCombo);
    showPickFromStart(customerCombo);
    // The link's access key therefore focuses the customer list. The shortcut window opens only
    // from a left click on the link.
    shortcutLink->setBuddy(customerCombo);
    nameAfter(customerCombo, customerCaption); // not the shortcut link, whose access key it takes

    saveButton = new QPushButton(QStringLiteral(" &บันทึก"), entryBar);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setIcon(standardIcon(this, QStyle::SP_DialogSaveButton));
    saveButton->setIconSize(QSize(32, 32));
    places_.place(saveButton, 4700, 40, 1400, 790);

    // The kind list is made before the entry box, so in Qt's default focus chain, which follows
    // creation order, Tab goes from kinds to the entry box.
    buildKindList();

    entryBox = new QLineEdit(kEntryFirstText, entryBar);
    entryBox->setObjectName(QStringLiteral("entryBox"));
    entryBox->setAlignment(Qt::AlignCenter);
    entryBox->setMaxLength(50);
    nameForReader(entryBox, kEntryFirstText);
    // The page's sheet gives #entryBox no background, so setEntryBoxColour's own sheet on the box
    // alone decides its fill.
    places_.place(entryBox, kEntryLeft, 40, 15360 - kEntryWidthLess, 790);
    setEntryBoxColour(kEntryFirst);

    auto removeButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon,
                               double top) {
        auto* button = new QPushButton(text, entryBar);
        button->setObjectName(QLatin1String(name));
        button->setIcon(standardIcon(this, icon));
        // At the design width, layoutPage's W − 2170 gives the same left of 13190. The two
        // buttons' tops of 40 and 450 stack them, each 380 high, inside the 790-twip band.
        places_.place(button, 13190, top, 2120, 380);
        return button;
    };
    removeLineButton =
        removeButton("removeLineButton", QStringLiteral(" &ลบเลข"), QStyle::SP_DialogDiscardButton, 40);
    removeAllButton =
        removeButton("removeAllButton", QStringLiteral(" &ลบเลขทั้งหมด"), QStyle::SP_TrashIcon, 450);
}

void BetEntryPage::buildKindList()
{
    kindPanel = new QLabel(entryBar);
    kindPanel->setObjectName(QStringLiteral("kindPanel"));
    // The panel is 120 twips wider than the kind list and 60 to its left, so it shows a 60-twip
    // border on each side: 6180 to 8920 around 6240 to 8860.
    places_.place(kindPanel, 6180, 40, kKindWidth + 120, 790);
    kindList = new QComboBox(entryBar);
    kindList->setObjectName(QStringLiteral("kindList"));
    for (const KindRow& row : kindRows())
        kindList->addItem(row.shown);
    // With as many visible rows as there are kinds, the drop-down shows every kind without
    // scrolling.
    kindList->setMaxVisibleItems(kKindRowCount);
    places_.place(kindList, 6240, 90, kKindWidth, 420);
    kindLabel = new QLabel(kNoKindLabel, entryBar);
    kindLabel->setObjectName(QStringLiteral("kindLabel"));
    kindLabel->setAlignment(Qt::AlignCenter);
    places_.place(kindLabel, 6240, 490, kKindWidth, 340);
}

void BetEntryPage::applyLook()
{
    // The tab height here comes from the same kTabStripHeight that buildLists gives the
    // TabControl, so the styled tabs fill the strip it reserves.
    setStyleSheet(skinned(pageStyle(twipsToPixels(kTabStripHeight))));
}

void BetEntryPage::connectEvents()
{
    // After this filter, only the keys it lets through reach onEntryKey, which acts on Enter
    // alone.
    makeNumericBox(entryBox, NumericKeys::DigitsOrMinus, kNoRightClick);
    onKeyPress(entryBox, [this](TypedChar& typed) { onEntryKey(typed); });
    onGotFocus(entryBox, [this](Qt::FocusReason reason) { onEntryFocusIn(reason); });
    onLostFocus(entryBox, [this](Qt::FocusReason reason) { onEntryFocusOut(reason); });
    onKeyPress(customerCombo, [this](TypedChar& typed) { onCustomerKey(typed); });
    // activated also fires when the user picks the name already chosen, which currentIndexChanged
    // does not. A new pick runs onCustomerChosen twice, repeating the same look-up.
    connect(customerCombo, &QComboBox::currentIndexChanged, this, &BetEntryPage::onCustomerChosen);
    connect(customerCombo, &QComboBox::activated, this, &BetEntryPage::onCustomerChosen);
    // A name picked from the list moves on to the entry box, as Enter does.
    onListPicked(customerCombo, [this](int) { entryBox->setFocus(); });
    // The same pair here lets picking the current kind again still move the focus to the entry box
    // when that kind asks for it.
    connect(kindList, &QComboBox::currentIndexChanged, this, &BetEntryPage::onKindChosen);
    connect(kindList, &QComboBox::activated, this, &BetEntryPage::onKindChosen);
    connect(sideTabs, &TabControl::tabChanged, this, &BetEntryPage::onTabChanged);
    connect(saveButton, &QPushButton::clicked, this, &BetEntryPage::onSaveClicked);
    connect(removeLineButton, &QPushButton::clicked, this, &BetEntryPage::onRemoveLineClicked);
    connect(removeAllButton, &QPushButton::clicked, this, &BetEntryPage::onRemoveAllClicked);
    connect(speechCheck, &QCheckBox::toggled, this, &BetEntryPage::onSpeechToggled);
    onMouseDown(shortcutLink, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            onShortcutLinkClicked();
    });
    onKeyDown(this, [this](const PressedKey& key) { return onPageKey(key); });
    // lastList_ remembers the list focused last, because pressing the remove button takes the
    // focus from the list. selectedLine reads the selection from this list.
    for (ListView* view : listViews)
        onGotFocus(view, [this, view](Qt::FocusReason) { lastList_ = view; });
}

void BetEntryPage::loadPage()
{
    kindList->setCurrentIndex(0);
    // The first addItem already made index 0 current before any signal was connected, so
    // setCurrentIndex(0) emits nothing and the first kind is shown by hand.
    onKindChosen();
    try {
        fillCombo(customerCombo, QStringLiteral("tblMember"), QStringLiteral("MPK"), QStringLiteral("Mname"));
    } catch (const DbError& error) {
        // The page still opens, but the user learns why the customer list is empty.
        customerCombo->clear();
        reportStatus(readFailedText(error));
    }
    // Whatever the fill left chosen, −1 leaves no name chosen. onCustomerChosen ignores the signal
    // this sends, because its index is below 0.
    customerCombo->setCurrentIndex(-1);
}

void BetEntryPage::onTabChanged(int)
{
    // The slot's argument is not used; the side in front is read from the tab control itself, with
    // 1 meaning top.
    const Side shown = sideTabs->currentTab() == 1 ? Side::Top : Side::Bottom;
    for (size_t i = 0; i < listViews.size(); ++i)
        listViews[i]->setVisible(sideOf(categoryAt(i)) == shown);
}

void BetEntryPage::layoutPage()
{
    const double W = pageHost().widthTwips();
    // The entry bar's bottom stays on the page, above the status bar.
    const double H = layoutHeightTwips(kBarTopLess - kBarHeight);
    // The lists' visibility is set again from the tab in front on every layout.
    onTabChanged(sideTabs->currentTab());
    // The top strip is laid out from the page's own pixel width, while the rest of the page uses
    // the host's width W.
    layoutTopStrip(pixelsToTwips(width()));
    places_.setLeft(removeLineButton, W - 2170);
    places_.setLeft(removeAllButton, W - 2170);
    layoutCategoryGrids(places_, listViews, W, H - 3700);
    places_.setWidth(sideTabs, W - 50);
    places_.setHeight(sideTabs, H - 3200);
    places_.setWidth(entryBox, W - kEntryWidthLess);
    // The bar spans from H − 2530 to H − 1670. The 1670 margin is the one passed to
    // layoutHeightTwips, so the bar's bottom sits on the edge of that height.
    places_.setTop(entryBar, H - kBarTopLess);
    places_.setWidth(entryBar, W);
}

void BetEntryPage::layoutTopStrip(double S)
{
    TwipsPlaces& p = places_;
    p.setWidth(totalBox, S - 11800);
    p.setLeft(customerPanel, p.right(totalBox) - 20);
    p.setLeft(customerCaption, p.right(totalBox) + 110);
    p.setLeft(customerNameBox, p.left(customerCaption) + 1130);
    // With widths held as set, this is S − (S − 11800) − 8700 = 3100 for any S. Only the total box
    // grows with the page.
    p.setWidth(customerNameBox, S - p.width(totalBox) - 8700);
    p.setLeft(percentPanel, p.right(customerNameBox) - 20);
    p.setLeft(percentCaption, p.right(customerNameBox) + 110);
    p.setLeft(percentBox, p.left(percentCaption) + 950);
    // By the same sum, the percentage box is 8700 − 7700 = 1000 twips wide at any width. At S =
    // 15360 the total box is 3560.
    p.setWidth(percentBox, S - p.width(totalBox) - p.width(customerNameBox) - 7700);
    p.setLeft(discountPanel, p.right(percentBox) - 20);
    p.setLeft(discountCaption, p.right(percentBox) + 90);
    p.setLeft(discountBox, p.left(discountPanel) + 1680);
}

void BetEntryPage::setEntryBoxColour(QStringView colourName)
{
    entryBoxColour_ = skinColour(colourName);
    entryBox->setStyleSheet(QStringLiteral("background: %1;").arg(entryBoxColour_.name()));
}

// The box counts as focused from the first focus a move inside the window takes away; a message
// box or another window taking the focus for a while leaves the line being typed alone.
void BetEntryPage::onEntryFocusIn(Qt::FocusReason)
{
    // When the focus comes back after a message box or another window, the box is still counted as
    // focused, and the line being typed is kept.
    if (entryFocused_)
        return;
    entryFocused_ = true;
    entryIdle_ = false;
    setEntryBoxColour(kEntryFocused);
    // The prompt text is removed, so typing starts on an empty box.
    entryBox->clear();
}

void BetEntryPage::onEntryFocusOut(Qt::FocusReason reason)
{
    // Focus that leaves for another window or a message box is not counted as leaving. Only a move
    // inside the window turns the box idle.
    if (!entryFocused_ || !focusMovedWithinWindow(reason))
        return;
    entryFocused_ = false;
    entryIdle_ = true;
    setEntryBoxColour(kEntryIdle);
    // entryIdle_ makes onPageKey pass every key on, so shortcuts and speech stop until the box is
    // clicked again.
    entryBox->setText(kEntryIdleText);
}

void BetEntryPage::closeEvent(QCloseEvent* event)
{
    onClosing();
    Page::closeEvent(event);
}

void BetEntryPage::onClosing()
{
    // The flag lets the clip be closed only once, however many times closing is reached.
    if (unloaded_)
        return;
    unloaded_ = true;
    closeClip();
}

// The sheet lives only on the page: leaving the page drops it, so the user says so first.
bool BetEntryPage::confirmLeave()
{
    // An empty sheet leaves without asking; otherwise the user's answer decides.
    return sheet().isEmpty() || confirm(kMsgLeaveWithLines, kTitleConfirmDelete, MsgIcon::Exclamation);
}

void BetEntryPage::onKindChosen()
{
    const int row = kindList->currentIndex();
    // The index is −1 when the list has nothing chosen. Both −1 and an index past the kinds are
    // ignored.
    if (row < 0 || row >= kKindRowCount)
        return;
    const KindRow& kind = kindRows()[static_cast<size_t>(row)];
    chooseKind(kind);
    if (kind.focusEntry)
        entryBox->setFocus();
}

void BetEntryPage::chooseKind(const KindRow& row)
{
    // chosenKind_ is the kind that onEntryKey passes to expandEntryLine for every line typed.
    chosenKind_ = row.kind;
    kindLabel->setText(row.caption);
}

void BetEntryPage::onEntryKey(TypedChar& typed)
{
    if (typed != Qt::Key_Return)
        return; // the numeric box's filter has dealt with every other key
    // Swallowing Enter keeps it from reaching the box's own handling after the line is taken.
    typed.swallow();
    const EntryOutcome outcome = expandEntryLine(entryBox->text(), chosenKind_);
    const EntryResult& entry = outcome.detail;
    // The lines are applied before the outcome is looked at, so any lines the expansion produced
    // reach the sheet even when it also reports a refusal.
    sheetModel->apply(entry.lines);
    if (!outcome.ok())
        reportStatus(outcome.text);
    if (entry.focusKindList) {
        kindList->setFocus();
        // When the box already lost the focus to the message box, the move is still one inside
        // the page.
        if (!entryBox->hasFocus())
            onEntryFocusOut(Qt::OtherFocusReason);
    }
    // When nothing was dispatched, the box keeps its text and the totals are left as they were.
    if (!entry.dispatched)
        return;
    if (entry.side)
        lastEntrySide_ = *entry.side;
    refreshTotals();
    entryBox->clear();
    // A name picked while the sheet was empty was ignored by onCustomerChosen and never shown, so
    // the pick is cleared. Once a customer is shown, only the discount needs the new total.
    if (customerNameBox->text() == kNoCustomerShown)
        customerCombo->setCurrentIndex(-1);
    else
        refreshDiscount();
    // refreshTotals leaves the top tab in front, so this brings forward the side of the last line
    // entered.
    sideTabs->setCurrentTab(lastEntrySide_ == Side::Top ? 1 : 0);
}

void BetEntryPage::refreshTotals()
{
    sheetModel->showTotals();
    const SheetFigures figures = sheetFigures(sheet());
    // setTabCaptions makes each tab current in turn, so callers that need another tab in front set
    // it afterwards.
    setTabCaptions(figures.bottomCaption, figures.topCaption);
    totalBox->setText(figures.grandTotal);
}

// Each caption is set with its tab in front, so the top tab is left in front.
void BetEntryPage::setTabCaptions(const QString& bottom, const QString& top)
{
    sideTabs->setCurrentTab(0);
    sideTabs->setTabCaption(0, bottom);
    sideTabs->setCurrentTab(1);
    sideTabs->setTabCaption(1, top);
}

// The percentage of the customer shown; none without one.
qint64 BetEntryPage::shownPercent() const
{
    return shownCustomer_ ? shownCustomer_->percent : 0;
}

void BetEntryPage::refreshDiscount()
{
    // The discount follows the sheet's grand total at the percentage of the customer shown, which
    // is 0 without a customer.
    discountBox->setText(discountText(sheet().grandTotal(), shownPercent()));
}

std::optional<BetEntryPage::LineAt> BetEntryPage::selectedLine() const
{
    ListView* chosen = lastList_;
    // There is no line before any list has had the focus. A list of the side not in front also
    // gives no line, so removing acts only on what is seen.
    if (!chosen || !chosen->isVisibleTo(sideTabs))
        return std::nullopt;
    const QModelIndexList selected = chosen->selectionModel()->selectedRows();
    // The list's place in listViews gives its category through categoryAt. Only the first selected
    // row is used.
    const auto list =
        static_cast<size_t>(std::find(listViews.begin(), listViews.end(), chosen) - listViews.begin());
    const BetCategory category = categoryAt(list);
    if (selected.isEmpty() || selected.first().row() >= listModel(category).rowCount())
        return std::nullopt;
    return LineAt{category, selected.first().row()};
}

void BetEntryPage::onRemoveLineClicked()
{
    const std::optional<LineAt> line = selectedLine();
    if (!line)
        return;
    const QString number = listModel(line->category).row(line->index).number;
    if (!confirm(deleteLineQuestion(number, categoryInfo(line->category).label), kTitleConfirmDelete,
                 MsgIcon::Exclamation))
        return;
    sheetModel->removeLine(line->category, line->index);
    // refreshTotals leaves the top tab in front, so the tab in front before the removal is
    // remembered here and restored afterwards.
    const int front = sideTabs->currentTab();
    refreshTotals();
    refreshDiscount();
    sideTabs->setCurrentTab(front);
}

void BetEntryPage::onRemoveAllClicked()
{
    // An empty sheet is left alone without a question.
    if (sheet().isEmpty())
        return;
    if (!confirm(kMsgClearAllConfirm, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    sheetModel->clear();
    // The captions are set to the cleared texts, and setTabCaptions leaves the top tab in front.
    setTabCaptions(kCaptionBottomCleared, kCaptionTopCleared);
}

void BetEntryPage::onCustomerChosen(int index)
{
    // While the sheet is empty, a pick is not shown. onEntryKey clears such a pick once the first
    // line is dispatched.
    if (index < 0 || sheet().isEmpty())
        return;
    try {
        // The customer is found by the text of the picked item. If no customer matches, the shown
        // customer, percentage and discount stay as they were.
        const std::optional<Customer> customer = findCustomer(conn(), customerCombo->itemText(index));
        if (!customer)
            return;
        // The customer is kept for the percentage in refreshDiscount and for the key check in
        // customerToSave.
        shownCustomer_ = customer;
        showText(customerNameBox, customer->name);
        percentBox->setText(QString::number(customer->percent));
        refreshDiscount();
    } catch (const DbError&) {
        // A look-up that fails shows nothing new; the boxes keep what they show.
    }
}

void BetEntryPage::onCustomerKey(TypedChar& typed)
{
    // Enter moves on to the entry box instead of editing the combo.
    if (typed == Qt::Key_Return) {
        typed.swallow();
        entryBox->setFocus();
        return;
    }
    limitComboLength(customerCombo, kComboTextLimit, typed);
    completeCustomerName(typed);
}

void BetEntryPage::completeCustomerName(TypedChar& typed)
{
    completeComboText(customerCombo, typed, [this](int index) {
        // When the completed index is already current, setCurrentIndex would emit nothing, so the
        // look-up is run directly. Otherwise the change signal runs it.
        if (customerCombo->currentIndex() == index)
            onCustomerChosen(index);
        else
            customerCombo->setCurrentIndex(index);
    });
}

std::optional<Customer> BetEntryPage::customerToSave() const
{
    // A customer can be saved only while one is picked in the combo and one is shown.
    if (customerCombo->currentIndex() < 0 || !shownCustomer_)
        return std::nullopt;
    // The name in the box must still be the customer shown.
    const std::optional<Customer> typed = findCustomer(conn(), customerCombo->currentText());
    // Comparing keys catches a name edited in the combo after the pick. A DbError from the look-up
    // goes up to onSaveClicked.
    if (typed && typed->key == shownCustomer_->key)
        return typed;
    return std::nullopt;
}

void BetEntryPage::onSaveClicked()
{
    std::optional<Customer> customer;
    try {
        // The look-up reads the book, so it may throw before anything is checked.
        customer = customerToSave();
    } catch (const DbError& error) {
        // A look-up the book refused is a failed save, not a missing customer.
        reportStatus(sheetSaveFailedText(error));
        return;
    }
    // checkBeforeSave is told only whether a customer was found. The save stops at its first
    // refusal.
    if (reportNotDone(checkBeforeSave(customer.has_value(), sheet())))
        return;
    if (!confirm(kMsgSaveConfirm, kTitleConfirmDelete, MsgIcon::Exclamation, MsgAnswer::Ok))
        return;
    std::optional<ListProgress> progress;
    // The discount is the grand total's percentage as percentOf rounds it. For example, 1255 at 10
    // gives 12550, which is 125 with a remainder of 50, so 126.
    const Outcome<> result =
        saveSheet(conn(), sheet(), customer->key, percentOf(sheet().grandTotal(), shownPercent()),
                  programState().stationTag, sharedBarSteps(progress));
    // The progress display is ended before any outcome is reported.
    progress.reset();
    if (reportNotDone(result))
        return;
    // The page is reset only after a save that was done; a refused or failed save leaves the sheet
    // and the customer on the page.
    resetPage();
}

void BetEntryPage::resetPage()
{
    // Every box, caption and the customer pick go back to the values the page starts with.
    sheetModel->clear();
    customerCombo->setCurrentIndex(-1);
    shownCustomer_.reset();
    customerNameBox->setText(kNoCustomerShown);
    totalBox->setText(kZeroTotal);
    percentBox->clear();
    discountBox->clear();
    setTabCaptions(kCaptionBottomZero, kCaptionTopZero);
}

KeyUse BetEntryPage::onPageKey(const PressedKey& key)
{
    // While the entry box is idle, keys neither speak nor choose a kind.
    if (entryIdle_)
        return KeyUse::PassedOn;
    if (speechCheck->isChecked()) {
        // spokenClip gives an empty name for keys that have no clip, and those keys play nothing.
        const QString digit = spokenClip(key);
        if (!digit.isEmpty())
            playClip(clipPath(digit));
    }
    const ShortcutKey* shortcut = shortcutFor(key);
    if (!shortcut)
        return KeyUse::PassedOn;
    if (speechCheck->isChecked())
        playClip(clipPath(shortcut->clip));
    // The shortcut starts a new line: the box is emptied and focused, and the kind is chosen
    // before the kind list is moved to its row.
    entryBox->clear();
    entryBox->setFocus();
    chooseKind(chosenRow(*shortcut));
    kindList->setCurrentIndex(shortcut->kindRow);
    return KeyUse::TakenByWindow; // the key chose the kind; the control does not get it as well
}

// Ticking reads the clips ahead of the keys; unticking ends the clip still playing.
void BetEntryPage::onSpeechToggled()
{
    if (speechCheck->isChecked())
        loadClips(spokenClipFiles());
    else
        closeClip();
}

void BetEntryPage::onShortcutLinkClicked()
{
    ShortcutKeysWindow::showOne();
}

} // namespace tally
