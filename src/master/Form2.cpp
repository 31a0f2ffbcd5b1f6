/*
 * Shows the customer list in a grid beside three boxes (name, contact number, discount), with
 * buttons that add, edit, search, reload and delete customers. Loaddata is the path that fills the
 * page: it resets the grid and the chosen customer, reads either all customers or those matching
 * the search box through conn(), keeps them in customers_ and writes one grid row per customer. A
 * grid click copies its row into the boxes and sets chosen_, which the edit and delete buttons act
 * on. Each handler that stores a change calls Loaddata afterwards, so the grid and customers_ are
 * refilled from a fresh read. Form_Resize stretches the grid, the discount box and the top frame
 * with the main window.
 */
#include "master/Form2.h"

#include "app/ListProgress.h"
#include "app/MDIForm1.h"
#include "data/Module1.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "input/SpreadGrid.h"
#include "master/WindowHelpers.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tally {

namespace {

// Length limits of the name, contact and discount boxes and of the search box; the discount box
// takes two characters, so digits only gives 0 to 99.
constexpr int kNameLength = 129;
constexpr int kContactLength = 10;
constexpr int kPercentLength = 2;
constexpr int kSearchLength = 50;

// Design places in twips; the resize rules move some of them.
constexpr double kButtonLeft = 120;
// Every left-column button shares this left edge, width and height, so only the top differs; tops
// step 660 twips apart (560 high plus a 100 gap): 1100, 1760, 2420.
constexpr double kButtonWidth = 2150;
constexpr double kButtonHeight = 560;
constexpr double kFrameHeight = 1000;
// The grid starts right of the button column (120 + 2150 = 2270) and just below Frame1, which is
// 1000 twips high.
constexpr double kGridLeft = 2400;
constexpr double kGridTop = 1100;

// Builds one left-column button and places it at the given top in twips.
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
    // The handler runs on every key press in box and acts only on Enter; next is captured as a
    // pointer.
    onKeyPress(box, [next](int& keyAscii) {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;
            next->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace

// The widgets are built before Loaddata runs, since Loaddata reads the search box and fills the
// grid.
Form2::Form2(QWidget* parent)
    : Page(QStringLiteral("ข้อมูลลูกค้า"), parent)
{
    setObjectName(QStringLiteral("Form2"));
    useWindowFont(this);
    fpSpread1 = new SpreadGrid(this);
    fpSpread1->setObjectName(QStringLiteral("fpSpread1"));
    placeTwips(fpSpread1, kGridLeft, kGridTop, 12830, 8380);
    buildBoxes();
    buildButtons();
    connectHandlers();
    // Tab from the grid goes to the name box.
    setTabOrder(fpSpread1, Tname);
    Loaddata(false); // Form_Load
}

void Form2::buildBoxes()
{
    // Frame1 starts with kInitialCustomerCaption; Loaddata replaces the title with the customer
    // count once rows load.
    Frame1 = new QGroupBox(kInitialCustomerCaption, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 0, 0, 15360, kFrameHeight);
    // Each box sits 1250 twips right of its label's left edge: the name at 120 gives a box from
    // 1370 to 5370, the contact at 5500 one from 6750 to 8950, the discount at 9100 one from 10350
    // to 13210.
    const struct {
        const char* caption;
        const char* name;
        double left;
        double width;
        int length;
    } boxes[3] = {{"&ชื่อลูกค้า", "Tname", 120, 4000, kNameLength},
                  {"&เบอร์ติดต่อ", "Tber", 5500, 2200, kContactLength},
                  {"&ส่วนลด (%)", "Tpercen", 9100, 2860, kPercentLength}};
    QLineEdit* made[3];
    for (int i = 0; i < 3; ++i) {
        labels[i] = new QLabel(QString::fromUtf8(boxes[i].caption), Frame1);
        labels[i]->setStyleSheet(QStringLiteral("background: rgb(165, 185, 175); padding-left: 4px;"));
        placeTwips(labels[i], boxes[i].left, 400, 1200, 420);
        made[i] = new QLineEdit(Frame1);
        made[i]->setObjectName(QString::fromLatin1(boxes[i].name));
        made[i]->setMaxLength(boxes[i].length);
        placeTwips(made[i], boxes[i].left + 1250, 400, boxes[i].width, 420);
        // The buddy, with the & in each caption, lets the label's access key move the focus into
        // its box.
        labels[i]->setBuddy(made[i]);
    }
    Tname = made[0];
    Tber = made[1];
    Tpercen = made[2];
}

void Form2::buildButtons()
{
    // Tops go down the column in order; Frame2 with the search box fills 3080 to 3980, and cDel's
    // top of 8500 is replaced by Form_Resize.
    lvButtons_H0 = makeButton(QStringLiteral("เพิ่มลูกค้า"), "lvButtons_H0", this, 1100);
    lvButtons_H1 = makeButton(QStringLiteral("แก้ไขเบอร์"), "lvButtons_H1", this, 1760);
    lvButtons_H3 = makeButton(QStringLiteral("แก้ไขส่วนลด"), "lvButtons_H3", this, 2420);
    Frame2 = new QGroupBox(QStringLiteral("ค้นหาลูกค้า"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, kButtonLeft, 3080, kButtonWidth, 900);
    text1 = new QLineEdit(Frame2);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setMaxLength(kSearchLength);
    text1->setToolTip(QStringLiteral(" ระบุชื่อลูกค้า "));
    placeTwips(text1, 100, 380, kButtonWidth - 200, 420);
    lvButtons_H5 = makeButton(QStringLiteral("เริ่มค้นหา"), "lvButtons_H5", this, 4080);
    lvButtons_H4 = makeButton(QStringLiteral("รีโหลดข้อมูล(F5)"), "lvButtons_H4", this, 4740);
    cDel = makeButton(QStringLiteral("ลบลูกค้า (Del)"), "cDel", this, 8500);
}

void Form2::connectHandlers()
{
    connect(fpSpread1, &SpreadGrid::clicked, this, &Form2::fpSpread1_Click);
    connect(lvButtons_H0, &QPushButton::clicked, this, &Form2::lvButtons_H0_Click);
    connect(lvButtons_H1, &QPushButton::clicked, this, &Form2::lvButtons_H1_Click);
    connect(lvButtons_H3, &QPushButton::clicked, this, &Form2::lvButtons_H3_Click);
    connect(lvButtons_H5, &QPushButton::clicked, this, &Form2::lvButtons_H5_Click);
    connect(lvButtons_H4, &QPushButton::clicked, this, &Form2::lvButtons_H4_Click);
    connect(cDel, &QPushButton::clicked, this, &Form2::cDel_Click);
    // The contact and discount boxes accept digits only.
    makeNumericBox(Tber, NumericKeys::DigitsOnly);
    makeNumericBox(Tpercen, NumericKeys::DigitsOnly);
    // Enter cycles name, contact, discount and back to name.
    enterMovesTo(Tname, Tber);
    enterMovesTo(Tber, Tpercen);
    enterMovesTo(Tpercen, Tname);
    // Enter in the search box runs the search instead of being typed.
    onKeyPress(text1, [this](int& keyAscii) {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;
            lvButtons_H5_Click();
        }
    });
}

void Form2::SetupSpread()
{
    SpreadGrid& grid = *fpSpread1;
    // Zero rows empties the grid before any refill, so a failed read leaves it blank.
    grid.setMaxRows(0);
    grid.setMaxCols(5);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    // Column 0 has zero width: it carries the customer key, hidden, as fillGrid writes it; column
    // 1 holds the place number.
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 7);
    const QString headings[] = {QStringLiteral("ลำดับ"), QStringLiteral(" ชื่อลูกค้า"), QStringLiteral("เบอร์ติดต่อ"),
                                QStringLiteral("ส่วนลด (%)")};
    for (int col = 1; col <= 4; ++col)
        grid.setText(col, SpreadGrid::kTitleRow, headings[col - 1]);
    // The name heading is left-aligned; the place, contact and discount columns are centred in the
    // heading and in every row.
    grid.setAlignment(2, SpreadGrid::kTitleRow, HAlign::Left);
    for (int col : {1, 3, 4}) {
        grid.setAlignment(col, SpreadGrid::kTitleRow, HAlign::Center);
        grid.setAlignment(col, SpreadGrid::kAll, HAlign::Center);
    }
    grid.setRowHeight(SpreadGrid::kAll, 19);
}

void Form2::Loaddata(bool search)
{
    // The grid, customers_ and chosen_ are cleared before the read, so a failed read or an empty
    // result leaves no rows and nothing chosen.
    SetupSpread();
    customers_.clear();
    chosen_.reset();
    // A search uses the box text as lvButtons_H5_Click left it, with its marks removed.
    const QString part = text1->text();
    // When readBook returns false the page stays emptied.
    if (!readBook([&] { customers_ = search ? findCustomers(conn(), part) : loadCustomers(conn()); }))
        return;
    // Only a search reports an empty result; a full reload that finds nothing stays silent.
    if (customers_.isEmpty()) {
        if (search)
            reportStatus(kNoCustomerFound);
        return;
    }
    Frame1->setTitle(customerCountCaption(static_cast<int>(customers_.size())));
    fillGrid();
}

void Form2::fillGrid()
{
    SpreadGrid& grid = *fpSpread1;
    // The row count is set first so that rows 1 to n exist; ListProgress steps once per customer.
    grid.setMaxRows(static_cast<int>(customers_.size()));
    ListProgress progress(grid.maxRows());
    int row = 1;
    for (const Customer& customer : customers_) {
        // Grid row r is customers_[r - 1]: column 0 the key, column 1 the place r, then the name
        // as shownCustomerName gives it, the contact and the discount.
        grid.setText(0, row, QString::number(customer.key));
        grid.setText(1, row, QString::number(row));
        grid.setText(2, row, shownCustomerName(customer));
        grid.setText(3, row, customer.contact);
        grid.setText(4, row, customer.percent);
        ++row;
        progress.step();
    }
}

void Form2::fpSpread1_Click(int, int)
{
    // The column and row the signal passes are ignored and the active row is read instead; the
    // heading row or a row beyond customers_ does nothing.
    const int row = fpSpread1->activeRow();
    if (row < 1 || row > customers_.size())
        return;
    // chosen_ takes a copy of the customer, while the boxes are filled from the grid's texts.
    chosen_ = customers_.at(row - 1);
    Tname->setText(fpSpread1->text(2, row));
    // A stored number of ten digits shows eleven with its "0": the box takes it whole.
    const QString contact = fpSpread1->text(3, row);
    // For example an 11-character contact lifts the limit from 10 to 11; clearBoxes sets it back
    // to 10.
    Tber->setMaxLength(std::max(kContactLength, static_cast<int>(contact.size())));
    Tber->setText(contact);
    Tpercen->setText(fpSpread1->text(4, row));
}

CustomerBoxes Form2::boxes() const
{
    // A snapshot of the three box texts, in name, contact, discount order.
    return {Tname->text(), Tber->text(), Tpercen->text()};
}

void Form2::clearBoxes()
{
    Tname->clear();
    Tber->clear();
    // Undoes any wider limit fpSpread1_Click set for a long contact number.
    Tber->setMaxLength(kContactLength);
    Tpercen->clear();
}

void Form2::focusBox(std::optional<CustomerBox> box)
{
    // For nullopt no box gets the focus.
    if (box == CustomerBox::Name)
        Tname->setFocus();
    else if (box == CustomerBox::Contact)
        Tber->setFocus();
    else if (box == CustomerBox::Percent)
        Tpercen->setFocus();
}

void Form2::lvButtons_H0_Click()
{
    // typed is a local copy handed to the check; its percent is written back into the discount box
    // before the refusal is looked at, refused or not.
    CustomerBoxes typed = boxes();
    std::optional<CustomerRefusal> refusal;
    // The check reads the book; a failed read stops before anything is shown.
    if (!readBook([&] { refusal = checkNewCustomer(conn(), typed); }))
        return;
    Tpercen->setText(typed.percent);
    if (refusal) {
        reportStatus(refusal->text);
        focusBox(refusal->focus);
        return;
    }
    if (!confirm(confirmAddCustomerText(typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    Tname->setText(removeNameMarks(Tname->text()));
    // After a stored add the boxes are emptied and the whole list reloads, dropping any search.
    if (refused(addCustomer(conn(), typed)))
        return;
    notify(kSavedNotice, kTitleStatus, MsgIcon::Information);
    clearBoxes();
    Loaddata(false);
}

void Form2::lvButtons_H1_Click()
{
    editCustomerField(CustomerEdit::Contact);
}

void Form2::lvButtons_H3_Click()
{
    editCustomerField(CustomerEdit::Percent);
}

void Form2::editCustomerField(CustomerEdit edit)
{
    // Nothing happens while the grid has no rows.
    if (fpSpread1->maxRows() == 0)
        return;
    const CustomerBoxes typed = boxes();
    // checkCustomerEdit receives chosen_ as it stands, which may be empty, with the typed boxes; a
    // refusal names the box to focus.
    if (const auto refusal = checkCustomerEdit(edit, chosen_, typed)) {
        reportStatus(refusal->text);
        focusBox(refusal->focus);
        return;
    }
    if (!confirm(confirmEditCustomerText(edit, *chosen_, typed), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // The key is copied first because Loaddata resets chosen_; chooseCustomer then finds the same
    // customer in the fresh list.
    const qint64 key = chosen_->key;
    if (refused(editCustomer(conn(), edit, key, typed)))
        return;
    // Unlike add and delete, an edit leaves the boxes holding their texts.
    Loaddata(false);
    chooseCustomer(key);
}

// After an edit the same customer stays chosen, its row selected again.
void Form2::chooseCustomer(qint64 key)
{
    // A linear search by key; grid rows count from 1, so index i selects row i + 1, column 1. When
    // the key is gone, chosen_ stays empty as Loaddata left it.
    for (int i = 0; i < customers_.size(); ++i) {
        if (customers_.at(i).key == key) {
            chosen_ = customers_.at(i);
            fpSpread1->setSelection(1, i + 1, 1, i + 1);
            return;
        }
    }
}

void Form2::cDel_Click()
{
    // With no rows there is no message; with rows but no click since the last load, the status
    // asks for a choice.
    if (fpSpread1->maxRows() == 0)
        return;
    if (!chosen_) {
        reportStatus(kChooseCustomerToDelete);
        return;
    }
    std::optional<QString> refusal;
    // A failed read of the delete check and a refusal both stop here; refused shows the text when
    // there is one.
    if (!readBook([&] { refusal = checkCustomerDelete(conn(), *chosen_); }) || refused(refusal))
        return;
    if (!confirm(confirmDeleteCustomerText(*chosen_), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(deleteCustomer(conn(), *chosen_)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    clearBoxes();
    // The reload shows every customer, whatever search was active.
    Loaddata(false);
}

void Form2::lvButtons_H5_Click()
{
    // Search text of only spaces does not search; the focus goes back to the box.
    if (text1->text().trimmed().isEmpty()) {
        text1->setFocus();
        return;
    }
    // The marks that names never hold are dropped from the search text too.
    text1->setText(removeNameMarks(text1->text()));
    // The boxes are emptied because Loaddata resets chosen_, which they would otherwise no longer
    // match.
    clearBoxes();
    Loaddata(true);
}

void Form2::lvButtons_H4_Click()
{
    // Clearing the search box leaves no stale text behind the full list.
    text1->clear();
    clearBoxes();
    Loaddata(false);
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control leaves alone arrive here: F5 from anywhere, Delete from
    // anywhere but the text boxes, which use it themselves.
    if (event->key() == Qt::Key_F5)
        lvButtons_H4_Click();
    else if (event->key() == Qt::Key_Delete)
        cDel_Click();
    else
        Page::keyPressEvent(event);
}

void Form2::Form_Resize()
{
    // Sizes follow the main window in twips: with w = 15360 and h = 11000 the grid becomes 12830
    // by 8380 and the discount box 2860 wide, the design sizes, and cDel's top is 8500.
    const double w = mainWidthTwips();
    const double h = mainHeightTwips();
    cDel->move(cDel->x(), twipsToPixels(h - 2500));
    // The grid keeps its size when the window is too small to give it a positive one.
    if (w - 2530 > 0 && h - 2620 > 0)
        fpSpread1->resize(twipsToPixels(w - 2530), twipsToPixels(h - 2620));
    if (w - 12500 > 0)
        Tpercen->resize(twipsToPixels(w - 12500), Tpercen->height());
    // Frame1 spans the whole main width.
    Frame1->resize(twipsToPixels(w), Frame1->height());
    // Column widths scale with the grid's width in twips, divided as integers before the
    // conversion: 12830 gives 51, 27 and 20 for name, contact and discount.
    const qint64 g = qRound64(pixelsToTwips(fpSpread1->width()));
    fpSpread1->setColWidth(2, static_cast<double>(g / 250));
    fpSpread1->setColWidth(3, static_cast<double>(g / 467));
    fpSpread1->setColWidth(4, static_cast<double>(g / 631));
}

} // namespace tally
