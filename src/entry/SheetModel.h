#pragma once

#include "data/CategoryListHeader.h"
#include "data/ListModel.h"
#include "entry/BetSheet.h"

#include <QObject>

#include <array>
#include <vector>

namespace tally {

class SheetModel;

// One category list of the sheet on the bet entry page: a row per number, newest number on top,
// with its amount, under three header rows: the category's title across both columns, "รวมเงิน"
// with the list's total, and the headings "เลข" and "บาท". Its rows are the sheet's; it changes
// only through its SheetModel.
class SheetListModel final : public ListModel, public CategoryListLayout {
    Q_OBJECT
public:
    BetCategory category() const { return category_; }
    const QList<SheetRow>& rows() const;
    const SheetRow& row(int row) const { return rows()[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int headerRowCount() const override { return HeaderRowCount; }
    HeaderCell headerCell(int headerRow, int column) const override;

private:
    friend class SheetModel;
    SheetListModel(const SheetModel& sheet, BetCategory category, QObject* parent);
    // A change of the sheet shows the list afresh, in one reset.
    void beginChange() { beginResetModel(); }
    void endChange() { endResetModel(); }
    void totalChanged() { emit headerDataChanged(Qt::Horizontal, Amount, Amount); }

    const SheetModel& sheet_;
    BetCategory category_;
};

// The sheet of the bet entry page, the one place of its lines: the typed sheet and a list model
// per category that shows it. Every change goes through here, and each list whose rows it changes
// is shown afresh in one reset.
class SheetModel final : public QObject {
    Q_OBJECT
public:
    explicit SheetModel(QObject* parent = nullptr);

    const BetSheet& sheet() const { return sheet_; }
    SheetListModel* list(BetCategory category) const;

    // Writes the lines of an accepted entry, in their order.
    void apply(const std::vector<BetLine>& lines);
    // Removes one row; false when there is no such row.
    bool removeLine(BetCategory category, int index);
    // Empties the sheet and heads its lists afresh, each total "0".
    void clear();
    // From now on until the next clear, the total rows show the lists' totals, an empty list's
    // as an empty text.
    void showTotals();
    // The text of the list's total row.
    QString totalText(BetCategory category) const;

private:
    std::array<SheetListModel*, 8> lists_{};
    BetSheet sheet_;
    bool totalsShown_ = false;
};

} // namespace tally
