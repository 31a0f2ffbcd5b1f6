/*
 * Turns the text of the entry box into sheet lines in two stages. splitEntryLine makes the shape
 * checks and cuts the text at its minus signs. expandEntryLine then passes the split line to
 * runKind for the chosen kind, and enterLine writes what came back into the sheet. A refusal at
 * either stage carries its message. Only a line that passed the split is marked dispatched,
 * whether its kind accepts it or not.
 */
#include "entry/EntryLine.h"

#include "entry/EntryTexts.h"

namespace tally {

namespace {

// A split refusal carries an empty line; focusKindList is set only for the refusal for want of a
// kind.
EntrySplit refused(const QString& message, bool focusKindList = false)
{
    SplitLine refusal;
    refusal.focusKindList = focusKindList;
    return EntrySplit::refused(message, refusal);
}

} // namespace

EntrySplit splitEntryLine(const QString& text, std::optional<BetKind> kind)
{
    const QLatin1Char minus('-');
    // A line with no minus is refused before the kind is checked, so kMsgNoMinus wins even when no
    // kind is chosen.
    if (!text.contains(minus))
        return refused(kMsgNoMinus);
    if (!kind)
        return refused(kMsgNoKind, true);
    const bool reversed = takesTwoAmounts(*kind);
    // Reversed kinds need exactly two minus signs and every other kind exactly one. Example:
    // "123-50-20" passes under ReversedTop, while "123-50" is refused there with kMsgMinusCount.
    if (text.count(minus) != (reversed ? 2 : 1))
        return refused(kMsgMinusCount);

    EntryLine line;
    // Example: "123-50-20" under a reversed kind splits into number "123", amount "50" and second
    // amount "20". Empty parts, such as the number of "-500", stay empty for the kind's own
    // checks.
    const qsizetype p = text.indexOf(minus);
    line.number = text.left(p);
    line.amount = text.mid(p + 1);
    if (reversed) {
        const QString amounts = line.amount;
        const qsizetype q = amounts.indexOf(minus);
        line.amount = amounts.left(q);
        line.secondAmount = amounts.mid(q + 1);
    }
    return EntrySplit::done({line, false});
}

EntryOutcome expandEntryLine(const QString& text, std::optional<BetKind> kind)
{
    const EntrySplit split = splitEntryLine(text, kind);
    EntryResult entry;
    if (!split.ok()) {
        entry.focusKindList = split.detail.focusKindList;
        return EntryOutcome::refused(split.text, entry);
    }
    // The flag is set before runKind, so a refusal by the kind still counts as dispatched.
    entry.dispatched = true;
    const KindOutcome result = runKind(*kind, split.detail.line);
    if (!result.ok())
        return EntryOutcome::refused(result.text, entry);
    entry.side = result.detail.side;
    entry.lines = result.detail.lines;
    return EntryOutcome::done(entry);
}

EntryOutcome enterLine(BetSheet& sheet, const QString& text, std::optional<BetKind> kind)
{
    EntryOutcome outcome = expandEntryLine(text, kind);
    // This also runs for a refused outcome, whose lines are empty, so the sheet is left unchanged.
    sheet.apply(outcome.detail.lines);
    return outcome;
}

} // namespace tally
