/*
 * A modal dialog that reads both sides' laid-off lists once, at construction, into two
 * LaidOffListModels shown side by side. The construction order matters. The controls come first,
 * then the style sheet so the views' headers take it. Handlers and screen placement follow, and
 * the load comes last, with the progress bar stepping. Search and print work on the lists the
 * models hold, through lists() and reportSource(); they never read the book again.
 */
#include "exposure/LaidOffWindow.h"

#include "data/ProgramState.h"
#include "exposure/ExposureLists.h"
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "reports/ReportViewer.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/WindowHelpers.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace tally {

namespace {

// Caps the search box at three characters.
constexpr int kSearchLength = 3;

// Design size and places, in twips.
constexpr double kWidth = 10560;
constexpr double kHeight = 7500;
constexpr double kListWidth = 5100;
constexpr double kListHeight = 6000;
// The progress bar ends at 6220 + 300 = 6520, so the search row starts 140 twips below it.
constexpr double kBarTop = 6660;

using List = LaidOffListModel;

QString windowStyle()
{
    // Every %1 takes kThaiFace from the single arg call; the two views and their headers use 12pt,
    // the search box bold 14pt.
    return QStringLiteral(R"(
QTableView#topView, #topView QHeaderView, QTableView#bottomView, #bottomView QHeaderView { font: 12pt "%1"; }
#searchBox { font: bold 14pt "%1"; color: @text; }
)")
        .arg(QString::fromLatin1(kThaiFace));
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
    setStyleSheet(skinned(windowStyle())); // after the controls, so the views' headers take it too
    connectHandlers();
    placeOnScreen(this);
    loadLists();
}

void LaidOffWindow::buildControls()
{
    // Builds one list view. Both sides use the same column units and row height, so the two lists
    // line up.
    auto view = [this](LaidOffListModel* model, const char* name, double left) {
        auto* made = new ListView(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setModel(model);
        made->setColumnUnits(List::Kind, 11.8);
        made->setColumnUnits(List::Number, 13.9);
        made->setColumnUnits(List::Amount, 13.9);
        made->setRowHeightPoints(18);
        made->lendWidth(List::Number, List::Amount);
        placeTwips(made, left, 120, kListWidth, kListHeight);
        return made;
    };
    topModel = new LaidOffListModel(Side::Top, this);
    bottomModel = new LaidOffListModel(Side::Bottom, this);
    topView = view(topModel, "topView", 120);
    // Mirrors the top view's 120-twip margin from the right edge: 10560 - 120 - 5100 = 5340.
    bottomView = view(bottomModel, "bottomView", kWidth - 120 - kListWidth);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    // Spans the width less a 120-twip margin on each side: 10560 - 240 = 10320 twips.
    placeTwips(progressBar, 120, 6220, kWidth - 240, 300);
    const QString searchTip = QStringLiteral(" ค้นหาเลข ");
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setMaxLength(kSearchLength);
    searchBox->setAlignment(Qt::AlignCenter);
    searchBox->setToolTip(searchTip);
    nameForReader(searchBox, searchTip);
    placeTwips(searchBox, 120, kBarTop, 1500, 600);
    auto button = [this](const QString& caption, const char* name, double left, double width) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, Enter in the dialog does not press any of these buttons;
        // onEnterKey sends Enter in the search box to the search instead.
        made->setAutoDefault(false);
        placeTwips(made, left, kBarTop - 20, width, 640);
        return made;
    };
    // The caption is a single blank and the icon carries the meaning, which is why the reader name
    // is set below.
    searchButton = button(QStringLiteral(" "), "searchButton", 1680, 700);
    searchButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    searchButton->setToolTip(searchTip);
    nameForReader(searchButton, searchTip); // its caption is a blank
    // Print spans 5260 to 7760 and close spans 7840 to 10440, which leaves the same 120-twip right
    // margin as the lists.
    printButton = button(QStringLiteral(" &ปริ้นข้อมูล"), "printButton", kWidth - 5300, 2500);
    closeButton = button(QStringLiteral("ออกจากหน้านี้"), "closeButton", kWidth - 2720, 2600);
}

void LaidOffWindow::connectHandlers()
{
    connect(searchButton, &QPushButton::clicked, this, &LaidOffWindow::onSearchClicked);
    connect(printButton, &QPushButton::clicked, this, &LaidOffWindow::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, &LaidOffWindow::close);
    // The search box accepts digits only, and Enter in it runs the same search as the button.
    makeNumericBox(searchBox, NumericKeys::DigitsOnly);
    onEnterKey(searchBox, [this] { onSearchClicked(); });
}

void LaidOffWindow::loadLists()
{
    LaidOffLists lists;
    // windowBarSteps turns the load's progress calls into steps of the bar. On a failed read, the
    // models keep their empty starting lists with a total of 0.
    const bool read = readBook([&] { lists = loadLaidOffLists(conn(), windowBarSteps(*progressBar)); });
    if (!read)
        return;
    topModel->setList(lists.top);
    bottomModel->setList(lists.bottom);
}

LaidOffLists LaidOffWindow::lists() const
{
    // Returns copies of both models' lists, so search and print see exactly the rows shown.
    return LaidOffLists{topModel->list(), bottomModel->list()};
}

void LaidOffWindow::onSearchClicked()
{
    // A blank box only puts the focus back and leaves both selections alone.
    if (searchBox->text().trimmed().isEmpty()) {
        searchBox->setFocus();
        return;
    }
    const LaidOffSearch found = searchLaidOff(lists(), searchBox->text());
    // Each side gets its own row index; -1 for a side without a match is passed on as it is.
    topView->selectAndShowRow(found.topRow);
    bottomView->selectAndShowRow(found.bottomRow);
}

void LaidOffWindow::onPrintClicked()
{
    // With no rows on either side, only the status message appears and no report opens.
    if (lists().isEmpty()) {
        reportStatus(kNothingToPrint);
        return;
    }
    showLaidOffReport(reportSource(), this);
}

LaidOffReportSource LaidOffWindow::reportSource() const
{
    // Both sides' texts come from their models, so the print matches the views.
    return LaidOffReportSource{topModel->reportTexts(), bottomModel->reportTexts()};
}

} // namespace tally
