// Times filling the lists as the windows fill them, the query, the model and the view taking the
// new rows (its columns sized to their widest texts, drawn on an offscreen display): the exposure
// review's eight lists over all customers, and the lay-off dialog of the running digit with the
// most lines. Each against the bare SQL of the same queries on the same book; the last ratio is
// the larger of the two at the largest size.

#include "BenchBook.h"
#include "data/BetCodes.h"
#include "data/ProgramState.h"
#include "exposure/ExposurePage.h"
#include "exposure/LayOff.h"
#include "exposure/LayOffDialog.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QApplication>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kReviewRounds = 10;
constexpr int kLayOffRounds = 100;

// Keeps the bare reads from being optimised away.
volatile qint64 readSink = 0;

// The running digit, top or bottom, with the most bet lines.
ReviewedNumber busiestRunningDigit(const Database& db)
{
    const Row digit =
        *db.selectOne(QStringLiteral("SELECT updown, numValue FROM tblNumber "
                                     "WHERE num23 = 1 AND numType = 3 GROUP BY updown, numValue "
                                     "ORDER BY count(*) DESC, updown DESC, numValue LIMIT 1"));
    return ReviewedNumber::of(sideOfStored(digit.integer(u"updown")) == Side::Top ? BetCategory::RunUp
                                                                                  : BetCategory::RunDown,
                              digit.text(u"numValue"));
}

// The dialog's query of the number's lines, bare: each line stepped to and its six fields read,
// as the least the dialog needs, with nothing kept.
void bareLineQuery(const Database& db, const ReviewedNumber& number)
{
    qint64 read = 0;
    db.forEachRow(numberLinesQuery(), numberLinesValues(number), [&read](const RowReader& row) {
        read += row.integer(u"NPK") + row.integer(u"nameFK") + row.text(u"Mname").size() +
                row.text(u"numValue").size() + row.integer(u"numBuy") + row.text(u"nuser").size();
    });
    readSink = read;
}

// The views take their new rows, lay themselves out and draw.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QList<PartTiming> measure(const SizedBook& book)
{
    programState().connection = Database::open(book.path, kPassword);
    programState().payRates = kRates;
    QList<PartTiming> parts;
    {
        ExposurePage page;
        page.resize(twipsToPixels(15360), twipsToPixels(9800));
        page.show();
        page.layoutPage();
        const auto fill = [&] {
            page.reloadAll();
            settle();
        };
        parts << PartTiming{QStringLiteral("review, eight lists"),
                            bestOfTurns(kReviewRounds, fill, [] { bareReviewQueries(conn()); })};
    }
    const ReviewedNumber digit = busiestRunningDigit(conn());
    {
        LayOffDialog dialog(digit);
        dialog.show();
        const auto fill = [&] {
            dialog.reloadLines();
            settle();
        };
        const Timing time = bestOfTurns(kLayOffRounds, fill, [&] { bareLineQuery(conn(), digit); });
        parts << PartTiming{
            QStringLiteral("lay-off, %1 lines")
                .arg(dialog.findChild<QAbstractItemView*>(QStringLiteral("linesView"))->model()->rowCount()),
            time};
    }
    closeDatabase();
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runPartsAtEverySize("list fill, the query, the model and the view, against the bare SQL", measure);
}
