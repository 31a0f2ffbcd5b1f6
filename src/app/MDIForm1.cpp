/*
 * Builds the program's main window and routes between its pages. The top bar holds five page
 * buttons made from one table, plus a settings button, above a hidden customer strip; the status
 * bar holds the shared progress bar and five panels, four of them refreshed each second. A page
 * button sets the current view, disables itself, closes every other page and shows its own page as
 * a frameless, maximized sub-window of the MDI area, created on first need. Each resize re-places
 * the top bar and emits mainResized, which each page's Form_Resize follows. A confirmed close
 * closes every window, deletes the temp files, closes the database and quits.
 */
#include "app/MDIForm1.h"

#include "app/Page.h"
#include "data/Book.h"
#include "data/Module1.h"
#include "data/OpenDatabase.h"
#include "entry/Form1.h"
#include "exposure/Form3.h"
#include "master/Form2.h"
#include "master/Setting.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBox.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "results/Form4.h"
#include "results/Form5.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace tally {

namespace {

// Set by the constructor and cleared only by the destructor of that same window, so instance()
// gives nullptr before any window is made and after it is gone.
MDIForm1* theMainWindow = nullptr;

// The page buttons: caption, status title, the view they set, how to make the page, and
// which pages they close first, in that order.
struct PageButton {
    QString caption;
    QString title;
    // Written to module1().CurrentView when the button is pressed.
    quint8 view;
    std::function<Page*()> make;
    // Indexes of the pages to close before this one shows; no entry lists its own index, so an
    // open page of the pressed button is reused, not closed.
    std::array<int, 4> closes;
};

const std::array<PageButton, 5>& pageButtons()
{
    // Built on the first call; its index is the button number 0..4, the same index pages_ and
    // buttons use.
    static const std::array<PageButton, 5> table{{
        {QStringLiteral(" หน้าหลัก"),
         QStringLiteral("หน้าหลัก"),
         ViewOther,
         [] { return new Form1; },
         {1, 2, 3, 4}},
        {QStringLiteral("ข้อมูลลูกค้า"),
         QStringLiteral("ข้อมูลลูกค้า"),
         ViewOther,
         [] { return new Form2; },
         {0, 2, 3, 4}},
        {QStringLiteral("คัดหวย"),
         QStringLiteral("คัดหวย"),
         ViewExposure,
         [] { return new Form3; },
         {0, 1, 3, 4}},
        {QStringLiteral("ตรวจหวย"),
         QStringLiteral("ตรวจหวย"),
         ViewOther,
         [] { return new Form4; },
         {4, 0, 1, 2}},
        {QStringLiteral("ข้อมูลย้อนหลัง"),
         QStringLiteral("ข้อมูลย้อนหลัง"),
         ViewOther,
         [] { return new Form5; },
         {3, 0, 1, 2}},
    }};
    return table;
}

// Design places of the top bar, in twips.
constexpr double kButtonWidth = 1900;
constexpr double kButtonHeight = 720;
constexpr double kStripHeight = 520;

} // namespace

MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent)
{
    // A window made later would take this place in instance().
    theMainWindow = this;
    setWindowTitle(QStringLiteral("Vemko Tally - 2.3"));
    setObjectName(QStringLiteral("MDIForm1"));
    // Design size 15360 x 11000 twips, the same sizes mainWidthTwips and mainHeightTwips fall back
    // to.
    resize(twipsToPixels(15360), twipsToPixels(11000));

    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    buildTopBar();
    buildStatusBar();
}

MDIForm1::~MDIForm1()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

MDIForm1* MDIForm1::instance()
{
    return theMainWindow;
}

double MDIForm1::Width() const
{
    return pixelsToTwips(frameGeometry().width());
}
double MDIForm1::Height() const
{
    return pixelsToTwips(frameGeometry().height());
}

