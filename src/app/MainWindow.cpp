#include "app/MainWindow.h"

#include "app/OpenDatabase.h"
#include "data/Book.h"
#include "data/Dates.h"
#include "data/ProgramState.h"
#include "entry/BetEntryPage.h"
#include "exposure/ExposurePage.h"
#include "master/CustomersPage.h"
#include "master/PayRates.h"
#include "master/SettingsDialog.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstance.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "results/HistoryPage.h"
#include "results/ResultCheckPage.h"
#include "widgets/FigureBox.h"
#include "widgets/Page.h"
#include "widgets/PageTitles.h"
#include "widgets/WindowHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

namespace tally {

namespace {

MainWindow* theMainWindow = nullptr;

// The page buttons: caption, status title, the view they set, how to make the page, and
// which pages they close first, in that order.
struct PageButton {
    QString caption;
    QString title;
    View view;
    std::function<Page*()> make;
    std::array<int, 4> closes;
};

const std::array<PageButton, MainWindow::kPageCount>& pageButtonTable()
{
    static const std::array<PageButton, MainWindow::kPageCount> table{{
        {QStringLiteral(" หน้าหลัก"),
         kBetEntryPageTitle,
         View::Other,
         [] { return new BetEntryPage; },
         {1, 2, 3, 4}},
        {QStringLiteral("ข้อมูลลูกค้า"),
         kCustomersPageTitle,
         View::Other,
         [] { return new CustomersPage; },
         {0, 2, 3, 4}},
        {QStringLiteral("คัดหวย"),
         kExposurePageTitle,
         View::Exposure,
         [] { return new ExposurePage; },
         {0, 1, 3, 4}},
        {QStringLiteral("ตรวจหวย"),
         kResultCheckPageTitle,
         View::Other,
         [] { return new ResultCheckPage; },
         {4, 0, 1, 2}},
        {QStringLiteral("ข้อมูลย้อนหลัง"),
         kHistoryPageTitle,
         View::Other,
         [] { return new HistoryPage; },
         {3, 0, 1, 2}},
    }};
    return table;
}

// Design places of the top bar, in twips.
constexpr double kButtonWidth = 1900;
constexpr double kButtonHeight = 720;
constexpr double kStripHeight = 520;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    theMainWindow = this;
    setPageHost(this);
    setEndCleanUp([this] { cleanUpAtEnd(); });
    setWindowTitle(QStringLiteral("Vemko Tally - 2.3"));
    setObjectName(QStringLiteral("mainWindow"));
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));

    // The page area scrolls where the window is smaller than its design (fitPageArea).
    pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("pageScroll"));
    pageScroll->setFrameShape(QFrame::NoFrame);
    pageScroll->setFocusPolicy(Qt::NoFocus);
    mdiArea = new QMdiArea(pageScroll->viewport());
    mdiArea->setObjectName(QStringLiteral("pageArea"));
    pageScroll->setWidget(mdiArea);
    pageScroll->installEventFilter(this);
    keepFocusInView(pageScroll);
    setCentralWidget(pageScroll);
    buildTopBar();
    buildStatusBar();
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this) {
        theMainWindow = nullptr;
        setEndCleanUp(nullptr);
    }
    if (&pageHost() == this)
        setPageHost(nullptr);
}

double MainWindow::widthTwips() const
{
    return pixelsToTwips(pageHostSize_.isValid() ? pageHostSize_.width() : frameGeometry().width());
}
double MainWindow::heightTwips() const
{
    return pixelsToTwips(pageHostSize_.isValid() ? pageHostSize_.height() : frameGeometry().height());
}

