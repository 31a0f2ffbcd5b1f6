#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "exposure/LayOff.h"
#include "results/Winners.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tally::bench {

// The books every benchmark measures on: 300 customers (and the walk-in customer) handing in
// sheets of 5 to 120 lines, 15-20% of the bets on the 20 popular numbers, tod numbers filed in
// one digit order, at the rates of a new book.
inline const QString kPassword = QStringLiteral("bench");
inline constexpr int kCustomers = 300;
inline constexpr int kPopular = 20;
inline constexpr std::array<int, 3> kBookSizes{10000, 100000, 1000000};
inline constexpr CategoryRates kRates{500, 100, 70, 12, 3, 100, 70, 4};

// A benchmark's windows are drawn offscreen, unless a platform is named; run before the application
// is made.
void drawOffscreen();

// A random number of the given count of digits, leading zeros included.
QString randomNumber(QRandomGenerator& random, int digits);

// A book file at path with lines bet lines, the same for the same seed; closed when it returns.
// Returns its popular numbers.
QStringList makeBenchBook(const QString& path, int lines, quint32 seed);

// The key of the customer with the most lines in the book.
qint64 busiestCustomer(const Database& db);

// The least SQL of the review over all customers: the eight bare GROUP BY queries of the lists
// and the bare query of the names of the customers with bets.
void bareReviewQueries(const Database& db);
// The bare GROUP BY queries of the lists of one side, and the popular numbers.
void bareSideQueries(const Database& db, Side side);

// The number with the most bet lines: a running digit, top or bottom, since ten numbers share
// each running category's lines.
ReviewedNumber busiestRunningDigit(const Database& db);

// The lay-off dialog's query of the number's lines, bare: each line stepped to and its six fields
// read, as the least the dialog needs, with nothing kept.
void bareNumberLines(const Database& db, const ReviewedNumber& number);

// The draw the result check benchmarks check: a random digit in every box, the same each run.
DigitBoxes benchDigitBoxes();

// The least SQL of the result check: the lines of the winning numbers through the category index,
// the stake and discount totals and the popular numbers.
void bareResultCheckQueries(const Database& db, const std::array<QStringList, 8>& wins);

// One size's times in milliseconds: the job as the program does it, and the least SQL (or
// drawing) the job needs, on the same book in the same run.
struct Timing {
    double ours = 0;
    double bare = 0;
};

// The book of one size, made afresh for the measure.
struct SizedBook {
    QString path;
    int lines = 0;
    QStringList popular;
};

// Runs measure on a book of each size, prints a row per size (both times, per book line, and
// their ratio), then "ratio: N.NN" of the largest size last.
int runAtEverySize(const char* job, const std::function<Timing(const SizedBook& book)>& measure);

// One part of a job of several, measured apart on the same book, and its times.
struct PartTiming {
    QString part;
    Timing time;
};

// As runAtEverySize, for a job of several parts: a row per part and size (both times, per book
// line, and their ratio), then "ratio: N.NN",
// the largest ratio of the parts at the largest size.
int runPartsAtEverySize(const char* job, const std::function<QList<PartTiming>(const SizedBook& book)>& measure);

// The best times of the job and of its bare side, run in turns, so that the load of a shared
// machine falls on both alike. Each runs once before, to fill the page cache for both.
Timing bestOfTurns(int rounds, const std::function<void()>& ours, const std::function<void()>& bare);

} // namespace tally::bench
