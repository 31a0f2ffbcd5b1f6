#include "entry/EntryLine.h"

#include "entry/EntryTexts.h"

namespace tally {

namespace {

EntrySplit refused(const QString& message, bool focusKindList = false)
{
    EntrySplit split;
    split.refusal = message;
    split.focusKindList = focusKindList;
    return split;
}

} // namespace

EntrySplit splitEntryLine(const QString& text, std::optional<BetKind> kind)
{
    const QLatin1Char minus('-');
    if (!text.contains(minus))
        return refused(kMsgNoMinus);
    if (!kind)
        return refused(kMsgNoKind, true);
    const bool reversed = takesTwoAmounts(*kind);
    if (text.count(minus) != (reversed ? 2 : 1))
        return refused(kMsgMinusCount);

    EntrySplit split;
    const qsizetype p = text.indexOf(minus);
    split.line.number = text.left(p);
    split.line.amount = text.mid(p + 1);
    if (reversed) {
        const QString amounts = split.line.amount;
        const qsizetype q = amounts.indexOf(minus);
        split.line.amount = amounts.left(q);
        split.line.secondAmount = amounts.mid(q + 1);
    }
    return split;
}

EntryOutcome expandEntryLine(const QString& text, std::optional<BetKind> kind)
{
    EntryOutcome outcome;
    const EntrySplit split = splitEntryLine(text, kind);
    outcome.message = split.refusal;
    outcome.focusKindList = split.focusKindList;
    outcome.dispatched = split.accepted();
    if (!outcome.dispatched)
        return outcome;

    const KindOutcome result = runKind(*kind, split.line);
    outcome.message = result.refusal;
    if (result.accepted()) {
        outcome.side = result.side;
        outcome.lines = result.lines;
    }
    return outcome;
}

EntryOutcome enterLine(BetSheet& sheet, const QString& text, std::optional<BetKind> kind)
{
    EntryOutcome outcome = expandEntryLine(text, kind);
    sheet.apply(outcome.lines);
    return outcome;
}

} // namespace tally
