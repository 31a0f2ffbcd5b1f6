#include "exposure/LaidOffWindow.h"

#include "data/Money.h"
#include "data/ProgramState.h"
#include "exposure/ExposureLists.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "master/WindowHelpers.h"
#include "platform/Twips.h"
#include "reports/ReportViewer.h"
#include "widgets/ListProgress.h"
#include "widgets/SpreadGrid.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace tally {

namespace {

constexpr int kSearchLength = 3;

// Design size and places, in twips.
constexpr double kWidth = 10560;
constexpr double kHeight = 7500;
constexpr double kGridWidth = 5100;
constexpr double kGridHeight = 6000;
constexpr double kBarTop = 6660;

enum LaidOffCol { KindCol = 1, NumberCol, AmountCol };

QString windowStyle()
{
    return QStringLiteral(R"(
#topGrid QTableView, #topGrid QHeaderView, #bottomGrid QTableView, #bottomGrid QHeaderView { font: 12pt "%1"; }
#searchBox { font: bold 14pt "%1"; color: rgb(48, 48, 48); }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

LaidOffListTexts gridTexts(const SpreadGrid& grid)
{
    LaidOffListTexts texts;
    texts.total = grid.text(NumberCol, SpreadGrid::kTotalRow);
    for (int r = 1; r <= grid.maxRows(); ++r)
        texts.rows.push_back({grid.text(KindCol, r), grid.text(NumberCol, r), grid.text(AmountCol, r)});
    return texts;
}

} // namespace

LaidOffWindow::LaidOffWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("laidOffWindow"));
    setWindowTitle(kLaidOffCaption);
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildControls();
    setStyleSheet(windowStyle()); // after the controls, so the grids' headers take it too
    connectHandlers();
    placeOnScreen(this);
    setupGrids();
    loadLists();
}

void LaidOffWindow::buildControls()
{
    auto grid = [this](const char* name, double left) {
        auto* made = new SpreadGrid(this);
        made->setObjectName(QString::fromLatin1(name));
        placeTwips(made, left, 120, kGridWidth, kGridHeight);
        return made;
    };
    topGrid = grid("topGrid", 120);
    bottomGrid = grid("bottomGrid", kWidth - 120 - kGridWidth);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    placeTwips(progressBar, 120, 6220, kWidth - 240, 300);
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setMaxLength(kSearchLength);
    searchBox->setAlignment(Qt::AlignCenter);
    searchBox->setToolTip(QStringLiteral(" ค้นหาเลข "));
    placeTwips(searchBox, 120, kBarTop, 1500, 600);
    auto button = [this](const QString& caption, const char* name, double left, double width) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        placeTwips(made, left, kBarTop - 20, width, 640);
        return made;
    };
    searchButton = button(QStringLiteral(" "), "searchButton", 1680, 700);
    searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    searchButton->setToolTip(QStringLiteral(" ค้นหาเลข "));
    printButton = button(QStringLiteral(" &ปริ้นข้อมูล"), "printButton", kWidth - 5300, 2500);
    closeButton = button(QStringLiteral("ออกจากหน้านี้"), "closeButton", kWidth - 2720, 2600);
}

void LaidOffWindow::connectHandlers()
{
    connect(searchButton, &QPushButton::clicked, this, &LaidOffWindow::onSearchClicked);
    connect(printButton, &QPushButton::clicked, this, &LaidOffWindow::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, &LaidOffWindow::close);
    makeNumericBox(searchBox, NumericKeys::DigitsOnly);
    onEnterKey(searchBox, [this] { onSearchClicked(); });
}

void LaidOffWindow::setupGrids()
{
    setupGrid(*topGrid, true);
    setupGrid(*bottomGrid, false);
}

void LaidOffWindow::setupGrid(SpreadGrid& grid, bool top)
{
    grid.setMaxRows(0);
    grid.setMaxCols(AmountCol);
    grid.setColHeaderRows(3);
    grid.setOperationMode(OperationMode::ReadOnlyRows);
    grid.setColWidth(0, 0);
    grid.setColWidth(KindCol, 11.8);
    grid.setColWidth(NumberCol, 13.9);
    grid.setColWidth(AmountCol, 13.9);
    grid.addCellSpan(KindCol, SpreadGrid::kTitleRow, 3, 1);
    grid.setText(KindCol, SpreadGrid::kTitleRow, laidOffTitle(top));
    grid.setBold(KindCol, SpreadGrid::kTitleRow, true);
    grid.setText(KindCol, SpreadGrid::kTotalRow, QStringLiteral("รวมเงิน"));
    grid.addCellSpan(NumberCol, SpreadGrid::kTotalRow, 2, 1);
    grid.setText(NumberCol, SpreadGrid::kTotalRow, QStringLiteral("0"));
    grid.setAlignment(NumberCol, SpreadGrid::kTotalRow, HAlign::Right);
    grid.setText(KindCol, SpreadGrid::kHeadingRow, QStringLiteral("ประเภท"));
    grid.setText(NumberCol, SpreadGrid::kHeadingRow, QStringLiteral("เลข"));
    grid.setText(AmountCol, SpreadGrid::kHeadingRow, QStringLiteral("บาท"));
    grid.setAlignment(AmountCol, SpreadGrid::kHeadingRow, HAlign::Right);
    grid.setAlignment(KindCol, SpreadGrid::kAll, HAlign::Center);
    grid.setAlignment(NumberCol, SpreadGrid::kAll, HAlign::Center);
    grid.setAlignment(AmountCol, SpreadGrid::kAll, HAlign::Right);
    grid.setRowHeight(SpreadGrid::kAll, 18);
    grid.lendWidth(NumberCol, AmountCol);
}

void LaidOffWindow::loadLists()
{
    LaidOffLists lists;
    const bool read = readBook([&] {
        lists = loadLaidOffLists(
            conn(), [this](int done, int rowCount) { stepWindowProgress(*progressBar, done, rowCount); });
    });
    if (!read)
        return;
    lists_ = lists;
    fillGrid(*topGrid, lists_.top);
    fillGrid(*bottomGrid, lists_.bottom);
}

void LaidOffWindow::fillGrid(SpreadGrid& grid, const LaidOffList& list)
{
    grid.setMaxRows(static_cast<int>(list.rows.size()));
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const LaidOffRow& row = list.rows[r - 1];
        grid.setText(KindCol, r, row.kind);
        grid.setText(NumberCol, r, row.number);
        grid.setText(AmountCol, r, formatMoney(row.amount));
    }
    grid.setText(NumberCol, SpreadGrid::kTotalRow, laidOffTotalText(list));
}

void LaidOffWindow::onSearchClicked()
{
    if (searchBox->text().trimmed().isEmpty()) {
        searchBox->setFocus();
        return;
    }
    const LaidOffSearch found = searchLaidOff(lists_, searchBox->text());
    for (const auto& [grid, index] :
         {std::pair{topGrid, found.topRow}, std::pair{bottomGrid, found.bottomRow}}) {
        if (index >= 0)
            grid->setSelection(KindCol, index + 1, grid->maxCols(), index + 1);
    }
}

void LaidOffWindow::onPrintClicked()
{
    if (lists_.isEmpty()) {
        reportStatus(kNothingToPrint);
        return;
    }
    showLaidOffReport(reportSource(), this);
}

LaidOffReportSource LaidOffWindow::reportSource() const
{
    return LaidOffReportSource{gridTexts(*topGrid), gridTexts(*bottomGrid)};
}

} // namespace tally
