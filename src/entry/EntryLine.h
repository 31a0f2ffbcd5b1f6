#pragma once

#include "data/Outcome.h"
#include "entry/BetSheet.h"
#include "entry/KindRules.h"

#include <QString>

#include <optional>
#include <vector>

namespace tally {

// The entry line split at its "-". focusKindList: the refusal for want of a kind sends the focus
// to the kind list.
struct SplitLine {
    EntryLine line;
    bool focusKindList = false;
};

// The shape checks of the entry line and its split, before the kind's own checks: refused with
// the message, or done with the split line.
using EntrySplit = Outcome<SplitLine>;

// Checks, in order, that the line holds a "-", that a kind is chosen and that the count of "-"
// fits the kind; then splits it at its "-" without trimming or converting anything.
EntrySplit splitEntryLine(const QString& text, std::optional<BetKind> kind);

// What Enter in the entry box comes to, up to the page's refresh.
struct EntryResult {
    bool focusKindList = false; // after the no-kind refusal
    // The line reached its kind (accepted or not): the page refreshes its figures, empties the
    // entry box, undoes or applies the customer's discount and shows the tab of side.
    bool dispatched = false;
    std::optional<Side> side;   // the side of an accepted line; unset otherwise
    std::vector<BetLine> lines; // the lines of an accepted line, in their writing order
};

// Enter in the entry box: refused with the message to show as a status report, or done.
using EntryOutcome = Outcome<EntryResult>;

// Splits the line and runs the chosen kind, which expands an accepted line into the lines it
// writes.
EntryOutcome expandEntryLine(const QString& text, std::optional<BetKind> kind);

// The same, and writes an accepted line into the sheet whole. A refused line leaves the sheet as
// it was.
EntryOutcome enterLine(BetSheet& sheet, const QString& text, std::optional<BetKind> kind);

} // namespace tally
