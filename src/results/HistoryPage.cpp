/*
 * Lays out the history list and a delete button on a page measured in twips. It fills the list
 * from loadHistory and, after a confirmation, deletes the selected closed draw. The constructor
 * builds the controls and loads the list once, and a successful delete reloads it so the removed
 * draw disappears. layoutPage stretches both controls to the host and recomputes the column widths
 * from the list's width.
 */
#include "results/HistoryPage.h"

#include "data/BookTexts.h"
#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "results/HistoryListModel.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/PageTitles.h"
#include "widgets/WindowHelpers.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace tally {

namespace {

using H = HistoryListModel;

// The list's column widths are its width in twips divided by these; the last column keeps its own.
constexpr qint64 kColumnDivisors[H::Filler] = {820, 1050, 395, 1070, 790, 790};

QString pageStyle()
{
    return QStringLiteral(R"(
QWidget { font-family: "%1"; }
QTableView#historyView, #historyView QHeaderView { font: 12pt "%1"; }
#deleteButton { font: bold 12pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

} // namespace

HistoryPage::HistoryPage(QWidget* parent)
    : Page(kHistoryPageTitle, parent)
{
    setObjectName(QStringLiteral("historyPage"));
    historyModel = new H(this);
    historyView = new ListView(this);
    historyView->setObjectName(QStringLiteral("historyView"));
    historyView->setAccessibleName(kHistoryPageTitle); // a list without a title of its own
    places_.place(historyView, 0, 0, 15015, 8625);
    historyView->setModel(historyModel);
    historyView->setRowHeightPoints(19);
    // The filler gets a fixed 2 units; layoutPage never changes it, because its loop stops before
    // Filler.
    historyView->setColumnUnits(H::Filler, 2);
    // The bottom numbers give the figures what they lack.
    historyView->lendWidth(H::Bottom3, H::Payout);
    historyView->lendWidth(H::Bottom3, H::Profit);
    deleteButton = new QPushButton(QStringLiteral(" ลบรายการที่เลือกนี้ออกจากฐานข้อมูล"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    places_.place(deleteButton, -120, 8580, 15200, 555);
    setStyleSheet(pageStyle());
    connect(deleteButton, &QPushButton::clicked, this, &HistoryPage::onDeleteClicked);
    reloadList();
}

// An unreadable history leaves the list empty.
void HistoryPage::reloadList()
{
    std::vector<HistoryRow> history;
    std::optional<ListProgress> progress;
    readBook([&] { history = loadHistory(conn(), sharedBarSteps(progress)); });
    // The progress bar lives only through the load; resetting it here removes the bar before the
    // model is filled.
    progress.reset();
    // setRows replaces every row, so rows from the earlier load never linger.
    historyModel->setRows(QList<HistoryRow>(history.begin(), history.end()));
}

std::optional<HistoryRow> HistoryPage::chosenRow() const
{
    const int row = historyView->activeRow();
    // An active row that is not selected counts as no choice, so a leftover current index cannot
    // delete a draw the user did not pick.
    if (row < 0 || !historyView->selectionModel()->isRowSelected(row, QModelIndex()))
        return std::nullopt;
    return historyModel->row(row);
}

void HistoryPage::onDeleteClicked()
{
    const std::optional<HistoryRow> chosen = chosenRow();
    if (!chosen) {
        reportStatus(kChooseHistoryRowToDelete);
        return;
    }
    // Declining the question leaves the database and the list as they were.
    if (!confirm(confirmDeleteHistoryText(*chosen), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    // On a failed delete the method returns here, so neither the notice nor the reload happens.
    if (reportNotDone(deleteHistoryRow(conn(), chosen->key)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    reloadList();
}

void HistoryPage::layoutPage()
{
    const double w = pageHost().widthTwips();
    const double h = layoutHeightTwips(kDesignBarsTwips);
    places_.setWidth(historyView, w - 120);
    places_.setHeight(historyView, h - 2000);
    places_.setTop(deleteButton, h - 2050);
    places_.setWidth(deleteButton, w);
    // Widths are integer divisions of the rounded list width. For example, a list 14895 twips wide
    // gives 14895 / 820 = 18 units for the day column; the quotient is truncated before it becomes
    // a double.
    const qint64 g = qRound64(places_.width(historyView));
    for (int column = 0; column < H::Filler; ++column)
        historyView->setColumnUnits(column, static_cast<double>(g / kColumnDivisors[column]));
}

} // namespace tally
