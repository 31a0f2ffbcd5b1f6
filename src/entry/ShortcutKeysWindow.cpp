#include "entry/ShortcutKeysWindow.h"

#include "entry/Shortcuts.h"
#include "platform/Skin.h"
#include "platform/Twips.h"
#include "widgets/PaintedPicture.h"
#include "widgets/WindowHelpers.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <vector>

namespace tally {

namespace {

constexpr int kPictureWidth = 541;
constexpr int kPictureHeight = 522;
constexpr double kButtonHeightTwips = 615;

// One line of the picture: the keys that do the same, and what they choose.
struct PictureLine {
    std::vector<Qt::Key> keys;
    QString text;
};

PictureLine kindLine(std::vector<Qt::Key> keys)
{
    const QString kind = chosenRow(*shortcutFor({keys.front()})).caption;
    return {std::move(keys), kind};
}

std::vector<std::vector<PictureLine>> pictureGroups()
{
    using namespace Qt;
    return {
        {kindLine({Key_Up, Key_F1}), kindLine({Key_Left, Key_F2}), kindLine({Key_PageUp, Key_F3}),
         kindLine({Key_Control, Key_End}), kindLine({Key_F4}), kindLine({Key_F11})},
        {kindLine({Key_Down, Key_F5}), kindLine({Key_Right, Key_F6}), kindLine({Key_PageDown, Key_F7}),
         kindLine({Key_F8}), kindLine({Key_F12})},
        {kindLine({Key_Delete, Key_F9}),
         kindLine({Key_Home, Key_F10}),
         {{Key_Minus}, QStringLiteral("คั่นระหว่างเลขกับจำนวนเงิน")}},
    };
}

QString keyCapName(Qt::Key key)
{
    using namespace Qt;
    static const std::map<Qt::Key, QString> names{
        {Key_Up, QStringLiteral("↑")},           {Key_Down, QStringLiteral("↓")},
        {Key_Left, QStringLiteral("←")},         {Key_Right, QStringLiteral("→")},
        {Key_PageUp, QStringLiteral("Page Up")}, {Key_PageDown, QStringLiteral("Page Down")},
        {Key_Control, QStringLiteral("Ctrl")},   {Key_End, QStringLiteral("End")},
        {Key_Home, QStringLiteral("Home")},      {Key_Delete, QStringLiteral("Delete")},
        {Key_Minus, QStringLiteral("-")},
    };
    const auto found = names.find(key);
    return found != names.end() ? found->second : QStringLiteral("F%1").arg(key - Key_F1 + 1);
}

QFont pictureFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kThaiFace));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Layout of the picture, in pixels.
constexpr int kHeadingBottom = 58;
constexpr int kLineHeight = 29;
constexpr int kGroupGap = 16;
constexpr int kKeysLeft = 40;
constexpr int kTextLeft = 250;
constexpr int kCapHeight = 22;

// Draws one key cap with its top-left corner at x; returns where the next drawing may start.
int drawKeyCap(QPainter& painter, int x, int middle, const QString& name)
{
    painter.setFont(pictureFont(13, true));
    const int width = std::max(painter.fontMetrics().horizontalAdvance(name) + 16, 30);
    const QRect cap(x, middle - kCapHeight / 2, width, kCapHeight);
    painter.setPen(skinColour(u"ink"));
    painter.setBrush(skinColour(u"keyCap"));
    painter.drawRoundedRect(cap, 4, 4);
    painter.drawText(cap, Qt::AlignCenter, name);
    return cap.right() + 8;
}

