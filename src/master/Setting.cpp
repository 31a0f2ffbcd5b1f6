/*
 * Runs the modal settings dialog for payout rates and popular numbers, with two toolbar actions
 * that end the program once they succeed. The constructor builds the widgets and wires the
 * handlers, then Form_Load centres the window and loads both sections from the book. The eight
 * rate boxes are created in betCategories order and kept in rateBoxes_ by categoryIndex; saving
 * reads them back in that order, checks them, stores them and refreshes module1()'s rates. Each
 * popular-number change that is stored reloads the grid through LoadNumberFix, and closing through
 * done() first runs Form_Unload, which refreshes Form3 when the exposure view is current.
 */
#include "master/Setting.h"

#include "app/MDIForm1.h"
#include "data/Module1.h"
#include "exposure/Form3.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "input/SpreadGrid.h"
#include "master/DrawClose.h"
#include "master/WindowHelpers.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace tally {

namespace {

// Design size and places in twips.
constexpr double kWidth = 10800;
// The rate block has three columns 3500 twips apart and rows 500 apart starting at 1320.
constexpr double kHeight = 8700;
constexpr double kColumnWidth = 3500;
constexpr double kRowsTop = 1320;
constexpr double kRowHeight = 500;
constexpr double kPopularTop = 3380;
// Rate boxes take four digits, as checkRates allows; the popular-number box takes three.
constexpr int kRateLength = 4;
constexpr int kNumberLength = 3;

// Placement is left to each caller.
QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Spans the dialog's width less 120 twips on each side.
QLabel* makeHeading(const QString& text, QWidget* parent, double top)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold; background: rgb(165, 185, 175);"));
    placeTwips(label, 120, top, kWidth - 240, 400);
    return label;
}

// A centred, digits-only box with the given length limit.
QLineEdit* makeNumberBox(const char* name, int length, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(length);
    box->setAlignment(Qt::AlignCenter);
    makeNumericBox(box, NumericKeys::DigitsOnly);
    return box;
}

// Where each category's box stands: column and row of the three-column block.
struct RatePlace {
    const char* box;
    int column;
    int row;
};
constexpr std::array<RatePlace, 8> kRatePlaces{{{"text1", 0, 0},
                                                {"text3", 0, 1},
                                                {"text2", 0, 2},
                                                {"text4", 1, 0},
                                                {"text5", 1, 1},
                                                {"text6", 2, 0},
                                                {"text7", 2, 1},
                                                {"text8", 2, 2}}};

} // namespace

Setting::Setting(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Setting"));
    setWindowTitle(QStringLiteral("ตั้งค่าหวย"));
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildToolbar();
    buildRateBoxes();
    buildPopularRow();
    connectHandlers();
    Form_Load();
}

