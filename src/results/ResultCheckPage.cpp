/*
 * Runs the result check. Seventeen one-digit boxes take the winning numbers, a radio pair chooses
 * the book or the laid-off lines, and the process button checks the winners, shows them with the
 * payout and the profit, and stores the result. The constructor builds the controls at fixed
 * design places in twips, styles them, connects the handlers and sets the tab order, in that
 * order, so every handler and tab link finds its control already built. onDigitKey types each key
 * itself and then moves the focus with boxAfterKey. Choosing a source clears the shown check, and
 * printing reads the model's current rows.
 */
#include "results/ResultCheckPage.h"

#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/MessageBox.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "reports/ReportViewer.h"
#include "results/DigitBoxFocus.h"
#include "results/DrawResult.h"
#include "results/WinnerListModel.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/PageTitles.h"
#include "widgets/WindowHelpers.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace tally {

namespace {

const QString kNothingToPrint = QStringLiteral("ไม่สามารถส่งออกได้ ( ไม่มีข้อมูลในตาราง ) โปรดลองใหม่อีกครั้ง . .  .");

// Design places, in twips.
constexpr double kBoxWidth = 930;
constexpr double kBoxHeight = 975;
constexpr double kBoxLefts[3] = {120, 1185, 2250};
constexpr double kNumberTops[6] = {500, 2160, 3240, 4320, 5400, 6480};
constexpr double kRightLeft = 3300;
constexpr double kListTop = 720;

// The list's column widths are its width in twips divided by these.
constexpr qint64 kColumnDivisors[WinnerListModel::ColumnCount] = {1200, 1200, 1500, 1000, 800, 366, 895};

// The boxes of one number share the colours of their row, light and dark rows taking turns.
bool isLightRow(int number)
{
    // Numbers 0, 2 and 4 take the light colours and 1, 3 and 5 the grey ones, so the top number is
    // light and the two-digit bottom number is grey.
    return number % 2 == 0;
}

int numberOfBox(int box)
{
    // Boxes 0 to 14 form five numbers of three digits each (box 7 belongs to number 2); boxes 15
    // and 16 both belong to number 5, the two-digit one.
    return box < 15 ? box / 3 : 5;
}

// What a screen reader calls a digit box: its number as the headings name them, and its place.
QString digitBoxName(int number, int column)
{
    // column counts from 0, and the spoken place counts from 1.
    const QString place = QStringLiteral(" หลักที่ %1").arg(column + 1);
    if (number == 0)
        return QStringLiteral("เลขบน") + place;
    if (number < 5)
        return QStringLiteral("เลขล่าง ชุดที่ %1").arg(number) + place;
    return QStringLiteral("เลขล่าง 2 ตัว") + place;
}

// Names a new control and puts it at its design place.
template <class Control>
Control* placed(TwipsPlaces& places, Control* control, const QString& name, double left, double top,
                double width, double height)
{
    // Returns the control with its own type, so callers keep typed pointers without casting.
    control->setObjectName(name);
    places.place(control, left, top, width, height);
    return control;
}

QString pageStyle()
{
    // The @ names are left in the text for skinned(), which applyLook runs on it; %1 is the Thai
    // face. The digitBox and lightRow selectors match the dynamic properties set in
    // buildDigitBoxes.
    return QStringLiteral(R"(
QWidget { font-family: "%1"; }
#topHeading, #bottomHeading { background: @sand; color: @text;
    font: bold 12pt "%1"; padding-left: 6px; }
QLineEdit[digitBox="true"] { font: bold 26pt "%1"; border: 1px solid @border; }
QLineEdit[lightRow="true"] { background: @lightRow; color: @text; }
QLineEdit[lightRow="false"] { background: @greyRow; color: @rowText; }
#numberFrame { border: 1px solid @frameBorder; border-radius: 4px; background: @frameFill; }
#optionFrame { border: 1px solid @border; border-radius: 4px; }
#bookOption, #laidOffOption { font: bold 11pt "%1"; color: @text; }
#profitTitle, #profitLabel, #payoutTitle, #payoutLabel { color: @text; font: bold 15pt "%1"; }
#profitTitle, #profitLabel { background: @leaf; }
#payoutTitle, #payoutLabel { background: @rose; }
#profitLabel, #payoutLabel { padding-right: 8px; }
QTableView#winnersView, #winnersView QHeaderView { font: 12pt "%1"; }
#processButton, #printButton, #clearButton { font: bold 12pt "%1"; min-height: 0; padding: 0 2px; }
#clearButton { font: bold 10pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

} // namespace

ResultCheckPage::ResultCheckPage(QWidget* parent)
    : Page(kResultCheckPageTitle, parent)
{
    setObjectName(QStringLiteral("resultCheckPage"));
    buildDigitBoxes();
    buildOptions();
    buildAmountStrip();
    buildWinnersView();
    applyLook();
    connectHandlers();
    chainFocus();
    // The result is typed from the first digit of the top number on.
    digitBoxes[0]->setFocus();
}

void ResultCheckPage::buildDigitBoxes()
{
    topHeading = placed(places_, new QLabel(QStringLiteral("เลขบน "), this), QStringLiteral("topHeading"), 60,
                        40, 3180, 420);
    bottomHeading = placed(places_, new QLabel(QStringLiteral("เลขล่าง "), this),
                           QStringLiteral("bottomHeading"), 60, 1640, 3180, 420);
    // The frames are created before the boxes, so as older siblings they are drawn beneath them.
    for (int number = 0; number < 6; ++number) {
        // A captionless frame behind each number's row.
        placed(places_, new QFrame(this), QStringLiteral("numberFrame"), 60, kNumberTops[number] - 45, 3180,
               kBoxHeight + 90);
    }
    for (int box = 0; box < kDigitBoxCount; ++box) {
        const int number = numberOfBox(box);
        // The two-digit number's boxes take columns 0 and 1 (box 15 gives 0, box 16 gives 1),
        // which leaves column 2 of that row to the clear button.
        const int column = number < 5 ? box % 3 : box - 15;
        auto* edit = placed(places_, new QLineEdit(this), QStringLiteral("digitBox%1").arg(box + 1),
                            kBoxLefts[column], kNumberTops[number], kBoxWidth, kBoxHeight);
        // One character per box; onDigitKey moves the focus on after each key, so digits are typed
        // in one run.
        edit->setMaxLength(1);
        edit->setAccessibleName(digitBoxName(number, column));
        edit->setAlignment(Qt::AlignCenter);
        // These properties are set before applyLook installs the style sheet, so the first polish
        // already sees them.
        edit->setProperty("digitBox", true);
        edit->setProperty("lightRow", isLightRow(number));
        digitBoxes[static_cast<size_t>(box)] = edit;
    }
    clearButton = placed(places_, new QPushButton(QStringLiteral("&ล้างเลข"), this),
                         QStringLiteral("clearButton"), kBoxLefts[2], kNumberTops[5], kBoxWidth, kBoxHeight);
}

void ResultCheckPage::buildOptions()
{
    optionFrame = placed(places_, new QFrame(this), QStringLiteral("optionFrame"), 60, 7680, 3180, 1200);
    // Both radio buttons share optionFrame as their parent, so Qt's auto-exclusive grouping makes
    // them a single choice.
    bookOption = placed(places_, new QRadioButton(QStringLiteral("เลข(ของเรา)"), optionFrame),
                        QStringLiteral("bookOption"), 120, 30, 2940, 330);
    laidOffOption = placed(places_, new QRadioButton(QStringLiteral("เลข(ที่ถูกคัดออก)"), optionFrame),
                           QStringLiteral("laidOffOption"), 120, 360, 2940, 330);
    // The book is the starting source, which agrees with chosenSource when the laid-off option is
    // unchecked.
    bookOption->setChecked(true);
    processButton = placed(places_, new QPushButton(QStringLiteral(" &ประมวลผล"), optionFrame),
                           QStringLiteral("processButton"), 120, 720, 2940, 420);
}

void ResultCheckPage::buildAmountStrip()
{
    amountStrip = placed(places_, new QFrame(this), QStringLiteral("amountStrip"), kRightLeft, 0, 11800, 680);
    // Every strip label sits 60 twips down and is 580 high; its given horizontal alignment is
    // combined with vertical centring.
    auto label = [this](auto* made, const char* name, double left, double width, Qt::Alignment align) {
        placed(places_, made, QLatin1String(name), left, 60, width, 580);
        made->setAlignment(align | Qt::AlignVCenter);
        return made;
    };
    profitTitle =
        label(new QLabel(QStringLiteral(" กำไร"), amountStrip), "profitTitle", 0, 1000, Qt::AlignLeft);
    // Starts at "0", the same text onSourceChosen restores.
    profitLabel =
        label(new FigureLabel(QStringLiteral("0"), amountStrip), "profitLabel", 1000, 2300, Qt::AlignRight);
    payoutTitle =
        label(new QLabel(QStringLiteral(" รวมเสีย"), amountStrip), "payoutTitle", 3400, 1300, Qt::AlignLeft);
    payoutLabel =
        label(new FigureLabel(QStringLiteral("0"), amountStrip), "payoutLabel", 4700, 2300, Qt::AlignRight);
    printButton = placed(places_, new QPushButton(QStringLiteral("&ปริ้นข้อมูล"), amountStrip),
                         QStringLiteral("printButton"), 7440, 60, 4360, 580);
}

void ResultCheckPage::buildWinnersView()
{
    using W = WinnerListModel;
    winnersModel = new W(this);
    winnersView =
        placed(places_, new ListView(this), QStringLiteral("winnersView"), kRightLeft, kListTop, 11700, 8400);
    winnersView->setModel(winnersModel);
    winnersView->setAccessibleName(kResultCheckPageTitle); // a list without a title of its own
    winnersView->setRowHeightPoints(19);
    // The names give the figures what they lack.
    winnersView->lendWidth(W::Name, W::Stake);
    winnersView->lendWidth(W::Name, W::Payout);
}

void ResultCheckPage::applyLook()
{
    setStyleSheet(skinned(pageStyle()));
}

void ResultCheckPage::connectHandlers()
{
    for (int box = 0; box < kDigitBoxCount; ++box) {
        QLineEdit* edit = digitBoxes[static_cast<size_t>(box)];
        // The shared filter first: it refuses what is not a digit, Backspace or Enter.
        makeNumericBox(edit, NumericKeys::DigitsOnly);
        // The box index is captured by value, so each handler passes its own box to onDigitKey.
        onKeyPress(edit, [this, box](TypedChar& typed) { onDigitKey(box, typed); });
    }
    connect(processButton, &QPushButton::clicked, this, &ResultCheckPage::onProcessClicked);
    connect(clearButton, &QPushButton::clicked, this, &ResultCheckPage::onClearClicked);
    connect(printButton, &QPushButton::clicked, this, &ResultCheckPage::onPrintClicked);
    // Each option calls onSourceChosen on every toggle, once for the button turning off and once
    // for the one turning on; the handler acts only on the latter.
    connect(bookOption, &QRadioButton::toggled, this, &ResultCheckPage::onSourceChosen);
    connect(laidOffOption, &QRadioButton::toggled, this, &ResultCheckPage::onSourceChosen);
}

// Forward through the digits as they are read out, then the rest of the page.
void ResultCheckPage::chainFocus()
{
    // setTabOrder links pairs; starting at box 0, the lambda walks through every box, then the
    // list, the laid-off option before the book option, and the three buttons.
    QWidget* previous = digitBoxes[0];
    auto follow = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int box = 1; box < kDigitBoxCount; ++box)
        follow(digitBoxes[static_cast<size_t>(box)]);
    for (QWidget* next : std::initializer_list<QWidget*>{winnersView, laidOffOption, bookOption,
                                                         processButton, printButton, clearButton})
        follow(next);
}