void MainWindow::buildTopBar()
{
    topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("topBar"));
    for (int i = 0; i <= kPageCount; ++i) {
        const bool settings = i == kPageCount;
        auto* button = new QPushButton(
            settings ? QStringLiteral("ตั้งค่า") : pageButtonTable()[static_cast<size_t>(i)].caption, topBar);
        button->setFocusPolicy(Qt::NoFocus);
        placeTwips(button, 60 + i * kButtonWidth, 60, kButtonWidth - 60, kButtonHeight);
        if (settings) {
            settingsButton = button;
            button->setObjectName(QStringLiteral("settingsButton"));
            connect(button, &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
        } else {
            pageButtons[static_cast<size_t>(i)] = button;
            button->setObjectName(QStringLiteral("pageButton%1").arg(i + 1));
            connect(button, &QPushButton::clicked, this, [this, i] { onPageButtonClicked(i); });
        }
    }
    buildCustomerStrip();
    topBar->setFixedHeight(twipsToPixels(kButtonHeight + 120));
    setMenuWidget(topBar);
}

void MainWindow::buildCustomerStrip()
{
    customerStrip = new QFrame(topBar);
    customerStrip->setObjectName(QStringLiteral("customerStrip"));
    placeTwips(customerStrip, 0, kButtonHeight + 120, 15360, kStripHeight);
    auto addLabel = [this](const QString& text, double left, double width) {
        auto* label = new QLabel(text, customerStrip);
        placeTwips(label, left, 60, width, kStripHeight - 120);
        return label;
    };
    QLabel* nameLabel = addLabel(QStringLiteral("&ชื่อลูกค้า"), 120, 1100);
    auto addBox = [this](QLineEdit* box, const char* name, double left, double width) {
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        placeTwips(box, left, 30, width, kStripHeight - 60);
        return box;
    };
    stripNameBox = addBox(new QLineEdit(customerStrip), "stripNameBox", 1250, 4000);
    QLabel* percentLabel = addLabel(QStringLiteral("&ส่วนลด"), 5400, 800);
    stripPercentBox = addBox(new QLineEdit(customerStrip), "stripPercentBox", 6250, 700);
    QLabel* discountLabel = addLabel(QStringLiteral("%  เป็นเงิน"), 7050, 1300);
    stripDiscountBox = addBox(new FigureBox(QString(), customerStrip), "stripDiscountBox", 8500, 4860);
    nameAfter(stripDiscountBox, discountLabel);
    // The "&" marks the access key of the box beside the caption.
    nameLabel->setBuddy(stripNameBox);
    percentLabel->setBuddy(stripPercentBox);
    customerStrip->hide();
}

void MainWindow::buildStatusBar()
{
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    progressBar->hide();

    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    for (size_t i = 0; i < statusPanels.size(); ++i) {
        statusPanels[i] = new QLabel(bar);
        statusPanels[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i + 1));
        statusPanels[i]->setFrameShape(QFrame::Panel);
        statusPanels[i]->setFrameShadow(QFrame::Sunken);
        statusPanels[i]->setMinimumWidth(twipsToPixels(i == 0 ? 3000 : 1000));
        bar->addPermanentWidget(statusPanels[i], i == 0 ? 1 : 0);
    }
    // The progress bar stands across the window just above the status bar.
    bar->insertWidget(0, progressBar, 0);
    setStatusBar(bar);
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &MainWindow::refreshStatusPanels);
    clock_->start(1000);
    refreshStatusPanels();
}

void MainWindow::refreshStatusPanels()
{
    statusPanels[1]->setText(capsLockOn() ? QStringLiteral("CAPS") : QString());
    statusPanels[2]->setText(numLockOn() ? QStringLiteral("NUM") : QString());
    const QDateTime now = QDateTime::currentDateTime();
    statusPanels[3]->setText(shortDate(now.date()));
    statusPanels[4]->setText(QLocale::system().toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::start()
{
    programState().stationTag = QStringLiteral("sv");
    openDatabase(programFolder(), this);
    loadRates();
    applySkin(this, programFolder() + QStringLiteral("/data/Styles/Codejock.cjstyles"));
    centreOnScreen();
    placeAgainWhenFramed(this, [this] { centreOnScreen(); });
}

// The window with its frame is kept within the free part of the screen, then centred on it.
// Before the window shows, its frame is guessed; it is fitted and centred again once the frame is
// known, which takes back the guess where nothing frames the window.
void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));
    fitOnScreen(this);
    const QRect free = screen->availableGeometry();
    const QSize frame = frameAround(this);
    // A window too low for the page is widened by the bar that scrolls it down, where the screen
    // has room, so that the page need not scroll across for the bar's sake.
    if (height() + frame.height() < twipsToPixels(kDesignHeightTwips))
        resize(std::min(width() + pageScroll->verticalScrollBar()->sizeHint().width(),
                        free.width() - frame.width()),
               height());
    move(free.x() + (free.width() - width() - frame.width()) / 2,
         free.y() + (free.height() - height() - frame.height()) / 2);
}

