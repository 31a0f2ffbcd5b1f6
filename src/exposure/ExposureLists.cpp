/*
 * Builds the exposure lists from the bet lines: one grouped query per category sums the stakes by
 * number, optionally for one customer, and each summed row is marked popular and given a shown
 * amount. buildCategory adds up the full amounts into the total and takes the largest shown amount
 * times the payout rate as the maximum loss, calling the progress callback as rows are made.
 * loadLists runs it for every category, or only one side's, reading the popular numbers once. The
 * remaining functions turn built lists into totals, captions, a customer's discount and the
 * categories a number search looks in.
 */
#include "exposure/ExposureLists.h"

#include "data/BetCodes.h"
#include "data/DigitOrders.h"
#include "data/Money.h"
#include "data/PopularRule.h"
#include "data/TabCaptions.h"

#include <algorithm>

namespace tally {

namespace {

// No join to tblMember: a line whose customer was deleted still counts for all customers. The
// category is fixed, so the lines group by number alone.
const QString kCategorySums = QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                                             "WHERE updown = ? AND numType = ? AND num23 = ?%1 "
                                             "GROUP BY numValue ORDER BY Sum(numBuy) DESC, numValue");

// The category's stored codes bind the query's first placeholders; the customer key, when given,
// is appended last so that it binds the extra nameFK placeholder.
RowSet categorySums(const Database& db, const CategoryInfo& info, std::optional<qint64> customerKey)
{
    QVariantList values = storedCodes(info.category);
    // Without a customer the %1 slot becomes an empty string, so the query has no nameFK condition
    // at all.
    if (!customerKey)
        return db.select(kCategorySums.arg(QString()), values);
    values << *customerKey;
    return db.select(kCategorySums.arg(QStringLiteral(" AND nameFK = ?")), values);
}

ExposureRow exposureRow(const Row& sum, BetType type, const QStringList& popular)
{
    ExposureRow row;
    row.number = sum.text(u"numValue");
    row.amount = sum.integer(u"nMoney");
    row.popular = matchesAnyPopular(type, row.number, popular);
    // A popular number keeps its full amount for the total; only shownAmount is halved.
    row.shownAmount = row.popular ? popularHalf(row.amount) : row.amount;
    return row;
}

CategoryExposure buildCategory(const Database& db, BetCategory category, qint64 rate,
                               const QStringList& popular, std::optional<qint64> customerKey,
                               const ExposureProgress& progress)
{
    const CategoryInfo& info = categoryInfo(category);
    const RowSet sums = categorySums(db, info, customerKey);
    CategoryExposure list;
    list.category = category;
    list.rows.reserve(sums.count());
    // The start call with done 0 is made only for a list with rows, so a category with no lines
    // never touches the progress bar.
    if (progress && !sums.isEmpty())
        progress(category, 0, sums.count());
    // Starts at 0, so a list without rows gets a maxLoss of 0.
    qint64 largestShown = 0;
    for (const Row& sum : sums) {
        list.rows << exposureRow(sum, info.type, popular);
        list.total += list.rows.back().amount;
        largestShown = std::max(largestShown, list.rows.back().shownAmount);
        // Called after each row is appended, with the count so far; the last call has done equal
        // to rowCount.
        if (progress)
            progress(category, static_cast<int>(list.rows.size()), sums.count());
    }
    // The largest shown amount, not the first row's: a halved popular number may stand first
    // by its full sum while another number costs more.
    list.maxLoss = largestShown * rate;
    return list;
}

// Adds the totals of the lists from index first to index last, both included.
qint64 sumOf(const BookExposure& book, int first, int last)
{
    qint64 sum = 0;
    for (int i = first; i <= last; ++i)
        sum += book.lists[static_cast<size_t>(i)].total;
    return sum;
}

QString countedMoney(const CategoryExposure& list, qint64 amount)
{
    // A list without rows reads "0", not the formatted amount.
    return list.rows.isEmpty() ? QStringLiteral("0") : formatMoney(amount);
}

} // namespace

CategoryExposure& BookExposure::list(BetCategory category)
{
    return lists[static_cast<size_t>(categoryIndex(category))];
}

const CategoryExposure& BookExposure::list(BetCategory category) const
{
    return lists[static_cast<size_t>(categoryIndex(category))];
}

qint64 BookExposure::topTotal() const
{
    // The top categories must sit together in category order, from Up3 to RunUp, for this
    // inclusive range to cover exactly them.
    return sumOf(*this, categoryIndex(BetCategory::Up3), categoryIndex(BetCategory::RunUp));
}