DigitBoxes ResultCheckPage::digits() const
{
    DigitBoxes typed;
    // Texts are taken as they are, blanks included; checkDigitBoxes in onProcessClicked decides
    // whether they are acceptable.
    for (size_t box = 0; box < typed.size(); ++box)
        typed[box] = digitBoxes[box]->text();
    return typed;
}

LineSource ResultCheckPage::chosenSource() const
{
    // Only the laid-off option is tested, so any other state reads as the book.
    return laidOffOption->isChecked() ? LineSource::LaidOff : LineSource::Book;
}

// The shared filter has shown its message for a refused key, which arrives here swallowed. A key that
// passed is typed here, so that it lands in this box before the focus moves on.
void ResultCheckPage::onDigitKey(int box, TypedChar& typed)
{
    // Enter is picked out because it moves the focus without typing anything.
    const bool enter = typed == Qt::Key_Return;
    QLineEdit* edit = digitBoxes[static_cast<size_t>(box)];
    // Backspace is applied here because every key is swallowed below and would otherwise never
    // reach the box.
    if (typed == Qt::Key_Backspace)
        edit->backspace();
    else if (!typed.isSwallowed() && !enter)
        edit->insert(typed.text());
    // Swallowing every key after handling keeps the line edit from typing it a second time.
    typed.swallow();
    // For example, a digit in box 2, the last box of the top number, moves the focus to box 3,
    // while Enter in box 2 keeps it there.
    digitBoxes[static_cast<size_t>(boxAfterKey(box, enter))]->setFocus(Qt::OtherFocusReason);
}

