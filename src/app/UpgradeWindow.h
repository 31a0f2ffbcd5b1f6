#pragma once

#include "data/BookCheck.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;

namespace tally {

inline const QString kUpgradeWindowTitle = QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูล");
inline const QString kUpgradeMessage =
    QStringLiteral("กำลังปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบัน กรุณารอสักครู่ ...\n"
                   "โปรแกรมจะเปิดขึ้นเองเมื่อเสร็จ");

// Says, while the program starts on a book of an older version, that the book is being brought up
// to date, with a bar that follows the rebuild of its indexes: a large book takes seconds, and
// without it nothing of the program would be seen meanwhile.
class UpgradeWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpgradeWindow(QWidget* parent = nullptr);

    // Moves the bar to done of total and lets the window paint; the engine calls in far more often
    // than a bar can show, so the window repaints only every few hundredths of a second. The last
    // report (done == total) closes the window.
    void showProgress(int done, int total);

    QLabel* messageLabel;
    QProgressBar* progressBar;

private:
    void paintNow();
    QElapsedTimer sincePaint_;
};

// What the upgrade reports to: the first report opens the window into `window`, the later ones
// move its bar. Resetting `window` puts it away, when the upgrade ends or fails.
UpgradeProgress upgradeWindowSteps(std::unique_ptr<UpgradeWindow>& window);

} // namespace tally
