#pragma once

#include "support/TestBook.h"

#include <QStringList>
#include <QtTest>

#include <vector>

namespace tally::test {

// Customers' names whose Thai dictionary order differs from the order of their code points: a
// leading vowel (เ แ โ ใ ไ) is written first but sorts after the consonant it is spoken after.
struct ThaiOrderCase {
    const char* name;
    QStringList codePointOrder;
    QStringList thaiOrder;
};

inline const std::vector<ThaiOrderCase>& thaiOrderCases()
{
    static const std::vector<ThaiOrderCase> cases{
        {"leading vowels beside their consonants",
         {"กนก", "ขวัญ", "ดวง", "ฮง", "เจ๊หมวย", "แดง", "ไก่"},
         {"กนก", "ไก่", "ขวัญ", "เจ๊หมวย", "ดวง", "แดง", "ฮง"}},
        {"leading vowels of one consonant",
         {"จันทร์", "ชัย", "เจ๊หมวย", "โชค", "ใจ"},
         {"จันทร์", "เจ๊หมวย", "ใจ", "ชัย", "โชค"}},
    };
    return cases;
}

// The names as customers of the book, keyed 1, 2, ... in the order given.
inline void putCustomers(Database& db, const QStringList& names)
{
    qint64 key = 1;
    for (const QString& name : names)
        putCustomer(db, key++, name);
}

// The columns codePointOrder and thaiOrder (QStringList), a row per case.
inline void addThaiOrderRows()
{
    QTest::addColumn<QStringList>("codePointOrder");
    QTest::addColumn<QStringList>("thaiOrder");
    for (const ThaiOrderCase& names : thaiOrderCases())
        QTest::newRow(names.name) << names.codePointOrder << names.thaiOrder;
}

} // namespace tally::test
