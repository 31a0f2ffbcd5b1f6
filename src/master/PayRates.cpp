/*
 * Reads, checks and stores the eight payout rates held in the tblMoney row whose PK is 1. Each
 * loop walks betCategories() and indexes arrays by categoryIndex, so field names, labels and box
 * texts line up by category. Texts from the settings window pass checkRates, then saveRates
 * updates row 1, or inserts it, inside writeAll and reads the stored values back through
 * loadPayRates. loadPayRates turns each field into a whole number, 0 for an empty field, and
 * throws DbError for a value it cannot use.
 */
#include "master/PayRates.h"

#include "data/BookTexts.h"
#include "data/WriteFailures.h"
#include "master/MasterTexts.h"

#include <QStringList>

namespace tally {

namespace {

// At most four digits, so a rate runs from 0 to 9999.
constexpr int kRateDigits = 4;

// The tblMoney row 1 that holds the eight rates, if the book has it.
std::optional<Row> readMoneyRow(const Database& db)
{
    // Gives nothing when no row has PK 1; callers treat that as no rates stored.
    return db.selectOne(QStringLiteral("SELECT * FROM tblMoney WHERE PK = ?"), {1});
}

QString fieldOf(const CategoryInfo& info)
{
    return QString::fromLatin1(info.field);
}

QString text(const RateTexts& texts, BetCategory category)
{
    // Trimmed, so " 900 " passes the digit check and converts to 900.
    return texts.at(static_cast<size_t>(categoryIndex(category))).trimmed();
}

// UPDATE tblMoney SET "3up" = ?, ... WHERE PK = 1, with the values in category order.
int updateRates(Database& db, const RateTexts& texts)
{
    // Placeholders and values are added in the same category order, and PK 1 goes last for the
    // WHERE placeholder; execute's count of changed rows tells saveRates whether row 1 exists.
    QStringList sets;
    QVariantList values;
    for (const CategoryInfo& info : betCategories()) {
        sets << quotedName(fieldOf(info)) + QStringLiteral(" = ?");
        values << text(texts, info.category).toLongLong();
    }
    values << 1;
    return db.execute(QStringLiteral("UPDATE tblMoney SET ") + sets.join(QStringLiteral(", ")) +
                          QStringLiteral(" WHERE PK = ?"),
                      values);
}

void insertRates(Database& db, const RateTexts& texts)
{
    Fields fields{{QStringLiteral("PK"), 1}};
    for (const CategoryInfo& info : betCategories())
        fields.emplace_back(fieldOf(info), text(texts, info.category).toLongLong());
    db.insert(QStringLiteral("tblMoney"), fields);
}

// A stored rate as the program uses it: the whole number it is, 0 for a field without a value.
qint64 rateFromField(const QVariant& field, BetCategory category)
{
    // Null or blank fields read as 0; "12.5" fails toLongLong and throws rateNotWholeText, while
    // "-3" converts and then throws negativeRateText.
    const QString stored = field.isNull() ? QString() : field.toString().trimmed();
    if (stored.isEmpty())
        return 0;
    bool whole = false;
    const qint64 rate = stored.toLongLong(&whole);
    if (!whole)
        throw DbError(rateNotWholeText(category, stored));
    if (rate < 0)
        throw DbError(negativeRateText(category, stored));
    return rate;
}

} // namespace

QString rateLabel(BetCategory category)
{
    // Indexed by categoryIndex, so the array's order is BetCategory's order.
    static const std::array<QString, 8> labels{QStringLiteral("3 ตัวบน"),  QStringLiteral("3 ตัวโต๊ด"),
                                               QStringLiteral("2 ตัวบน"),  QStringLiteral("2 ตัวโต๊ด"),
                                               QStringLiteral("วิ่งบน"),    QStringLiteral("3 ตัวล่าง"),
                                               QStringLiteral("2 ตัวล่าง"), QStringLiteral("วิ่งล่าง")};
    return labels.at(static_cast<size_t>(categoryIndex(category)));
}

std::optional<RateTexts> loadRateTexts(const Database& db)
{
    const auto row = readMoneyRow(db);
    if (!row)
        return std::nullopt;
    // Starts as eight empty strings; each field's text fills its category's slot.
    RateTexts texts;
    for (const CategoryInfo& info : betCategories())
        texts.at(static_cast<size_t>(categoryIndex(info.category))) = row->text(fieldOf(info));
    return texts;
}

RateRefusal checkRates(const RateTexts& texts)
{
    // The first category, in betCategories order, whose text is empty, longer than four characters
    // or not all digits is refused, and that category names the box to focus.
    for (const CategoryInfo& info : betCategories()) {
        if (!isDigitText(text(texts, info.category), kRateDigits))
            return RateRefusal::refused(missingValueText(rateLabel(info.category)), info.category);
    }
    return RateRefusal::done();
}

Outcome<> saveRates(Database& db, const RateTexts& texts, CategoryRates& rates)
{
    // The check runs here as well, so saveRates refuses bad texts whatever its caller checked.
    if (const RateRefusal refusal = checkRates(texts); !refusal.ok())
        return Outcome<>::from(refusal);
    const auto failure = writeAll(db, saveFailedText, [&] {
        // No row updated means row 1 is missing, so it is inserted within the same writeAll call.
        if (updateRates(db, texts) == 0)
            insertRates(db, texts);
    });
    if (!failure.ok())
        return failure;
    // Reading back leaves rates holding the values as stored.
    loadPayRates(db, rates);
    return Outcome<>::done();
}

QString negativeRateText(BetCategory category, const QString& stored)
{
    return QStringLiteral("อัตราจ่าย %1 ในฐานข้อมูลติดลบ (%2)").arg(rateLabel(category), stored);
}

QString rateNotWholeText(BetCategory category, const QString& stored)
{
    return QStringLiteral("อัตราจ่าย %1 ในฐานข้อมูลไม่ใช่จำนวนเต็ม (%2)").arg(rateLabel(category), stored);
}

void loadPayRates(const Database& db, CategoryRates& rates)
{
    const auto row = readMoneyRow(db);
    if (!row)
        return;
    // The rates are built in a local array and assigned only after all eight convert, so a throw
    // midway leaves the caller's rates untouched.
    CategoryRates read{};
    for (const CategoryInfo& info : betCategories())
        read[static_cast<size_t>(categoryIndex(info.category))] =
            rateFromField(row->value(fieldOf(info)), info.category);
    rates = read;
}

} // namespace tally
