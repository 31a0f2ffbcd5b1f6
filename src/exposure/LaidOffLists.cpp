/*
 * Reads the laid-off lines of tblNumberCut into one list per side, and supplies the title, total
 * and search texts the laid-off window shows. loadLaidOffList sums one side; loadLaidOffLists
 * reads top, then bottom, with the same progress callback.
 */
#include "exposure/LaidOffLists.h"

#include "data/BetCodes.h"
#include "data/Money.h"
#include "exposure/ExposureLists.h"
#include "exposure/LayOff.h"

namespace tally {

LaidOffList loadLaidOffList(const Database& db, Side side, const LaidOffProgress& progress)
{
    // Grouping sums each number's lines across customers. The ORDER BY gives the shown order: type
    // first, then more digits before fewer, then the number text.
    const RowSet sums = db.select(QStringLiteral("SELECT num23, numType, numValue, Sum(numBuy) AS nMoney "
                                                 "FROM tblNumberCut WHERE updown = ? "
                                                 "GROUP BY num23, updown, numType, numValue "
                                                 "ORDER BY numType, num23 DESC, numValue"),
                                  {storedSide(side)});
    LaidOffList list;
    list.side = side;
    list.rows.reserve(sums.count());
    // An empty side makes no start call, so the progress only restarts for a side with rows.
    if (progress && !sums.isEmpty())
        progress(0, sums.count());
    for (const Row& sum : sums) {
        // An unknown type code still yields a row, with no type and an empty kind.
        const std::optional<BetType> type = typeOfStored(sum.integer(u"numType"));
        list.rows << LaidOffRow{type, static_cast<int>(sum.integer(u"num23")),
                                type ? kindText(*type) : QString(), sum.text(u"numValue"),
                                sum.integer(u"nMoney")};
        list.total += list.rows.back().amount;
        if (progress)
            progress(static_cast<int>(list.rows.size()), sums.count());
    }
    return list;
}

LaidOffLists loadLaidOffLists(const Database& db, const LaidOffProgress& progress)
{
    LaidOffLists lists;
    // With one shared callback, the progress runs over the top rows, then starts again for the
    // bottom rows.
    lists.top = loadLaidOffList(db, Side::Top, progress);
    lists.bottom = loadLaidOffList(db, Side::Bottom, progress);
    return lists;
}

QString laidOffTitle(Side side)
{
    return side == Side::Top ? QStringLiteral("(  บน  )") : QStringLiteral("(  ล่าง  )");
}

QString laidOffTotalText(const LaidOffList& list)
{
    return list.rows.isEmpty() ? QStringLiteral("0") : formatMoney(list.total);
}

LaidOffSearch searchLaidOff(const LaidOffLists& lists, const QString& text)
{
    // A blank text returns the default search, -1 for both sides.
    if (text.trimmed().isEmpty())
        return {};
    return LaidOffSearch{rowOfNumber(lists.top.rows, text), rowOfNumber(lists.bottom.rows, text)};
}

} // namespace tally
