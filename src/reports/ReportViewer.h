#pragma once

#include "reports/ReportPainter.h"
#include "reports/ReportSources.h"

#include <QDialog>
#include <QPrinter>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;
class QToolBar;

namespace tally {

// The print preview of one report ("ปริ้นข้อมูล"): its pages with page and zoom tools, printing,
// and the export to PDF and Excel.
class ReportViewer : public QDialog {
    Q_OBJECT

public:
    explicit ReportViewer(Report report, QWidget* parent = nullptr);

    const PreparedReport& prepared() const { return prepared_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolBar* toolbar = nullptr;
    QPrintPreviewWidget* preview = nullptr;
    QAction* printAction = nullptr;
    QAction* firstPageAction = nullptr;
    QAction* previousPageAction = nullptr;
    QAction* nextPageAction = nullptr;
    QAction* lastPageAction = nullptr;
    QLabel* pageLabel = nullptr;
    QComboBox* zoomBox = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* excelButton = nullptr;

    void buildToolbar();
    void buildPageTools();
    void buildZoomTools();
    void buildExportButtons();
    void placeWindow();
    void fillClientArea();
    void onPaintRequested(QPrinter* printer);
    void onPrintTriggered();
    void onPdfClicked();
    void onExcelClicked();
    void onZoomChosen(int index);
    void showPage(int page);
    void updatePageTools();

    PreparedReport prepared_;
    QPrinter printer_;
};

// The viewer of each report over a new report of the source (tests reach it without blocking).
std::unique_ptr<ReportViewer> winnersViewer(const WinnersReportSource& source, QWidget* parent);
std::unique_ptr<ReportViewer> exposureViewer(const ExposureReportSource& source, QWidget* parent);
std::unique_ptr<ReportViewer> laidOffViewer(const LaidOffReportSource& source, QWidget* parent);

// Each opens a new report of the source in the print-preview window, modal over the parent,
// with printing and the export to Excel and PDF.
void showWinnersReport(const WinnersReportSource& source, QWidget* parent);
void showExposureReport(const ExposureReportSource& source, QWidget* parent);
void showLaidOffReport(const LaidOffReportSource& source, QWidget* parent);

} // namespace tally
