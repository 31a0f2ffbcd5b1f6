#pragma once

#include "entry/BetSheet.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace tally::test {

// What an accepted line written into a grid may break: digits 0 to 9 only, the digit count of
// its category, an amount from 1 to 99,999.
enum class RuleBreak { None, NotDigits, DigitCount, Amount };
RuleBreak ruleBroken(const BetLine& line);

struct FuzzCounts {
    qint64 lines = 0;       // entry lines made
    qint64 tries = 0;       // a line under one kind label
    qint64 accepted = 0;    // tries that wrote lines
    qint64 refused = 0;     // tries refused with a message
    qint64 notDigits = 0;   // accepted tries writing a number that is not all digits 0 to 9
    qint64 otherBreaks = 0; // accepted tries breaking another rule, or a sheet that does not add up
    QStringList examples;   // the first few breaks
};

// Random and hostile entry lines: empty and very long ones, Thai and other digits, letters,
// control characters, blanks, many dashes, huge, negative and zero-led amounts, stray UTF-16.
class HostileLines {
public:
    explicit HostileLines(quint32 seed)
        : random_(seed)
    {
    }
    QString next();

private:
    QString number();
    QString amount();
    QString noise();
    QString dashes();
    QRandomGenerator random_;
};

// Runs the line under the kind label through the entry rules and into the sheet, and counts.
void tryLine(const QString& text, const QString& label, BetSheet& sheet, FuzzCounts& counts);
// Makes the lines from the seed and tries each under every row of the kind list.
FuzzCounts fuzzEntryRules(quint32 seed, qint64 lines);
QString describe(const FuzzCounts& counts);

} // namespace tally::test
