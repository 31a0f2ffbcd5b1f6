#pragma once

#include "data/Outcome.h"
#include "entry/BetKinds.h"
#include "entry/BetSheet.h"

#include <QString>

#include <vector>

namespace tally {

// An entry line split at its "-": the number and one or two amounts, as typed.
struct EntryLine {
    QString number;
    QString amount;
    QString secondAmount; // the second amount of the reversed kinds
};

// The side of an accepted line and the lines it writes, in their writing order.
struct KindLines {
    Side side = Side::Top;
    std::vector<BetLine> lines;
};

// What a kind's procedure makes of a line: refused with its message, or done with its lines. A
// refused line writes nothing.
using KindOutcome = Outcome<KindLines>;

// Runs the checks of the kind in their order, then expands the line. Blanks pasted around the
// number and the amounts are trimmed once, before the checks.
KindOutcome runKind(BetKind kind, const EntryLine& line);

} // namespace tally
