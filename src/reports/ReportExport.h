#pragma once

#include "reports/ExportFile.h"
#include "reports/ReportPainter.h"

#include <QDateTime>

class QWidget;

namespace tally {

// Exports the finished pages to Excel or PDF: asks for the place in the save dialog with the
// proposed date-time name, adds the extension when the chosen name lacks it, asks before that
// added extension replaces an existing file, and writes the file whole or not at all. A failure
// is shown titled "รายงานสถานะ" with its reason; a cancelled dialog, an empty name or a refused
// replacement writes nothing and says nothing more.
void exportReport(const PreparedReport& report, ExportKind kind, QWidget* parent,
                  const QDateTime& now = QDateTime::currentDateTime());

} // namespace tally
