#include "master/PayRates.h"

#include "master/MasterTexts.h"

#include <QStringList>

#include <limits>

namespace tally {

namespace {

constexpr int kRateDigits = 4;

// The tblMoney row 1 that holds the eight rates, if the book has it.
std::optional<Row> readMoneyRow(const Database& db)
{
    return db.selectOne(QStringLiteral("SELECT * FROM tblMoney WHERE PK = ?"), {1});
}

QString fieldOf(const CategoryInfo& info)
{
    return QString::fromLatin1(info.field);
}

QString text(const RateTexts& texts, BetCategory category)
{
    return texts.at(static_cast<size_t>(categoryIndex(category))).trimmed();
}

// UPDATE tblMoney SET "3up" = ?, ... WHERE PK = 1, with the values in category order.
int updateRates(Database& db, const RateTexts& texts)
{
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

} // namespace

QString rateLabel(BetCategory category)
{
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
    RateTexts texts;
    for (const CategoryInfo& info : betCategories())
        texts.at(static_cast<size_t>(categoryIndex(info.category))) = row->text(fieldOf(info));
    return texts;
}

std::optional<RateRefusal> checkRates(const RateTexts& texts)
{
    for (const CategoryInfo& info : betCategories()) {
        if (!isDigitText(text(texts, info.category), kRateDigits))
            return RateRefusal{missingValueText(rateLabel(info.category)), info.category};
    }
    return std::nullopt;
}

std::optional<QString> saveRates(Database& db, const RateTexts& texts, CategoryRates& rates)
{
    if (const auto refusal = checkRates(texts))
        return refusal->text;
    const auto failure = writeAll(db, saveFailedText, [&] {
        if (updateRates(db, texts) == 0)
            insertRates(db, texts);
    });
    if (failure)
        return failure;
    loadPayRates(db, rates);
    return std::nullopt;
}

qint16 rateFromField(const QVariant& field)
{
    if (field.isNull())
        return 0;
    bool ok = false;
    const qint64 value = field.toString().trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(value);
}

void loadPayRates(const Database& db, CategoryRates& rates)
{
    const auto row = readMoneyRow(db);
    if (!row)
        return;
    for (const CategoryInfo& info : betCategories())
        rates[static_cast<size_t>(categoryIndex(info.category))] =
            rateFromField(row->value(fieldOf(info)));
}

} // namespace tally
