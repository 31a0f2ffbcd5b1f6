#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tally {

namespace {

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

class QtMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const Message& message) override
    {
        QMessageBox box(qtIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        if (message.buttons == MsgButtons::OkCancel) {
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            box.setEscapeButton(cancel);
            box.setDefaultButton(message.defaultAnswer == MsgAnswer::Ok ? ok : cancel);
        }
        box.exec();
        return box.clickedButton() == ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
};

MessageBoxes* replaced = nullptr;

} // namespace

MessageBoxes& messageBoxes()
{
    static QtMessageBoxes real;
    return replaced ? *replaced : real;
}

void setMessageBoxes(MessageBoxes* boxes)
{
    replaced = boxes;
}

void notify(const QString& text, const QString& title, MsgIcon icon)
{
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
