#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

namespace tally {

class Form3;
class Page;

// The main window: the frame of every page, with the page buttons, the customer strip of the
// exposure review, the shared progress bar and the status bar. Closing it is the program's exit.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The one main window of the run, or nullptr (tests of single pages).
    static MDIForm1* instance();

    // Outer size in twips, which the pages lay themselves out from.
    double Width() const;
    double Height() const;

    // Start-up after the single-copy check: station tag, book, rates, skin, centring.
    void MDIForm_Load();
    void LoadMoney();
    void MDIForm_Resize();

    void lvButtons_H0_Click();
    void lvButtons_H1_Click();
    void lvButtons_H2_Click();
    void lvButtons_H3_Click();
    void lvButtons_H4_Click();
    void lvButtons_H5_Click();

    // The page of a page button (0..4) while it is open, else nullptr.
    Page* openPage(int button) const;
    // The exposure review while it is open.
    Form3* openForm3() const;

    QWidget* Toolbar1;
    std::array<QPushButton*, 6> buttons{}; // lvButtons_H0 .. lvButtons_H5
    QFrame* Frame6;
    QLineEdit* Tname;
    QLineEdit* text2;
    QLineEdit* text3;
    QProgressBar* pb1;
    QStatusBar* StatusBar;
    std::array<QLabel*, 5> panels{}; // title, CAPS, NUM, date, time
    QMdiArea* mdiArea;

signals:
    // The pages follow the main window's size.
    void mainResized();

protected:
    void closeEvent(QCloseEvent* event) override; // MDIForm_QueryUnload
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTopBar();
    void buildStatusBar();
    void switchPage(int button);
    void showPage(int button);
    void closePage(int button);
    void refreshStatusPanels();

    std::array<QPointer<QMdiSubWindow>, 5> pages_{};
    QTimer* clock_;
    bool exiting_ = false;
};

double mainWidthTwips();
double mainHeightTwips();

// Closes every window that is open besides the main window: the pages, the dialogs and the
// shortcut-key picture, each running its own closing.
void UnloadAllForms();

// Deletes the "*.tmp" files of the program folder; one that cannot be deleted is left.
void deleteTempFiles(const QString& folder);

} // namespace tally
