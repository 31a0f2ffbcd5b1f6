#pragma once

#include <QImage>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace tally {

// The picture of the bet entry page's shortcut keys, left open beside the page while keying.
class ShortcutKeysWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window that is open, or opens a new one placed afresh. There is one at a time.
    static ShortcutKeysWindow* showOne();
    // The open window, or nullptr.
    static ShortcutKeysWindow* openWindow();
    // The picture of the keys, 541 x 522 pixels, drawn by the program.
    static QImage picture();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* pictureLabel;
    QPushButton* closeButton;

    ShortcutKeysWindow();
    void placeWindow();
    void onClosing();
    void onCloseClicked();
};

} // namespace tally
