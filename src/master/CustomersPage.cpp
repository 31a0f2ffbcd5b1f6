#include "master/CustomersPage.h"

#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "master/WindowHelpers.h"
#include "platform/Twips.h"
#include "widgets/ListProgress.h"
#include "widgets/SpreadGrid.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tally {

namespace {

constexpr int kNameLength = 129;
constexpr int kContactLength = 10;
constexpr int kPercentLength = 2;
constexpr int kSearchLength = 50;

// Design places in twips; the resize rules move some of them.
constexpr double kButtonLeft = 120;
constexpr double kButtonWidth = 2150;
constexpr double kButtonHeight = 560;
constexpr double kFrameHeight = 1000;
constexpr double kGridLeft = 2400;
constexpr double kGridTop = 1100;
// The grid's bottom stands this far above the main window's outer bottom.
constexpr double kGridBottomLess = 2620 - kGridTop;

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent, double top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    placeTwips(button, kButtonLeft, top, kButtonWidth, kButtonHeight);
    return button;
}

// Enter moves the focus to the next box and is never typed.
void enterMovesTo(QLineEdit* box, QWidget* next)
{
    onKeyPress(box, [next](int& keyAscii) {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;
            next->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace

CustomersPage::CustomersPage(QWidget* parent)
    : Page(QStringLiteral("ข้อมูลลูกค้า"), parent)
{
    setObjectName(QStringLiteral("customersPage"));
    useWindowFont(this);
    customerGrid = new SpreadGrid(this);
    customerGrid->setObjectName(QStringLiteral("customerGrid"));
    placeTwips(customerGrid, kGridLeft, kGridTop, 12830, 8380);
    buildBoxes();
    buildButtons();
    connectHandlers();
    setTabOrder(customerGrid, nameBox);
    reloadList(false);
}

void CustomersPage::buildBoxes()
{
    entryFrame = new QGroupBox(kInitialCustomerCaption, this);
    entryFrame->setObjectName(QStringLiteral("entryFrame"));
    placeTwips(entryFrame, 0, 0, 15360, kFrameHeight);
    const struct {
        const char* caption;
        const char* name;
        double left;
        double width;
        int length;
    } boxes[3] = {{"&ชื่อลูกค้า", "nameBox", 120, 4000, kNameLength},
                  {"&เบอร์ติดต่อ", "contactBox", 5500, 2200, kContactLength},
                  {"&ส่วนลด (%)", "percentBox", 9100, 2860, kPercentLength}};
    QLineEdit* made[3];
    for (int i = 0; i < 3; ++i) {
        boxLabels[i] = new QLabel(QString::fromUtf8(boxes[i].caption), entryFrame);
        boxLabels[i]->setStyleSheet(QStringLiteral("background: rgb(165, 185, 175); padding-left: 4px;"));
        placeTwips(boxLabels[i], boxes[i].left, 400, 1200, 420);
        made[i] = new QLineEdit(entryFrame);
        made[i]->setObjectName(QString::fromLatin1(boxes[i].name));
        made[i]->setMaxLength(boxes[i].length);
        placeTwips(made[i], boxes[i].left + 1250, 400, boxes[i].width, 420);
        boxLabels[i]->setBuddy(made[i]);
    }
    nameBox = made[0];
    contactBox = made[1];
    percentBox = made[2];
}

void CustomersPage::buildButtons()
{
    addButton = makeButton(QStringLiteral("เพิ่มลูกค้า"), "addButton", this, 1100);
    editContactButton = makeButton(QStringLiteral("แก้ไขเบอร์"), "editContactButton", this, 1760);
    editPercentButton = makeButton(QStringLiteral("แก้ไขส่วนลด"), "editPercentButton", this, 2420);
    searchFrame = new QGroupBox(QStringLiteral("ค้นหาลูกค้า"), this);
    searchFrame->setObjectName(QStringLiteral("searchFrame"));
    placeTwips(searchFrame, kButtonLeft, 3080, kButtonWidth, 900);
    searchBox = new QLineEdit(searchFrame);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setMaxLength(kSearchLength);
    searchBox->setToolTip(QStringLiteral(" ระบุชื่อลูกค้า "));
    placeTwips(searchBox, 100, 380, kButtonWidth - 200, 420);
    searchButton = makeButton(QStringLiteral("เริ่มค้นหา"), "searchButton", this, 4080);
    reloadButton = makeButton(QStringLiteral("รีโหลดข้อมูล(F5)"), "reloadButton", this, 4740);
    deleteButton = makeButton(QStringLiteral("ลบลูกค้า (Del)"), "deleteButton", this, 8500);
}

void CustomersPage::connectHandlers()
{
    connect(customerGrid, &SpreadGrid::clicked, this, &CustomersPage::onGridClicked);
    connect(addButton, &QPushButton::clicked, this, &CustomersPage::onAddClicked);
    connect(editContactButton, &QPushButton::clicked, this, &CustomersPage::onEditContactClicked);
    connect(editPercentButton, &QPushButton::clicked, this, &CustomersPage::onEditPercentClicked);
    connect(searchButton, &QPushButton::clicked, this, &CustomersPage::onSearchClicked);
    connect(reloadButton, &QPushButton::clicked, this, &CustomersPage::onReloadClicked);
    connect(deleteButton, &QPushButton::clicked, this, &CustomersPage::onDeleteClicked);
    makeNumericBox(contactBox, NumericKeys::DigitsOnly);
    makeNumericBox(percentBox, NumericKeys::DigitsOnly);
    // A right-button press in the name box or the search box shows nothing, no edit menu either,
    // and is not handed on to the page or the main window.
    for (QLineEdit* box : {nameBox, searchBox})
        box->setContextMenuPolicy(Qt::PreventContextMenu);
    enterMovesTo(nameBox, contactBox);
    enterMovesTo(contactBox, percentBox);
    enterMovesTo(percentBox, nameBox);
    onKeyPress(searchBox, [this](int& keyAscii) {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;
            onSearchClicked();
        }
    });
}

void CustomersPage::setupGrid()
{
    SpreadGrid& grid = *customerGrid;
    grid.setMaxRows(0);
    grid.setMaxCols(5);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 7);
    const QString headings[] = {QStringLiteral("ลำดับ"), QStringLiteral(" ชื่อลูกค้า"), QStringLiteral("เบอร์ติดต่อ"),
                                QStringLiteral("ส่วนลด (%)")};
    for (int col = 1; col <= 4; ++col)
        grid.setText(col, SpreadGrid::kTitleRow, headings[col - 1]);
    grid.setAlignment(2, SpreadGrid::kTitleRow, HAlign::Left);
    for (int col : {1, 3, 4}) {
        grid.setAlignment(col, SpreadGrid::kTitleRow, HAlign::Center);
        grid.setAlignment(col, SpreadGrid::kAll, HAlign::Center);
    }
    grid.setRowHeight(SpreadGrid::kAll, 19);
}

void CustomersPage::reloadList(bool search)
{
    setupGrid();
    customers_.clear();
    chosen_.reset();
    const QString part = searchBox->text();
    if (!readBook([&] { customers_ = search ? findCustomers(conn(), part) : loadCustomers(conn()); }))
        return;
    if (customers_.isEmpty()) {
        if (search)
            reportStatus(kNoCustomerFound);
        return;
    }
    entryFrame->setTitle(customerCountCaption(static_cast<int>(customers_.size())));
    fillGrid();
}

void CustomersPage::fillGrid()
{
    SpreadGrid& grid = *customerGrid;
    grid.setMaxRows(static_cast<int>(customers_.size()));
    ListProgress progress(grid.maxRows());
    int row = 1;
    for (const Customer& customer : customers_) {
        grid.setText(0, row, QString::number(customer.key));
        grid.setText(1, row, QString::number(row));
        grid.setText(2, row, shownCustomerName(customer));
        grid.setText(3, row, customer.contact);
        grid.setText(4, row, QString::number(customer.percent));
        ++row;
        progress.step();
    }
}

void CustomersPage::onGridClicked(int, int)
{
    const int row = customerGrid->activeRow();
    if (row < 1 || row > customers_.size())
        return;
    chosen_ = customers_.at(row - 1);
    nameBox->setText(customerGrid->text(2, row));
    // A stored number of ten digits shows eleven with its "0": the box takes it whole.
    const QString contact = customerGrid->text(3, row);
    contactBox->setMaxLength(std::max(kContactLength, static_cast<int>(contact.size())));
    contactBox->setText(contact);
    percentBox->setText(customerGrid->text(4, row));
}

CustomerBoxes CustomersPage::boxes() const
{
    return {nameBox->text(), contactBox->text(), percentBox->text()};
}

void CustomersPage::clearBoxes()
{
    nameBox->clear();
    contactBox->clear();
    contactBox->setMaxLength(kContactLength);
    percentBox->clear();
}

void CustomersPage::focusBox(std::optional<CustomerBox> box)
{
    if (box == CustomerBox::Name)
        nameBox->setFocus();
    else if (box == CustomerBox::Contact)
        contactBox->setFocus();
    else if (box == CustomerBox::Percent)
        percentBox->setFocus();
}

void CustomersPage::onAddClicked()
{
    CustomerBoxes typed = boxes();
    std::optional<CustomerRefusal> refusal;
    if (!readBook([&] { refusal = checkNewCustomer(conn(), typed); }))
        return;
    percentBox->setText(typed.percent);
    if (refusal) {
        reportStatus(refusal->text);
        focusBox(refusal->focus);
        return;
    }
    if (!confirm(confirmAddCustomerText(typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    nameBox->setText(removeNameMarks(nameBox->text()));
    if (refused(addCustomer(conn(), typed)))
        return;
    notify(kSavedNotice, kTitleStatus, MsgIcon::Information);
    clearBoxes();
    reloadList(false);
}

void CustomersPage::onEditContactClicked()
{
    editCustomerField(CustomerEdit::Contact);
}

void CustomersPage::onEditPercentClicked()
{
    editCustomerField(CustomerEdit::Percent);
}

void CustomersPage::editCustomerField(CustomerEdit edit)
{
    if (customerGrid->maxRows() == 0)
        return;
    const CustomerBoxes typed = boxes();
    if (const auto refusal = checkCustomerEdit(edit, chosen_, typed)) {
        reportStatus(refusal->text);
        focusBox(refusal->focus);
        return;
    }
    if (!confirm(confirmEditCustomerText(edit, *chosen_, typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    const qint64 key = chosen_->key;
    if (refused(editCustomer(conn(), edit, key, typed)))
        return;
    reloadList(false);
    chooseCustomer(key);
}

// After an edit the same customer stays chosen, its row selected again.
void CustomersPage::chooseCustomer(qint64 key)
{
    for (int i = 0; i < customers_.size(); ++i) {
        if (customers_.at(i).key == key) {
            chosen_ = customers_.at(i);
            customerGrid->setSelection(1, i + 1, 1, i + 1);
            return;
        }
    }
}

void CustomersPage::onDeleteClicked()
{
    if (customerGrid->maxRows() == 0)
        return;
    if (!chosen_) {
        reportStatus(kChooseCustomerToDelete);
        return;
    }
    std::optional<QString> refusal;
    if (!readBook([&] { refusal = checkCustomerDelete(conn(), *chosen_); }) || refused(refusal))
        return;
    if (!confirm(confirmDeleteCustomerText(*chosen_), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(deleteCustomer(conn(), *chosen_)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    clearBoxes();
    reloadList(false);
}

void CustomersPage::onSearchClicked()
{
    if (searchBox->text().trimmed().isEmpty()) {
        searchBox->setFocus();
        return;
    }
    // The marks that names never hold are dropped from the search text too.
    searchBox->setText(removeNameMarks(searchBox->text()));
    clearBoxes();
    reloadList(true);
}

void CustomersPage::onReloadClicked()
{
    searchBox->clear();
    clearBoxes();
    reloadList(false);
}

void CustomersPage::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control leaves alone arrive here: F5 from anywhere, Delete from
    // anywhere but the text boxes, which use it themselves.
    if (event->key() == Qt::Key_F5)
        onReloadClicked();
    else if (event->key() == Qt::Key_Delete)
        onDeleteClicked();
    else
        Page::keyPressEvent(event);
}

void CustomersPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    layoutPage();
}

void CustomersPage::layoutPage()
{
    const double w = pageHost().widthTwips();
    // The grid's bottom stays on the page, above the status bar.
    const double h = layoutHeightTwips(kGridBottomLess);
    deleteButton->move(deleteButton->x(), twipsToPixels(h - 2500));
    if (w - 2530 > 0 && h - 2620 > 0)
        customerGrid->resize(twipsToPixels(w - 2530), twipsToPixels(h - 2620));
    if (w - 12500 > 0)
        percentBox->resize(twipsToPixels(w - 12500), percentBox->height());
    entryFrame->resize(twipsToPixels(w), entryFrame->height());
    const qint64 g = qRound64(pixelsToTwips(customerGrid->width()));
    customerGrid->setColWidth(2, static_cast<double>(g / 250));
    customerGrid->setColWidth(3, static_cast<double>(g / 467));
    customerGrid->setColWidth(4, static_cast<double>(g / 631));
    fitColumnsToGrid(*customerGrid, 2);
}

} // namespace tally
