#pragma once

#include "exposure/LayOff.h"
#include "exposure/RiskAnalysis.h"
#include "exposure/RiskListModel.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tally {

class ListView;

// The risk analysis of one side of the draw: how many numbers of each category the book covers
// already, and which numbers carry stakes on numbers related to them, each with the way to check
// it or lay it off. It knows nothing of the review that opened it: the review refreshes itself
// when told that a lay-off dialog closed.
class RiskAnalysisWindow : public QDialog {
    Q_OBJECT
public:
    // The coverage bars count the numbers of the customer with the key, as the review lists them
    // while it shows one customer; all customers' otherwise.
    explicit RiskAnalysisWindow(std::optional<qint64> reviewCustomer, QWidget* parent = nullptr);

    // The review changed its view (a lay-off ends its customer view): later counts follow it.
    void setReviewCustomer(std::optional<qint64> customerKey) { reviewCustomer_ = customerKey; }

    // Runs the analysis of the side and shows it; the side becomes the view in front. A failed
    // read is reported and leaves the window as it was.
    void analyse(Side side);

    // The risky numbers the list shows, in its order.
    const QList<RiskRow>& riskyRows() const { return riskModel->rows(); }

signals:
    // The lay-off dialog opened from a row has closed on the number. Sent before the analysis in
    // front runs again, so the review is refreshed first.
    void layOffDialogClosed(const ReviewedNumber& number);

protected:
    // Every way of closing ends here: the review is the view in front again.
    void done(int result) override;

private:
    void onAnalyseTopClicked() { analyse(Side::Top); }
    void onAnalyseBottomClicked() { analyse(Side::Bottom); }
    // The button in the column of the list's row was pressed.
    void onRowButtonClicked(int row, int column);

    QPushButton* analyseTopButton;
    QPushButton* analyseBottomButton;
    // In category order: the five top bars, then the three bottom ones.
    std::array<QProgressBar*, 8> coverageBars{};
    std::array<QLabel*, 8> coverageLabels{};
    QProgressBar* progressBar;
    RiskListModel* riskModel;
    ListView* riskList;

    void buildControls();
    void buildCoverageBars();
    void setupList();
    void showCoverage(const Coverage& bar);
    void placeList(std::optional<Side> side);
    void openNumberCheck(const RiskRow& row);
    void openLayOff(const RiskRow& row);

    std::optional<qint64> reviewCustomer_;
};

} // namespace tally
