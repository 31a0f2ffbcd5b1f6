#include "app/UpgradeWindow.h"

#include "widgets/ListProgress.h"
#include "widgets/WindowHelpers.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace tally {

namespace {

// A bar that has stood still this long turns busy: a window that does not move for half a second
// looks hung.
constexpr qint64 kLongestStillMs = 250;
// The longest the upgrade waits for the window's first paint: a window manager may keep a new
// window off the screen (another desktop in front, a start minimised).
constexpr int kFirstPaintWaitMs = 1000;

} // namespace

UpgradeWindow::UpgradeWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , messageLabel(new QLabel(kUpgradeMessage, this))
    , progressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("upgradeWindow"));
    setWindowTitle(kUpgradeWindowTitle);
    // Closing it must not end the program, whose main window is not up yet.
    setAttribute(Qt::WA_QuitOnClose, false);
    useWindowFont(this);
    messageLabel->setObjectName(QStringLiteral("upgradeMessage"));
    progressBar->setObjectName(QStringLiteral("upgradeProgress"));
    progressBar->setAccessibleName(kUpgradeWindowTitle);
    progressBar->setRange(0, 0); // busy until the upgrade tells its count
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addWidget(progressBar);
    setMinimumWidth(440);
    adjustSize();
    placeOnScreen(this);
}

void UpgradeWindow::runShown(const std::function<void()>& upgrade, const UpgradeCount& count)
{
    show();
    waitForFirstPaint();
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            upgrade();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Input waits until the program is up, so that nothing the user does starts anything meanwhile.
    QEventLoop running;
    connect(worker.get(), &QThread::finished, &running, &QEventLoop::quit);
    QTimer frame;
    connect(&frame, &QTimer::timeout, this, [&] { showCount(count.read()); });
    sinceMove_.start();
    frame.start(kScreenFrameMs);
    worker->start();
    running.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    showBusy(); // the book is written: what is left is the program's own start
    if (failure)
        std::rethrow_exception(failure);
}

void UpgradeWindow::waitForFirstPaint()
{
    if (everPainted_)
        return;
    QEventLoop waiting;
    // Queued, so that the paint is on the screen before the wait ends.
    connect(this, &UpgradeWindow::painted, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(kFirstPaintWaitMs, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

void UpgradeWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    everPainted_ = true;
    emit painted();
}

// The bar moves as the percent it shows does; a count that stands still, or moves by less than
// the eye sees, turns it busy until the percent moves again.
void UpgradeWindow::showCount(UpgradeCount::Count count)
{
    const int percent = count.total > 0 ? static_cast<int>(100LL * count.done / count.total) : -1;
    if (percent == readPercent_) {
        if (sinceMove_.elapsed() >= kLongestStillMs)
            showBusy();
        return;
    }
    readPercent_ = percent;
    sinceMove_.start();
    if (percent >= 0) {
        progressBar->setRange(0, count.total);
        progressBar->setValue(count.done);
    }
}

void UpgradeWindow::showBusy()
{
    if (progressBar->maximum() != 0)
        progressBar->setRange(0, 0);
}

void UpgradeWindow::closeWhenPainted(QWidget* next)
{
    if (next)
        next->installEventFilter(this);
    else
        putAway();
}

bool UpgradeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Once that paint is on the screen.
        QTimer::singleShot(0, this, &UpgradeWindow::putAway);
    }
    return QWidget::eventFilter(watched, event);
}

void UpgradeWindow::putAway()
{
    close();
    deleteLater();
}

void closeUpgradeWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* upgrade = qobject_cast<UpgradeWindow*>(window))
            upgrade->putAway();
    }
}

} // namespace tally
