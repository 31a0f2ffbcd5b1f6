#include "reports/ReportViewer.h"

namespace tally {

// The viewer comes with the report engine; until then the print buttons open nothing.
void showWinnersReport(const WinnersReportSource&, QWidget*) {}
void showExposureReport(const ExposureReportSource&, QWidget*) {}
void showLaidOffReport(const LaidOffReportSource&, QWidget*) {}

} // namespace tally
