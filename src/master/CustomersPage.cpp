/*
 * Builds the customer page's widgets at fixed twip places and wires them to the rules in
 * Customers. The page keeps the loaded list in CustomerListModel and the clicked row index in
 * chosenRow_. Each action reads the three boxes and runs its check, through readBook when the
 * check reads the database. A refusal goes to the status with the focus on the named box;
 * otherwise the page asks for confirmation, writes and reloads. Reloading resets chosenRow_, so an
 * edit re-chooses its customer by key, and layoutPage sizes the list, delete button and boxes to
 * the host.
 */
#include "master/CustomersPage.h"

#include "data/BookTexts.h"
#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "master/CustomerListModel.h"
#include "master/MasterTexts.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/PageTitles.h"
#include "widgets/WindowHelpers.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tally {

namespace {

// Lengths in characters; onRowClicked raises the contact length while a chosen row shows a longer
// number, and clearBoxes resets it.
constexpr int kNameLength = 129;
constexpr int kContactLength = 10;
constexpr int kPercentLength = 2;
constexpr int kSearchLength = 50;

// Design places in twips; the resize rules move some of them.
constexpr double kButtonLeft = 120;
constexpr double kButtonWidth = 2150;
constexpr double kButtonHeight = 560;
constexpr double kFrameHeight = 1000;
constexpr double kListLeft = 2400;
constexpr double kListTop = 1100;
// The list's bottom stands this far above the main window's outer bottom.
constexpr double kListBottomLess = 2620 - kListTop;

// All side buttons share one left edge, width and height and differ only in their top; layoutPage
// moves the delete button again.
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
    // Set up in connectHandlers as a ring (name to contact to discount and back to name), so Enter
    // never leaves the three boxes.
    onKeyPress(box, [next](TypedChar& typed) {
        if (typed == Qt::Key_Return) {
            typed.swallow();
            next->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace

CustomersPage::CustomersPage(QWidget* parent)
    : Page(kCustomersPageTitle, parent)
{
    setObjectName(QStringLiteral("customersPage"));
    useWindowFont(this);
    // connectHandlers needs every widget built first, and the list is filled last, as the full
    // list, with the boxes still empty.
    buildList();
    buildBoxes();
    buildButtons();
    connectHandlers();
    // Tab from the list goes straight to the name box.
    setTabOrder(customerView, nameBox);
    reloadList(false);
}

// The widths of the name, contact and discount columns follow the list's width (layoutPage).
void CustomersPage::buildList()
{
    customerModel = new CustomerListModel(this);
    customerView = new ListView(this);
    customerView->setObjectName(QStringLiteral("customerView"));
    customerView->setAccessibleName(kCustomersPageTitle); // a list without a title of its own
    customerView->setModel(customerModel);
    placeTwips(customerView, kListLeft, kListTop, 12830, 8380);
    // The Place column gets a fixed 7 units; layoutPage sets the name, contact and discount
    // columns from the list width.
    customerView->setColumnUnits(CustomerListModel::Place, 7);
    customerView->setRowHeightPoints(19);
}

void CustomersPage::buildBoxes()
{
    entryFrame = new QGroupBox(kInitialCustomerCaption, this);
    entryFrame->setObjectName(QStringLiteral("entryFrame"));
    placeTwips(entryFrame, 0, 0, 15360, kFrameHeight);
    // One entry per box: label caption with its & mnemonic, object name, left edge, box width and
    // maximum length.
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
        // Each label sits at its entry's left edge, and its box starts 1250 twips further right,
        // e.g. the contact box at 5500 + 1250 = 6750; setBuddy makes the mnemonic focus the box.
        boxLabels[i] = new QLabel(QString::fromUtf8(boxes[i].caption), entryFrame);
        boxLabels[i]->setStyleSheet(skinned(QStringLiteral("background: @band; padding-left: 4px;")));
        placeTwips(boxLabels[i], boxes[i].left, 400, 1200, 420);
        made[i] = new QLineEdit(entryFrame);
        made[i]->setObjectName(QString::fromLatin1(boxes[i].name));
        made[i]->setMaxLength(boxes[i].length);
        placeTwips(made[i], boxes[i].left + 1250, 400, boxes[i].width, 420);
        boxLabels[i]->setBuddy(made[i]);
    }
    // The table order decides which made box becomes which member.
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
    // Inset 100 twips inside its frame, so it is 200 twips narrower than the buttons.
    placeTwips(searchBox, 100, 380, kButtonWidth - 200, 420);
    searchButton = makeButton(QStringLiteral("เริ่มค้นหา"), "searchButton", this, 4080);
    reloadButton = makeButton(QStringLiteral("รีโหลดข้อมูล(F5)"), "reloadButton", this, 4740);
    // This top is only the design place; layoutPage moves the button with the page height.
    deleteButton = makeButton(QStringLiteral("ลบลูกค้า (Del)"), "deleteButton", this, 8500);
}

void CustomersPage::connectHandlers()
{
    connect(customerView, &ListView::rowClicked, this, &CustomersPage::onRowClicked);
    connect(addButton, &QPushButton::clicked, this, &CustomersPage::onAddClicked);
    connect(editContactButton, &QPushButton::clicked, this, &CustomersPage::onEditContactClicked);
    connect(editPercentButton, &QPushButton::clicked, this, &CustomersPage::onEditPercentClicked);
    connect(searchButton, &QPushButton::clicked, this, &CustomersPage::onSearchClicked);
    connect(reloadButton, &QPushButton::clicked, this, &CustomersPage::onReloadClicked);
    connect(deleteButton, &QPushButton::clicked, this, &CustomersPage::onDeleteClicked);
    // Both boxes take only digits from the keyboard; the checks in Customers still parse them.
    makeNumericBox(contactBox, NumericKeys::DigitsOnly);
    makeNumericBox(percentBox, NumericKeys::DigitsOnly);
    // A right-button press in the name box or the search box shows nothing, no edit menu either,
    // and is not handed on to the page or the main window.
    for (QLineEdit* box : {nameBox, searchBox})
        box->setContextMenuPolicy(Qt::PreventContextMenu);
    enterMovesTo(nameBox, contactBox);
    enterMovesTo(contactBox, percentBox);
    enterMovesTo(percentBox, nameBox);
    // Return in the search box runs the search and is not typed.
    onKeyPress(searchBox, [this](TypedChar& typed) {
        if (typed == Qt::Key_Return) {
            typed.swallow();
            onSearchClicked();
        }
    });
}

void CustomersPage::reloadList(bool search)
{
    // The list and the choice are cleared before reading, so a failed or empty read leaves an
    // empty list with no chosen row; the frame caption changes only when customers are found.
    customerModel->setRows({});
    chosenRow_ = -1;
    const std::optional<QList<Customer>> customers = readCustomers(search);
    if (!customers)
        return;
    if (customers->isEmpty()) {
        // An empty full list shows nothing; only an empty search reports that nothing was found.
        if (search)
            reportStatus(kNoCustomerFound);
        return;
    }
    entryFrame->setTitle(customerCountCaption(static_cast<int>(customers->size())));
    customerModel->setRows(*customers);
}

// The shared bar goes along the customers as they are read.
std::optional<QList<Customer>> CustomersPage::readCustomers(bool search)
{
    std::optional<ListProgress> progress;
    // The callback from sharedBarSteps is handed to the read as its CustomerProgress; the search
    // text is taken before readBook runs the read.
    const CustomerProgress step = sharedBarSteps(progress);
    const QString part = searchBox->text();
    QList<Customer> customers;
    const auto read = [&] {
        customers = search ? findCustomers(conn(), part, step) : loadCustomers(conn(), step);
    };
    if (!readBook(read))
        return std::nullopt;
    return customers;
}

void CustomersPage::onRowClicked(int row)
{
    // Clicks outside the model's rows are ignored and keep the previous choice.
    if (row < 0 || row >= customerModel->rowCount())
        return;
    chosenRow_ = row;
    const Customer& customer = customerModel->row(row);
    showText(nameBox, shownCustomerName(customer));
    // A stored number of ten digits shows eleven with its "0": the box takes it whole.
    contactBox->setMaxLength(std::max(kContactLength, static_cast<int>(customer.contact.size())));
    showText(contactBox, customer.contact);
    showText(percentBox, shownCustomerPercent(customer));
}

std::optional<Customer> CustomersPage::chosen() const
{
    // The index is checked against the current model again, so an out-of-range index gives nullopt
    // rather than a row.
    if (chosenRow_ < 0 || chosenRow_ >= customerModel->rowCount())
        return std::nullopt;
    return customerModel->row(chosenRow_);
}

CustomerBoxes CustomersPage::boxes() const
{
    return {nameBox->text(), contactBox->text(), percentBox->text()};
}

void CustomersPage::clearBoxes()
{
    nameBox->clear();
    contactBox->clear();
    // The contact limit widened by onRowClicked goes back to ten.
    contactBox->setMaxLength(kContactLength);
    percentBox->clear();
}

void CustomersPage::focusBox(std::optional<CustomerBox> box)
{
    // nullopt, a refusal with no box, leaves the focus where it is.
    if (box == CustomerBox::Name)
        nameBox->setFocus();
    else if (box == CustomerBox::Contact)
        contactBox->setFocus();
    else if (box == CustomerBox::Percent)
        percentBox->setFocus();
}

void CustomersPage::onAddClicked()
{
    // typed is passed by reference, so checkNewCustomer may set its discount to "0"; showText puts
    // that into the box even when the add is refused.
    CustomerBoxes typed = boxes();
    CustomerRefusal refusal;
    // readBook returns false when the check could not read the database, and nothing more happens
    // then.
    if (!readBook([&] { refusal = checkNewCustomer(conn(), typed); }))
        return;
    showText(percentBox, typed.percent);
    if (!refusal.ok()) {
        reportStatus(refusal.text);
        focusBox(refusal.detail);
        return;
    }
    if (!confirm(confirmAddCustomerText(typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // After confirmation the box shows the name without its marks, as it will be stored; trimming
    // is left to storedCustomerName.
    showText(nameBox, removeNameMarks(nameBox->text()));
    if (reportNotDone(addCustomer(conn(), typed)))
        return;
    notify(kSavedNotice, kTitleStatus, MsgIcon::Information);
    // The boxes are cleared and the full list is reloaded only after a successful add; on failure
    // they keep what was typed.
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
    // With an empty list nothing can be chosen, so the button does nothing and shows no message.
    if (customerModel->rowCount() == 0)
        return;
    const CustomerBoxes typed = boxes();
    const std::optional<Customer> customer = chosen();
    if (const CustomerRefusal refusal = checkCustomerEdit(edit, customer, typed); !refusal.ok()) {
        reportStatus(refusal.text);
        focusBox(refusal.detail);
        return;
    }
    // customer holds a value here because checkCustomerEdit refuses nullopt.
    if (!confirm(confirmEditCustomerText(edit, *customer, typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // The key is kept so that, after the reload resets the choice, the same customer can be chosen
    // again.
    const qint64 key = customer->key;
    if (reportNotDone(editCustomer(conn(), edit, key, typed)))
        return;
    // The reload shows the full list even if a search was showing; chooseCustomer then reselects
    // the edited row.
    reloadList(false);
    chooseCustomer(key);
}

// After an edit the same customer stays chosen, its row selected again.
void CustomersPage::chooseCustomer(qint64 key)
{
    // If the customer is missing from the reloaded list, chosenRow_ stays -1 and no row is
    // selected.
    if (const std::optional<int> row = customerModel->rowOfKey(key)) {
        chosenRow_ = *row;
        customerView->selectAndShowRow(*row);
    }
}

void CustomersPage::onDeleteClicked()
{
    if (customerModel->rowCount() == 0)
        return;
    const std::optional<Customer> customer = chosen();
    // Unlike an edit, a missing choice is reported in the status here.
    if (!customer) {
        reportStatus(kChooseCustomerToDelete);
        return;
    }
    Outcome<> refusal;
    // A check that could not read and a refusal both stop before the confirmation.
    if (!readBook([&] { refusal = checkCustomerDelete(conn(), *customer); }) || reportNotDone(refusal))
        return;
    if (!confirm(confirmDeleteCustomerText(*customer), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // The earlier check only produces the message before confirming; deleteCustomer decides again
    // when it writes.
    if (reportNotDone(deleteCustomer(conn(), *customer)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    clearBoxes();
    reloadList(false);
}

void CustomersPage::onSearchClicked()
{
    // A blank search text only moves the focus; the boxes and the list stay as they are.
    if (searchBox->text().trimmed().isEmpty()) {
        searchBox->setFocus();
        return;
    }
    // The marks that names never hold are dropped from the search text too.
    showText(searchBox, removeNameMarks(searchBox->text()));
    // The boxes are cleared because the reload drops the chosen row.
    clearBoxes();
    reloadList(true);
}

void CustomersPage::onReloadClicked()
{
    // The search text is forgotten as well, then the full list is shown.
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

void CustomersPage::layoutPage()
{
    // For the design sizes w = 15360 and h = 11000, the list is 12830 by 8380 twips and the delete
    // button's top is 8500, matching the build values.
    const double w = pageHost().widthTwips();
    // The list's bottom stays on the page, above the status bar.
    const double h = layoutHeightTwips(kListBottomLess);
    deleteButton->move(deleteButton->x(), twipsToPixels(h - 2500));
    // The list is resized only while both sizes stay positive, so a very small window keeps the
    // last list size.
    if (w - 2530 > 0 && h - 2620 > 0)
        customerView->resize(twipsToPixels(w - 2530), twipsToPixels(h - 2620));
    // The discount box stretches to w - 12500, e.g. 15360 gives its design width of 2860.
    if (w - 12500 > 0)
        percentBox->resize(twipsToPixels(w - 12500), percentBox->height());
    entryFrame->resize(twipsToPixels(w), entryFrame->height());
    // Units are the list width in twips divided with integer division, e.g. 12830 gives name 51,
    // contact 27 and discount 20.
    const qint64 g = qRound64(pixelsToTwips(customerView->width()));
    customerView->setColumnUnits(CustomerListModel::Name, static_cast<double>(g / 250));
    customerView->setColumnUnits(CustomerListModel::Contact, static_cast<double>(g / 467));
    customerView->setColumnUnits(CustomerListModel::Percent, static_cast<double>(g / 631));
    // Called after the units are set, so it works from the new column widths.
    fitColumnsToView(*customerView, CustomerListModel::Name);
}

} // namespace tally
