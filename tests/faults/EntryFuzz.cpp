/*
 * Builds random, hostile entry lines from a seeded QRandomGenerator and runs each through
 * enterLine under every kind caption into one shared BetSheet. For each try it counts acceptance
 * or refusal, and it checks every accepted try against the rules: digits 0 to 9, the category's
 * digit count, and an amount from 1 to 99,999. It also checks that the sheet's grand total grew by
 * exactly the amounts written. HostileLines::next assembles a line from number, dashes, amount and
 * noise pieces. tryLine finds the lines an accepted entry stands for, and worstBreak ranks them.
 * The same seed always yields the same lines, so a reported break can be replayed.
 */
#include "EntryFuzz.h"

#include "entry/BetKinds.h"
#include "entry/EntryLine.h"

namespace tally::test {

namespace {

// Only the first five breaks are kept as examples; the counts go on growing past that.
constexpr int kExamples = 5;

QString visible(const QString& text)
{
    QString shown;
    for (const QChar c : text.left(40))
        shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return text.size() > 40 ? shown + QStringLiteral("...") : shown;
}

// Digits of other scripts, which look like numbers to a user but are not 0 to 9.
const QStringList kOtherDigits{QStringLiteral("๐๑๒๓๔๕๖๗๘๙"), QStringLiteral("٠١٢٣٤٥٦٧٨٩"),
                               QStringLiteral("０１２３４５６７８９"), QStringLiteral("²³¹¼½")};
// Blanks that are not a plain space, such as the no-break, ideographic and zero-width spaces and a
// CRLF, test whether trimming stops at ASCII space.
const QStringList kBlanks{QStringLiteral(" "),      QStringLiteral("\t"),     QStringLiteral("\u00a0"),
                          QStringLiteral("\u3000"), QStringLiteral("\u200b"), QStringLiteral("\r\n")};
// Look-alike dashes (minus sign, en dash, fullwidth hyphen-minus) next to the ASCII one.
const QStringList kDashes{QStringLiteral("-"), QStringLiteral("\u2212"), QStringLiteral("\u2013"),
                          QStringLiteral("\uff0d")};

} // namespace

// Rules are checked in order and the first one broken is returned, so "12a" reports NotDigits even
// if its length is also wrong.
RuleBreak ruleBroken(const BetLine& line)
{
    // The comparison is on UTF-16 code units, so Thai, Arabic-Indic and fullwidth digits all count
    // as not digits.
    for (const QChar c : line.number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return RuleBreak::NotDigits;
    }
    // An empty number passes the digit loop and is caught here by its length.
    if (line.number.size() != categoryInfo(line.category).digits)
        return RuleBreak::DigitCount;
    // Both bounds are inclusive: 1 and 99999 pass, 0 and 100000 break.
    if (line.amount < 1 || line.amount > 99999)
        return RuleBreak::Amount;
    return RuleBreak::None;
}

QString HostileLines::noise()
{
    QString text;
    // The length is 0 to 7, so noise can be empty.
    const int length = static_cast<int>(random_.bounded(8));
    for (int i = 0; i < length; ++i) {
        switch (random_.bounded(6)) {
        case 0: // control characters, NUL included
            // The values 0 to 31 include NUL.
            text += QChar(static_cast<char16_t>(random_.bounded(32)));
            break;
        case 1:
            text += kBlanks[static_cast<int>(random_.bounded(kBlanks.size()))];
            break;
        case 2:
            text += QChar(static_cast<char16_t>(u'a' + random_.bounded(26)));
            break;
        case 3: // Thai letters and marks
            text += QChar(static_cast<char16_t>(0x0E01 + random_.bounded(0x4E)));
            break;
        case 4: // any UTF-16 unit, lone surrogates too
            // Any of the 65,536 units can come out, unpaired surrogates among them.
            text += QChar(static_cast<char16_t>(random_.bounded(0x10000)));
            break;
        default:
            // One emoji adds two UTF-16 units, a surrogate pair.
            text += QStringLiteral("😀");
            break;
        }
    }
    return text;
}

QString HostileLines::number()
{
    // One pick in ten is empty, one is very long, and one uses other-script digits. The remaining
    // seven give 0 to 4 ASCII digits, and pick 3 of those also gets noise.
    const quint32 pick = random_.bounded(10);
    if (pick == 0)
        return {};
    if (pick == 1) { // very long
        // bounded(1, 20000) excludes its upper bound, so this is 1 to 19,999 copies of one digit.
        return QString(static_cast<int>(random_.bounded(1, 20000)), QChar(u'0' + random_.bounded(10)));
    }
    if (pick == 2) {
        const QString& digits = kOtherDigits[static_cast<int>(random_.bounded(kOtherDigits.size()))];
        QString text;
        for (int i = 0, n = static_cast<int>(random_.bounded(1, 4)); i < n; ++i)
            text += digits[static_cast<int>(random_.bounded(digits.size()))];
        return text;
    }
    QString text;
    for (int i = 0, n = static_cast<int>(random_.bounded(0, 5)); i < n; ++i)
        text += QChar(static_cast<char16_t>(u'0' + random_.bounded(10)));
    // The insertion is skipped when no digits were made, so the noise always sits among digits.
    if (pick == 3 && !text.isEmpty()) // a stranger inside the digits
        text.insert(static_cast<int>(random_.bounded(text.size() + 1)), noise());
    return text;
}

QString HostileLines::amount()
{
    // Cases 8 to 11 fall to default, so 4 picks in 12 are plain amounts from 0 to 99,999, and 0
    // itself breaks the rule.
    switch (random_.bounded(12)) {
    case 0:
        return {};
    case 1:
        // Twenty-three digits, beyond what a 64-bit integer holds.
        return QStringLiteral("99999999999999999999999");
    case 2:
        return QStringLiteral("-") + QString::number(random_.bounded(1, 100000));
    case 3:
        // One to six leading zeros, then a number that may itself be 0.
        return QString(static_cast<int>(random_.bounded(1, 7)), QLatin1Char('0')) +
               QString::number(random_.bounded(0, 100000));
    case 4:
        // The range 99,990 to 100,009 straddles the 99,999 limit.
        return QString::number(random_.bounded(99990, 100010));
    case 5:
        // Two Thai digits taken from index 1 to 9; at index 9 only one character is left, so the
        // amount is a single digit.
        return kOtherDigits[0].mid(static_cast<int>(random_.bounded(1, 10)), 2);
    case 6:
        return QString::number(random_.bounded(1, 1000)) + noise();
    case 7:
        return QStringLiteral("1e5");
    default:
        return QString::number(random_.bounded(0, 100000));
    }
}

QString HostileLines::dashes()
{
    // Five times in six the separator is one plain dash. Otherwise it is 0 to 39 mixed dashes, so
    // the separator can also vanish.
    if (random_.bounded(6) != 0)
        return QStringLiteral("-");
    QString text;
    for (int i = 0, n = static_cast<int>(random_.bounded(0, 40)); i < n; ++i)
        text += kDashes[static_cast<int>(random_.bounded(kDashes.size()))];
    return text;
}

QString HostileLines::next()
{
    // One line in ten is only noise, with no number or amount structure.
    if (random_.bounded(10) == 0)
        return noise() + noise() + noise();
    QString line = number() + dashes() + amount();
    // One line in three carries a second dash and amount, as a line with two amounts.
    if (random_.bounded(3) == 0)
        line += dashes() + amount();
    if (random_.bounded(4) == 0)
        line.insert(static_cast<int>(random_.bounded(line.size() + 1)), noise());
    if (random_.bounded(4) == 0)
        line = kBlanks[static_cast<int>(random_.bounded(kBlanks.size()))] + line + kBlanks[0];
    return line;
}

namespace {

// The break of an accepted line that matters most; a sheet that did not grow by the amounts of
// the lines, or an acceptance that wrote nothing, counts as an amount break.
RuleBreak worstBreak(const KindOutcome& result, qint64 sheetGrowth)
{
    // An accepted try that produced no lines is treated as an amount break.
    qint64 written = 0;
    RuleBreak worst = result.detail.lines.empty() ? RuleBreak::Amount : RuleBreak::None;
    for (const BetLine& line : result.detail.lines) {
        written += line.amount;
        // Once NotDigits is found it stays. Otherwise a later break replaces an earlier one:
        // DigitCount then Amount gives Amount, but NotDigits then Amount stays NotDigits.
        if (const RuleBreak broken = ruleBroken(line);
            broken != RuleBreak::None && worst != RuleBreak::NotDigits)
            worst = broken;
    }
    // The total is checked only when every line is clean. With lines of 100 and 50, the grand
    // total must have grown by exactly 150.
    if (worst == RuleBreak::None && sheetGrowth != written)
        worst = RuleBreak::Amount;
    return worst;
}

} // namespace

void tryLine(const QString& text, const QString& label, BetSheet& sheet, FuzzCounts& counts)
{
    ++counts.tries;
    // The grand total before the try, to tell how much this one try wrote.
    const qint64 before = sheet.grandTotal();
    const EntryOutcome outcome = enterLine(sheet, text, kindOfCaption(label));
    RuleBreak broken = RuleBreak::None;
    // A set side marks the line as accepted.
    if (outcome.detail.side) {
        ++counts.accepted;
        // enterLine does not hand back the lines it wrote, so the text is split again and run
        // through runKind for the same kind to see them.
        const EntrySplit split = splitEntryLine(text, kindOfCaption(label));
        broken = worstBreak(runKind(*kindOfCaption(label), split.detail.line), sheet.grandTotal() - before);
    } else {
        ++counts.refused;
        // A refusal must leave the grand total exactly as it was.
        if (sheet.grandTotal() != before)
            broken = RuleBreak::Amount; // a refused line wrote into the sheet
    }
    if (broken == RuleBreak::None)
        return;
    if (broken == RuleBreak::NotDigits)
        ++counts.notDigits;
    else
        ++counts.otherBreaks;
    if (counts.examples.size() < kExamples)
        counts.examples << QStringLiteral("\"%1\" under \"%2\": %3")
                               .arg(visible(text), label,
                                    broken == RuleBreak::NotDigits
                                        ? QStringLiteral("a number not all digits 0-9")
                                        : QStringLiteral("digit count or amount"));
}

// Each generated line is tried under every kind, so tries come to lines times the number of kind
// rows.
FuzzCounts fuzzEntryRules(quint32 seed, qint64 lines)
{
    FuzzCounts counts;
    HostileLines make(seed);
    BetSheet sheet;
    for (qint64 i = 0; i < lines; ++i) {
        const QString text = make.next();
        ++counts.lines;
        for (const KindRow& row : kindRows())
            tryLine(text, row.caption, sheet, counts);
        if (i % 64 == 0)
            sheet.clear();
    }
    return counts;
}

QString describe(const FuzzCounts& counts)
{
    // The break total adds the two break counts, and the not-digits count is repeated inside the
    // brackets.
    QString text = QStringLiteral("%1 lines, %2 tries under every kind: %3 accepted, %4 refused; "
                                  "%5 accepted lines break a rule (%6 with a number not all digits 0-9)")
                       .arg(counts.lines)
                       .arg(counts.tries)
                       .arg(counts.accepted)
                       .arg(counts.refused)
                       .arg(counts.notDigits + counts.otherBreaks)
                       .arg(counts.notDigits);
    for (const QString& example : counts.examples)
        text += QStringLiteral("\n  ") + example;
    return text;
}

} // namespace tally::test
