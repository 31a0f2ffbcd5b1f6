#include "app/UpgradeWindow.h"

#include "widgets/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tally {

namespace {

// The least time between two paints of the bar: smooth to the eye, nothing to the rebuild.
constexpr qint64 kPaintEveryMs = 40;

} // namespace

UpgradeWindow::UpgradeWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , messageLabel(new QLabel(kUpgradeMessage, this))
    , progressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("upgradeWindow"));
    setWindowTitle(kUpgradeWindowTitle);
    // Closing it when the upgrade ends must not end the program, whose main window is not up yet.
    setAttribute(Qt::WA_QuitOnClose, false);
    useWindowFont(this);
    messageLabel->setObjectName(QStringLiteral("upgradeMessage"));
    progressBar->setObjectName(QStringLiteral("upgradeProgress"));
    progressBar->setAccessibleName(kUpgradeWindowTitle);
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel);
    layout->addWidget(progressBar);
    setMinimumWidth(440);
    adjustSize();
    placeOnScreen(this);
}

void UpgradeWindow::showProgress(int done, int total)
{
    if (done >= total) {
        close();
        return;
    }
    const bool first = !isVisible();
    if (!first && sincePaint_.isValid() && sincePaint_.elapsed() < kPaintEveryMs)
        return;
    progressBar->setRange(0, total);
    progressBar->setValue(done);
    if (first)
        show();
    paintNow();
}

// The rebuild runs on this thread: the window paints only when its events are run here. Input
// waits until the program is up, so nothing the user does can start anything meanwhile.
void UpgradeWindow::paintNow()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePaint_.start();
}

UpgradeProgress upgradeWindowSteps(std::unique_ptr<UpgradeWindow>& window)
{
    return [&window](int done, int total) {
        if (!window)
            window = std::make_unique<UpgradeWindow>();
        window->showProgress(done, total);
    };
}

} // namespace tally
