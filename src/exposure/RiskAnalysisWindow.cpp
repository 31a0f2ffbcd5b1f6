/*
 * Builds the modal risk analysis dialog and runs the analysis of one side on demand. The
 * constructor lays out the two analyse buttons, a progress bar, eight coverage bars with labels
 * and the risk list, then styles and wires them. analyse reads the book and, only when the read
 * succeeds, makes the side the view in front, moves the list off that side's bars, fills the bars
 * and lists the risky rows. The row buttons open a number check or a lay-off dialog. Closing a
 * lay-off emits layOffDialogClosed and then reruns the analysis in front. done puts the exposure
 * view back in front, however the dialog closes.
 */
#include "exposure/RiskAnalysisWindow.h"

#include "data/ProgramState.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberCheck.h"
#include "exposure/NumberCheckDialog.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/ListProgress.h"
#include "widgets/ListView.h"
#include "widgets/WindowHelpers.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tally {

namespace {

// Design size and places, in twips.
constexpr double kWidth = 13200;
constexpr double kHeight = 9950;
constexpr double kMargin = 120;
constexpr double kBarGap = 240;
// Three bars share the inner width with two gaps: (13200 − 240 − 480) / 3 = 4160 twips each.
constexpr double kBarWidth = (kWidth - 2 * kMargin - 2 * kBarGap) / 3;
constexpr double kLabelHeight = 330;
constexpr double kBarHeight = 260;
// The list lies over the middle: at opening over both bar areas, for the top analysis below the
// top bars, for the bottom analysis above the bottom bars.
constexpr double kListTopHigh = 645;
// The second top row's bars end at 1660 + 260 = 1920, so a list starting at 2085 leaves them
// uncovered; the bottom bars start at 9180, below a list ending at 9095.
constexpr double kListTopLow = 2085;
constexpr double kListBottomLow = 9835;
constexpr double kListBottomHigh = 9095;

// Where each category's bar and label stand: the top bars in two rows with the label above the
// bar, the bottom bars in one row along the lower edge with the label below it.
struct BarPlace {
    int slot;
    double labelTop;
    double barTop;
};
// Indexed by categoryIndex, so the order must match the category order. The first five entries
// place the top bars, three in the first row and two in the second. The last three place the
// bottom bars, whose label top lies below the bar top.
constexpr std::array<BarPlace, 8> kBarPlaces{{{0, 700, 1030},
                                              {1, 700, 1030},
                                              {2, 700, 1030},
                                              {0, 1330, 1660},
                                              {1, 1330, 1660},
                                              {0, 9460, 9180},
                                              {1, 9460, 9180},
                                              {2, 9460, 9180}}};

using Risks = RiskListModel;

// The columns' widths in column units, in the model's column order.
constexpr std::array<double, Risks::ColumnCount> kColumnUnits{12, 15, 19, 19.1, 19, 18};

QString windowStyle()
{
    // arg fills every %1 with the same font face.
    return QStringLiteral(R"(
#analyseTopButton, #analyseBottomButton { font: bold 12pt "%1"; }
QTableView#riskList, #riskList QHeaderView { font: 12pt "%1"; }
QLabel { font: bold 10pt "%1"; color: @text; }
)")
        .arg(QString::fromLatin1(kThaiFace));
}

QPushButton* makeButton(const QString& caption, const char* name, double left, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Off so that a focused analyse button does not become the dialog's default and fire on Enter.
    button->setAutoDefault(false);
    placeTwips(button, left, 90, 3000, 480);
    return button;
}

} // namespace

RiskAnalysisWindow::RiskAnalysisWindow(std::optional<qint64> reviewCustomer, QWidget* parent)
    : QDialog(parent)
    , reviewCustomer_(reviewCustomer)
{
    setObjectName(QStringLiteral("riskAnalysisWindow"));
    setWindowTitle(kRiskWindowCaption);
    setModal(true);
    useWindowFont(this);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    buildControls();
    setStyleSheet(skinned(windowStyle())); // after the controls, so the view's header takes it too
    connect(analyseTopButton, &QPushButton::clicked, this, &RiskAnalysisWindow::onAnalyseTopClicked);
    connect(analyseBottomButton, &QPushButton::clicked, this, &RiskAnalysisWindow::onAnalyseBottomClicked);
    connect(riskList, &ListView::buttonClicked, this, &RiskAnalysisWindow::onRowButtonClicked);
    placeOnScreen(this);
}

void RiskAnalysisWindow::buildControls()
{
    analyseTopButton = makeButton(kAnalyseTopCaption, "analyseTopButton", kMargin, this);
    // Each button is 3000 twips wide, so this one starts 100 twips after the first ends.
    analyseBottomButton = makeButton(kAnalyseBottomCaption, "analyseBottomButton", kMargin + 3100, this);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->setValue(0);
    // The progress bar takes the rest of the row: 13200 − 240 − 6300 = 6660 twips wide.
    placeTwips(progressBar, kMargin + 6300, 200, kWidth - 2 * kMargin - 6300, kBarHeight);
    buildCoverageBars();
    riskModel = new RiskListModel(this);
    riskList = new ListView(this);
    riskList->setObjectName(QStringLiteral("riskList"));
    riskList->setAccessibleName(kRiskWindowCaption); // a list without a title of its own
    setupList();
    // No side matches nullopt, so every coverage bar starts hidden under a list spanning both bar
    // areas.
    placeList(std::nullopt);
}

