/*
 * Runs an export. It asks for a file name with a title, default name and filter chosen by kind,
 * and turns the answer into the final path through exportPath. It asks before replacing a file the
 * dialog did not ask about. It then writes Excel or PDF through writeFileAtomically and hands the
 * outcome to reportNotDone.
 */
#include "reports/ReportExport.h"

#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "reports/ReportSheet.h"
#include "reports/ReportTexts.h"
#include "reports/XlsWriter.h"
#include "widgets/WindowHelpers.h"

#include <QFileInfo>

namespace tally {

namespace {

SaveRequest requestFor(ExportKind kind, const QDateTime& now)
{
    const bool excel = kind == ExportKind::Excel;
    return SaveRequest{excel ? report_texts::kExcelDialogTitle : report_texts::kPdfDialogTitle,
                       defaultExportName(now),
                       excel ? QStringLiteral("Excel (*.xls)") : QStringLiteral("PDF (*.pdf)")};
}

Outcome<> writeExcel(const PreparedReport& report, const QString& path)
{
    // Builds the whole workbook in memory first, so an XlsError returns a failure before the path
    // is touched.
    QByteArray bytes;
    try {
        bytes = xlsWorkbook(reportSheet(report.report));
    } catch (const XlsError& error) {
        return Outcome<>::failed(error.message());
    }
    return writeFileAtomically(path, bytes);
}

Outcome<> writePdfFile(const PreparedReport& report, const QString& path)
{
    return writeFileAtomically(path, [&report](QIODevice& device) { return writePdf(device, report); });
}

// The save dialog asks before it returns the name of an existing file; the extension added after
// it may name another one, and then the export asks itself. Cancel is the default.
bool mayReplace(const QString& chosen, const QString& path)
{
    const QFileInfo target(path);
    // A path equal to the chosen name means the dialog already asked. A missing file or a
    // directory needs no question here.
    if (path == chosen || !target.exists() || target.isDir())
        return true;
    return confirm(report_texts::kReplaceQuestionLead + target.fileName() + report_texts::kReplaceQuestionEnd,
                   kTitleConfirmReplace, MsgIcon::Exclamation);
}

} // namespace

void exportReport(const PreparedReport& report, ExportKind kind, QWidget* parent, const QDateTime& now)
{
    const std::optional<QString> chosen = saveDialogs().askSaveName(requestFor(kind, now), parent);
    // An empty name is treated as a cancel.
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = exportPath(*chosen, kind);
    if (!mayReplace(*chosen, path))
        return;
    reportNotDone(kind == ExportKind::Excel ? writeExcel(report, path) : writePdfFile(report, path));
}

} // namespace tally
