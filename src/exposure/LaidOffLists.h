#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tally {

// What has been laid off in the draw: every number of the laid-off lines with its summed amount,
// one list for the top side and one for the bottom side. Full sums: no half rate, no customer.

struct LaidOffRow {
    std::optional<BetType> type; // nullopt for a type code the program never stores
    int digits = 0;
    QString kind;   // kindText(type): "ตรง", "โต๊ด", "วิ่ง"; "" without a type
    QString number; // numValue as stored
    qint64 amount = 0;
    bool operator==(const LaidOffRow&) const = default;
};

// Rows by kind (straight, any order, running), then three digits before two before one, then
// number text.
struct LaidOffList {
    Side side = Side::Top;
    QList<LaidOffRow> rows;
    qint64 total = 0;
};

struct LaidOffLists {
    LaidOffList top;
    LaidOffList bottom;
    bool isEmpty() const { return top.rows.isEmpty() && bottom.rows.isEmpty(); }
};

inline const QString kLaidOffCaption = QStringLiteral("เลขที่ถูกคัดออก ( ตีออก )");

// Called when a list with rows starts (done 0) and after each of its rows.
using LaidOffProgress = std::function<void(int done, int rowCount)>;

// Throws DbError.
LaidOffList loadLaidOffList(const Database& db, Side side, const LaidOffProgress& progress = {});
LaidOffLists loadLaidOffLists(const Database& db, const LaidOffProgress& progress = {});

// The title row: "(  บน  )" or "(  ล่าง  )".
QString laidOffTitle(Side side);
// The total cell: "0" for a side without laid-off lines, else the money text.
QString laidOffTotalText(const LaidOffList& list);

// The search, over both lists, marks in each the first row whose number equals the text (as
// typed) exactly: the row index, or -1. A blank text searches nothing.
struct LaidOffSearch {
    int topRow = -1;
    int bottomRow = -1;
    bool operator==(const LaidOffSearch&) const = default;
};
LaidOffSearch searchLaidOff(const LaidOffLists& lists, const QString& text);

} // namespace tally