void Setting::buildToolbar()
{
    Toolbar1 = new QWidget(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setStyleSheet(QStringLiteral("QWidget#Toolbar1 { background: rgb(165, 185, 175); }"));
    placeTwips(Toolbar1, 0, 0, kWidth, 720);
    lvButtons_H0 = makeButton(QStringLiteral(" ลบข้อมูลงวดนี้"), "lvButtons_H0", Toolbar1);
    placeTwips(lvButtons_H0, 60, 60, 2800, 600);
    lvButtons_H1 = makeButton(QStringLiteral(" ลบข้อมูลทั้งหมด"), "lvButtons_H1", Toolbar1);
    placeTwips(lvButtons_H1, kWidth - 2860, 60, 2800, 600);
}

void Setting::buildRateBoxes()
{
    makeHeading(QStringLiteral("อัตราการจ่ายเงินรางวัล / 1 บาท"), this, 840);
    for (const CategoryInfo& info : betCategories()) {
        const size_t index = static_cast<size_t>(categoryIndex(info.category));
        const RatePlace& place = kRatePlaces.at(index);
        // For example index 5 is column 2, row 0: its label starts at 7120 with top 1320, and its
        // box runs from 8770 to 10270 inside the 10800 width.
        const double left = 120 + place.column * kColumnWidth;
        const double top = kRowsTop + place.row * kRowHeight;
        QLineEdit* box = makeNumberBox(place.box, kRateLength, this);
        placeTwips(box, left + 1650, top, 1500, 420);
        // rateLabel carries no access-key mark, so & is added here and the buddy takes the focus.
        auto* label = new QLabel(QStringLiteral("&") + rateLabel(info.category), this);
        label->setBuddy(box);
        placeTwips(label, left, top, 1600, 420);
        rateBoxes_.at(index) = box;
    }
    // The named members are looked up by object name and point to the same boxes as rateBoxes_.
    text1 = findChild<QLineEdit*>(QStringLiteral("text1"));
    text2 = findChild<QLineEdit*>(QStringLiteral("text2"));
    text3 = findChild<QLineEdit*>(QStringLiteral("text3"));
    text4 = findChild<QLineEdit*>(QStringLiteral("text4"));
    text5 = findChild<QLineEdit*>(QStringLiteral("text5"));
    text6 = findChild<QLineEdit*>(QStringLiteral("text6"));
    text7 = findChild<QLineEdit*>(QStringLiteral("text7"));
    text8 = findChild<QLineEdit*>(QStringLiteral("text8"));
    lvButtons_H2 = makeButton(QStringLiteral("บันทึกอัตราจ่าย"), "lvButtons_H2", this);
    // The save button fills the empty third row of column 1, at left 3620 and top 2280.
    placeTwips(lvButtons_H2, 120 + kColumnWidth, kRowsTop + 2 * kRowHeight - 40, 3150, 500);
}

void Setting::buildPopularRow()
{
    makeHeading(QStringLiteral("เลขดัง (จ่ายครึ่งราคา)"), this, 2900);
    lvButtons_H3 = makeButton(QStringLiteral("เพิ่มเลข"), "lvButtons_H3", this);
    placeTwips(lvButtons_H3, 120, kPopularTop, 1500, 500);
    text9 = makeNumberBox("text9", kNumberLength, this);
    placeTwips(text9, 1720, kPopularTop + 40, 1200, 420);
    lvButtons_H4 = makeButton(QStringLiteral("ลบเลข"), "lvButtons_H4", this);
    placeTwips(lvButtons_H4, 3020, kPopularTop, 1500, 500);
    lvButtons_H5 = makeButton(QStringLiteral("ลบเลขดังทั้งหมด"), "lvButtons_H5", this);
    placeTwips(lvButtons_H5, 4620, kPopularTop, 2800, 500);
    fpSpread1 = new SpreadGrid(this);
    fpSpread1->setObjectName(QStringLiteral("fpSpread1"));
    // The grid runs from 4000 to 8580, 120 twips above the bottom.
    placeTwips(fpSpread1, 120, 4000, kWidth - 240, kHeight - 4120);
}

void Setting::connectHandlers()
{
    connect(lvButtons_H0, &QPushButton::clicked, this, &Setting::lvButtons_H0_Click);
    connect(lvButtons_H1, &QPushButton::clicked, this, &Setting::lvButtons_H1_Click);
    connect(lvButtons_H2, &QPushButton::clicked, this, &Setting::lvButtons_H2_Click);
    connect(lvButtons_H3, &QPushButton::clicked, this, &Setting::lvButtons_H3_Click);
    connect(lvButtons_H4, &QPushButton::clicked, this, &Setting::lvButtons_H4_Click);
    connect(lvButtons_H5, &QPushButton::clicked, this, &Setting::lvButtons_H5_Click);
    // Enter walks the rate boxes in the categories' order and stays in the last one.
    for (size_t i = 0; i < rateBoxes_.size(); ++i) {
        // The last box gets null, so Enter there is swallowed and the focus stays.
        QLineEdit* next = i + 1 < rateBoxes_.size() ? rateBoxes_.at(i + 1) : nullptr;
        onKeyPress(rateBoxes_.at(i), [next](int& keyAscii) {
            if (keyAscii != kKeyEnter)
                return;
            keyAscii = 0;
            if (next)
                next->setFocus(Qt::OtherFocusReason);
        });
    }
    // Enter in the number box adds the number.
    onKeyPress(text9, [this](int& keyAscii) {
        if (keyAscii == kKeyEnter) {
            keyAscii = 0;
            lvButtons_H3_Click();
        }
    });
    // With autoDefault off, a focused button does not become the dialog's default and is not
    // clicked by Enter.
    for (QPushButton* button :
         {lvButtons_H0, lvButtons_H1, lvButtons_H2, lvButtons_H3, lvButtons_H4, lvButtons_H5})
        button->setAutoDefault(false);
}

QLineEdit* Setting::rateBox(BetCategory category) const
{
    return rateBoxes_.at(static_cast<size_t>(categoryIndex(category)));
}

void Setting::Form_Load()
{
    // Uses the whole screen's geometry, centred across and one third down: a 1920 by 1080 screen
    // and a 720 by 580 frame give 600, 166. Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->geometry();
        move(free.x() + (free.width() - frameGeometry().width()) / 2,
             free.y() + (free.height() - frameGeometry().height()) / 3);
    }
    // Each section reads on its own, so a failed read of one still lets the other load.
    LoadNumberFix();
    LoadMoney();
}

void Setting::LoadMoney()
{
    std::optional<RateTexts> texts;
    // After a failed read or with row 1 missing the boxes stay empty.
    if (!readBook([&] { texts = loadRateTexts(conn()); }) || !texts)
        return;
    for (const CategoryInfo& info : betCategories())
        rateBox(info.category)->setText(texts->at(static_cast<size_t>(categoryIndex(info.category))));
}

void Setting::done(int result)
{
    // Accept, reject and Escape all end in done, so Form_Unload runs before the dialog closes by
    // any of them.
    Form_Unload();
    QDialog::done(result);
}

void Setting::Form_Unload()
{
    // Acts only in the exposure view, and does nothing when openForm3 gives null.
    if (module1().CurrentView != ViewExposure)
        return;
    if (MDIForm1* main = MDIForm1::instance()) {
        if (Form3* review = main->openForm3())
            review->FReLoad();
    }
}