void ResultCheckPage::onProcessClicked()
{
    const DigitBoxes typed = digits();
    // On a refusal the status line shows its text, and the focus goes to the box index that
    // refusal.detail names.
    if (const DigitBoxRefusal refusal = checkDigitBoxes(typed); !refusal.ok()) {
        reportStatus(refusal.text);
        digitBoxes[static_cast<size_t>(refusal.detail)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    WinnerCheck check;
    std::optional<ListProgress> progress;
    // When readBook returns false, the method returns without touching the list, the labels or the
    // stored result.
    const bool read = readBook([&] {
        check = checkWinners(conn(), drawNumbersOf(typed), chosenSource(), programState().payRates,
                             sharedBarSteps(progress));
    });
    // The progress bar is removed before the results are shown.
    progress.reset();
    if (!read)
        return;
    showCheck(check);
    // Showing comes before storing, so a failed write still leaves the check on screen;
    // storeCheckResult writes nothing for a laid-off check.
    storeResult(check);
}

void ResultCheckPage::showCheck(const WinnerCheck& check)
{
    winnersModel->setCheck(check);
    payoutLabel->setText(check.payoutText());
    profitLabel->setText(check.profitText());
}

// A failed write is told; the page keeps showing the check, which can be run again.
void ResultCheckPage::storeResult(const WinnerCheck& check)
{
    try {
        // The digits are read again from the boxes here, and the stored day is today's date.
        storeCheckResult(conn(), digits(), QDate::currentDate(), check);
    } catch (const DbError& error) {
        reportStatus(saveFailedText(error));
    }
}

void ResultCheckPage::onSourceChosen(bool checked)
{
    if (!checked)
        return;
    // Showing an empty check makes the list and the amounts agree with the new source until it is
    // processed again.
    winnersModel->setCheck({});
    payoutLabel->setText(QStringLiteral("0"));
    profitLabel->setText(QStringLiteral("0"));
}

void ResultCheckPage::onClearClicked()
{
    for (QLineEdit* edit : digitBoxes)
        edit->clear();
    // The focus returns to the first box so that a new result can be typed in one run.
    digitBoxes[0]->setFocus(Qt::OtherFocusReason);
}

WinnersReportSource ResultCheckPage::winnersReportSource() const
{
    return winnersModel->reportSource();
}

void ResultCheckPage::onPrintClicked()
{
    // Printing is refused while the list is empty, for example before any processing or right
    // after a source change.
    if (winnersModel->rowCount() == 0) {
        reportStatus(kNothingToPrint);
        return;
    }
    showWinnersReport(winnersReportSource(), this);
}

void ResultCheckPage::layoutPage()
{
    const double w = pageHost().widthTwips();
    const double h = layoutHeightTwips(kDesignBarsTwips);
    // The option frame sits 3000 twips above the layout's bottom; the widths of the list, the
    // strip and the print button keep fixed margins from the host's width.
    places_.setTop(optionFrame, h - 3000);
    places_.setWidth(winnersView, w - 3430);
    places_.setHeight(winnersView, h - 2260);
    places_.setWidth(amountStrip, w - 985);
    places_.setWidth(printButton, w - 11000);
    // Each column gets the rounded list width in twips divided as integers by its divisor; for
    // example 11700 / 1200 gives 9 units for column 0.
    const qint64 g = qRound64(places_.width(winnersView));
    for (int column = 0; column < WinnerListModel::ColumnCount; ++column)
        winnersView->setColumnUnits(column, static_cast<double>(g / kColumnDivisors[column]));
    // The customer's name gets a little more than its share.
    winnersView->setColumnUnits(WinnerListModel::Name,
                                static_cast<double>(g / kColumnDivisors[WinnerListModel::Name]) + 0.3);
}

} // namespace tally
