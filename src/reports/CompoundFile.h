#pragma once

#include <QByteArray>
#include <QString>

namespace tally {

// A compound file (the container of Office 97-2003 documents, version 3 with 512-byte sectors)
// holding one stream under the root storage, e.g. an Excel workbook's "Workbook" stream. A
// stream shorter than 4096 bytes is padded with zeros to that size so that it lives in regular
// sectors and the file needs no mini stream.
QByteArray compoundFile(const QString& streamName, const QByteArray& stream);

} // namespace tally
