/*
 * Turns the program's Message requests into Qt modal boxes, sending every box through one
 * replaceable MessageBoxes. messageBoxes prefers a test's replacement, then a default a test
 * program sets, then the Qt boxes. notify, reportStatus and confirm only fill in a Message and
 * read back its answer.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace tally {

namespace {

// Exclamation maps to Qt's Warning. None, and any value outside the switch, gives NoIcon.
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A short message would make a box too narrow for its title, which the window manager then cuts.
// The room for the frame's buttons is a guess; a box never gets narrower than the title needs.
void keepTitleWhole(QMessageBox& box, const QString& title)
{
    constexpr int kFrameButtonsRoom = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || title.isEmpty())
        return;
    // The width is the title in the MDI title-bar font plus 120. A title 200 px wide gives a 320
    // px spacer.
    const int width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
                      kFrameButtonsRoom;
    // The spacer sits in a new row spanning every column at zero fixed height, so it widens the
    // box without making it taller.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const Message& message) override
    {
        QMessageBox box(qtIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // OK is always present; only OkCancel sets an escape button and a default.
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        if (message.buttons == MsgButtons::OkCancel) {
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(cancel);
            // Cancel is the default unless Ok is asked for.
            box.setDefaultButton(message.defaultAnswer == MsgAnswer::Ok ? ok : cancel);
        }
        keepTitleWhole(box, message.title);
        box.exec();
        // Any outcome other than OK being the clicked button counts as Cancel.
        return box.clickedButton() == ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
};

MessageBoxes* replaced = nullptr;
MessageBoxes* byDefault = nullptr;

} // namespace

MessageBoxes& messageBoxes()
{
    static QtMessageBoxes real;
    // A test's replacement wins over the default boxes.
    if (replaced)
        return *replaced;
    return byDefault ? *byDefault : real;
}

void setMessageBoxes(MessageBoxes* boxes)
{
    replaced = boxes;
}

void setDefaultMessageBoxes(MessageBoxes* boxes)
{
    byDefault = boxes;
}

void notify(const QString& text, const QString& title, MsgIcon icon)
{
    // The answer of a single-button box is dropped.
    messageBoxes().show({text, title, icon, MsgButtons::Ok, MsgAnswer::Ok});
}

void reportStatus(const QString& text)
{
    notify(text, kTitleStatus, MsgIcon::Exclamation);
}

bool confirm(const QString& text, const QString& title, MsgIcon icon, MsgAnswer defaultAnswer)
{
    return messageBoxes().show({text, title, icon, MsgButtons::OkCancel, defaultAnswer}) == MsgAnswer::Ok;
}

} // namespace tally
