#include "widgets/WindowHelpers.h"

#include "platform/Twips.h"
#include "widgets/ListView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace tally {

void nameForReader(QWidget* control, const QString& caption)
{
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
}

void nameAfter(QWidget* control, const QLabel* label)
{
    nameForReader(control, label->text());
}

void showText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

namespace {

void comboTextFromStart(QComboBox* combo)
{
    if (QLineEdit* text = combo->lineEdit())
        text->setCursorPosition(0);
}

class ComboTextFromStartOnLeaving final : public QObject {
public:
    explicit ComboTextFromStartOnLeaving(QComboBox* combo)
        : QObject(combo)
    {
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            comboTextFromStart(static_cast<QComboBox*>(watched));
        return false;
    }
};

} // namespace

void showPickFromStart(QComboBox* combo)
{
    const auto fromStart = [combo] { comboTextFromStart(combo); };
    // The type-ahead picks too, and then selects the tail it completed, after this.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, fromStart);
    QObject::connect(combo, &QComboBox::activated, combo, fromStart);
    new ComboTextFromStartOnLeaving(combo);
}

void useWindowFont(QWidget* window)
{
    QFont font(QString::fromLatin1(kThaiFace));
    font.setPointSize(10);
    window->setFont(font);
}

namespace {

long inTwips(int pixels)
{
    return std::lround(pixelsToTwips(pixels));
}

// Moves the window's controls, at their places, onto a sheet of the window's size that scrolls
// within the window. The window stays the controls' window, so their focus order holds.
void scrollControls(QWidget* window)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("windowScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false); // the window's own ground shows through
    auto* sheet = new QWidget(area->viewport());
    sheet->setObjectName(QStringLiteral("windowSheet"));
    sheet->setFixedSize(window->size());
    for (QWidget* control : controls) {
        if (control->isWindow())
            continue;
        const bool hidden = control->isHidden();
        const QRect place = control->geometry();
        control->setParent(sheet);
        control->setGeometry(place);
        control->setHidden(hidden);
    }
    area->setWidget(sheet);
    keepFocusInView(area);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

// A window manager frames a window before it shows it: once the window shows, the frame it has
// (or that it has none) is known.
bool frameKnown(const QWidget* window)
{
    const QWindow* shown = window->windowHandle();
    return shown && shown->isExposed();
}

// Places a window again when its frame turns out other than the one it was placed with, until a
// window manager has framed it.
class FrameFollower final : public QObject {
public:
    FrameFollower(QWidget* window, std::function<void()> place)
        : QObject(window)
        , window_(window)
        , place_(std::move(place))
        , placedWith_(frameAround(window))
    {
        setObjectName(QStringLiteral("frameFollower"));
        window->installEventFilter(this);
        watchShownWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            watchShownWindow(); // the window on the screen exists once it is shown
        else if ((event->type() == QEvent::Expose || event->type() == QEvent::Move) && frameKnown(window_))
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void watchShownWindow()
    {
        QWindow* shown = window_->windowHandle();
        if (shown && shown != shown_) {
            shown_ = shown;
            shown->installEventFilter(this);
        }
    }
    void follow()
    {
        const QSize frame = frameAround(window_);
        if (frame != placedWith_) {
            placedWith_ = frame;
            place_();
        }
        // Once a window manager has framed the window, it stands where it belongs: a frame that
        // changes after (a window maximized, say) is the user's doing. Where nothing frames it yet,
        // a window manager may still come.
        if (!frame.isNull())
            deleteLater();
    }

    QWidget* window_;
    std::function<void()> place_;
    QSize placedWith_;
    QPointer<QWindow> shown_;
};

// The window's outer frame where the shares of the screen put it, within the free area.
void placeByShares(QWidget* window, int leftShare, int topShare)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    fitOnScreen(window);
    const QRect whole = screen->geometry();
    const QRect free = screen->availableGeometry();
    const QSize outer = window->size() + frameAround(window);
    const long left = inTwips(whole.width() - outer.width()) / leftShare;
    const long top = inTwips(whole.height() - outer.height()) / topShare;
    const int x = std::clamp(whole.x() + twipsToPixels(static_cast<double>(left)), free.left(),
                             std::max(free.left(), free.x() + free.width() - outer.width()));
    const int y = std::clamp(whole.y() + twipsToPixels(static_cast<double>(top)), free.top(),
                             std::max(free.top(), free.y() + free.height() - outer.height()));
    window->move(x, y);
}

} // namespace

QSize frameAround(const QWidget* window)
{
    const QSize framed = window->frameGeometry().size() - window->size();
    if (!framed.isNull() || frameKnown(window))
        return framed;
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

void placeAgainWhenFramed(QWidget* window, std::function<void()> place)
{
    if (!window->findChild<QObject*>(QStringLiteral("frameFollower"), Qt::FindDirectChildrenOnly))
        new FrameFollower(window, std::move(place));
}

void fitOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - frameAround(window);
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    if (window->minimumSize() != window->maximumSize() || window->layout()) {
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(size.boundedTo(room));
        return;
    }
    // The bar that scrolls one way takes room the other way: it is given that room where there is
    // some, so that the window does not scroll both ways for the bar's sake.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize fitted = size.boundedTo(room);
    if (size.height() > room.height())
        fitted.rwidth() = std::min(size.width() + bar, room.width());
    if (size.width() > room.width())
        fitted.rheight() = std::min(size.height() + bar, room.height());
    scrollControls(window);
    window->setFixedSize(fitted);
}

void placeOnScreen(QWidget* window, int leftShare, int topShare)
{
    placeByShares(window, leftShare, topShare);
    placeAgainWhenFramed(window,
                         [window, leftShare, topShare] { placeByShares(window, leftShare, topShare); });
}

bool reportNotDone(const Outcome<>& outcome)
{
    if (outcome.ok())
        return false;
    reportStatus(outcome.text);
    return true;
}

namespace {

// The width the open list needs for its longest item, its frames and a scroll bar when it
// scrolls; no wider than the screen once the frame the list opens in is counted too.
int listWidthForItems(const QComboBox& combo)
{
    QListView* list = qobject_cast<QListView*>(combo.view());
    if (!list)
        return 0;
    list->ensurePolished(); // the items' font comes from the style sheet
    int width = list->sizeHintForColumn(combo.modelColumn()) + 2 * list->frameWidth();
    if (combo.count() > combo.maxVisibleItems())
        width += combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QWidget* popup = list->window();
    int around = 0;
    if (const auto* frame = qobject_cast<const QFrame*>(popup))
        around += 2 * frame->frameWidth();
    if (popup->layout())
        around += popup->layout()->contentsMargins().left() + popup->layout()->contentsMargins().right();
    const QScreen* screen = combo.screen();
    return screen ? std::min(width, screen->availableGeometry().width() - around) : width;
}

} // namespace

void fitListToItems(QComboBox* combo)
{
    // Items come in bursts (a whole list at once): the width is measured once after each burst.
    auto pending = std::make_shared<bool>(false);
    auto fitLater = [combo, pending] {
        if (std::exchange(*pending, true))
            return;
        QMetaObject::invokeMethod(
            combo,
            [combo, pending] {
                *pending = false;
                combo->view()->setMinimumWidth(listWidthForItems(*combo));
            },
            Qt::QueuedConnection);
    };
    const QAbstractItemModel* items = combo->model();
    QObject::connect(items, &QAbstractItemModel::rowsInserted, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::rowsRemoved, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::modelReset, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::dataChanged, combo, fitLater);
    fitLater();
}

void fitColumnsToView(ListView& view, int flexibleColumn)
{
    const int lastColumn = view.model() ? view.model()->columnCount() - 1 : -1;
    const int flexible = view.columnWidth(flexibleColumn);
    if (lastColumn <= flexibleColumn || flexible <= 0 || view.columnUnits(flexibleColumn) <= 0)
        return;
    // A scroll bar is always allowed for, so the columns stay put when the list grows.
    const int room = view.width() - 2 * view.frameWidth() -
                     view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    int used = 0;
    for (int column = 0; column < lastColumn; ++column)
        used += view.isColumnHidden(column) ? 0 : view.columnWidth(column);
    // Widths go in the view's units; half a pixel less, so rounding never gives a pixel back.
    const double pixelsPerUnit = flexible / view.columnUnits(flexibleColumn);
    auto setPixels = [&](int column, int pixels) {
        view.setColumnUnits(column, std::max(0.0, pixels - 0.5) / pixelsPerUnit);
    };
    if (used > room)
        setPixels(flexibleColumn, flexible - (used - room));
    setPixels(lastColumn, room - std::min(used, room));
}

} // namespace tally
