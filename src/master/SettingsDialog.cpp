/*
 * Builds the modal settings window from twips positions, then reads the stored payout rates and
 * popular numbers into it. The rate boxes are made in a loop over the bet categories and kept in
 * rateBoxes_ by category index, so rateBox maps a category to its box. Saving rates and changing
 * popular numbers each go through check, confirm, write to the book, then report; a failed step
 * stops the chain. Popular-number changes reload the whole list from the book afterwards. Closing
 * the draw and clearing all data end the program once they succeed.
 */
#include "master/SettingsDialog.h"

#include "data/BookTexts.h"
#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "master/DrawClose.h"
#include "master/MasterTexts.h"
#include "master/PopularNumberListModel.h"
#include "platform/ProgramEnd.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/ListView.h"
#include "widgets/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tally {

namespace {

// Design size and places in twips.
constexpr double kWidth = 10800;
constexpr double kHeight = 8700;
constexpr double kColumnWidth = 3500;
constexpr double kRowsTop = 1320;
constexpr double kRowHeight = 500;
constexpr double kPopularTop = 3380;
// Most digits a rate box takes when typing; a popular number takes at most kNumberLength digits.
constexpr int kRateLength = 4;
constexpr int kNumberLength = 3;
// The heading of the popular numbers; their box and list carry it as their name.
const QString kPopularHeading = QStringLiteral("เลขดัง (จ่ายครึ่งราคา)");

QPushButton* makeButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* makeHeading(const QString& text, QWidget* parent, double top)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(skinned(QStringLiteral("font-weight: bold; background: @band;")));
    placeTwips(label, 120, top, kWidth - 240, 400);
    return label;
}

QLineEdit* makeNumberBox(const QString& name, int length, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(length);
    box->setAlignment(Qt::AlignCenter);
    makeNumericBox(box, NumericKeys::DigitsOnly);
    return box;
}

// Where each category's box stands, in the categories' order: column and row of the
// three-column block.
struct RatePlace {
    int column;
    int row;
};
// Indexed by category index. Column 0 holds three boxes, column 1 two, and column 2 three. For
// example, index 5 is column 2, row 0: left = 120 + 2 × 3500 = 7120 twips, top = 1320.
constexpr std::array<RatePlace, 8> kRatePlaces{
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}};

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("ตั้งค่าหวย"));
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildToolbar();
    buildRateBoxes();
    buildPopularRow();
    buildPopularList();
    connectHandlers();
    // Runs after connectHandlers, so the stored values are loaded into widgets that are already
    // wired.
    loadDialog();
}

void SettingsDialog::buildToolbar()
{
    toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setStyleSheet(skinned(QStringLiteral("QWidget#toolbar { background: @band; }")));
    placeTwips(toolbar, 0, 0, kWidth, 720);
    closeDrawButton = makeButton(QStringLiteral(" ลบข้อมูลงวดนี้"), "closeDrawButton", toolbar);
    placeTwips(closeDrawButton, 60, 60, 2800, 600);
    clearAllButton = makeButton(QStringLiteral(" ลบข้อมูลทั้งหมด"), "clearAllButton", toolbar);
    // kWidth - 2860 leaves the same 60-twip margin on the right that closeDrawButton has on the
    // left.
    placeTwips(clearAllButton, kWidth - 2860, 60, 2800, 600);
}

void SettingsDialog::buildRateBoxes()
{
    makeHeading(QStringLiteral("อัตราการจ่ายเงินรางวัล / 1 บาท"), this, 840);
    for (const CategoryInfo& info : betCategories()) {
        const size_t index = static_cast<size_t>(categoryIndex(info.category));
        // at() throws if a category's index is 8 or more, so betCategories must stay within the
        // eight places.
        const RatePlace& place = kRatePlaces.at(index);
        const double left = 120 + place.column * kColumnWidth;
        const double top = kRowsTop + place.row * kRowHeight;
        QLineEdit* box = makeNumberBox(QStringLiteral("rate") + QLatin1String(info.field), kRateLength, this);
        placeTwips(box, left + 1650, top, 1500, 420);
        // The & makes a keyboard mnemonic, and setBuddy sends that shortcut to the box. The label
        // is 1600 twips wide and the box starts 1650 in, leaving a 50-twip gap.
        auto* label = new QLabel(QStringLiteral("&") + rateLabel(info.category), this);
        label->setBuddy(box);
        placeTwips(label, left, top, 1600, 420);
        // A slot whose category betCategories does not list stays nullptr.
        rateBoxes_.at(index) = box;
    }
    saveRatesButton = makeButton(QStringLiteral("บันทึกอัตราจ่าย"), "saveRatesButton", this);
    // Fills the empty slot at column 1, row 2: left 3620, top 1320 + 1000 - 40 = 2280. It is
    // raised 40 twips because the button is 500 high against the 420-high boxes.
    placeTwips(saveRatesButton, 120 + kColumnWidth, kRowsTop + 2 * kRowHeight - 40, 3150, 500);
}

