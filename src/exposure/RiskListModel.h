#pragma once

#include "data/ListModel.h"
#include "exposure/RiskAnalysis.h"

namespace tally {

// The risky numbers of a risk analysis: a row per number with its kind, the stake shown, the
// risk figure, and two push buttons, "ตรวจสอบเลข" and "คัดเลขออก", under one header row. The
// related bet groups stay in the typed rows.
class RiskListModel final : public RowListModel<RiskRow> {
    Q_OBJECT
public:
    enum Column { Kind, Number, Stake, Figure, Check, LayOff, ColumnCount };

    using RowListModel<RiskRow>::RowListModel;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    HeaderCell headerCell(int headerRow, int column) const override;
};

} // namespace tally
