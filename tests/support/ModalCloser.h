#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tally::test {

// Closes the next modal window a handler opens, as a user would, and remembers what it was:
// a test clicks the button that opens it and then reads the caption and the class.
class ModalCloser {
public:
    ModalCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            caption_ = modal->windowTitle();
            className_ = QString::fromLatin1(modal->metaObject()->className());
            timer_.stop();
            modal->close();
        });
        timer_.start();
    }

    QString caption() const { return caption_; }
    QString className() const { return className_; }

private:
    QTimer timer_;
    QString caption_;
    QString className_;
};

} // namespace tally::test
