#pragma once

#include "data/Outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <functional>

namespace tally {

enum class ExportKind { Excel, Pdf };

// ".xls" or ".pdf".
QString exportExtension(ExportKind kind);

// The file name the save dialog proposes: the moment as day-month-year-hour-minute-second,
// two digits each, hours 00 to 23 ("27-02-25-14-05-09").
QString defaultExportName(const QDateTime& when);

// The chosen name with the kind's extension, added only when the name does not already end
// with it in any letter case.
QString exportPath(const QString& chosenName, ExportKind kind);

// Writes the file through a temporary file in its folder that then takes its place, so a
// failure leaves neither a partial file nor the temporary one, and an existing file stays as
// it was. On failure the outcome holds the reason to show the user.
Outcome<> writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same for a writer that fills the device itself and returns false when it fails.
Outcome<> writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace tally