// Before any analysis every bar shows its category's maximum.
void RiskAnalysisWindow::buildCoverageBars()
{
    for (const CategoryInfo& info : betCategories()) {
        const auto i = static_cast<size_t>(categoryIndex(info.category));
        const BarPlace& place = kBarPlaces[i];
        // Slot 2 gives 120 + 2 × (4160 + 240) = 8920 twips.
        const double left = kMargin + place.slot * (kBarWidth + kBarGap);
        coverageBars[i] = new QProgressBar(this);
        coverageBars[i]->setObjectName(QStringLiteral("coverageBar%1").arg(i + 1));
        coverageBars[i]->setTextVisible(false);
        placeTwips(coverageBars[i], left, place.barTop, kBarWidth, kBarHeight);
        coverageLabels[i] = new QLabel(this);
        coverageLabels[i]->setObjectName(QStringLiteral("coverageLabel%1").arg(i + 1));
        placeTwips(coverageLabels[i], left, place.labelTop, kBarWidth, kLabelHeight);
        showCoverage(coverageOf(info.category, coverageMaximum(info.category)));
    }
}

void RiskAnalysisWindow::placeList(std::optional<Side> side)
{
    // Top analysis: the list runs from 2085 to 9835. Bottom: from 645 to 9095. Neither: from 645
    // to 9835.
    const double top = side == Side::Top ? kListTopLow : kListTopHigh;
    const double bottom = side == Side::Bottom ? kListBottomHigh : kListBottomLow;
    placeTwips(riskList, kMargin, top, kWidth - 2 * kMargin, bottom - top);
    riskList->raise(); // over any bar it covers
    // A covered bar is hidden, so that a screen reader does not read it out.
    for (const CategoryInfo& info : betCategories()) {
        const auto i = static_cast<size_t>(categoryIndex(info.category));
        // Only the analysed side's bars stay visible; with no side, none do.
        coverageBars[i]->setVisible(side == info.side);
        coverageLabels[i]->setVisible(side == info.side);
    }
}

void RiskAnalysisWindow::setupList()
{
    riskList->setModel(riskModel);
    for (int column = 0; column < Risks::ColumnCount; ++column)
        riskList->setColumnUnits(column, kColumnUnits[static_cast<size_t>(column)]);
    riskList->setRowHeightPoints(19);
    riskList->lendWidth(Risks::Number, Risks::Stake);
}

void RiskAnalysisWindow::analyse(Side side)
{
    RiskAnalysis analysis;
    const RiskProgress step = windowBarSteps(*progressBar);
    // analysis is only assigned inside the read, so returning on a false result leaves the list,
    // the bars and the view in front untouched.
    if (!readBook([&] { analysis = analyseRisk(conn(), side, reviewCustomer_, step); }))
        return;
    // Set before anything else is shown, so that openLayOff's riskSideOf finds this side and
    // reruns it.
    programState().currentView = riskView(side);
    placeList(side);
    for (const Coverage& bar : analysis.coverage)
        showCoverage(bar);
    // The list holds only the risky rows; analysis.numbers is used only for the no-risk message.
    riskModel->setRows(analysis.risky);
    if (analysis.showsNoRiskMessage())
        reportStatus(kNoRiskyNumbers);
}

void RiskAnalysisWindow::showCoverage(const Coverage& bar)
{
    const auto i = static_cast<size_t>(categoryIndex(bar.category));
    // barValue is capped at the maximum, so a count above the range shows a full bar rather than
    // leaving the range.
    coverageBars[i]->setRange(0, bar.maximum);
    coverageBars[i]->setValue(bar.barValue);
    coverageLabels[i]->setText(bar.label);
}

void RiskAnalysisWindow::onRowButtonClicked(int row, int column)
{
    // Guards against a click reported for a row that no longer exists.
    if (row < 0 || row >= riskModel->rowCount())
        return;
    const RiskRow risky = riskModel->row(row); // a rerun replaces the rows
    if (column == Risks::Check)
        openNumberCheck(risky);
    else if (column == Risks::LayOff)
        openLayOff(risky);
}

void RiskAnalysisWindow::openNumberCheck(const RiskRow& row)
{
    // The check uses the pay rates current at the moment of the click.
    NumberCheckDialog dialog(numberCheck(row, programState().payRates), this);
    dialog.exec();
}

void RiskAnalysisWindow::openLayOff(const RiskRow& row)
{
    const ReviewedNumber number = layOffNumberOf(row);
    {
        LayOffDialog dialog(number, this);
        dialog.exec();
    }
    emit layOffDialogClosed(number);
    // The rerun only happens while a risk view is still in front; done switches the view to
    // Exposure.
    if (const std::optional<Side> side = riskSideOf(programState().currentView))
        analyse(*side);
}

void RiskAnalysisWindow::done(int result)
{
    // Every way of closing passes through done, so the review view is always restored.
    programState().currentView = View::Exposure;
    QDialog::done(result);
}

} // namespace tally
