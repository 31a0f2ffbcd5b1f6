/*
 * Checks the report layout engine against the three report layouts: how many detail rows fit on a
 * page, how row counts turn into page counts, how detail rows are pulled, and where page counters,
 * fields and column rules land. Small helpers build sources with a chosen number of rows, read
 * back texts by field name and count column rules. Each test builds a Report, lays it out with
 * layOutReport and inspects the resulting pages.
 */
#include "reports/ReportEngine.h"
#include "reports/ReportLayouts.h"

#include <QtTest>

using namespace tally;

namespace {

// Fills only list 2. Its numbers run 00, 03, 06 and so on: row 20 gives "60" and row 21 gives
// "63". The two digits hold while n * 3 stays under 100. The total is fixed at "550", whatever the
// count.
ExposureReportSource exposureWithTwoDigitNumbers(int count)
{
    ExposureReportSource source;
    for (int n = 0; n < count; ++n)
        source.lists[2].rows.push_back(
            {QStringLiteral("%1").arg(n * 3, 2, 10, QLatin1Char('0')), QString::number(10 + n)});
    source.lists[2].total = QStringLiteral("550");
    return source;
}

// The third field counts from 1. The tests read it back as the stake text, with a space after it,
// so the first row gives "1 " and row 40000 gives "40000 ".
WinnersReportSource winnersWithRows(int count)
{
    WinnersReportSource source;
    for (int n = 1; n <= count; ++n)
        source.rows.push_back({QStringLiteral("2 ตัวล่าง"), QStringLiteral("45"), QString::number(n),
                               QStringLiteral("70"), QStringLiteral("ลูกค้า"), QStringLiteral("0812345678")});
    return source;
}

// Returns the text of every box with that name, in the page's own order, across all rows of the
// page.
QStringList texts(const LaidOutPage& page, QStringView name)
{
    QStringList found;
    for (const TextBox* text : page.texts()) {
        if (text->name == name)
            found << text->text;
    }
    return found;
}

qsizetype ruleCount(const LaidOutPage& page)
{
    qsizetype count = 0;
    // Each rule named columnRule adds 1 through the bool-to-int conversion; other lines add 0.
    for (const RuleLine* line : page.lines())
        count += line->name == QLatin1String("columnRule");
    return count;
}

} // namespace