void SettingsDialog::buildPopularRow()
{
    makeHeading(kPopularHeading, this, 2900);
    addPopularButton = makeButton(QStringLiteral("เพิ่มเลข"), "addPopularButton", this);
    placeTwips(addPopularButton, 120, kPopularTop, 1500, 500);
    popularBox = makeNumberBox(QStringLiteral("popularBox"), kNumberLength, this);
    // Set 40 twips lower so the 420-high box sits centred against the 500-high buttons.
    placeTwips(popularBox, 1720, kPopularTop + 40, 1200, 420);
    nameForReader(popularBox, kPopularHeading);
    deletePopularButton = makeButton(QStringLiteral("ลบเลข"), "deletePopularButton", this);
    placeTwips(deletePopularButton, 3020, kPopularTop, 1500, 500);
    deleteAllPopularButton = makeButton(QStringLiteral("ลบเลขดังทั้งหมด"), "deleteAllPopularButton", this);
    placeTwips(deleteAllPopularButton, 4620, kPopularTop, 2800, 500);
}

void SettingsDialog::buildPopularList()
{
    using Model = PopularNumberListModel;
    popularModel = new Model(this);
    popularView = new ListView(this);
    popularView->setObjectName(QStringLiteral("popularView"));
    nameForReader(popularView, kPopularHeading); // a list without a title of its own
    popularView->setModel(popularModel);
    placeTwips(popularView, 120, 4000, kWidth - 240, kHeight - 4120);
    const double units[Model::ColumnCount] = {8, 19, 60, 2};
    for (int column = 0; column < Model::ColumnCount; ++column)
        popularView->setColumnUnits(column, units[column]);
    popularView->setRowHeightPoints(21);
    fitColumnsToView(*popularView, Model::Orders);
}

void SettingsDialog::connectHandlers()
{
    connect(closeDrawButton, &QPushButton::clicked, this, &SettingsDialog::onCloseDrawClicked);
    connect(clearAllButton, &QPushButton::clicked, this, &SettingsDialog::onClearAllClicked);
    connect(saveRatesButton, &QPushButton::clicked, this, &SettingsDialog::onSaveRatesClicked);
    connect(addPopularButton, &QPushButton::clicked, this, &SettingsDialog::onAddPopularClicked);
    connect(deletePopularButton, &QPushButton::clicked, this, &SettingsDialog::onDeletePopularClicked);
    connect(deleteAllPopularButton, &QPushButton::clicked, this, &SettingsDialog::onDeleteAllPopularClicked);
    // Enter walks the rate boxes in the categories' order and stays in the last one.
    for (size_t i = 0; i < rateBoxes_.size(); ++i) {
        // The last box gets no next box, so Return is taken there but focus does not move.
        QLineEdit* next = i + 1 < rateBoxes_.size() ? rateBoxes_.at(i + 1) : nullptr;
        onKeyPress(rateBoxes_.at(i), [next](TypedChar& typed) {
            if (typed != Qt::Key_Return)
                return;
            typed.swallow();
            if (next)
                next->setFocus(Qt::OtherFocusReason);
        });
    }
    // Return in the number box does the same as pressing the add button.
    onKeyPress(popularBox, [this](TypedChar& typed) {
        if (typed == Qt::Key_Return) {
            typed.swallow();
            onAddPopularClicked();
        }
    });
    // A QDialog presses an auto-default button on Return. With this off, Return typed in a box can
    // never press close draw or clear all.
    for (QPushButton* button : {closeDrawButton, clearAllButton, saveRatesButton, addPopularButton,
                                deletePopularButton, deleteAllPopularButton})
        button->setAutoDefault(false);
}

QLineEdit* SettingsDialog::rateBox(BetCategory category) const
{
    // May return nullptr for a category that got no box in buildRateBoxes.
    return rateBoxes_.at(static_cast<size_t>(categoryIndex(category)));
}

void SettingsDialog::loadDialog()
{
    placeOnScreen(this);
    // The list loads before the rates, so an early return in loadRates leaves the list filled.
    reloadPopularList();
    loadRates();
}