void MainWindow::loadRates()
{
    loadPayRates(conn(), programState().payRates);
}

void MainWindow::holdSingleCopyLock(std::unique_ptr<SingleInstance> lock)
{
    singleCopyLock_ = std::move(lock);
}

void MainWindow::onSettingsClicked()
{
    SettingsDialog settings(this);
    connect(&settings, &SettingsDialog::closing, this, &MainWindow::reloadExposureAfterSettings);
    settings.exec();
}

// Rates or popular numbers may have changed: the review in front shows them anew.
void MainWindow::reloadExposureAfterSettings()
{
    if (exiting_ || programState().currentView != View::Exposure)
        return;
    if (ExposurePage* review = openExposurePage())
        review->reloadAll();
}

void MainWindow::onPageButtonClicked(int index)
{
    const PageButton& entry = pageButtonTable()[static_cast<size_t>(index)];
    for (int other : entry.closes) {
        if (Page* page = openPage(other); page && !page->confirmLeave())
            return;
    }
    programState().currentView = entry.view;
    for (int i = 0; i < kPageCount; ++i)
        pageButtons[static_cast<size_t>(i)]->setEnabled(i != index);
    for (int other : entry.closes)
        closePage(other);
    showPage(index);
    statusPanels[0]->setText(entry.title);
}

void MainWindow::closePage(int index)
{
    if (QMdiSubWindow* sub = pages_[static_cast<size_t>(index)]) {
        sub->close();
        pages_[static_cast<size_t>(index)] = nullptr;
    }
}

void MainWindow::showPage(int index)
{
    QPointer<QMdiSubWindow>& slot = pages_[static_cast<size_t>(index)];
    if (!slot) {
        Page* page = pageButtonTable()[static_cast<size_t>(index)].make();
        // The control the page gave the focus to takes it when the page shows. The window is
        // maximized once the area holds it (so that it takes the area's size, now and as the
        // area changes) but before it is shown: maximizing a shown window hides parts of it,
        // and the focus would wander into the page's controls.
        // The page joins the area inside its window, not before: each move of a page into
        // another window styles all its controls anew.
        QPointer<QWidget> start = page->focusWidget();
        slot = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        mdiArea->addSubWindow(slot);
        slot->setWidget(page);
        slot->setWindowState(Qt::WindowMaximized);
        connect(this, &MainWindow::mainResized, page, &Page::layoutPage);
        slot->show();
        if (start)
            start->setFocus(Qt::OtherFocusReason);
        page->layoutPage();
        // A page that opens in an area smaller than itself shows from its top left, where its
        // title strip or first list stands, and as little further as brings its focus into view.
        showFocusFromTopLeft(pageScroll);
    }
    mdiArea->setActiveSubWindow(slot);
    slot->raise();
}

Page* MainWindow::openPage(int index) const
{
    const QMdiSubWindow* sub = pages_[static_cast<size_t>(index)];
    return sub ? qobject_cast<Page*>(sub->widget()) : nullptr;
}

ExposurePage* MainWindow::openExposurePage() const
{
    return qobject_cast<ExposurePage*>(openPage(Exposure));
}

