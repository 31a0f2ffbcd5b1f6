/*
 * A modal dialog that lists every bet line of one reviewed number and lets the user move part or
 * all of a chosen line out of the book, or delete that line. The constructor builds the controls,
 * styles them, wires the handlers and loads the lines. The chosen line is kept as its key in
 * chosenKey_, not as a row, so a reload keeps it chosen while it is still listed and drops it once
 * it is gone. Confirm and delete both run their check, ask for confirmation, write through layOff
 * or deleteNumberLine, and then hand the outcome to afterWrite.
 */
#include "exposure/LayOffDialog.h"

#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/ListView.h"
#include "widgets/WindowHelpers.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace tally {

namespace {

// The box also takes digits only (see connectHandlers), so the largest amount that can be typed is
// 99999.
constexpr int kAmountLength = 5;

// Design size and places, in twips.
constexpr double kWidth = 12800;
constexpr double kHeight = 7000;
// The labels, boxes and buttons under the list are all placed from this top. The confirm button
// starts 40 twips above it and is 700 tall, so it overhangs the 620-tall boxes by 40 twips at each
// end.
constexpr double kBoxTop = 5250;
constexpr double kBoxHeight = 620;

using Lines = NumberLinesModel;

// The columns' widths in column units, in the model's column order.
constexpr std::array<double, Lines::ColumnCount> kColumnUnits{9, 43.9, 11, 18, 19};

// Each %1 takes the Thai face name. The rules reach the controls only through the object names
// that buildControls gives them.
QString dialogStyle()
{
    return QStringLiteral(R"(
#customerBox, #amountBox { font: bold 18pt "%1"; color: @text; background: @boxFill; }
#customerLabel, #amountLabel { font: bold 12pt "%1"; color: @text; }
QTableView#linesView, #linesView QHeaderView { font: 12pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

} // namespace

LayOffDialog::LayOffDialog(const ReviewedNumber& number, QWidget* parent)
    : QDialog(parent)
    , number_(number)
{
    setObjectName(QStringLiteral("layOffDialog"));
    setWindowTitle(QStringLiteral("คัดหวย ( ตีออก )"));
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildControls();
    setStyleSheet(skinned(dialogStyle())); // after the controls, so the view's header takes it too
    connectHandlers();
    placeOnScreen(this);
    // Lines are loaded last because reloadLines needs the model, the view and the customer box. No
    // key is chosen yet, so the customer box starts empty.
    reloadLines();
}

void LayOffDialog::buildControls()
{
    // The model keeps the number so that its kind column can name the number's kind on every row.
    linesModel = new NumberLinesModel(number_, this);
    linesView = new ListView(this);
    linesView->setObjectName(QStringLiteral("linesView"));
    setupView();
    // The list is inset 120 twips on each side and ends at 5070, which is 180 twips above the box
    // row.
    placeTwips(linesView, 120, 120, kWidth - 240, 4950);
    auto label = [this](const QString& text, const char* name, double left) {
        auto* made = new QLabel(text, this);
        made->setObjectName(QString::fromLatin1(name));
        placeTwips(made, left, kBoxTop, 1350, kBoxHeight);
        return made;
    };
    auto box = [this](const char* name, double left, double width) {
        auto* made = new QLineEdit(this);
        made->setObjectName(QString::fromLatin1(name));
        placeTwips(made, left, kBoxTop, width, kBoxHeight);
        return made;
    };
    // The & in each label gives a mnemonic. setBuddy below sends the customer label's mnemonic to
    // the list, because the customer box itself takes no focus.
    customerLabel = label(QStringLiteral("&ชื่อลูกค้า"), "customerLabel", 120);
    customerBox = box("customerBox", 1500, 5000);
    // The customer box is filled only by choose() and cleared by reloadLines, so it always names
    // chosenKey_'s line or nothing.
    customerBox->setReadOnly(true);
    customerBox->setFocusPolicy(Qt::NoFocus);
    amountLabel = label(QStringLiteral("&คัดออก ="), "amountLabel", 6650);
    amountBox = box("amountBox", 8000, 2300);
    amountBox->setMaxLength(kAmountLength);
    amountBox->setAlignment(Qt::AlignRight);
    amountLabel->setBuddy(amountBox);
    customerLabel->setBuddy(linesView);
    nameAfter(customerBox, customerLabel);
    confirmButton = new QPushButton(QStringLiteral("ยืนยัน"), this);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    // Width 12800 - 10570 = 2230 twips, so the button ends at 12680, leaving the same 120-twip
    // margin as the list.
    placeTwips(confirmButton, 10450, kBoxTop - 40, kWidth - 10570, 700);
    deleteButton = new QPushButton(QStringLiteral(" ลบรายการที่เลือกนี้ออกจากฐานข้อมูล"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    placeTwips(deleteButton, 120, kBoxTop + 800, 5800, 640);
    // With auto-default off, neither button becomes the default. Enter in the amount box is then
    // handled only by the onEnterKey handler set in connectHandlers.
    for (QPushButton* button : {confirmButton, deleteButton})
        button->setAutoDefault(false);
}

void LayOffDialog::connectHandlers()
{
    connect(linesView, &ListView::rowClicked, this, &LayOffDialog::onLineClicked);
    // Once a line is chosen, moving the active row with the keys chooses that row's line, so the
    // customer box always names the line the confirmation acts on.
    connect(linesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Until a line has been clicked, chosenKey_ is empty, so moving the current row
                // with the keys chooses nothing.
                if (chosenKey_ && current.isValid())
                    choose(current.row());
            });
    connect(confirmButton, &QPushButton::clicked, this, &LayOffDialog::onConfirmClicked);
    connect(deleteButton, &QPushButton::clicked, this, &LayOffDialog::onDeleteClicked);
    makeNumericBox(amountBox, NumericKeys::DigitsOnly);
    // Enter in the amount box takes the same path as the confirm button, checks included.
    onEnterKey(amountBox, [this] { onConfirmClicked(); });
}

void LayOffDialog::setupView()
{
    // The model must be set before column widths are given, because setupView sizes the columns
    // that the model's ColumnCount defines.
    linesView->setModel(linesModel);
    for (int column = 0; column < Lines::ColumnCount; ++column)
        linesView->setColumnUnits(column, kColumnUnits[static_cast<size_t>(column)]);
    linesView->setRowHeightPoints(19);
    linesView->lendWidth(Lines::Name, Lines::Amount);
}

void LayOffDialog::reloadLines()
{
    QList<NumberLine> lines;
    // lines is assigned only inside the call. When readBook returns false, the early return leaves
    // the model with its previous rows.
    if (!readBook([&] { lines = loadNumberLines(conn(), number_); }))
        return; // the list keeps what it showed
    linesModel->setRows(lines);
    // The line chosen before stays chosen while it is still listed.
    const int row = chosenKey_ ? linesModel->rowOfKey(*chosenKey_) : -1;
    // A line that was fully laid off or deleted is no longer listed. Its key is dropped, so the
    // next confirm is refused as having no line chosen.
    if (row < 0) {
        chosenKey_.reset();
        customerBox->clear();
    } else {
        choose(row);
    }
}

void LayOffDialog::choose(int row)
{
    // Any row outside the model, such as -1, leaves the current choice and the customer box
    // unchanged.
    if (row < 0 || row >= linesModel->rowCount())
        return;
    const NumberLine& line = linesModel->row(row);
    chosenKey_ = line.key;
    showText(customerBox, NumberLinesModel::nameText(line));
    // The view is moved only when it is not already on the row. This way a choice made from the
    // view does not reselect the row it came from.
    if (linesView->activeRow() != row)
        linesView->selectAndShowRow(row);
}

std::optional<NumberLine> LayOffDialog::chosenLine() const
{
    // The line is looked up by key on every call. The result therefore carries the amount from the
    // latest load, not the amount seen when it was clicked.
    const int row = chosenKey_ ? linesModel->rowOfKey(*chosenKey_) : -1;
    return row < 0 ? std::nullopt : std::optional(linesModel->row(row));
}

void LayOffDialog::onLineClicked()
{
    choose(linesView->activeRow());
}

void LayOffDialog::onConfirmClicked()
{
    const std::optional<NumberLine> line = chosenLine();
    if (const auto refusal = checkLayOff(linesModel->rowCount() > 0, line, amountBox->text());
        !refusal.ok()) {
        // A refusal with an empty text, which means nothing is listed, ends the confirmation
        // silently.
        if (!refusal.text.isEmpty())
            reportStatus(refusal.text);
        if (refusal.detail.amountText)
            amountBox->setText(*refusal.detail.amountText);
        if (refusal.detail.focus == LayOffBox::Amount)
            amountBox->setFocus();
        return;
    }
    // The checks have passed at this point, so *line is set and the amount is above 0 and no
    // larger than the listed line's amount.
    const qint64 amount = typedAmount(amountBox->text());
    if (!confirm(confirmLayOffText(amount), kConfirmLayOffTitle, MsgIcon::Exclamation))
        return;
    // layOff checks again, inside its transaction, that the line still stands as listed before it
    // writes.
    afterWrite(layOff(conn(), number_, *line, amount, programState().stationTag));
}

void LayOffDialog::onDeleteClicked()
{
    const std::optional<NumberLine> line = chosenLine();
    // A refusal (no line chosen) stops here, so *line is always set below.
    if (reportNotDone(checkDeleteLine(line)))
        return;
    if (!confirm(confirmDeleteLineText(number_, *line), kConfirmDeleteLineTitle, MsgIcon::Exclamation))
        return;
    afterWrite(deleteNumberLine(conn(), number_, *line));
}

template <class Detail> void LayOffDialog::afterWrite(const Outcome<Detail>& result)
{
    // A refused write, for example a line changed since listing, still reloads, so the list shows
    // the line as it now stands. Only a failed, rolled-back write skips the reload.
    if (!result.ok())
        reportStatus(result.text);
    // A failed write changed nothing: the list stays as it is.
    if (!result.isFailed())
        reloadLines();
}

} // namespace tally
