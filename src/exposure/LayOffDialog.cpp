#include "exposure/LayOffDialog.h"

#include "data/Money.h"
#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "master/WindowHelpers.h"
#include "platform/Twips.h"
#include "widgets/SpreadGrid.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace tally {

namespace {

constexpr int kAmountLength = 5;

// Design size and places, in twips.
constexpr double kWidth = 12800;
constexpr double kHeight = 7000;
constexpr double kBoxTop = 5250;
constexpr double kBoxHeight = 620;

// The grid's columns: 0 the line's key, 6 its customer's key and 7 its tag stay hidden.
enum LineCol { KeyCol = 0, OrderCol, NameCol, KindCol, NumberCol, AmountCol, CustomerKeyCol, TagCol };

struct ColumnLook {
    const char* heading;
    double width;
    HAlign align;
};
const std::array<ColumnLook, 8> kColumns{{{"", 0, HAlign::Left},
                                          {"ลำดับ", 9, HAlign::Center},
                                          {" ชื่อลูกค้า", 43.9, HAlign::Left},
                                          {"ประเภท", 11, HAlign::Center},
                                          {"เลข", 18, HAlign::Center},
                                          {"ยอดซื้อ", 19, HAlign::Right},
                                          {"", 0, HAlign::Left},
                                          {"", 0, HAlign::Left}}};

QString dialogStyle()
{
    return QStringLiteral(R"(
#customerBox, #amountBox { font: bold 18pt "%1"; color: rgb(48, 48, 48); background: rgb(219, 226, 224); }
#customerLabel, #amountLabel { font: bold 12pt "%1"; color: rgb(48, 48, 48); }
#linesGrid QTableView, #linesGrid QHeaderView { font: 12pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

QString totalText(qint64 total)
{
    return formatMoney(total) + QStringLiteral(" บาท");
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
    setStyleSheet(dialogStyle()); // after the controls, so the grids' headers take it too
    connectHandlers();
    placeOnScreen(this);
    reloadLines();
}

void LayOffDialog::buildControls()
{
    linesGrid = new SpreadGrid(this);
    linesGrid->setObjectName(QStringLiteral("linesGrid"));
    placeTwips(linesGrid, 120, 120, kWidth - 240, 4950);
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
    customerLabel = label(QStringLiteral("&ชื่อลูกค้า"), "customerLabel", 120);
    customerBox = box("customerBox", 1500, 5000);
    customerBox->setReadOnly(true);
    customerBox->setFocusPolicy(Qt::NoFocus);
    amountLabel = label(QStringLiteral("&คัดออก ="), "amountLabel", 6650);
    amountBox = box("amountBox", 8000, 2300);
    amountBox->setMaxLength(kAmountLength);
    amountBox->setAlignment(Qt::AlignRight);
    amountLabel->setBuddy(amountBox);
    customerLabel->setBuddy(linesGrid);
    confirmButton = new QPushButton(QStringLiteral("ยืนยัน"), this);
    confirmButton->setObjectName(QStringLiteral("confirmButton"));
    placeTwips(confirmButton, 10450, kBoxTop - 40, kWidth - 10570, 700);
    deleteButton = new QPushButton(QStringLiteral(" ลบรายการที่เลือกนี้ออกจากฐานข้อมูล"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    placeTwips(deleteButton, 120, kBoxTop + 800, 5800, 640);
    for (QPushButton* button : {confirmButton, deleteButton})
        button->setAutoDefault(false);
}

void LayOffDialog::connectHandlers()
{
    connect(linesGrid, &SpreadGrid::clicked, this, &LayOffDialog::onLineClicked);
    // Once a line is chosen, moving the active row with the keys chooses that row's line, so the
    // customer box always names the line the confirmation acts on.
    connect(linesGrid->table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (chosenKey_ && current.isValid())
                    choose(current.row() + 1);
            });
    connect(confirmButton, &QPushButton::clicked, this, &LayOffDialog::onConfirmClicked);
    connect(deleteButton, &QPushButton::clicked, this, &LayOffDialog::onDeleteClicked);
    makeNumericBox(amountBox, NumericKeys::DigitsOnly);
    onEnterKey(amountBox, [this] { onConfirmClicked(); });
}

void LayOffDialog::setupGrid()
{
    SpreadGrid& grid = *linesGrid;
    grid.setMaxRows(0);
    grid.setMaxCols(TagCol);
    grid.setColHeaderRows(2);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    for (int col = KeyCol; col <= TagCol; ++col) {
        const ColumnLook& look = kColumns[static_cast<size_t>(col)];
        grid.setColWidth(col, look.width);
        grid.setText(col, SpreadGrid::kTotalRow, QString::fromUtf8(look.heading));
        grid.setAlignment(col, SpreadGrid::kTotalRow, look.align);
        grid.setAlignment(col, SpreadGrid::kAll, look.align);
    }
    grid.setText(NumberCol, SpreadGrid::kTitleRow, QStringLiteral("ยอดรวม"));
    grid.setBold(NumberCol, SpreadGrid::kTitleRow, true);
    grid.setBold(AmountCol, SpreadGrid::kTitleRow, true);
    grid.setAlignment(AmountCol, SpreadGrid::kTitleRow, HAlign::Right);
    grid.setRowHeight(SpreadGrid::kAll, 19);
    grid.lendWidth(NameCol, AmountCol);
}

void LayOffDialog::reloadLines()
{
    QList<NumberLine> lines;
    if (!readBook([&] { lines = loadNumberLines(conn(), number_); }))
        return; // the grid keeps what it showed
    lines_ = lines;
    fillGrid();
    // The line chosen before stays chosen while it is still listed.
    const auto at = std::find_if(lines_.begin(), lines_.end(),
                                 [this](const NumberLine& line) { return chosenKey_ == line.key; });
    if (at == lines_.end()) {
        chosenKey_.reset();
        customerBox->clear();
    } else {
        choose(static_cast<int>(at - lines_.begin()) + 1);
    }
}

void LayOffDialog::fillGrid()
{
    const std::optional<qint64> chosen = chosenKey_;
    chosenKey_.reset(); // emptying the grid moves no choice
    setupGrid();
    chosenKey_ = chosen;
    SpreadGrid& grid = *linesGrid;
    grid.setMaxRows(static_cast<int>(lines_.size()));
    const QString kind = kindLabel(number_.numType, number_.updown);
    for (int r = 1; r <= lines_.size(); ++r) {
        const NumberLine& line = lines_[r - 1];
        grid.setText(KeyCol, r, QString::number(line.key));
        grid.setText(CustomerKeyCol, r, QString::number(line.customerKey));
        grid.setText(TagCol, r, line.tag);
        grid.setText(OrderCol, r, QString::number(r));
        grid.setText(NameCol, r, QStringLiteral(" ") + line.customerName);
        grid.setText(KindCol, r, kind);
        grid.setText(NumberCol, r, line.number);
        grid.setText(AmountCol, r, formatMoney(line.amount) + QStringLiteral(" "));
    }
    grid.setText(AmountCol, SpreadGrid::kTitleRow, totalText(linesTotal(lines_)));
}

void LayOffDialog::choose(int row)
{
    if (row < 1 || row > lines_.size())
        return;
    chosenKey_ = lines_[row - 1].key;
    customerBox->setText(linesGrid->text(NameCol, row));
    if (linesGrid->activeRow() != row)
        linesGrid->setSelection(1, row, TagCol, row);
}

std::optional<NumberLine> LayOffDialog::chosenLine() const
{
    for (const NumberLine& line : lines_) {
        if (chosenKey_ == line.key)
            return line;
    }
    return std::nullopt;
}

void LayOffDialog::onLineClicked()
{
    choose(linesGrid->activeRow());
}

void LayOffDialog::onConfirmClicked()
{
    const std::optional<NumberLine> line = chosenLine();
    if (const auto refusal = checkLayOff(!lines_.isEmpty(), line, amountBox->text())) {
        if (!refusal->text.isEmpty())
            reportStatus(refusal->text);
        if (refusal->amountText)
            amountBox->setText(*refusal->amountText);
        if (refusal->focus == LayOffBox::Amount)
            amountBox->setFocus();
        return;
    }
    const qint64 amount = typedAmount(amountBox->text());
    if (!confirm(confirmLayOffText(amount), kConfirmLayOffTitle, MsgIcon::Exclamation))
        return;
    afterWrite(layOff(conn(), number_, *line, amount, programState().userTag));
}

void LayOffDialog::onDeleteClicked()
{
    const std::optional<NumberLine> line = chosenLine();
    if (refused(checkDeleteLine(line)))
        return;
    if (!confirm(confirmDeleteLineText(number_, *line), kConfirmDeleteLineTitle, MsgIcon::Exclamation))
        return;
    afterWrite(deleteNumberLine(conn(), number_, *line));
}

void LayOffDialog::afterWrite(const LineWriteResult& result)
{
    if (result.outcome != LineWrite::Done)
        reportStatus(result.message);
    // A failed write changed nothing: the grid stays as it is.
    if (result.outcome != LineWrite::Failed)
        reloadLines();
}

} // namespace tally
