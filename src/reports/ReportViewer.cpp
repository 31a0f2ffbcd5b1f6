/*
 * A modal dialog that previews a prepared report and lets the user print it or export it as PDF or
 * Excel. The report is laid out once in the constructor. The same prepared pages feed the
 * preview's paint requests, the printed pages and both exports. printer_ carries the report's own
 * paper from the corner, so the preview and the print dialog both start from that paper. The page
 * label and the navigation tools are refreshed whenever the preview changes or a tool moves to
 * another page. Free functions build each kind of report from its source and run the dialog.
 */
#include "reports/ReportViewer.h"

#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "reports/ReportExport.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportTexts.h"
#include "widgets/WindowHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace tally {

namespace {

// Design sizes in twips.
constexpr double kClientWidth = 12990;
// The initial client size, converted to pixels when the dialog is built.
constexpr double kClientHeight = 9615;
// fillClientArea places the preview directly below this strip.
constexpr double kToolbarHeight = 460;
constexpr int kButtonPoints = 9;

// Zoom choices of the toolbar: a fit, or a factor.
struct Zoom {
    QString caption;
    QPrintPreviewWidget::ZoomMode mode;
    // Used only when mode is CustomZoom; the two fits ignore it.
    double factor;
};

const std::vector<Zoom>& zooms()
{
    // The combo box lists these in this order, and onZoomChosen looks a choice up by the combo's
    // index, so the two must stay aligned.
    static const std::vector<Zoom> all{
        {QStringLiteral("พอดีความกว้าง"), QPrintPreviewWidget::FitToWidth, 0},
        {QStringLiteral("ทั้งหน้า"), QPrintPreviewWidget::FitInView, 0},
        {QStringLiteral("50%"), QPrintPreviewWidget::CustomZoom, 0.5},
        {QStringLiteral("75%"), QPrintPreviewWidget::CustomZoom, 0.75},
        {QStringLiteral("100%"), QPrintPreviewWidget::CustomZoom, 1.0},
        {QStringLiteral("150%"), QPrintPreviewWidget::CustomZoom, 1.5},
        {QStringLiteral("200%"), QPrintPreviewWidget::CustomZoom, 2.0},
    };
    return all;
}

QPushButton* exportButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Its own sheet: the skin's large buttons would not fit the caption into the button's place.
    button->setStyleSheet(QStringLiteral("QPushButton { font: %1pt \"%2\"; font-weight: normal; "
                                         "padding: 0 2px; min-height: 0; }")
                              .arg(kButtonPoints)
                              .arg(QString::fromLatin1(kThaiFace)));
    // Without this, a push button in a QDialog can become the default button, and Enter would
    // start an export.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ReportViewer::ReportViewer(Report report, QWidget* parent)
    : QDialog(parent)
    , prepared_(prepareReport(std::move(report)))
    , printer_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("reportViewer"));
    setWindowTitle(report_texts::kViewerCaption);
    setModal(true);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    // Full page and the report's layout are set before the preview exists, so previewed pages use
    // the report's paper painted from its corner.
    printer_.setFullPage(true);
    printer_.setPageLayout(pageLayoutOf(prepared_.report.layout.page));
    preview = new QPrintPreviewWidget(&printer_, this);
    preview->setObjectName(QStringLiteral("preview"));
    // Each preview update repaints all prepared pages onto the preview's printer.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &ReportViewer::onPaintRequested);
    connect(preview, &QPrintPreviewWidget::previewChanged, this, &ReportViewer::updatePageTools);
    buildToolbar();
    buildExportButtons();
    resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    placeWindow();
    // This matches the combo box's first entry, which it shows after being filled.
    preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Triggers a paintRequested right away, so the dialog opens with its pages drawn.
    preview->updatePreview();
}

void ReportViewer::buildToolbar()
{
    toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("viewerToolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    printAction = toolbar->addAction(QIcon::fromTheme(QStringLiteral("document-print")),
                                     report_texts::kPrintToolCaption, this, &ReportViewer::onPrintTriggered);
    printAction->setObjectName(QStringLiteral("printAction"));
    toolbar->addSeparator();
    buildPageTools();
    toolbar->addSeparator();
    buildZoomTools();
}

