#pragma once

#include "reports/ReportSources.h"

class QWidget;

namespace tally {

// Each opens a new report of the source in the print-preview window, modal over the parent,
// with printing and the export to Excel and PDF.
void showWinnersReport(const WinnersReportSource& source, QWidget* parent);
void showExposureReport(const ExposureReportSource& source, QWidget* parent);
void showLaidOffReport(const LaidOffReportSource& source, QWidget* parent);

} // namespace tally
