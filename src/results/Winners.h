#pragma once

#include "data/BetCategory.h"
#include "data/Database.h"
#include "data/Outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tally {

// The result check: the draw's winning numbers, every winning line of every customer with its
// payout, and the book's profit.

// The seventeen one-digit boxes of the result check, in the page's order: the top number's
// three, then the three of each of the four bottom three-digit numbers, then the two of the
// two-digit bottom number.
constexpr int kDigitBoxCount = 17;
using DigitBoxes = std::array<QString, kDigitBoxCount>;

inline const QString kEnterEveryDigit = QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนประมวลผล");
// What both amount labels show after a check over the laid-off lines that found winners.
inline const QString kLaidOffLabel = QStringLiteral("เลขคัดออก");

// A refused check; its detail is the first empty box, 0-based in the order above, which gets
// the focus.
using DigitBoxRefusal = Outcome<int>;

// A check runs only when every box holds a character (blanks do not count).
DigitBoxRefusal checkDigitBoxes(const DigitBoxes& boxes);

// The box texts of the six winning numbers, as given: the top number, the four bottom
// three-digit numbers, the two-digit bottom number.
std::array<QStringList, 6> boxesByNumber(const DigitBoxes& boxes);

// The draw's numbers, each made of its boxes' trimmed texts.
struct DrawNumbers {
    QString top;                    // three digits; the two-digit top number is its last two
    std::array<QString, 4> bottom3; // the four three-digit bottom numbers
    QString bottom2;                // the two-digit bottom number
};

DrawNumbers drawNumbersOf(const DigitBoxes& boxes);

// The numbers that win each category, indexed by categoryIndex(); bottom tod lines have no
// category and never win. The draw must be complete (checkDigitBoxes passed).
std::array<QStringList, 8> winningNumbers(const DrawNumbers& draw);

// Which lines a check reads: the book (tblNumber) or the laid-off lines (tblNumberCut).
enum class LineSource { Book, LaidOff };

// One customer's winning number of one category: the lines of that customer, number, side, kind
// and digit count summed.
struct WinnerRow {
    qint64 customerKey = 0;    // nameFK
    bool customerKnown = true; // false when the customer was deleted after the bet
    QString name;              // Mname; empty for a deleted customer
    QString contact;           // Mber as stored
    QString percent;           // Mpercen as stored; shown only, never taken off a payout
    BetCategory category = BetCategory::Up3;
    QString number;      // numValue as stored
    qint64 stake = 0;    // sum of numBuy
    qint64 payout = 0;   // stake times the category's rate, halved for a popular number
    bool halved = false; // the list tints the payout cell
};

// The columns of the winners list; its model names them as its own.
struct WinnerColumns {
    enum Column { Kind, Number, Percent, Stake, Payout, Name, Contact, ColumnCount };
};

// The headings of the winners list's columns, and the texts of one row under them.
inline const std::array<QString, WinnerColumns::ColumnCount> kWinnerHeadings{
    QStringLiteral("ประเภท"), QStringLiteral("เลข"),    QStringLiteral("หัก %"),    QStringLiteral("ถูก"),
    QStringLiteral("ได้เงิน"),  QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เบอร์ติดต่อ")};
std::array<QString, WinnerColumns::ColumnCount> winnerCells(const WinnerRow& row);
// The text of one of them; a list asks for one cell at a time.
QString winnerCell(const WinnerRow& row, int column);

struct WinnerCheck {
    LineSource source = LineSource::Book;
    std::vector<WinnerRow> rows; // by customer name, then side (top first), kind, digits, number
    qint64 totalPayout = 0;
    qint64 stakeTotal = 0;    // book only: sum of numBuy
    qint64 discountTotal = 0; // book only: sum of tblRMoney

    // What the book keeps after paying: stakes less discounts less payouts.
    qint64 profit() const { return stakeTotal - discountTotal - totalPayout; }
    // The texts of the total-payout and profit labels after the check.
    QString payoutText() const;
    QString profitText() const;
};

// Called with done 0 before the first row and after each row, for the progress bar; not called
// when nothing won.
using WinnerProgress = std::function<void(int done, int rowCount)>;

// Every winning line of the source with its payout. A line of the book whose number is a popular
// number is paid half, once, however many popular numbers it matches. Lines of a deleted
// customer still win. Throws DbError.
WinnerCheck checkWinners(const Database& db, const DrawNumbers& draw, LineSource source,
                         const CategoryRates& rates, const WinnerProgress& progress = {});

} // namespace tally
