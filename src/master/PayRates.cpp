#include "master/PayRates.h"

#include "master/MasterTexts.h"

#include <QStringList>

namespace tally {

namespace {

constexpr int kRateDigits = 4;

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

std::optional<QString> saveRates(Database& db, const RateTexts& texts, Module1& state)
{
    if (const auto refusal = checkRates(texts))
        return refusal->text;
    const auto failure = writeAll(db, saveFailedText, [&] {
        if (updateRates(db, texts) == 0)
            insertRates(db, texts);
    });
    if (failure)
        return failure;
    loadPayRates(db, state);
    return std::nullopt;
}

} // namespace tally
