#pragma once

#include "widgets/PageHost.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace tally {

class ExposurePage;
class Page;
class SingleInstance;

// The main window: the frame of every page, with the page buttons, the customer strip of the
// exposure review, the shared progress bar and the status bar. Closing it is the program's exit.
class MainWindow : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    // The pages in the order of their buttons.
    enum PageIndex { BetEntry = 0, Customers = 1, Exposure = 2, ResultCheck = 3, History = 4 };
    static constexpr int kPageCount = 5;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up after the single-copy check: station tag, book, rates, skin, centring.
    void start();
    // The single-copy lock, released by the clean-up of the program's end.
    void holdSingleCopyLock(std::unique_ptr<SingleInstance> lock);
    // The clean-up of every end of the program (ProgramEnd), run once: closes every window,
    // deletes the "*.tmp" files of the program folder, closes the book, releases the lock.
    void cleanUpAtEnd();

    // The page of a page button while it is open, else nullptr.
    Page* openPage(int index) const;
    ExposurePage* openExposurePage() const;
    // Closes every open page, each running its own closing.
    void closeAllPages();

    // PageHost
    double widthTwips() const override;
    double heightTwips() const override;
    QProgressBar* sharedProgressBar() override { return progressBar; }
    void showCustomerStrip(const CustomerStripTexts& texts) override;
    void hideCustomerStrip() override;
    bool customerStripShown() const override;
    CustomerStripTexts customerStripTexts() const override;

signals:
    // The pages follow the main window's size.
    void mainResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QSize laidOutFrameSize_; // the outer size the bars were last laid out for
    QSize pageHostSize_;     // the outer size the page is laid out for, in pixels
    void loadRates();

    QWidget* topBar;
    std::array<QPushButton*, kPageCount> pageButtons{};
    QPushButton* settingsButton;
    QFrame* customerStrip;
    QLineEdit* stripNameBox;
    QLineEdit* stripPercentBox;
    QLineEdit* stripDiscountBox;
    QProgressBar* progressBar;
    std::array<QLabel*, 5> statusPanels{}; // title, CAPS, NUM, date, time
    QScrollArea* pageScroll;
    QMdiArea* mdiArea;

    void onPageButtonClicked(int index);
    void onSettingsClicked();

    void buildTopBar();
    void buildCustomerStrip();
    void buildStatusBar();
    void layoutBars();
    void fitPageArea();
    void showPage(int index);
    void closePage(int index);
    void refreshStatusPanels();
    void centreOnScreen();
    void reloadExposureAfterSettings();

    std::array<QPointer<QMdiSubWindow>, kPageCount> pages_{};
    QTimer* clock_;
    bool exiting_ = false;
    std::unique_ptr<SingleInstance> singleCopyLock_;
};

// Closes every window that is open besides the main window: the pages, the dialogs and the
// shortcut-key picture, each running its own closing.
void closeAllWindows();

// Deletes the "*.tmp" files of the program folder; one that cannot be deleted is left.
void deleteTempFiles(const QString& folder);

} // namespace tally