void MDIForm1::buildTopBar()
{
    Toolbar1 = new QWidget(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Buttons stand 1900 twips apart from 60: button 3 starts at 60 + 3 x 1900 = 5760 twips and is
    // 1840 wide, leaving a 60-twip gap.
    for (int i = 0; i < 6; ++i) {
        // Index 5 has no table entry; it is the settings button.
        const QString caption =
            i < 5 ? pageButtons()[static_cast<size_t>(i)].caption : QStringLiteral("ตั้งค่า");
        buttons[static_cast<size_t>(i)] = new QPushButton(caption, Toolbar1);
        buttons[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lvButtons_H%1").arg(i));
        buttons[static_cast<size_t>(i)]->setFocusPolicy(Qt::NoFocus);
        placeTwips(buttons[static_cast<size_t>(i)], 60 + i * kButtonWidth, 60, kButtonWidth - 60,
                   kButtonHeight);
    }
    connect(buttons[0], &QPushButton::clicked, this, &MDIForm1::lvButtons_H0_Click);
    connect(buttons[1], &QPushButton::clicked, this, &MDIForm1::lvButtons_H1_Click);
    connect(buttons[2], &QPushButton::clicked, this, &MDIForm1::lvButtons_H2_Click);
    connect(buttons[3], &QPushButton::clicked, this, &MDIForm1::lvButtons_H3_Click);
    connect(buttons[4], &QPushButton::clicked, this, &MDIForm1::lvButtons_H4_Click);
    connect(buttons[5], &QPushButton::clicked, this, &MDIForm1::lvButtons_H5_Click);

    Frame6 = new QFrame(Toolbar1);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    placeTwips(Frame6, 0, kButtonHeight + 120, 15360, kStripHeight);
    auto addLabel = [this](const QString& text, double left, double width) {
        auto* label = new QLabel(text, Frame6);
        placeTwips(label, left, 60, width, kStripHeight - 120);
        return label;
    };
    auto addBox = [this](const char* name, double left, double width) {
        auto* box = new QLineEdit(Frame6);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        placeTwips(box, left, 30, width, kStripHeight - 60);
        return box;
    };
    addLabel(QStringLiteral("&ชื่อลูกค้า"), 120, 1100);
    Tname = addBox("Tname", 1250, 4000);
    addLabel(QStringLiteral("&ส่วนลด"), 5400, 800);
    text2 = addBox("text2", 6250, 700);
    addLabel(QStringLiteral("%  เป็นเงิน"), 7050, 1300);
    text3 = addBox("text3", 8500, 4860);
    // The strip starts below the bar's fixed height of 840 twips, so it stays outside the bar
    // until MDIForm_Resize finds it visible and grows the bar to its bottom.
    Frame6->hide();

    Toolbar1->setFixedHeight(twipsToPixels(kButtonHeight + 120));
    setMenuWidget(Toolbar1);
}

void MDIForm1::buildStatusBar()
{
    // Kept hidden until ListProgress shows it for a list fill.
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setTextVisible(false);
    pb1->hide();

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i] = new QLabel(StatusBar);
        panels[i]->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        // The title panel takes at least 3000 twips and all spare width (stretch 1); the other
        // four take at least 1000 and do not stretch.
        panels[i]->setMinimumWidth(twipsToPixels(i == 0 ? 3000 : 1000));
        StatusBar->addPermanentWidget(panels[i], i == 0 ? 1 : 0);
    }
    // The progress bar stands across the window just above the status bar.
    StatusBar->insertWidget(0, pb1, 0);
    setStatusBar(StatusBar);
    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &MDIForm1::refreshStatusPanels);
    clock_->start(1000);
    // Filled at once so the panels are not blank for the first second.
    refreshStatusPanels();
}

void MDIForm1::refreshStatusPanels()
{
    // Panel 0 is the page title, set by switchPage, not here.
    panels[1]->setText(capsLockOn() ? QStringLiteral("CAPS") : QString());
    panels[2]->setText(numLockOn() ? QStringLiteral("NUM") : QString());
    const QDateTime now = QDateTime::currentDateTime();
    panels[3]->setText(QLocale::system().toString(now.date(), QLocale::ShortFormat));
    panels[4]->setText(QLocale::system().toString(now.time(), QLocale::ShortFormat));
}

void MDIForm1::MDIForm_Load()
{
    module1().UserTag = QStringLiteral("sv");
    // LoadMoney reads the pay rates through conn(), so it must follow OpenDatabase.
    OpenDatabase();
    LoadMoney();
    applySkin(this, programFolder() + QStringLiteral("/data/Styles/Codejock.cjstyles"));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        // Centres the frame in the free area: with a free area 1920 wide at x 0 and a frame 1000
        // wide, the left edge goes to 460. Without a primary screen the window is not moved.
        move(free.x() + (free.width() - frameGeometry().width()) / 2,
             free.y() + (free.height() - frameGeometry().height()) / 2);
    }
}

void MDIForm1::LoadMoney()
{
    loadPayRates(conn(), module1());
}

