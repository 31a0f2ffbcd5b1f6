#pragma once

#include <QImage>
#include <QWidget>

class QCloseEvent;
class QPushButton;

namespace tally {

class PaintedPicture;

// The picture of the bet entry page's shortcut keys, left open beside the page while keying.
class ShortcutKeysWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window that is open, or opens a new one placed afresh. There is one at a time.
    static ShortcutKeysWindow* showOne();
    // The open window, or nullptr.
    static ShortcutKeysWindow* openWindow();
    // The picture of the keys, 541 x 522 pixels times the ratio, drawn by the program.
    static QImage picture(qreal ratio = 1);
    // What the picture shows, as text: its heading, then a line for each row of keys.
    static QString pictureText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PaintedPicture* keyPicture;
    QPushButton* closeButton;

    ShortcutKeysWindow();
    void placeWindow();
    void onClosing();
    void onCloseClicked();
};

} // namespace tally
