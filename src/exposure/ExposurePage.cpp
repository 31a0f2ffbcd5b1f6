/*
 * Shows the eight category lists on two tabs, one per side, with a grand total box, an action bar
 * and a max-loss bar that takes the action bar's place when shown. The lists are read on the
 * page's first show and again after each lay-off; every total and caption is then worked out from
 * the models through shownBook. Entering a customer name switches to a customer view, which
 * reloads all eight lists for that customer, hides the all-customer controls and shows the host's
 * customer strip until F5, the reload button or closing the page goes back. layoutPage sizes the
 * lists and moves the bars from the host window's size.
 */
#include "exposure/ExposurePage.h"

#include "data/Money.h"
#include "data/ProgramState.h"
#include "exposure/LaidOffWindow.h"
#include "exposure/LayOffDialog.h"
#include "exposure/RiskAnalysisWindow.h"
#include "input/ComboTypeAhead.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "reports/ReportViewer.h"
#include "widgets/CategoryGridLayout.h"
#include "widgets/ListProgress.h"
#include "widgets/PageTitles.h"
#include "widgets/TabControl.h"
#include "widgets/WindowHelpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tally {

namespace {

// Shown as placeholder text in the empty customer box.
const QString kCustomerPrompt = QStringLiteral(" เลือกชื่อลูกค้า ");

// Design places, in twips; the layout moves and sizes most of them from the main window's size.
constexpr double kTabStripHeight = 360;
constexpr double kListTop = 370;
constexpr double kListLeft = 30;
constexpr double kBarHeight = 1000;
constexpr double kButtonTop = 120;
constexpr double kButtonHeight = 760;
constexpr double kFrameTop = 30;
constexpr double kFrameHeight = 930;
constexpr double kLabelHeight = 400;

// Where each category's pair of max-loss labels stands: row and column of the two rows of four.
struct LabelPlace {
    const char* caption;
    int row;
    int column;
};
// Entry i belongs to the i-th category in betCategories() order and to maxLossLabels[i], which
// showList reaches through categoryIndex, so this table must keep that same order.
constexpr std::array<LabelPlace, 8> kMaxLossPlaces{{{" 3 บน", 0, 0},
                                                    {" 3 โต๊ด", 1, 0},
                                                    {" 2 บน", 0, 1},
                                                    {" 2 โต๊ด", 1, 1},
                                                    {" วิ่งบน", 0, 2},
                                                    {" 3 ล่าง", 1, 3},
                                                    {" 2 ล่าง", 0, 3},
                                                    {" วิ่งล่าง", 1, 2}}};

// Fonts and colours of the page; its own sheet wins over the skin's for its controls.
QString pageStyle()
{
    // The %1 slots take the Thai font face; applyLook passes the whole sheet through skinned()
    // before setting it.
    return QStringLiteral(R"(
QWidget { font-family: "%1"; }
#sideTabs { background: @face; }
#sideTabs QTabBar { font: bold 11pt "%1"; }
#sideTabs QTabBar::tab {
    padding: 0 14px; margin-right: 2px; color: @text;
    background: @tabFill; border: 1px solid @border; border-bottom: none;
    border-top-left-radius: 4px; border-top-right-radius: 4px; }
#sideTabs QTabBar::tab:selected { background: @band; }
#sideTabs QTableView, #sideTabs QHeaderView { font: 12.75pt "%1"; }
#grandTotalCaption { font: bold 11pt "%1"; color: @text; background: @band; }
#grandTotalBox { font: bold 16pt "%1"; color: @text; background: @boxFill; }
#actionBar, #maxLossBar { background: @band; border-top: 1px solid @barBorder; }
QGroupBox { font: bold 9.75pt "%1"; color: @text; }
#customerCombo, #customerCombo QWidget, #searchBox { font: 12pt "%1"; color: @text; }
#riskButton, #printButton, #laidOffButton, #reloadButton, #showBarButton, #hideBarButton {
    font: bold 11pt "%1"; min-height: 0; padding: 0 6px; }
#maxLossBar QLabel { font: bold 12pt "%1"; color: @text; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

// Steps the main window's shared progress bar over each list with rows while the lists load,
// and hides it once, when the whole load ends: putting the bar away and back between two lists
// lays the status bar out again each time, for nothing the user sees.
class LoadProgress {
public:
    // The callback captures this, so the LoadProgress must outlive the load that calls it.
    ExposureProgress callback()
    {
        return [this](BetCategory, int done, int rowCount) {
            // The first list with rows creates the bar; each later list restarts the same bar with
            // its own row count.
            if (done == 0) {
                if (bar_)
                    bar_->restart(rowCount);
                else
                    bar_.emplace(rowCount);
            } else if (bar_) {
                bar_->step();
            }
        };
    }

private:
    // Stays empty when every list is empty, so such a load never shows a bar.
    std::optional<ListProgress> bar_;
};

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons take focus by Tab but not by click.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QGroupBox* makeFrame(const QString& caption, const char* name, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

} // namespace

ExposurePage::ExposurePage(QWidget* parent)
    : Page(kExposurePageTitle, parent)
{
    setObjectName(QStringLiteral("exposurePage"));
    // The max-loss bar is built before the action bar, and applyLook raises the action bar, so
    // where the two overlap the action bar is the one on top.
    buildLists();
    buildMaxLossBar();
    buildActionBar();
    applyLook();
    connectHandlers();
}

// The lists are filled as the page is first shown, in its window: each list then measures its
// texts once, when it shows, in the font the page and its window give it.
void ExposurePage::setVisible(bool visible)
{
    // filled_ keeps later shows from reading the book again; reloads come only from the page's own
    // actions.
    if (visible && !filled_) {
        filled_ = true;
        reloadAll();
    }
    Page::setVisible(visible);
}

void ExposurePage::buildLists()
{
    sideTabs = new TabControl(2, twipsToPixels(kTabStripHeight), this, TabControl::TabEdge::Top);
    sideTabs->setObjectName(QStringLiteral("sideTabs"));
    places_.place(sideTabs, 0, 0, 15310, 8700);
    // An empty book gives the tab captions with zero totals until the first load.
    const BookExposure none;
    sideTabs->setTabCaption(0, bottomCaption(none));
    sideTabs->setTabCaption(1, topCaption(none));
    for (const CategoryInfo& info : betCategories()) {
        const auto i = static_cast<size_t>(categoryIndex(info.category));
        // Models and views are stored at categoryIndex, the same index showList and model() use.
        listModels[i] = new CategoryListModel(info.category, this);
        listViews[i] = new ListView(sideTabs);
        listViews[i]->setObjectName(QStringLiteral("listView%1").arg(i + 1));
        listViews[i]->setModel(listModels[i]);
        listViews[i]->setRowHeightPoints(18);
        listViews[i]->lendWidth(CategoryListModel::Number, CategoryListModel::Amount);
        // Every view starts in the same place; layoutLists spreads them into their grids.
        places_.place(listViews[i], kListLeft, kListTop, 3000, 8050);
    }
    auto box = [this](QLineEdit* made, const char* name, double top, double height) {
        made->setObjectName(QString::fromLatin1(name));
        made->setReadOnly(true);
        made->setFocusPolicy(Qt::NoFocus);
        made->setAlignment(Qt::AlignCenter);
        places_.place(made, 12000, top, 3000, height);
        return made;
    };
    grandTotalCaption = box(new QLineEdit(QStringLiteral("ยอดรวม บนและล่าง"), sideTabs), "grandTotalCaption",
                            6800, kLabelHeight);
    grandTotalBox = new FigureBox(QStringLiteral("0"), sideTabs);
    box(grandTotalBox, "grandTotalBox", 7210, 560);
    for (QLineEdit* named : {grandTotalCaption, static_cast<QLineEdit*>(grandTotalBox)})
        nameForReader(named, grandTotalCaption->text()); // the caption stands in a box of its own
}

void ExposurePage::buildActionBar()
{
    actionBar = new QFrame(this);
    actionBar->setObjectName(QStringLiteral("actionBar"));
    places_.place(actionBar, 0, 8390, 15860, kBarHeight);
    riskButton = makeButton(QStringLiteral(" &วิเคราะห์เลข"), "riskButton", actionBar);
    places_.place(riskButton, 60, kButtonTop, 1950, kButtonHeight);
    printButton = makeButton(QStringLiteral(" &ปริ้นข้อมูล"), "printButton", actionBar);
    places_.place(printButton, 2070, kButtonTop, 1950, kButtonHeight);
    laidOffButton = makeButton(QStringLiteral(" &แสดงเลขที่คัดออก"), "laidOffButton", actionBar);
    places_.place(laidOffButton, 4080, kButtonTop, 2600, kButtonHeight);

    customerFrame = makeFrame(QStringLiteral("แสดงเลขตามรายชื่อลูกค้า"), "customerFrame", actionBar);
    places_.place(customerFrame, 6760, kFrameTop, 3400, kFrameHeight);
    customerCombo = new QComboBox(customerFrame);
    customerCombo->setObjectName(QStringLiteral("customerCombo"));
    customerCombo->setEditable(true);
    customerCombo->setInsertPolicy(QComboBox::NoInsert);
    // A built-in completer would compete with completeComboText, which onCustomerKey drives.
    customerCombo->setCompleter(nullptr); // the page completes names itself
    customerCombo->lineEdit()->setPlaceholderText(kCustomerPrompt);
    places_.place(customerCombo, 120, 330, 3160, 500);
    fitListToItems(customerCombo);
    showPickFromStart(customerCombo);
    reloadButton = makeButton(QStringLiteral("รีโหลดข้อมูล(F5)"), "reloadButton", actionBar);
    places_.place(reloadButton, 6760, kButtonTop, 3400, kButtonHeight);
    // Stands where the customer frame stands; showAllCustomerControls shows one or the other.
    reloadButton->hide();

    searchFrame = makeFrame(QStringLiteral("ค้นหาเลข"), "searchFrame", actionBar);
    places_.place(searchFrame, 10240, kFrameTop, 2400, kFrameHeight);
    searchBox = new QLineEdit(searchFrame);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setToolTip(QStringLiteral(" ค้นหาเลข "));
    searchBox->setAlignment(Qt::AlignCenter);
    places_.place(searchBox, 120, 330, 1500, 500);
    searchButton = makeButton(QString(), "searchButton", searchFrame);
    searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    searchButton->setToolTip(QStringLiteral(" ค้นหาเลข "));
    places_.place(searchButton, 1680, 310, 600, 540);

    maxLossFrame = makeFrame(QStringLiteral("ยอดประเมินเสียสูงสุด"), "maxLossFrame", actionBar);
    places_.place(maxLossFrame, 13310, kFrameTop, 1950, kFrameHeight);
    showBarButton = makeButton(QStringLiteral(" &แสดงแทบ "), "showBarButton", maxLossFrame);
    places_.place(showBarButton, 120, 310, 1710, 540);
}

void ExposurePage::buildMaxLossBar()
{
    maxLossBar = new QFrame(this);
    maxLossBar->setObjectName(QStringLiteral("maxLossBar"));
    places_.place(maxLossBar, 0, 8350, 15860, kBarHeight + 40);
    // i indexes kMaxLossPlaces, betCategories() and the label arrays alike.
    for (size_t i = 0; i < kMaxLossPlaces.size(); ++i) {
        const LabelPlace& place = kMaxLossPlaces[i];
        // Each column is 3250 twips wide and each row 460 twips high, from a 60 by 90 margin.
        const double left = 60 + place.column * 3250;
        const double top = 90 + place.row * 460;
        // Top-side categories get one colour and bottom-side ones the other.
        const QString colour =
            betCategories()[i].side == Side::Top ? QStringLiteral("@rose") : QStringLiteral("@paleRose");
        auto label = [&](auto* made, double at, double width) {
            made->setStyleSheet(skinned(QStringLiteral("background: %1;").arg(colour)));
            places_.place(made, at, top, width, kLabelHeight);
            return made;
        };
        maxLossCaptions[i] = label(new QLabel(QString::fromUtf8(place.caption), maxLossBar), left, 1100);
        maxLossLabels[i] = label(new FigureLabel(QStringLiteral("0"), maxLossBar), left + 1130, 2050);
        maxLossCaptions[i]->setObjectName(QStringLiteral("maxLossCaption%1").arg(i + 1));
        maxLossLabels[i]->setObjectName(QStringLiteral("maxLossLabel%1").arg(i + 1));
        maxLossLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    hideBarFrame = makeFrame(QStringLiteral("ยอดประเมินเสียสูงสุด"), "hideBarFrame", maxLossBar);
    places_.place(hideBarFrame, 13240, 70, 1950, kFrameHeight);
    hideBarButton = makeButton(QStringLiteral(" &ซ่อนแทบ "), "hideBarButton", hideBarFrame);
    places_.place(hideBarButton, 120, 310, 1710, 540);
    hideBarFrame->hide();
    // Also hides hideBarFrame with it; onShowBarClicked shows both and hides the action bar.
    maxLossBar->hide(); // under the action bar until it is shown
}

void ExposurePage::applyLook()
{
    setStyleSheet(skinned(pageStyle()));
    // The grand total stands over the lower part of the fifth list, on both tabs.
    grandTotalCaption->raise();
    grandTotalBox->raise();
    actionBar->raise();
}

void ExposurePage::connectHandlers()
{
    connect(sideTabs, &TabControl::tabChanged, this, &ExposurePage::onTabChanged);
    for (size_t i = 0; i < listViews.size(); ++i) {
        // The category is captured by value, so each view's double click goes to its own model.
        const BetCategory category = listModels[i]->category();
        connect(listViews[i], &ListView::rowDoubleClicked, this,
                [this, category](int row) { onListDoubleClicked(category, row); });
    }
    connect(riskButton, &QPushButton::clicked, this, &ExposurePage::onRiskAnalysisClicked);
    connect(printButton, &QPushButton::clicked, this, &ExposurePage::onPrintClicked);
    connect(laidOffButton, &QPushButton::clicked, this, &ExposurePage::onLaidOffClicked);
    connect(reloadButton, &QPushButton::clicked, this, &ExposurePage::onReloadClicked);
    connect(searchButton, &QPushButton::clicked, this, &ExposurePage::onSearchClicked);
    connect(showBarButton, &QPushButton::clicked, this, &ExposurePage::onShowBarClicked);
    connect(hideBarButton, &QPushButton::clicked, this, &ExposurePage::onHideBarClicked);
    onKeyPress(customerCombo, [this](TypedChar& typed) { onCustomerKey(typed); });
    makeNumericBox(searchBox, NumericKeys::DigitsOnly);
    // Enter in the digits-only search box searches just as the button does.
    onEnterKey(searchBox, [this] { onSearchClicked(); });
    // Page keys go to onPageKey, which handles F5 and still passes every key on.
    onKeyDown(this, [this](const PressedKey& key) { return onPageKey(key); });
}

CategoryListModel* ExposurePage::model(BetCategory category) const
{
    return listModels[static_cast<size_t>(categoryIndex(category))];
}

const CategoryListModel& ExposurePage::listModel(BetCategory category) const
{
    return *model(category);
}

ListView* ExposurePage::listView(BetCategory category) const
{
    return listViews[static_cast<size_t>(categoryIndex(category))];
}

int ExposurePage::listRowCount(BetCategory category) const
{
    return model(category)->rowCount();
}

BookExposure ExposurePage::shownBook() const
{
    // Built from what the models hold, so totals follow a single reloaded list without reading the
    // book again.
    BookExposure book;
    for (const CategoryListModel* list : listModels)
        book.list(list->category()) = list->list();
    return book;
}

// ---- Loading

std::optional<ExposurePage::Loaded> ExposurePage::loadAllCustomers()
{
    Loaded loaded;
    LoadProgress progress;
    // When readBook returns false no Loaded is returned and the page keeps what it showed.
    if (!readBook([&] {
            loaded.book =
                loadBookExposure(conn(), programState().payRates, std::nullopt, progress.callback());
            loaded.customerNames = customersWithBets(conn());
        }))
        return std::nullopt;
    return loaded;
}

void ExposurePage::reloadAll()
{
    // With handedSide_ set to Top, frontSide picks the top tab after a full reload.
    handedSide_ = Side::Top;
    if (const std::optional<Loaded> loaded = loadAllCustomers())
        showLoaded(*loaded);
}

void ExposurePage::reloadList(BetCategory category)
{
    // Only this category is read again; the other seven models keep their rows.
    CategoryExposure list;
    QStringList names;
    LoadProgress progress;
    if (!readBook([&] {
            list = loadCategoryExposure(conn(), category, programState().payRates, std::nullopt,
                                        progress.callback());
            names = customersWithBets(conn());
        }))
        return;
    showList(list);
    // Works from shownBook, so the new list and the seven kept ones are added up together.
    showTotals();
    showCustomerNames(names);
    // A top category brings the top tab forward; a bottom one falls back on handedSide_, set by
    // refreshAfterLayOff to the number's side.
    frontSide(sideOf(category));
}

void ExposurePage::refreshAfterLayOff(const ReviewedNumber& number)
{
    handedSide_ = number.side;
    // In the customer view the lay-off ends that view and reloads every list for all customers
    // instead of one.
    if (viewedCustomer_) {
        leaveCustomerView();
        return;
    }
    // A number without a category leaves the lists as they are.
    if (const std::optional<BetCategory> category = number.category())
        reloadList(*category);
}

void ExposurePage::showLoaded(const Loaded& loaded)
{
    // Every one of the eight lists is set, empty ones included, so no list keeps rows from an
    // earlier view.
    for (const CategoryExposure& list : loaded.book.lists)
        showList(list);
    showTotals();
    showCustomerNames(loaded.customerNames);
    // Called with Bottom, so the tab shown depends on handedSide_ alone: tab 1 when it is Top, tab
    // 0 otherwise.
    frontSide(Side::Bottom);
}

void ExposurePage::showList(const CategoryExposure& list)
{
    model(list.category)->setList(list);
    maxLossLabels[static_cast<size_t>(categoryIndex(list.category))]->setText(maxLossText(list));
}

void ExposurePage::showTotals()
{
    const BookExposure book = shownBook();
    sideTabs->setTabCaption(1, topCaption(book));
    sideTabs->setTabCaption(0, bottomCaption(book));
    if (!viewedCustomer_)
        grandTotalBox->setText(formatMoney(book.grandTotal()));
}

// The names of the customers with bets; the text in the box stays as typed.
void ExposurePage::showCustomerNames(const QStringList& names)
{
    // clear() also empties the edit text, so the typed text is saved first and put back.
    const QString typed = customerCombo->currentText();
    customerCombo->clear();
    customerCombo->addItems(names);
    // With no current item the combo does not show the first name in place of what was typed.
    customerCombo->setCurrentIndex(-1);
    customerCombo->setEditText(typed);
}

// A load that ends with a top list shows the top tab; one that ends with a bottom list shows the
// side of the number last handed over.
void ExposurePage::frontSide(Side lastListSide)
{
    // Tab 1 holds the top lists and tab 0 the bottom ones.
    sideTabs->setCurrentTab(lastListSide == Side::Top || handedSide_ == Side::Top ? 1 : 0);
    // Called directly so the list views match the tab set here.
    onTabChanged();
}

void ExposurePage::onTabChanged()
{
    const Side shown = sideTabs->currentTab() == 1 ? Side::Top : Side::Bottom;
    // Every view is shown or hidden by its model's side, so one tab shows its side's lists only.
    for (size_t i = 0; i < listViews.size(); ++i)
        listViews[i]->setVisible(sideOf(listModels[i]->category()) == shown);
}

// ---- The customer view

void ExposurePage::onCustomerKey(TypedChar& typed)
{
    // Return is swallowed so the combo does not act on it as well.
    if (typed == Qt::Key_Return) {
        typed.swallow();
        onCustomerEntered();
        return;
    }
    // Length is limited first, so completion works on text that fits the box.
    limitComboLength(customerCombo, kComboTextLimit, typed);
    completeComboText(customerCombo, typed, [this](int index) { customerCombo->setCurrentIndex(index); });
}

void ExposurePage::onCustomerEntered()
{
    std::optional<CustomerExposure> view;
    QStringList names;
    LoadProgress progress;
    if (!readBook([&] {
            view = loadCustomerExposure(conn(), programState().payRates, customerCombo->currentText(),
                                        progress.callback());
            // The customer names are read only when the customer was found.
            if (view)
                names = customersWithBets(conn());
        }))
        return;
    if (!view) {
        reportStatus(kCustomerNotFound);
        return;
    }
    // Set before showLoaded, so showTotals leaves the grand total box untouched in the customer
    // view.
    viewedCustomer_ = view->customer.key;
    showAllCustomerControls(false);
    pageHost().showCustomerStrip(
        {view->customer.name, QString::number(view->customer.percent), formatMoney(view->discount)});
    showLoaded({view->book, names});
    // The view still opens with empty lists; the message only tells why.
    if (view->book.isEmpty())
        reportStatus(kCustomerWithoutBets);
}

void ExposurePage::onReloadClicked()
{
    leaveCustomerView();
}

KeyUse ExposurePage::onPageKey(const PressedKey& key)
{
    // F5 acts only in the customer view, and the key is passed on either way.
    if (key.key == Qt::Key_F5 && viewedCustomer_)
        leaveCustomerView();
    return KeyUse::PassedOn;
}

// Back to all customers; when the book cannot be read the customer view stays as it was.
void ExposurePage::leaveCustomerView()
{
    handedSide_ = Side::Top;
    const std::optional<Loaded> loaded = loadAllCustomers();
    // When the read fails, viewedCustomer_ and the strip stay, so the page still shows the
    // customer's lists.
    if (!loaded)
        return;
    viewedCustomer_.reset();
    pageHost().hideCustomerStrip();
    showAllCustomerControls(true);
    showLoaded(*loaded);
}

void ExposurePage::showAllCustomerControls(bool shown)
{
    customerFrame->setVisible(shown);
    customerCombo->setVisible(shown);
    customerCombo->setEnabled(shown);
    // The reload button shows exactly when the customer controls are hidden.
    reloadButton->setVisible(!shown);
    grandTotalCaption->setVisible(shown);
    grandTotalBox->setVisible(shown);
}

// The page closing in the customer view ends it: no list of that customer is left behind the
// strip.
void ExposurePage::closeEvent(QCloseEvent* event)
{
    if (viewedCustomer_) {
        viewedCustomer_.reset();
        pageHost().hideCustomerStrip();
    }
    Page::closeEvent(event);
}

// ---- Hand-over, search and the buttons

void ExposurePage::onListDoubleClicked(BetCategory category, int row)
{
    // A row out of range gives nullopt and nothing opens.
    const std::optional<ReviewedNumber> number = model(category)->numberAt(row);
    if (!number)
        return;
    LayOffDialog dialog(*number, this);
    dialog.exec();
    // Refreshes after the dialog closes, whatever was done in it.
    refreshAfterLayOff(*number);
}

void ExposurePage::onSearchClicked()
{
    const QString text = searchBox->text();
    // An empty search puts the cursor back in the box for typing.
    if (text.trimmed().isEmpty()) {
        searchBox->setFocus();
        return;
    }
    for (const BetCategory category : searchCategories(text)) {
        // Exact text match against the numbers as stored, in each list the search length picks.
        const int row = rowOfNumber(model(category)->rows(), text);
        if (row >= 0)
            listView(category)->selectAndShowRow(row);
    }
}

void ExposurePage::onLaidOffClicked()
{
    LaidOffWindow window(this);
    window.exec();
}

void ExposurePage::onPrintClicked()
{
    // Checks the rows the models hold, not the book on disk.
    if (shownBook().isEmpty()) {
        reportStatus(kNothingToPrint);
        return;
    }
    showExposureReport(reportSource(), this);
}

ExposureReportSource ExposurePage::reportSource() const
{
    ExposureReportSource source;
    for (size_t i = 0; i < listModels.size(); ++i)
        source.lists[i] = listModels[i]->reportTexts();
    source.topCaption = sideTabs->tabCaption(1);
    source.bottomCaption = sideTabs->tabCaption(0);
    // The customer line goes on the report only when the strip is shown and has a name.
    if (pageHost().customerStripShown()) {
        const CustomerStripTexts strip = pageHost().customerStripTexts();
        if (!strip.name.isEmpty())
            source.customer = ExposureReportSource::CustomerLine{strip.name, strip.discount};
    }
    return source;
}

// A lay-off made from the analysis refreshes the page as one made from its own lists; the
// analysis then counts the customers the page shows afterwards.
void ExposurePage::onRiskAnalysisClicked()
{
    RiskAnalysisWindow window(viewedCustomer_, this);
    // The window is captured by reference; it is safe to reach here only while exec() runs.
    connect(&window, &RiskAnalysisWindow::layOffDialogClosed, this,
            [this, &window](const ReviewedNumber& number) {
                refreshAfterLayOff(number);
                // After a lay-off in the customer view, viewedCustomer_ is reset, so the analysis
                // is handed the customer the page now shows.
                window.setReviewCustomer(viewedCustomer_);
            });
    window.exec();
}

void ExposurePage::onShowBarClicked()
{
    // The max-loss bar stands a little above the action bar and takes its place while shown.
    maxLossBar->show();
    hideBarFrame->show();
    actionBar->hide();
}

void ExposurePage::onHideBarClicked()
{
    maxLossBar->hide();
    hideBarFrame->hide();
    actionBar->show();
}

// ---- Layout

void ExposurePage::layoutPage()
{
    const double W = pageHost().widthTwips();
    const double H = pageHost().heightTwips();
    // Brings the views' visibility in line with the current tab before they are moved.
    onTabChanged();
    // When the main window's customer strip takes height from the page, the lists and the bars
    // move up by that much, so the bars stay whole on the page.
    const double lift = std::max(0.0, H - 2610 + kBarHeight - pixelsToTwips(height()));
    layoutLists(W, H - 2950 - lift);
    places_.setWidth(sideTabs, W - 50);
    places_.setHeight(sideTabs, H - 2300 - lift);
    layoutBars(W, H - 2610 - lift);
}

void ExposurePage::layoutLists(double W, double listHeight)
{
    layoutCategoryGrids(places_, listViews, W, listHeight);
    double fourWide = 0;
    // The grand total boxes are placed from the width of the first four lists.
    for (size_t i = 0; i < 4; ++i)
        fourWide += places_.width(listViews[i]);
    // The fifth list's height places the boxes over its lower part.
    const double fifthHeight = places_.rect(listViews[4]).height();
    for (QLineEdit* box : {grandTotalCaption, static_cast<QLineEdit*>(grandTotalBox)}) {
        places_.setLeft(box, fourWide - 220);
        places_.setWidth(box, W / 5 - 90);
    }
    places_.setTop(grandTotalCaption, fifthHeight - 1080);
    places_.setTop(grandTotalBox, fifthHeight - 670);
}

void ExposurePage::layoutBars(double W, double barTop)
{
    places_.setLeft(maxLossFrame, W - 2050);
    places_.setLeft(hideBarFrame, W - 2120);
    places_.setTop(actionBar, barTop);
    // Both bars are 500 twips wider than the page's width.
    places_.setWidth(actionBar, W + 500);
    // The max-loss bar starts 40 twips above the action bar, matching its 40 twips of extra
    // height.
    places_.setTop(maxLossBar, barTop - 40);
    places_.setWidth(maxLossBar, W + 500);
}

} // namespace tally
