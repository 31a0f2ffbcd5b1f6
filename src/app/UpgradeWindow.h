#pragma once

#include "data/BookCheck.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

namespace tally {

inline const QString kUpgradeWindowTitle = QStringLiteral("ปรับปรุงไฟล์ฐานข้อมูล");
inline const QString kUpgradeMessage = QStringLiteral("กำลังปรับปรุงไฟล์ฐานข้อมูลให้เป็นรุ่นปัจจุบัน กรุณารอสักครู่ ...\n"
                                                      "โปรแกรมจะเปิดขึ้นเองเมื่อเสร็จ");

// Says, while the program starts on a book of an older version, that the book is being brought up
// to date, with a bar that follows the rebuild of its indexes: a large book takes seconds, and
// without it nothing of the program would be seen meanwhile. The upgrade runs on a thread of its
// own, so that this window paints and its bar moves all along; it stays until the main window
// stands in its place.
class UpgradeWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpgradeWindow(QWidget* parent = nullptr);

    // Shows the window and, once it is painted, runs upgrade on a thread of its own. Meanwhile the
    // bar shows count (which upgrade tells its progress to) every screen frame, and turns busy
    // while the count stands still, as it does inside the engine's sorts and its commit. Returns
    // when upgrade has ended, throwing what it threw; the window stays up with a busy bar.
    void runShown(const std::function<void()>& upgrade, const UpgradeCount& count);
    // Puts the window away once next has painted in its place; at once without a next.
    void closeWhenPainted(QWidget* next);
    // Closes the window and deletes it.
    void putAway();

    QLabel* messageLabel;
    QProgressBar* progressBar;

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitForFirstPaint();
    void showCount(UpgradeCount::Count count);
    void showBusy();

    bool everPainted_ = false;
    int readPercent_ = -1; // of the count last read; -1 before the upgrade tells its total
    QElapsedTimer sinceMove_;
};

// Puts away an upgrade window still up, so that a failure of the start is told alone.
void closeUpgradeWindows();

} // namespace tally