class TestReportEngine : public QObject {
    Q_OBJECT

private slots:
    // The room between header and footer over the detail height, on A4 less 300 twips a side.
    void rowsPerPageOfEachLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rows");
        // Only whole rows count: 14888 / 390 is 38.2, so 38; 9386 / 435 is 21.6, so 21; 14318 /
        // 480 is 29.8, so 29.
        QTest::newRow("winners: 14888 / 390") << 0 << 38;
        QTest::newRow("exposure, landscape: 9386 / 435") << 1 << 21;
        QTest::newRow("laid-off: 14318 / 480") << 2 << 29;
    }
    void rowsPerPageOfEachLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, rows);
        // The layout column indexes this array, so its order must match the data rows above.
        const Report reports[] = {winnersReport({}), exposureReport({}), laidOffReport({})};
        QCOMPARE(rowsPerPage(reports[layout].layout), rows);
    }

    void pageCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // An empty report still gets one page, so its header and footer are laid out.
        QTest::newRow("no row") << 0 << 1;
        QTest::newRow("one row") << 1 << 1;
        QTest::newRow("a full page") << 38 << 1;
        QTest::newRow("one more") << 39 << 2;
        QTest::newRow("two full pages") << 76 << 2;
        QTest::newRow("and one") << 77 << 3;
    }
    void pageCount()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QCOMPARE(pageCountFor(rows, 38), pages);
        // The laid-out winners report must agree with the arithmetic, which holds only while that
        // layout fits 38 rows a page.
        QCOMPARE(int(layOutReport(winnersReport(winnersWithRows(rows))).size()), pages);
    }

    void rowsArePulledOnceInOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << 1;
        QTest::newRow("a page and a half") << 57;
    }
    void rowsArePulledOnceInOrder()
    {
        QFETCH(int, rows);
        Report report = winnersReport(winnersWithRows(rows));
        // The original puller is copied before fetchRow is replaced. The wrapper calls the copy,
        // not itself.
        const auto pull = report.fetchRow;
        QList<qsizetype> pulled;
        report.fetchRow = [&](qsizetype row, Section& detail) {
            pulled << row;
            pull(row, detail);
        };
        const std::vector<LaidOutPage> pages = layOutReport(report);
        // Row indices are 0-based and each is pulled exactly once, even across the break at row 38
        // in the 57-row case.
        QCOMPARE(pulled.size(), rows);
        for (int n = 0; n < rows; ++n)
            QCOMPARE(pulled[n], n);
        QStringList stakes;
        for (const LaidOutPage& page : pages)
            stakes << texts(page, u"stake");
        QCOMPARE(stakes.size(), rows);
        // The stakes count from 1, so the first row shows "1 " while its index is 0.
        QCOMPARE(stakes.first(), QStringLiteral("1 "));
        QCOMPARE(stakes.last(), QString::number(rows) + QLatin1Char(' '));
    }

    // 25 numbers in one list: 21 rows on page 1, 4 on page 2, each page counted "n / 2".
    void pageBreakAndCounters()
    {
        const std::vector<LaidOutPage> pages = layOutReport(exposureReport(exposureWithTwoDigitNumbers(25)));
        QCOMPARE(int(pages.size()), 2);
        // 25 rows at 21 a page: 21 on the first page and the remaining 4 on the second.
        QCOMPARE(pages[0].rows, 21);
        // firstRow is 0-based, so the second page starts at source row 21.
        QCOMPARE(pages[1].firstRow, 21);
        QCOMPARE(pages[1].rows, 4);
        for (int n = 0; n < 2; ++n) {
            const LaidOutPage& page = pages[size_t(n)];
            QCOMPARE(texts(page, u"pageCaption"), QStringList{QStringLiteral("หน้า:")});
            QCOMPARE(texts(page, u"pageNumber"), QStringList{QString::number(n + 1)});
            QCOMPARE(texts(page, u"pageOf"), QStringList{QStringLiteral("/")});
            QCOMPARE(texts(page, u"pageCount"), QStringList{QStringLiteral("2")});
            // The footer stands on the bottom margin of the landscape page: 11906 - 300 - 360.
            QCOMPARE(page.text(u"pageNumber")->box, QRectF(300 + 567, 11246 + 50, 567, 283));
            QCOMPARE(page.text(u"pageCount")->box, QRectF(300 + 1417, 11246 + 50, 851, 283));
        }
        // Row 20 is the last on page 1 (20 * 3 = 60); page 2 continues with rows 21 to 24.
        QCOMPARE(texts(pages[0], u"number3").first(), QStringLiteral("00"));
        QCOMPARE(texts(pages[0], u"number3").last(), QStringLiteral("60"));
        QCOMPARE(texts(pages[1], u"number3"), (QStringList{QStringLiteral("63"), QStringLiteral("66"),
                                                           QStringLiteral("69"), QStringLiteral("72")}));
        // Rows follow each other under the header: 300 + 1560 + 435 per row (the first field 20 lower).
        QCOMPARE(pages[1].text(u"number3", 3)->box, QRectF(300 + 3969, 1860 + 3 * 435, 708, 350));
        QCOMPARE(pages[1].text(u"number1", 0)->box.top(), 1860 + 20);
    }

    // Every page that holds a row carries every rule over its whole height; the last page too
    // when it holds a single row.
    void rulesOnEveryPageWithARow()
    {
        const std::vector<LaidOutPage> pages = layOutReport(winnersReport(winnersWithRows(39)));
        QCOMPARE(int(pages.size()), 2);
        QCOMPARE(pages[1].rows, 1);
        for (const LaidOutPage& page : pages) {
            // A page with 1 row still carries all 7 column rules, like a full page.
            QCOMPARE(ruleCount(page), 7);
            QList<double> xs;
            for (const RuleLine* line : page.lines()) {
                if (line->name != QLatin1String("columnRule"))
                    continue;
                xs << line->line.x1();
                // Each rule runs from the bottom, y 16090, up to 1000, across the detail area.
                QCOMPARE(line->line.y1(), 16090.0);
                QCOMPARE(line->line.y2(), 1000.0);
                QCOMPARE(line->colour, (Rgb{128, 128, 128}));
            }
            QCOMPARE(xs, (QList<double>{300, 1440, 2430, 4280, 6100, 9800, 11630}));
        }
        // A report with no rows gives one page, with no column rules and a page count of "1".
        const std::vector<LaidOutPage> empty = layOutReport(winnersReport({}));
        QCOMPARE(int(empty.size()), 1);
        QCOMPARE(ruleCount(empty[0]), 0);
        QCOMPARE(texts(empty[0], u"pageCount"), QStringList{QStringLiteral("1")});
    }

    // Rows are counted in 64 bits: no end at 32,766.
    void manyRows()
    {
        const std::vector<LaidOutPage> pages = layOutReport(winnersReport(winnersWithRows(40000)));
        QCOMPARE(int(pages.size()), 1053); // 40000 / 38, rounded up
        // 1052 full pages hold 39976 rows, which leaves 24 for the last page.
        QCOMPARE(pages.back().rows, 40000 - 1052 * 38);
        QCOMPARE(texts(pages.back(), u"stake").last(), QStringLiteral("40000 "));
        QCOMPARE(texts(pages.back(), u"pageNumber"), QStringList{QStringLiteral("1053")});
    }
};

QTEST_GUILESS_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
