#pragma once

#include "entry/BetSheet.h"
#include "entry/KindRules.h"

#include <QString>

#include <optional>
#include <vector>

namespace tally {

// The shape checks of the entry line and its split, before the kind's own checks.
struct EntrySplit {
    QString refusal;            // the message; empty when the line was split
    bool focusKindList = false; // no kind chosen: the focus goes to the kind list
    EntryLine line;
    bool accepted() const { return refusal.isEmpty(); }
};

// Checks, in order, that the line holds a "-", that a kind is chosen and that the count of "-"
// fits the kind; then splits it at its "-" without trimming or converting anything.
EntrySplit splitEntryLine(const QString& text, std::optional<BetKind> kind);

// Enter in the entry box, up to the page's refresh.
struct EntryOutcome {
    QString message;            // to show as a status report; empty when none
    bool focusKindList = false; // after the no-kind refusal
    // The line reached its kind (accepted or not): the page refreshes its figures, empties the
    // entry box, undoes or applies the customer's discount and shows the tab of side.
    bool dispatched = false;
    std::optional<Side> side;    // the side of an accepted line; unset otherwise
    std::vector<BetLine> lines;  // the lines of an accepted line, in their writing order
};

// Splits the line and runs the chosen kind, which expands an accepted line into the lines it
// writes.
EntryOutcome expandEntryLine(const QString& text, std::optional<BetKind> kind);

// The same, and writes an accepted line into the sheet whole. A refused line leaves the sheet as
// it was.
EntryOutcome enterLine(BetSheet& sheet, const QString& text, std::optional<BetKind> kind);

} // namespace tally