void Setting::lvButtons_H2_Click()
{
    // The texts are gathered in category order, as checkRates and saveRates expect.
    RateTexts texts;
    for (const CategoryInfo& info : betCategories())
        texts.at(static_cast<size_t>(categoryIndex(info.category))) = rateBox(info.category)->text();
    // Checked here first so the offending box gets the focus; saveRates repeats the check.
    if (const auto refusal = checkRates(texts)) {
        reportStatus(refusal->text);
        rateBox(refusal->box)->setFocus();
        return;
    }
    if (!confirm(kConfirmSaveRates, kConfirmSaveRatesTitle, MsgIcon::Exclamation))
        return;
    // module1() receives the rates read back after the save.
    if (refused(saveRates(conn(), texts, module1())))
        return;
    // The notice comes only after a stored save; the boxes keep their texts.
    notify(kSavedNotice, kTitleStatus, MsgIcon::Information);
}

void Setting::SetupSpread()
{
    SpreadGrid& grid = *fpSpread1;
    grid.setMaxRows(0);
    grid.setMaxCols(4);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    // Column 0 has zero width and hides the key; the spare column 4 gets a width of 2.
    const double widths[] = {0, 8, 19, 60, 2};
    for (int col = 0; col <= 4; ++col)
        grid.setColWidth(col, widths[col]);
    const QString headings[] = {QStringLiteral("ลำดับ"), QStringLiteral(" เลขตรง"), QStringLiteral("เลขโต๊ด"),
                                QStringLiteral(" ")};
    for (int col = 1; col <= 4; ++col)
        grid.setText(col, SpreadGrid::kTitleRow, headings[col - 1]);
    // Column 4 keeps its default alignment.
    for (int col = 1; col <= 3; ++col) {
        grid.setAlignment(col, SpreadGrid::kTitleRow, HAlign::Center);
        grid.setAlignment(col, SpreadGrid::kAll, HAlign::Center);
    }
    grid.setRowHeight(SpreadGrid::kAll, 21);
}

void Setting::LoadNumberFix()
{
    SetupSpread();
    QList<PopularNumber> numbers;
    if (!readBook([&] { numbers = loadPopularNumbers(conn()); }))
        return;
    // Rows 1 to n follow load order; column 0 keeps the key that lvButtons_H4_Click reads back.
    fpSpread1->setMaxRows(static_cast<int>(numbers.size()));
    int row = 1;
    for (const PopularNumber& number : numbers) {
        fpSpread1->setText(0, row, QString::number(number.key));
        fpSpread1->setText(1, row, QString::number(row));
        fpSpread1->setText(2, row, number.number);
        fpSpread1->setText(3, row, number.orders);
        ++row;
    }
}

void Setting::lvButtons_H3_Click()
{
    // The raw text is passed on; the check and the add trim it.
    const QString number = text9->text();
    if (const auto refusal = checkPopularNumber(number)) {
        reportStatus(*refusal);
        text9->setFocus();
        return;
    }
    if (!confirm(confirmAddPopularText(number), kTitleConfirmAdd, MsgIcon::Information))
        return;
    if (refused(addPopularNumber(conn(), number)))
        return;
    // The box is cleared only after a stored add, so a refusal keeps the text for correction.
    text9->clear();
    LoadNumberFix();
}

void Setting::lvButtons_H4_Click()
{
    if (fpSpread1->maxRows() == 0)
        return;
    // Without a row chosen the first row is the active one, and the question names it.
    const int row = std::max(1, fpSpread1->activeRow());
    if (!confirm(confirmDeletePopularText(fpSpread1->text(2, row)), kTitleConfirmDelete,
                 MsgIcon::Exclamation))
        return;
    // The key comes from hidden column 0 of the same row the question named.
    if (refused(deletePopularNumber(conn(), fpSpread1->text(0, row).toLongLong())))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    LoadNumberFix();
}

void Setting::lvButtons_H5_Click()
{
    // With no rows nothing is asked.
    if (fpSpread1->maxRows() == 0)
        return;
    if (!confirm(kConfirmDeleteAllPopular, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(deleteAllPopularNumbers(conn())))
        return;
    // Reported as a status rather than a notice dialog.
    reportStatus(kAllPopularDeleted);
    LoadNumberFix();
}

void Setting::lvButtons_H0_Click()
{
    std::optional<QString> refusal;
    // A failed read or a refusal stops before the question is asked.
    if (!readBook([&] { refusal = checkCloseDraw(conn()); }) || refused(refusal))
        return;
    if (!confirm(kConfirmCloseDraw, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(closeDraw(conn())))
        return;
    reportStatus(kDrawClosed);
    // The program ends once the draw is closed; a refused or failed close keeps the dialog open.
    endProgram(0);
}

void Setting::lvButtons_H1_Click()
{
    // The second question comes only after yes to the first; no to either stops.
    if (!confirm(kConfirmClearAll, kTitleConfirmDelete, MsgIcon::Exclamation) ||
        !confirm(kConfirmClearAllAgain, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(clearAllData(conn())))
        return;
    reportStatus(kAllCleared);
    // As with closing the draw, the program ends after everything is cleared.
    endProgram(0);
}

} // namespace tally
