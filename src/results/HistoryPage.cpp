#include "results/HistoryPage.h"

#include "data/ProgramState.h"
#include "master/WindowHelpers.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "widgets/ListProgress.h"
#include "widgets/SpreadGrid.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>

namespace tally {

namespace {

// The grid's column widths are its width in twips divided by these; the last column keeps its own.
constexpr qint64 kColumnDivisors[6] = {820, 1050, 395, 1070, 790, 790};

QString pageStyle()
{
    return QStringLiteral(R"(
QWidget { font-family: "%1"; }
#historyGrid QTableView, #historyGrid QHeaderView { font: 12pt "%1"; }
#deleteButton { font: bold 12pt "%1"; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

} // namespace

HistoryPage::HistoryPage(QWidget* parent)
    : Page(QStringLiteral("ข้อมูลย้อนหลัง"), parent)
{
    setObjectName(QStringLiteral("historyPage"));
    historyGrid = new SpreadGrid(this);
    historyGrid->setObjectName(QStringLiteral("historyGrid"));
    places_.place(historyGrid, 0, 0, 15015, 8625);
    deleteButton = new QPushButton(QStringLiteral(" ลบรายการที่เลือกนี้ออกจากฐานข้อมูล"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    places_.place(deleteButton, -120, 8580, 15200, 555);
    setStyleSheet(pageStyle());
    connect(deleteButton, &QPushButton::clicked, this, &HistoryPage::onDeleteClicked);
    reloadList();
}

void HistoryPage::setupGrid()
{
    SpreadGrid& grid = *historyGrid;
    grid.setMaxRows(0);
    grid.setMaxCols(7);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    grid.setColWidth(0, 0);
    grid.setColWidth(7, 2);
    for (int col = 1; col <= 6; ++col)
        grid.setText(col, SpreadGrid::kTitleRow, kHistoryHeadings[static_cast<size_t>(col - 1)]);
    for (int col = 1; col <= 4; ++col)
        grid.setAlignment(col, SpreadGrid::kAll, HAlign::Center);
    for (int col : {5, 6}) {
        grid.setAlignment(col, SpreadGrid::kTitleRow, HAlign::Right);
        grid.setAlignment(col, SpreadGrid::kAll, HAlign::Right);
        grid.lendWidth(3, col); // the bottom numbers give the figures what they lack
    }
    grid.setRowHeight(SpreadGrid::kAll, 19);
}

void HistoryPage::reloadList()
{
    setupGrid();
    history_.clear();
    if (readBook([&] { history_ = loadHistory(conn()); }))
        fillGrid();
}

void HistoryPage::fillGrid()
{
    SpreadGrid& grid = *historyGrid;
    grid.setMaxRows(static_cast<int>(history_.size()));
    if (history_.empty())
        return;
    ListProgress progress(grid.maxRows());
    int row = 1;
    for (const HistoryRow& closed : history_) {
        grid.setText(0, row, QString::number(closed.key));
        const auto cells = historyCells(closed);
        for (int col = 1; col <= 6; ++col)
            grid.setText(col, row, cells[static_cast<size_t>(col - 1)]);
        ++row;
        progress.step();
    }
}

std::optional<HistoryRow> HistoryPage::chosenRow() const
{
    const int row = historyGrid->activeRow();
    if (row < 1 || row > static_cast<int>(history_.size()) ||
        !historyGrid->table()->selectionModel()->isRowSelected(row - 1, QModelIndex()))
        return std::nullopt;
    return history_[static_cast<size_t>(row - 1)];
}

void HistoryPage::onDeleteClicked()
{
    const std::optional<HistoryRow> chosen = chosenRow();
    if (!chosen) {
        reportStatus(kChooseHistoryRowToDelete);
        return;
    }
    if (!confirm(confirmDeleteHistoryText(*chosen), kTitleConfirmDelete, MsgIcon::Exclamation))
        return;
    if (refused(deleteHistoryRow(conn(), chosen->key)))
        return;
    notify(kDeletedNotice, kTitleStatus, MsgIcon::Information);
    reloadList();
}

void HistoryPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    layoutPage();
}

void HistoryPage::layoutPage()
{
    const double w = pageHost().widthTwips();
    const double h = layoutHeightTwips(kDesignBarsTwips);
    places_.setWidth(historyGrid, w - 120);
    places_.setHeight(historyGrid, h - 2000);
    places_.setTop(deleteButton, h - 2050);
    places_.setWidth(deleteButton, w);
    const qint64 g = qRound64(places_.width(historyGrid));
    for (int col = 1; col <= 6; ++col)
        historyGrid->setColWidth(col, static_cast<double>(g / kColumnDivisors[col - 1]));
}

} // namespace tally