void ReportViewer::buildPageTools()
{
    const auto pageTool = [this](QStyle::StandardPixmap icon, const char* name, const QString& tip,
                                 auto target) {
        QAction* action = toolbar->addAction(style()->standardIcon(icon), QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(tip);
        nameForReader(toolbar->widgetForAction(action), tip); // a tool of an icon alone
        connect(action, &QAction::triggered, this, [this, target] { showPage(target(preview)); });
        return action;
    };
    firstPageAction = pageTool(QStyle::SP_MediaSkipBackward, "firstPageAction", QStringLiteral("หน้าแรก"),
                               [](auto*) { return 1; });
    previousPageAction =
        pageTool(QStyle::SP_MediaSeekBackward, "previousPageAction", QStringLiteral("หน้าก่อน"),
                 [](QPrintPreviewWidget* shown) { return shown->currentPage() - 1; });
    pageLabel = new QLabel(toolbar);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    pageLabel->setAlignment(Qt::AlignCenter);
    pageLabel->setMinimumWidth(twipsToPixels(1100));
    toolbar->addWidget(pageLabel);
    nextPageAction = pageTool(QStyle::SP_MediaSeekForward, "nextPageAction", QStringLiteral("หน้าถัดไป"),
                              [](QPrintPreviewWidget* shown) { return shown->currentPage() + 1; });
    lastPageAction = pageTool(QStyle::SP_MediaSkipForward, "lastPageAction", QStringLiteral("หน้าสุดท้าย"),
                              [](QPrintPreviewWidget* shown) { return shown->pageCount(); });
}

void ReportViewer::buildZoomTools()
{
    zoomBox = new QComboBox(toolbar);
    zoomBox->setObjectName(QStringLiteral("zoomBox"));
    for (const Zoom& zoom : zooms())
        zoomBox->addItem(zoom.caption);
    // activated fires only on a user's choice, not on programmatic index changes.
    connect(zoomBox, &QComboBox::activated, this, &ReportViewer::onZoomChosen);
    toolbar->addWidget(zoomBox);
}

void ReportViewer::buildExportButtons()
{
    pdfButton = exportButton(report_texts::kPdfButtonCaption, "pdfButton", this);
    // Both buttons sit inside the 460-twip toolbar strip, from top 50 to 410. The PDF button ends
    // at 11415 before the Excel button starts at 11520, and the Excel button ends at 12855, inside
    // the 12990-twip client width.
    placeTwips(pdfButton, 9960, 50, 1455, 360);
    excelButton = exportButton(report_texts::kExcelButtonCaption, "excelButton", this);
    placeTwips(excelButton, 11520, 50, 1335, 360);
    connect(pdfButton, &QPushButton::clicked, this, &ReportViewer::onPdfClicked);
    connect(excelButton, &QPushButton::clicked, this, &ReportViewer::onExcelClicked);
}

// Half the free width to the left and a third of the free height above, within the screen.
void ReportViewer::placeWindow()
{
    placeOnScreen(this);
}

// The toolbar and the pages fill the client area; the export buttons keep their places above.
void ReportViewer::fillClientArea()
{
    const int toolbarHeight = twipsToPixels(kToolbarHeight);
    // The dialog has no layout, so the toolbar and the preview are placed by hand on each resize.
    toolbar->setGeometry(0, 0, width(), toolbarHeight);
    // The max keeps the height from going negative when the window is shorter than the toolbar.
    preview->setGeometry(0, toolbarHeight, width(), std::max(0, height() - toolbarHeight));
    // The toolbar spans the buttons' strip, so the buttons are raised to stay visible on top of
    // it.
    pdfButton->raise();
    excelButton->raise();
}

void ReportViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Geometry is left alone while the window is minimized.
    if (!isMinimized())
        fillClientArea();
}

void ReportViewer::onPaintRequested(QPrinter* printer)
{
    paintPages(*printer, prepared_.pages);
}

// The preview paints every page; the printer gets the pages the dialog chose.
void ReportViewer::onPrintTriggered()
{
    const int pageCount = static_cast<int>(prepared_.pages.size());
    QPrintDialog dialog(&printer_, this);
    // The dialog's range is set before it opens, so it offers pages 1 through the report's last.
    offerPages(dialog, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // takePageChoice also removes the page options from a CUPS job, so the printer gets the chosen
    // pages without choosing among them again. For example, a 3-page report with "even" and all
    // pages gives [2]. A 1-page report with "even" gives nothing, and the user is told instead.
    const std::vector<int> pages = chosenPages(takePageChoice(printer_), pageCount);
    if (pages.empty()) {
        reportStatus(report_texts::noChosenPages(pageCount));
        return;
    }
    printReport(printer_, prepared_, pages);
}

void ReportViewer::onPdfClicked()
{
    exportReport(prepared_, ExportKind::Pdf, this);
}

void ReportViewer::onExcelClicked()
{
    exportReport(prepared_, ExportKind::Excel, this);
}

void ReportViewer::onZoomChosen(int index)
{
    const Zoom& zoom = zooms().at(static_cast<size_t>(index));
    preview->setZoomMode(zoom.mode);
    if (zoom.mode == QPrintPreviewWidget::CustomZoom)
        preview->setZoomFactor(zoom.factor);
}

void ReportViewer::showPage(int page)
{
    // The max(1, …) keeps the clamp's bounds ordered even when the preview has no pages. With 5
    // pages, a request for 0 shows page 1 and a request for 6 shows page 5.
    preview->setCurrentPage(std::clamp(page, 1, std::max(1, preview->pageCount())));
    // Refreshes the label and the tools for the page now shown.
    updatePageTools();
}

void ReportViewer::updatePageTools()
{
    const int page = preview->currentPage();
    const int count = preview->pageCount();
    pageLabel->setText(QStringLiteral("%1 / %2").arg(page).arg(count));
    // On a single page, all four navigation tools are disabled.
    firstPageAction->setEnabled(page > 1);
    previousPageAction->setEnabled(page > 1);
    nextPageAction->setEnabled(page < count);
    lastPageAction->setEnabled(page < count);
}

std::unique_ptr<ReportViewer> winnersViewer(const WinnersReportSource& source, QWidget* parent)
{
    // The caller owns the viewer. The report is built from the source once, here.
    return std::make_unique<ReportViewer>(winnersReport(source), parent);
}

std::unique_ptr<ReportViewer> exposureViewer(const ExposureReportSource& source, QWidget* parent)
{
    return std::make_unique<ReportViewer>(exposureReport(source), parent);
}

std::unique_ptr<ReportViewer> laidOffViewer(const LaidOffReportSource& source, QWidget* parent)
{
    return std::make_unique<ReportViewer>(laidOffReport(source), parent);
}

void showWinnersReport(const WinnersReportSource& source, QWidget* parent)
{
    // The temporary viewer runs modally and is destroyed when exec returns, at the end of this
    // statement.
    winnersViewer(source, parent)->exec();
}

void showExposureReport(const ExposureReportSource& source, QWidget* parent)
{
    exposureViewer(source, parent)->exec();
}

void showLaidOffReport(const LaidOffReportSource& source, QWidget* parent)
{
    laidOffViewer(source, parent)->exec();
}

} // namespace tally
