// Times filling the lists as the windows fill them, the query, the model and the view taking the
// new rows (its columns sized to their widest texts, drawn on an offscreen display): the exposure
// review's eight lists over all customers, and the lay-off dialog of the running digit with the
// most lines. Each against the bare SQL of the same queries on the same book; the last ratio is
// the larger of the two at the largest size.

#include "BenchBook.h"
#include "data/ProgramState.h"
#include "exposure/ExposurePage.h"
#include "exposure/LayOffDialog.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QApplication>

using namespace tally;
using namespace tally::bench;

namespace {

constexpr int kReviewRounds = 10;
constexpr int kLayOffRounds = 100;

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
        const Timing time = bestOfTurns(kLayOffRounds, fill, [&] { bareNumberLines(conn(), digit); });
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
    drawOffscreen();
    QApplication app(argc, argv);
    return runPartsAtEverySize("list fill, the query, the model and the view, against the bare SQL", measure);
}
