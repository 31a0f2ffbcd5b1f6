#include "RiskBook.h"

namespace tally::test {

void fillRiskBook(Database& db)
{
    using C = BetCategory;
    const qint64 ann = 1, bo = 2;
    putCustomer(db, ann, QStringLiteral("Ann"), QVariant(), 10);
    putCustomer(db, bo, QStringLiteral("Bo"), QVariant(), 5);
    putPopular(db, 1, QStringLiteral("123"));
    const struct {
        C category;
        qint64 customer;
        const char* number;
        qint64 amount;
    } lines[] = {
        {C::Up3, ann, "123", 50},   {C::Up3, bo, "123", 25},   {C::Up3, ann, "312", 300},
        {C::Up3, bo, "312", 200},   {C::Up3, bo, "213", 25},   {C::Up3, ann, "456", 100},
        {C::Tod3, bo, "321", 2500}, {C::Tod3, ann, "512", 35}, {C::Tod3, bo, "354", 25},
        {C::Up2, ann, "12", 30},    {C::Up2, ann, "45", 60},   {C::Tod2, bo, "45", 60},
        {C::RunUp, ann, "5", 10},   {C::RunUp, bo, "9", 15},   {C::RunUp, bo, "6", 80},
        {C::Down3, ann, "123", 60}, {C::Down3, bo, "777", 40}, {C::Down2, ann, "57", 20},
        {C::Down2, bo, "75", 30},   {C::Down2, bo, "05", 20},  {C::Down2, ann, "12", 10},
        {C::RunDown, ann, "7", 15}, {C::RunDown, bo, "0", 5},
    };
    for (const auto& line : lines)
        putBet(db, QStringLiteral("tblNumber"), line.customer, line.category,
               QString::fromLatin1(line.number), line.amount);
}

} // namespace tally::test