void MDIForm1::lvButtons_H0_Click()
{
    switchPage(0);
}
void MDIForm1::lvButtons_H1_Click()
{
    switchPage(1);
}
void MDIForm1::lvButtons_H2_Click()
{
    switchPage(2);
}
void MDIForm1::lvButtons_H3_Click()
{
    switchPage(3);
}
void MDIForm1::lvButtons_H4_Click()
{
    switchPage(4);
}

void MDIForm1::lvButtons_H5_Click()
{
    // Modal: exec returns only once the dialog is closed.
    Setting setting(this);
    setting.exec();
}

void MDIForm1::switchPage(int button)
{
    // button must be 0..4, the table's range.
    const PageButton& entry = pageButtons()[static_cast<size_t>(button)];
    module1().CurrentView = entry.view;
    for (int i = 0; i < 5; ++i)
        buttons[static_cast<size_t>(i)]->setEnabled(i != button);
    // Every entry lists all four other pages, so after a switch only the chosen page stays open.
    for (int other : entry.closes)
        closePage(other);
    showPage(button);
    panels[0]->setText(entry.title);
}

void MDIForm1::closePage(int button)
{
    if (QMdiSubWindow* sub = pages_[static_cast<size_t>(button)]) {
        sub->close();
        // A closed delete-on-close window is deleted later, not at once; clearing the slot here
        // makes showPage build a fresh page even before that deletion.
        pages_[static_cast<size_t>(button)] = nullptr;
    }
}

void MDIForm1::showPage(int button)
{
    QPointer<QMdiSubWindow>& slot = pages_[static_cast<size_t>(button)];
    // Only an empty slot makes a new page; an open one is just activated and raised.
    if (!slot) {
        Page* page = pageButtons()[static_cast<size_t>(button)].make();
        slot = mdiArea->addSubWindow(page, Qt::FramelessWindowHint);
        // Closing the sub-window deletes it with its page, which empties the QPointer.
        slot->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &MDIForm1::mainResized, page, &Page::Form_Resize);
        slot->showMaximized();
        // Laid out once now, as the page missed every earlier mainResized.
        page->Form_Resize();
    }
    mdiArea->setActiveSubWindow(slot);
    slot->raise();
}

Page* MDIForm1::openPage(int button) const
{
    const QMdiSubWindow* sub = pages_[static_cast<size_t>(button)];
    // Gives nullptr when the page is closed or its widget is no Page.
    return sub ? qobject_cast<Page*>(sub->widget()) : nullptr;
}

Form3* MDIForm1::openForm3() const
{
    // Button 2 is the exposure review, made as Form3 in the table.
    return qobject_cast<Form3*>(openPage(2));
}

void MDIForm1::MDIForm_Resize()
{
    const double w = Width();
    // The settings button keeps its right side 2880 twips from the window's right edge.
    buttons[5]->move(twipsToPixels(w - 2880), buttons[5]->y());
    // The window at design width 15360 gives 15360 - 10500 = 4860 twips, text3's design width;
    // below 10500 the box keeps its width.
    if (w - 10500 >= 0)
        text3->resize(twipsToPixels(w - 10500), text3->height());
    Frame6->resize(twipsToPixels(w + 128), Frame6->height());
    // Visible strip: the bar reaches 60 twips past the strip's bottom; hidden: just the 840 twips
    // of the buttons.
    Toolbar1->setFixedHeight(Frame6->isVisible() ? Frame6->geometry().bottom() + twipsToPixels(60)
                                                 : twipsToPixels(kButtonHeight + 120));
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
    // Emitted after the top bar is laid out, so pages read the new Width.
    emit mainResized();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // After a confirmed exit, further close requests pass without asking again.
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
    // Set before the other windows close, and the windows close before the database does, so their
    // own closing still finds it open.
    exiting_ = true;
    UnloadAllForms();
    deleteTempFiles(programFolder());
    CloseDatabase();
    event->accept();
    QCoreApplication::quit();
}

double mainWidthTwips()
{
    const MDIForm1* main = MDIForm1::instance();
    return main ? main->Width() : 15360;
}

double mainHeightTwips()
{
    const MDIForm1* main = MDIForm1::instance();
    return main ? main->Height() : 11000;
}

void UnloadAllForms()
{
    MDIForm1* main = MDIForm1::instance();
    // The main window is skipped, so it is not closed from here; hidden windows are left as they
    // are.
    if (main)
        main->mdiArea->closeAllSubWindows();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != main && window->isVisible())
            window->close();
    }
}

void deleteTempFiles(const QString& folder)
{
    const QDir dir(folder);
    // Hidden files count too; a file that cannot be removed is passed over.
    for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

} // namespace tally
