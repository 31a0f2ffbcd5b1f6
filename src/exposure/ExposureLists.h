#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "master/Customers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace tally {

// The exposure of the book: for every number of each category the amount staked on it, popular
// numbers shown at half, and what the category could cost at most. Plain data for the review
// page, the risk analysis and the exposure report.

// One number of a category list.
struct ExposureRow {
    QString number;         // numValue as stored
    qint64 amount = 0;      // the summed amount of its lines
    qint64 shownAmount = 0; // the amount shown: half of it for a popular number
    bool popular = false;   // tinted: paid at half rate
    bool operator==(const ExposureRow&) const = default;
};

// One category list: rows by summed amount descending, then number text ascending.
struct CategoryExposure {
    BetCategory category = BetCategory::Up3;
    QList<ExposureRow> rows;
    qint64 total = 0;   // the full amounts; halving never changes it
    qint64 maxLoss = 0; // the largest shown amount times the category's payout rate
};

// The eight lists in category order.
struct BookExposure {
    std::array<CategoryExposure, 8> lists;

    CategoryExposure& list(BetCategory category);
    const CategoryExposure& list(BetCategory category) const;
    qint64 topTotal() const;    // 3up, 3tod, 2up, 2tod, runup
    qint64 bottomTotal() const; // 3down, 2down, rundown
    qint64 grandTotal() const;
    bool isEmpty() const; // no list has a row
};

// Called when a list with rows starts (done 0) and after each of its rows, for the progress bar.
// A list without rows calls nothing.
using ExposureProgress = std::function<void(BetCategory category, int done, int rowCount)>;

// The eight lists of all customers, or of the customer with that key. Lines whose customer no
// longer exists count for all customers. The popular numbers are read once. Throws DbError.
BookExposure loadBookExposure(const Database& db, const CategoryRates& rates,
                              std::optional<qint64> customerKey = std::nullopt,
                              const ExposureProgress& progress = {});
// The lists of one side's categories, as loadBookExposure builds them; the other side's lists
// stay empty, unread. Throws DbError.
BookExposure loadSideExposure(const Database& db, Side side, const CategoryRates& rates,
                              std::optional<qint64> customerKey = std::nullopt);
// One list, as loadBookExposure builds it. Throws DbError.
CategoryExposure loadCategoryExposure(const Database& db, BetCategory category, const CategoryRates& rates,
                                      std::optional<qint64> customerKey = std::nullopt,
                                      const ExposureProgress& progress = {});

// The list's total row and its max-loss label: "0" for a list without rows, else money text.
QString listTotalText(const CategoryExposure& list);
QString maxLossText(const CategoryExposure& list);

// The tab captions "   บน ( ยอดรวม ... )" and "   ล่าง ( ยอดรวม ... )", as bet entry shows them.
QString topCaption(const BookExposure& book);
QString bottomCaption(const BookExposure& book);

// Each name of a customer with at least one bet line in the draw, once, in name order.
// Throws DbError.
QStringList customersWithBets(const Database& db);

inline const QString kCustomerNotFound = QStringLiteral("ไม่พบชื่อลูกค้ารายนี้ อยู่ใน ฐานข้อมูล โปรดลองใหม่อีกครั้ง ...");
inline const QString kCustomerWithoutBets =
    QStringLiteral("ไม่พบข้อมูล ลูกค้ารายนี้ ( ไม่ได้ซื้อเลขใด ๆ ใน งวดนี้  ) . . .");
inline const QString kNothingToPrint =
    QStringLiteral("ไม่สามารถส่งออกได้ ( ไม่มีข้อมูลในตาราง ) โปรดลองใหม่อีกครั้ง . .  .");

// The customer view: the customer's lists and the discount amount of their full totals.
struct CustomerExposure {
    Customer customer;
    BookExposure book;
    qint64 discount = 0; // percentOf(all eight full totals, the customer's percentage)
};

// The customer whose whole trimmed name is the text (letter case ignored), with their lists;
// nullopt when no customer bears that name (show kCustomerNotFound; kCustomerWithoutBets when
// the lists are all empty). Throws DbError.
std::optional<CustomerExposure> loadCustomerExposure(const Database& db, const CategoryRates& rates,
                                                     const QString& name,
                                                     const ExposureProgress& progress = {});
qint64 customerDiscount(const BookExposure& book, qint64 percent);

// The lists the number search looks in, by the length of the text as typed: 3 characters the
// three-digit lists, 2 the two-digit lists, 1 the running lists; none otherwise.
QList<BetCategory> searchCategories(const QString& text);

// The index of the row whose number equals the text exactly, or -1.
template <class Rows> int rowOfNumber(const Rows& rows, const QString& text)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].number == text)
            return i;
    }
    return -1;
}

} // namespace tally
