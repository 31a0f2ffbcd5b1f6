#pragma once

#include "data/CategoryListHeader.h"
#include "data/ListModel.h"
#include "exposure/ExposureLists.h"
#include "exposure/LayOff.h"
#include "reports/ReportSources.h"

#include <optional>

namespace tally {

// One category list of the exposure review: a row per number with the amount shown (half of it
// for a popular number, whose number cell is tinted), under three header rows: the category's
// title across both columns, "รวมเงิน" with the list's total over the full amounts, and the
// headings "เลข" and "บาท".
class CategoryListModel final : public ListModel, public CategoryListLayout {
    Q_OBJECT
public:
    // Starts without rows, its total "0".
    explicit CategoryListModel(BetCategory category, QObject* parent = nullptr);

    BetCategory category() const { return list_.category; }
    // The list as shown, typed: the rows with their full and shown amounts, the total, the max loss.
    const CategoryExposure& list() const { return list_; }
    const QList<ExposureRow>& rows() const { return list_.rows; }
    const ExposureRow& row(int row) const { return list_.rows[row]; }

    // Shows a list of the model's category whole, in one reset.
    void setList(const CategoryExposure& list);

    // The row's number with the category's codes, as a double click hands it over; nullopt for a
    // row out of range.
    std::optional<ReviewedNumber> numberAt(int row) const;
    // What the exposure report prints: the total and each row's number and amount, as shown.
    ExposureListTexts reportTexts() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int headerRowCount() const override { return HeaderRowCount; }
    HeaderCell headerCell(int headerRow, int column) const override;
    // The amounts' widest text is that of the largest or the smallest amount shown.
    std::optional<QList<int>> widestRows(int column) const override;

private:
    static QString text(const ExposureRow& row, int column);

    CategoryExposure list_;
};

} // namespace tally
