#pragma once

#include <QString>

namespace tally {

// The titles of the main window's pages: each page's own title, and the status text while it is
// open.
inline const QString kBetEntryPageTitle = QStringLiteral("หน้าหลัก");
inline const QString kCustomersPageTitle = QStringLiteral("ข้อมูลลูกค้า");
inline const QString kExposurePageTitle = QStringLiteral("คัดหวย");
inline const QString kResultCheckPageTitle = QStringLiteral("ตรวจหวย");
inline const QString kHistoryPageTitle = QStringLiteral("ข้อมูลย้อนหลัง");

} // namespace tally
