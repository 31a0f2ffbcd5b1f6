/*
 * Keeps the program-wide Module1 state in one function-local static, opens and closes the book
 * into it, and reads the payout rates of tblMoney row 1 into it. conn() throws until connectBook()
 * has put an open connection there; resetModule1() replaces the whole state, connection included.
 */
#include "data/Module1.h"

#include "data/Book.h"
#include "data/DbFailureText.h"

#include <limits>

namespace tally {

qint16& Module1::payRate(BetCategory category)
{
    switch (category) {
    case BetCategory::Up3:
        return PayRate3Up;
    case BetCategory::Tod3:
        return PayRate3Tod;
    case BetCategory::Up2:
        return PayRate2Up;
    case BetCategory::Tod2:
        return PayRate2Tod;
    case BetCategory::RunUp:
        return PayRateRunUp;
    case BetCategory::Down3:
        return PayRate3Down;
    case BetCategory::Down2:
        return PayRate2Down;
    case BetCategory::RunDown:
        return PayRateRunDown;
    }
    // Reached for a category value that none of the cases names; the 3-up field is returned then.
    return PayRate3Up;
}

qint16 Module1::payRate(BetCategory category) const
{
    // The const overload reuses the one that returns a reference; it only reads through it, so
    // casting away const changes nothing.
    return const_cast<Module1*>(this)->payRate(category);
}

CategoryRates Module1::rates() const
{
    CategoryRates all{};
    for (const CategoryInfo& info : betCategories())
        all[static_cast<size_t>(categoryIndex(info.category))] = payRate(info.category);
    return all;
}

Module1& module1()
{
    static Module1 state;
    return state;
}

void resetModule1()
{
    module1() = Module1{};
}

Database& conn()
{
    Database* db = module1().Conn.get();
    if (!db || !db->isOpen())
        throw DbError(QStringLiteral("the book is not open"));
    return *db;
}

std::optional<QString> connectBook(const QString& programFolder)
{
    try {
        module1().Conn = openBook(programFolder);
        return std::nullopt;
    } catch (const DbError& error) {
        // A failed open leaves Conn empty, dropping whatever it held, so conn() throws rather than
        // using an earlier book.
        module1().Conn.reset();
        return dbFailureText(error);
    }
}

void CloseDatabase()
{
    auto& state = module1();
    if (state.Conn && state.Conn->isOpen())
        state.Conn->close();
    state.Conn.reset();
}

qint16 rateFromField(const QVariant& field)
{
    if (field.isNull())
        return 0;
    bool ok = false;
    const qint64 value = field.toString().trimmed().toLongLong(&ok);
    // E.g. " 40000 " trims and parses to 40000, which is above 32767, so it reads as 0; "12a"
    // fails to parse and reads as 0 too.
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(value);
}

std::optional<Row> readMoneyRow(const Database& db)
{
    return db.selectOne(QStringLiteral("SELECT * FROM tblMoney WHERE PK = ?"), {1});
}

void loadPayRates(Database& db, Module1& state)
{
    const auto row = readMoneyRow(db);
    if (!row)
        return;
    for (const CategoryInfo& info : betCategories())
        state.payRate(info.category) = rateFromField(row->value(QString::fromLatin1(info.field)));
}

} // namespace tally
