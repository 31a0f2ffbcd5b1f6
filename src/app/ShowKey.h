#pragma once

#include <QImage>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace tally {

// The picture of the bet entry page's shortcut keys, left open beside the page while keying.
class ShowKey : public QWidget {
    Q_OBJECT
public:
    // Shows the window that is open, or opens a new one placed afresh. There is one at a time.
    static ShowKey* showOne();
    // The open window, or nullptr.
    static ShowKey* openWindow();
    // The picture of the keys, 541 x 522 pixels, drawn by the program.
    static QImage picture();

    QLabel* Image1;
    QPushButton* Command2;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ShowKey();
    void Form_Load();
    void Form_Unload();
    void Command2_Click();
};

} // namespace tally
