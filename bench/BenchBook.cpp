/*
 * Builds the benchmark books and the bare SQL baselines, then times both sides and prints the
 * results. makeBenchBook seeds one generator, draws the popular numbers and drives BookFiller
 * inside one transaction, which writes the customers, the popular numbers and the sheets of lines
 * with their discount rows, so the same seed gives the same book. The bare* functions run the
 * least SQL a job needs and either discard the rows or fold them into readSink. bestOfTurns times
 * a job against its bare side, and runAtEverySize and runPartsAtEverySize build a fresh book of
 * each size in kBookSizes, call the measure and print a row per size or part.
 */
#include "BenchBook.h"

#include "data/BetCodes.h"
#include "data/Book.h"
#include "data/Money.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace tally::bench {

namespace {

// The share of the lines each category takes, per thousand, in category order: the two-digit
// bottom and the three-digit top lead, the running digits are rare.
constexpr std::array<int, 8> kSharePerThousand{220, 180, 180, 40, 30, 80, 240, 30};
// Of the two- and three-digit lines; the running digits are never popular, so about 17% of all.
constexpr int kPopularPercent = 18;
// The seed of every book the size runs build, so each size's book is the same from run to run.
constexpr quint32 kSeed = 20240601;
// The generator's own connection holds the whole book while it fills it.
constexpr int kFillCacheKib = 512 * 1024;

// Draws a category by weight: pick is in 0..999, and each share is taken off in turn until pick
// goes below zero. For pick 450, 450-220=230, then 230-180=50, then 50-180<0, so the third
// category is chosen. The shares sum to 1000, so the loop returns before the fallback.
BetCategory randomCategory(QRandomGenerator& random)
{
    int pick = random.bounded(1000);
    for (size_t i = 0; i < kSharePerThousand.size(); ++i) {
        pick -= kSharePerThousand[i];
        if (pick < 0)
            return betCategories()[i].category;
    }
    return BetCategory::Down2;
}

// Half the popular numbers of three digits, half of two, none twice.
QStringList randomPopular(QRandomGenerator& random)
{
    QStringList popular;
    // The first kPopular/2 (10) numbers have three digits and the rest have two, and numberFor
    // relies on this order. A repeat is drawn again, so the loop ends only with kPopular distinct
    // numbers.
    while (popular.size() < kPopular) {
        const QString number = randomNumber(random, popular.size() < kPopular / 2 ? 3 : 2);
        if (!popular.contains(number))
            popular << number;
    }
    return popular;
}

// Writes the lines of one book through two statements prepared once. Line keys come from key_, so
// they run 1, 2, ... across all the sheets of one filler. It holds references to the caller's
// database, generator and popular list, which must outlive it.
class BookFiller {
public:
    BookFiller(Database& db, QRandomGenerator& random, const QStringList& popular)
        : db_(db)
        , random_(random)
        , popular_(popular)
        , line_(db.prepare(QStringLiteral(
              "INSERT INTO tblNumber (NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
        , discount_(db.prepare(QStringLiteral("INSERT INTO tblRMoney (rMoney) VALUES (?)")))
    {
    }

    // Customers 1 to kCustomers take a discount percent of key % 20, so every twentieth customer
    // has none. The popular numbers go to tblNumberFix with keys 1 to kPopular.
    void putCustomers()
    {
        Statement member = db_.prepare(
            QStringLiteral("INSERT INTO tblMember (MPK, Mname, Mber, Mpercen) VALUES (?, ?, ?, ?)"));
        for (int key = 1; key <= kCustomers; ++key)
            member.execute({key, QStringLiteral("customer %1").arg(key), 812000000 + key, key % 20});
        Statement fix = db_.prepare(QStringLiteral("INSERT INTO tblNumberFix (PK, Fnumber) VALUES (?, ?)"));
        for (int i = 0; i < popular_.size(); ++i)
            fix.execute({i + 1, popular_[i]});
    }

    // One sheet of a customer (0 is the walk-in customer), with its discount row.
    void putSheet(int lines)
    {
        // bounded excludes its bound, so this gives 0..kCustomers, the walk-in customer included.
        const int customer = random_.bounded(kCustomers + 1);
        qint64 total = 0;
        for (int i = 0; i < lines; ++i)
            total += putLine(customer);
        // Only customers with a nonzero percent get a discount row. Customer 7 with a stake of
        // 1000 gets percentOf(1000, 7), while customers 0, 20, 40, ... get none.
        if (customer % 20 != 0)
            discount_.execute({percentOf(total, customer % 20)});
    }

private:
    qint64 putLine(int customer)
    {
        // Lines of an any-order category have their digits sorted, so "531" is filed as "135". The
        // stake is 5 to 500 in steps of 5.
        const CategoryInfo& info = categoryInfo(randomCategory(random_));
        QString number = numberFor(info.digits);
        if (info.type == BetType::AnyOrder)
            std::sort(number.begin(), number.end());
        const qint64 amount = 5 * (1 + random_.bounded(100));
        // Two keys, the category's three stored codes, then number, stake and station make up the
        // insert's eight values.
        QVariantList values{++key_, customer};
        values << storedCodes(info.category) << number << amount << QStringLiteral("sv");
        line_.execute(values);
        return amount;
    }

    QString numberFor(int digits)
    {
        // Only two- and three-digit lines can be popular, at kPopularPercent. With half = 10, a
        // three-digit number takes index 0..9 and a two-digit one 10..19, matching the order
        // randomPopular builds.
        if (digits > 1 && random_.bounded(100) < kPopularPercent) {
            const int half = kPopular / 2;
            return popular_[(digits == 3 ? 0 : half) + random_.bounded(half)];
        }
        return randomNumber(random_, digits);
    }

    Database& db_;
    QRandomGenerator& random_;
    const QStringList& popular_;
    Statement line_;
    Statement discount_;
    qint64 key_ = 0;
};

} // namespace

void drawOffscreen()
{
    // A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString randomNumber(QRandomGenerator& random, int digits)
{
    QString number;
    // Each digit is drawn from 0..9 on its own, so leading zeros stay and "007" is possible.
    for (int i = 0; i < digits; ++i)
        number += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
    return number;
}

QStringList makeBenchBook(const QString& path, int lines, quint32 seed)
{
    // One generator serves both the popular numbers and the filling, so the whole book follows
    // from seed.
    QRandomGenerator random(seed);
    const QStringList popular = randomPopular(random);
    auto db = createBook(path, kPassword);
    // A negative cache_size is in KiB, so this is about 512 MiB while filling, on this connection
    // only.
    db->executeScript(QStringLiteral("PRAGMA cache_size = -%1").arg(kFillCacheKib));
    db->transaction([&] {
        BookFiller filler(*db, random, popular);
        filler.putCustomers();
        // Sheets are 5 to 120 lines, cut to what is left. With 130 lines left and a draw of 120,
        // the sheets are 120 and then 10.
        for (int left = lines; left > 0;) {
            const int sheet = std::min(left, 5 + random.bounded(116));
            filler.putSheet(sheet);
            left -= sheet;
        }
    });
    return popular;
}

// Ties on the count go to the lowest key.
qint64 busiestCustomer(const Database& db)
{
    return db
        .scalar(QStringLiteral(
            "SELECT nameFK FROM tblNumber GROUP BY nameFK ORDER BY count(*) DESC, nameFK LIMIT 1"))
        .toLongLong();
}

namespace {

// Runs one list's query with the category's three stored codes and drops the result.
void bareCategoryQuery(const Database& db, BetCategory category)
{
    db.select(QStringLiteral("SELECT numValue, Sum(numBuy) AS nMoney FROM tblNumber "
                             "WHERE updown = ? AND numType = ? AND num23 = ? "
                             "GROUP BY numValue ORDER BY Sum(numBuy) DESC, numValue"),
              storedCodes(category));
}

} // namespace

void bareSideQueries(const Database& db, Side side)
{
    for (const CategoryInfo& info : betCategories()) {
        if (info.side == side)
            bareCategoryQuery(db, info.category);
    }
    db.select(QStringLiteral("SELECT Fnumber FROM tblNumberFix"));
}

void bareReviewQueries(const Database& db)
{
    for (const CategoryInfo& info : betCategories())
        bareCategoryQuery(db, info.category);
    // Customers with at least one line, in name order.
    db.select(QStringLiteral("SELECT Mname FROM tblMember AS m "
                             "WHERE EXISTS (SELECT 1 FROM tblNumber WHERE nameFK = m.MPK) ORDER BY Mname"));
}

// Running lines are those with num23 = 1 and numType = 3. Ties favour the higher updown code, then
// the lowest number. The row is dereferenced unchecked, so the book must hold a running line.
ReviewedNumber busiestRunningDigit(const Database& db)
{
    const Row digit =
        *db.selectOne(QStringLiteral("SELECT updown, numValue FROM tblNumber "
                                     "WHERE num23 = 1 AND numType = 3 GROUP BY updown, numValue "
                                     "ORDER BY count(*) DESC, updown DESC, numValue LIMIT 1"));
    // The stored updown code is turned back into a side to pick RunUp or RunDown.
    return ReviewedNumber::of(sideOfStored(digit.integer(u"updown")) == Side::Top ? BetCategory::RunUp
                                                                                  : BetCategory::RunDown,
                              digit.text(u"numValue"));
}

namespace {

// Keeps the bare reads from being optimised away.
volatile qint64 readSink = 0;

} // namespace

void bareNumberLines(const Database& db, const ReviewedNumber& number)
{
    qint64 read = 0;
    // Each row's six fields are read and summed, and the sum goes to the volatile readSink so the
    // reads stay.
    db.forEachRow(numberLinesQuery(), numberLinesValues(number), [&read](const RowReader& row) {
        read += row.integer(u"NPK") + row.integer(u"nameFK") + row.text(u"Mname").size() +
                row.text(u"numValue").size() + row.integer(u"numBuy") + row.text(u"nuser").size();
    });
    readSink = read;
}

DigitBoxes benchDigitBoxes()
{
    // A fixed seed, so every run checks the same draw.
    QRandomGenerator random(20240616);
    DigitBoxes boxes;
    for (QString& box : boxes)
        box = randomNumber(random, 1);
    return boxes;
}

void bareResultCheckQueries(const Database& db, const std::array<QStringList, 8>& wins)
{
    for (const CategoryInfo& info : betCategories()) {
        // wins holds the winning numbers per category, indexed by categoryIndex.
        const QStringList& numbers = wins[static_cast<size_t>(categoryIndex(info.category))];
        QVariantList values = storedCodes(info.category);
        QStringList marks;
        // Adds one placeholder per winning number after the three codes. Numbers "12" and "34"
        // make IN (?,?) with five values in all.
        for (const QString& number : numbers) {
            values << number;
            marks << QStringLiteral("?");
        }
        // Every field of every row is stepped over and read, as little as a caller can do with them.
        qint64 read = 0;
        db.forEachRow(QStringLiteral("SELECT nameFK, numValue, numBuy FROM tblNumber "
                                     "WHERE updown = ? AND numType = ? AND num23 = ? AND numValue IN (%1)")
                          .arg(marks.join(QLatin1Char(','))),
                      values, [&read](const RowReader& row) {
                          read += row.integer(u"nameFK") + row.text(u"numValue").size() + row.integer(u"numBuy");
                      });
        readSink = read;
    }
    // Both totals come back in one row.
    db.select(
        QStringLiteral("SELECT (SELECT sum(numBuy) FROM tblNumber), (SELECT sum(rMoney) FROM tblRMoney)"));
    db.select(QStringLiteral("SELECT Fnumber FROM tblNumberFix"));
}

namespace {

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Dividing nsecsElapsed by 1e6 gives milliseconds with the sub-millisecond part kept.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

Timing bestOfTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& bare)
{
    // One untimed run of each comes first, so neither side pays for a cold page cache.
    ours();
    bare();
    // Starts high so the first round's times replace it. With zero rounds, both stay 1e300.
    Timing best{1e300, 1e300};
    // ours and bare alternate in each round, and each keeps its least time.
    for (int round = 0; round < rounds; ++round) {
        best.ours = std::min(best.ours, elapsedMs(ours));
        best.bare = std::min(best.bare, elapsedMs(bare));
    }
    return best;
}

namespace {

// A book of each size in turn, made afresh for the measure.
void withBookOfEverySize(const std::function<void(const SizedBook& book)>& measure)
{
    for (int lines : kBookSizes) {
        // dir is removed at the end of each pass and takes the book with it, so only one size's
        // file exists at a time.
        QTemporaryDir dir;
        SizedBook book{dir.filePath(QStringLiteral("book.VDB")), lines, {}};
        book.popular = makeBenchBook(book.path, lines, kSeed);
        measure(book);
        // Flushed so each size's row shows before the next, larger book is built.
        std::fflush(stdout);
    }
}

} // namespace

int runAtEverySize(const char* job, const std::function<Timing(const SizedBook& book)>& measure)
{
    std::printf("%s: times in ms, per book line in microseconds\n", job);
    std::printf("%10s %10s %8s %10s %8s %7s\n", "lines", "ours", "/line", "bare", "/line", "ratio");
    double ratio = 0;
    withBookOfEverySize([&](const SizedBook& book) {
        const Timing time = measure(book);
        // Overwritten at each size, so the ratio printed last is that of the last size in
        // kBookSizes. For example, ours 12 ms over bare 4 ms prints 3.00.
        ratio = time.ours / time.bare;
        // Per line, 1000 * ms / lines gives microseconds, so 50 ms over 100,000 lines prints
        // 0.500.
        std::printf("%10d %10.2f %8.3f %10.2f %8.3f %7.2f\n", book.lines, time.ours, 1000 * time.ours / book.lines,
                    time.bare, 1000 * time.bare / book.lines, ratio);
    });
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

int runPartsAtEverySize(const char* job, const std::function<QList<PartTiming>(const SizedBook& book)>& measure)
{
    std::printf("%s: times in ms, per book line in microseconds\n", job);
    std::printf("%10s  %-28s %10s %8s %10s %8s %7s\n", "lines", "part", "ours", "/line", "bare", "/line",
                "ratio");
    double ratio = 0;
    withBookOfEverySize([&](const SizedBook& book) {
        // Reset for each size and raised to the largest part ratio, so the printed ratio is the
        // worst part at the last size.
        ratio = 0;
        for (const PartTiming& part : measure(book)) {
            const double partRatio = part.time.ours / part.time.bare;
            ratio = std::max(ratio, partRatio);
            std::printf("%10d  %-28s %10.2f %8.3f %10.2f %8.3f %7.2f\n", book.lines, qPrintable(part.part),
                        part.time.ours, 1000 * part.time.ours / book.lines, part.time.bare,
                        1000 * part.time.bare / book.lines, partRatio);
        }
    });
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}

} // namespace tally::bench