void SettingsDialog::loadRates()
{
    std::optional<RateTexts> texts;
    // If the read fails or gives no texts, the boxes keep whatever they had, which is empty on
    // first load.
    if (!readBook([&] { texts = loadRateTexts(conn()); }) || !texts)
        return;
    for (const CategoryInfo& info : betCategories()) {
        const QString& stored = texts->at(static_cast<size_t>(categoryIndex(info.category)));
        // A box cuts a longer text to its length, and saving would store the cut rate: a stored
        // rate longer than a typed one may be is shown whole, and saving asks for a typed one.
        QLineEdit* box = rateBox(info.category);
        // For example, a stored "12345" allows 5 characters, while a stored "90" keeps the limit
        // at 4.
        box->setMaxLength(std::max(kRateLength, static_cast<int>(stored.size())));
        box->setText(stored);
    }
}

void SettingsDialog::done(int result)
{
    // QDialog's accept, reject and Escape all pass through done, so listeners hear of each close.
    emit closing();
    QDialog::done(result);
}

void SettingsDialog::onSaveRatesClicked()
{
    RateTexts texts;
    // Each box's text is read exactly as typed, so the check sees what the user sees.
    for (const CategoryInfo& info : betCategories())
        texts.at(static_cast<size_t>(categoryIndex(info.category))) = rateBox(info.category)->text();
    if (const RateRefusal refusal = checkRates(texts); !refusal.ok()) {
        reportStatus(refusal.text);
        // The refusal's detail names the category at fault, and focus goes to that box.
        rateBox(refusal.detail)->setFocus();
        return;
    }
    if (!confirm(kConfirmSaveRates, kConfirmSaveRatesTitle, MsgIcon::Exclamation))
        return;
    // The new rates go to the book and to programState().payRates together. A true result from
    // reportNotDone stops before the saved notice.
    if (reportNotDone(saveRates(conn(), texts, programState().payRates)))
        return;
    notify(kSavedNotice, kTitleStatus, MsgIcon::Information);
}

void SettingsDialog::reloadPopularList()
{
    // Cleared first so that a failed read leaves an empty list rather than stale rows.
    popularModel->setRows({});
    QList<PopularNumber> numbers;
    if (readBook([&] { numbers = loadPopularNumbers(conn()); }))
        popularModel->setRows(numbers);
}

void SettingsDialog::onAddPopularClicked()
{
    const QString number = popularBox->text();
    if (const Outcome<> refusal = checkPopularNumber(number); !refusal.ok()) {
        reportStatus(refusal.text);
        popularBox->setFocus();
        return;
    }
    if (!confirm(confirmAddPopularText(number), kTitleConfirmAdd, MsgIcon::Information))
        return;
    if (reportNotDone(addPopularNumber(conn(), number)))
        return;
    // The box is cleared only after a successful add, so a refused or failed number stays for
    // editing.
    popularBox->clear();
    reloadPopularList();
}

void SettingsDialog::onDeletePopularClicked()
{
    // With no rows there is nothing to name or delete, and row() would have nothing to return.
    if (popularModel->rowCount() == 0)
        return;
    // Without a row chosen the first row is the active one, and the question names it.
    const PopularNumber number = popularModel->row(std::max(0, popularView->activeRow()));
    if (!confirm(confirmDeletePopularText(number.number), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // The row is deleted by its key, not by the number shown.
    if (reportNotDone(deletePopularNumber(conn(), number.key)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    reloadPopularList();
}

void SettingsDialog::onDeleteAllPopularClicked()
{
    if (popularModel->rowCount() == 0)
        return;
    if (!confirm(kConfirmDeleteAllPopular, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (reportNotDone(deleteAllPopularNumbers(conn())))
        return;
    reportStatus(kAllPopularDeleted);
    reloadPopularList();
}

void SettingsDialog::onCloseDrawClicked()
{
    Outcome<> refusal;
    // A failed read and a refusal both stop before the question is asked.
    if (!readBook([&] { refusal = checkCloseDraw(conn()); }) || reportNotDone(refusal))
        return;
    if (!confirm(kConfirmCloseDraw, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (reportNotDone(closeDraw(conn())))
        return;
    reportStatus(kDrawClosed);
    // After the draw closes the program ends rather than going back to the dialog.
    endProgram(0);
}

void SettingsDialog::onClearAllClicked()
{
    // The second question is asked only if the first is accepted; declining either leaves the data
    // untouched.
    if (!confirm(kConfirmClearAll, kTitleConfirmDelete, MsgIcon::Exclamation) ||
        !confirm(kConfirmClearAllAgain, kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (reportNotDone(clearAllData(conn())))
        return;
    reportStatus(kAllCleared);
    endProgram(0);
}

} // namespace tally