void drawLine(QPainter& painter, int top, const PictureLine& line)
{
    const int middle = top + kLineHeight / 2;
    int x = kKeysLeft;
    for (std::size_t i = 0; i < line.keys.size(); ++i) {
        if (i > 0) {
            painter.setFont(pictureFont(15, false));
            const QRect orText(x, top, 40, kLineHeight);
            painter.drawText(orText, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("หรือ"));
            x += painter.fontMetrics().horizontalAdvance(QStringLiteral("หรือ")) + 8;
        }
        x = drawKeyCap(painter, x, middle, keyCapName(line.keys[i]));
    }
    painter.setFont(pictureFont(17, true));
    painter.drawText(QRect(kTextLeft, top, kPictureWidth - kTextLeft - 10, kLineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, line.text);
}

const QString& heading()
{
    static const QString text = QStringLiteral("เรียนรู้คีย์ลัด เพื่อคีย์ข้อมูลได้รวดเร็วขึ้น");
    return text;
}

void drawHeading(QPainter& painter)
{
    painter.setFont(pictureFont(21, true));
    painter.drawText(QRect(0, 8, kPictureWidth, kHeadingBottom - 8), Qt::AlignCenter, heading());
}

// The whole picture, in its own pixels: the painter may stand for any ratio of device pixels.
void paintPicture(QPainter& painter)
{
    painter.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), skinColour(u"paper"));
    painter.setPen(skinColour(u"ink"));
    drawHeading(painter);
    int top = kHeadingBottom;
    bool first = true;
    for (const auto& group : pictureGroups()) {
        if (!first) {
            painter.setPen(skinColour(u"ink"));
            painter.drawLine(20, top + kGroupGap / 2, kPictureWidth - 20, top + kGroupGap / 2);
            top += kGroupGap;
        }
        first = false;
        for (const PictureLine& line : group) {
            drawLine(painter, top, line);
            top += kLineHeight;
        }
    }
}

// A top-level window of its own, beside the page and not modal: a screen reader is told it is a
// window (a frame), so that it announces its opening; a plain widget would pass for a filler.
QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(ShortcutKeysWindow::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<QWidget*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

QPointer<ShortcutKeysWindow>& current()
{
    static QPointer<ShortcutKeysWindow> window;
    return window;
}

} // namespace

QImage ShortcutKeysWindow::picture(qreal ratio)
{
    return PaintedPicture::image(QSize(kPictureWidth, kPictureHeight), paintPicture, ratio)
        .convertToFormat(QImage::Format_RGB888);
}

QString ShortcutKeysWindow::pictureText()
{
    QStringList lines{heading()};
    for (const auto& group : pictureGroups()) {
        for (const PictureLine& line : group) {
            QStringList keys;
            for (Qt::Key key : line.keys)
                keys << keyCapName(key);
            lines << keys.join(QStringLiteral(" หรือ ")) + QStringLiteral(" : ") + line.text;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

ShortcutKeysWindow* ShortcutKeysWindow::openWindow()
{
    return current();
}

ShortcutKeysWindow* ShortcutKeysWindow::showOne()
{
    if (current()) {
        current()->raise();
        current()->activateWindow();
    } else {
        current() = new ShortcutKeysWindow;
    }
    current()->show();
    return current();
}

ShortcutKeysWindow::ShortcutKeysWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("คีย์ลัด"));
    static const bool readAsWindow = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(readAsWindow);
    // The window is as wide as its picture, which shows whole above a button across the window.
    const int buttonHeight = twipsToPixels(kButtonHeightTwips);
    setFixedSize(kPictureWidth, kPictureHeight + buttonHeight);

    keyPicture = new PaintedPicture(QSize(kPictureWidth, kPictureHeight), paintPicture, this);
    keyPicture->setObjectName(QStringLiteral("keyPicture"));
    keyPicture->move(0, 0);
    // A screen reader reads the table the picture shows.
    keyPicture->setAccessibleName(windowTitle());
    keyPicture->setAccessibleDescription(pictureText());

    closeButton = new QPushButton(QStringLiteral("ออกจากหน้านี้"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(0, kPictureHeight, kPictureWidth, buttonHeight);
    connect(closeButton, &QPushButton::clicked, this, &ShortcutKeysWindow::onCloseClicked);

    placeWindow();
}

// A third of the free width from the left and halfway down, within the screen.
void ShortcutKeysWindow::placeWindow()
{
    placeOnScreen(this, 3, 2);
}

void ShortcutKeysWindow::onCloseClicked()
{
    close();
}

void ShortcutKeysWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    onClosing();
}

// Whatever closes the window releases it, so the next opening loads and places it afresh.
void ShortcutKeysWindow::onClosing()
{
    if (current() == this)
        current() = nullptr;
}

} // namespace tally