void MainWindow::showCustomerStrip(const CustomerStripTexts& texts)
{
    showText(stripNameBox, texts.name);
    showText(stripPercentBox, texts.percent);
    showText(stripDiscountBox, texts.discount);
    customerStrip->show();
    layoutBars();
}

void MainWindow::hideCustomerStrip()
{
    customerStrip->hide();
    layoutBars();
}

bool MainWindow::customerStripShown() const
{
    return !customerStrip->isHidden();
}

CustomerStripTexts MainWindow::customerStripTexts() const
{
    return {stripNameBox->text(), stripPercentBox->text(), stripDiscountBox->text()};
}

// The bars follow the window's own width, not the page's: they do not scroll.
void MainWindow::layoutBars()
{
    laidOutFrameSize_ = frameGeometry().size();
    const double w = pixelsToTwips(frameGeometry().width());
    settingsButton->move(twipsToPixels(w - 2880), settingsButton->y());
    if (w - 10500 >= 0)
        stripDiscountBox->resize(twipsToPixels(w - 10500), stripDiscountBox->height());
    customerStrip->resize(twipsToPixels(w + 128), customerStrip->height());
    topBar->setFixedHeight(customerStripShown() ? customerStrip->geometry().bottom() + twipsToPixels(60)
                                                : twipsToPixels(kButtonHeight + 120));
}

// Where the window is smaller than its design, the page keeps the size it has in a window of the
// design size, and the area scrolls it; a page laid out from a smaller size would lie over itself.
// The scroll bars are set here, not left to the area, so that the room they take is counted: a
// bar across the bottom shortens the window the page sees, one down the side narrows it.
void MainWindow::fitPageArea()
{
    const QSize outer = frameGeometry().size();
    const QSize design(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));
    const int across = pageScroll->horizontalScrollBar()->sizeHint().height();
    const int down = pageScroll->verticalScrollBar()->sizeHint().width();
    bool scrollsAcross = outer.width() < design.width();
    bool scrollsDown = outer.height() < design.height();
    for (int i = 0; i < 2; ++i) {
        scrollsDown = scrollsDown || (scrollsAcross && outer.height() - across < design.height());
        scrollsAcross = scrollsAcross || (scrollsDown && outer.width() - down < design.width());
    }
    const QSize shown = outer - QSize(scrollsDown ? down : 0, scrollsAcross ? across : 0);
    pageHostSize_ = shown.expandedTo(design);
    pageScroll->setHorizontalScrollBarPolicy(scrollsAcross ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    pageScroll->setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    mdiArea->resize(pageScroll->maximumViewportSize() + (pageHostSize_ - shown));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageScroll && event->type() == QEvent::Resize)
        fitPageArea();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitPageArea();
    layoutBars();
    emit mainResized();
}

// The window manager frames the window after its first layout, moving it into the frame: the
// bars and the page follow the outer size once the frame counts in it.
void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (frameGeometry().size() == laidOutFrameSize_)
        return;
    fitPageArea();
    layoutBars();
    emit mainResized();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (exiting_) {
        event->accept();
        return;
    }
    const bool ok = messageBoxes().show({QStringLiteral("คุณแน่ใจว่าต้องการจบการทำงานของโปรแกรม ?"),
                                         QStringLiteral("ยืนยันการจบรายการ"), MsgIcon::Question,
                                         MsgButtons::OkCancel, MsgAnswer::Cancel}) == MsgAnswer::Ok;
    if (!ok) {
        event->ignore();
        return;
    }
    runEndCleanUp();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::cleanUpAtEnd()
{
    exiting_ = true;
    closeAllWindows();
    deleteTempFiles(programFolder());
    closeDatabase();
    singleCopyLock_.reset();
}

void MainWindow::closeAllPages()
{
    mdiArea->closeAllSubWindows();
}

void closeAllWindows()
{
    MainWindow* main = theMainWindow;
    if (main)
        main->closeAllPages();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != main && window->isVisible())
            window->close();
    }
}

void deleteTempFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

} // namespace tally
