#pragma once

#include "data/ListModel.h"
#include "reports/ReportSources.h"
#include "results/Winners.h"

namespace tally {

// The winners of a result check: a row per customer and winning number with the stake that won
// and its payout, whose cell is tinted when the payout was halved for a popular number. It holds
// the check whole, so that the winners report prints the rows and the total payout it shows.
class WinnerListModel final : public ListModel, public WinnerColumns {
    Q_OBJECT
public:
    // Starts without a check: no rows.
    explicit WinnerListModel(QObject* parent = nullptr);

    const WinnerCheck& check() const { return check_; }
    const std::vector<WinnerRow>& rows() const { return check_.rows; }
    const WinnerRow& row(int row) const { return check_.rows[static_cast<size_t>(row)]; }

    // Shows the check's winners, in one reset.
    void setCheck(const WinnerCheck& check);

    // What the winners report prints: each row's texts as shown (all but the discount percent),
    // the total payout as its label shows it, and which lines the check ran over.
    WinnersReportSource reportSource() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    HeaderCell headerCell(int headerRow, int column) const override;
    // The amounts' widest texts are those of the largest and the smallest amount.
    std::optional<QList<int>> widestRows(int column) const override;

private:
    WinnerCheck check_;
};

} // namespace tally