qint64 BookExposure::bottomTotal() const
{
    // Down3 through RunDown must likewise be contiguous in category order.
    return sumOf(*this, categoryIndex(BetCategory::Down3), categoryIndex(BetCategory::RunDown));
}

qint64 BookExposure::grandTotal() const
{
    return topTotal() + bottomTotal();
}

bool BookExposure::isEmpty() const
{
    // True for a default-built book as well, since every list starts with no rows.
    return std::all_of(lists.begin(), lists.end(),
                       [](const CategoryExposure& l) { return l.rows.isEmpty(); });
}

namespace {

// The lists of the side's categories, or of all eight without a side.
BookExposure loadLists(const Database& db, std::optional<Side> side, const CategoryRates& rates,
                       std::optional<qint64> customerKey, const ExposureProgress& progress)
{
    // Read once and shared by every list built in this load.
    const QStringList popular = readPopularNumberTexts(db);
    BookExposure book;
    for (const CategoryInfo& info : betCategories()) {
        // Lists outside the chosen side are left as default-constructed, empty, with totals of 0.
        if (!side || info.side == *side)
            book.list(info.category) = buildCategory(db, info.category, rateOf(rates, info.category), popular,
                                                     customerKey, progress);
    }
    return book;
}

} // namespace

BookExposure loadBookExposure(const Database& db, const CategoryRates& rates,
                              std::optional<qint64> customerKey, const ExposureProgress& progress)
{
    return loadLists(db, std::nullopt, rates, customerKey, progress);
}

BookExposure loadSideExposure(const Database& db, Side side, const CategoryRates& rates,
                              std::optional<qint64> customerKey)
{
    return loadLists(db, side, rates, customerKey, {});
}

CategoryExposure loadCategoryExposure(const Database& db, BetCategory category, const CategoryRates& rates,
                                      std::optional<qint64> customerKey, const ExposureProgress& progress)
{
    // The popular numbers are read here for this single list.
    return buildCategory(db, category, rateOf(rates, category), readPopularNumberTexts(db), customerKey,
                         progress);
}

QString listTotalText(const CategoryExposure& list)
{
    return countedMoney(list, list.total);
}

QString maxLossText(const CategoryExposure& list)
{
    return countedMoney(list, list.maxLoss);
}

QString topCaption(const BookExposure& book)
{
    return topTabCaption(book.topTotal());
}

QString bottomCaption(const BookExposure& book)
{
    return bottomTabCaption(book.bottomTotal());
}

QStringList customersWithBets(const Database& db)
{
    QStringList names;
    // One look into the customer index per customer, not a pass over every line of the book.
    for (const Row& row :
         db.select(QStringLiteral("SELECT m.Mname FROM tblMember AS m "
                                  "WHERE EXISTS (SELECT 1 FROM tblNumber WHERE nameFK = m.MPK) "
                                  "GROUP BY m.Mname ORDER BY m.Mname COLLATE THAI")))
        names << row.text(u"Mname");
    return names;
}

std::optional<CustomerExposure> loadCustomerExposure(const Database& db, const CategoryRates& rates,
                                                     const QString& name, const ExposureProgress& progress)
{
    const std::optional<Customer> customer = findCustomer(db, name);
    // An unknown name gives nullopt; a known customer with no lines still gets a view, with all
    // eight lists empty.
    if (!customer)
        return std::nullopt;
    CustomerExposure view;
    view.customer = *customer;
    view.book = loadBookExposure(db, rates, customer->key, progress);
    // The discount is taken from the full amounts of all eight lists, not the halved shown ones.
    view.discount = customerDiscount(view.book, customer->percent);
    return view;
}

qint64 customerDiscount(const BookExposure& book, qint64 percent)
{
    return percentOf(book.grandTotal(), percent);
}

QList<BetCategory> searchCategories(const QString& text)
{
    using C = BetCategory;
    // Only whitespace finds nothing; the switch below uses the untrimmed length.
    if (text.trimmed().isEmpty())
        return {};
    // For example "12" has size 2 and is looked up in Up2, Tod2 and Down2; " 12" has size 3 and
    // goes to the three-digit lists.
    switch (text.size()) {
    case 3:
        return {C::Up3, C::Tod3, C::Down3};
    case 2:
        return {C::Up2, C::Tod2, C::Down2};
    case 1:
        return {C::RunUp, C::RunDown};
    default:
        return {};
    }
}

} // namespace tally
