#pragma once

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

// What a kind's procedure makes of a line: a refusal, or the side and the lines to write, in
// their writing order. A refused line writes nothing.
struct KindOutcome {
    QString refusal; // the message; empty when accepted
    Side side = Side::Top;
    std::vector<BetLine> lines;
    bool accepted() const { return refusal.isEmpty(); }
};

// Runs the checks of the kind in their order, then expands the line. Blanks pasted around the
// number and the amounts are trimmed once, before the checks.
KindOutcome runKind(BetKind kind, const EntryLine& line);

} // namespace tally
