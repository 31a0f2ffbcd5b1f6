/*
 * Checks the report layouts and the spreadsheet built from them, using fixed sample sources for
 * the winners, exposure and laid-off reports. Each source is turned into a report, then either
 * laid out into pages of named text boxes or turned into a sheet of cells. The checks look at each
 * box's text, rectangle, font, colours and alignment. Rows are gathered by box name across all
 * pages. A data-driven case covers how money texts are read back as numbers.
 */
#include "data/Dates.h"
#include "reports/ReportEngine.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportSheet.h"

#include <QtTest>

using namespace tally;

namespace {

// A fixed date keeps every title built with longDate the same from run to run.
const QDate kToday(2025, 2, 27);

// laidOffLines picks the title variant and decides whether the total line is shown, as the two
// winners cases compare. The second row's contact is left empty on purpose.
WinnersReportSource winners(bool laidOffLines)
{
    WinnersReportSource source;
    source.laidOffLines = laidOffLines;
    source.totalPayout = QStringLiteral("93,500");
    source.rows = {{QStringLiteral("3 ตัวตรง"), QStringLiteral("123"), QStringLiteral("100"),
                    QStringLiteral("50,000"), QStringLiteral("สมชาย"), QStringLiteral("0812345678")},
                   {QStringLiteral("2 ตัวล่าง"), QStringLiteral("05"), QStringLiteral("500"),
                    QStringLiteral("43,500"), QStringLiteral("สมหญิง"), QString()}};
    return source;
}

// Builds one exposure list from UTF-8 literals; each pair becomes a row of number and amount
// texts, and the total is taken as given.
ExposureListTexts list(std::initializer_list<std::pair<const char*, const char*>> rows, const char* total)
{
    ExposureListTexts texts;
    for (const auto& [number, amount] : rows)
        texts.rows.push_back({QString::fromUtf8(number), QString::fromUtf8(amount)});
    texts.total = QString::fromUtf8(total);
    return texts;
}

// 3 numbers in 3up and 10 in 2up; 456 is popular, shown at half (its total keeps the full 1,000).
ExposureReportSource exposure()
{
    ExposureReportSource source;
    // List indices run from 0 to 7 and become groups 1 to 8. So lists[0] shows its total "1,350"
    // as total1, lists[2] shows "455" as total3, and lists[6] shows "1,200" as total7; the other
    // groups get empty totals.
    source.lists[0] = list({{"456", "500"}, {"123", "300"}, {"789", "50"}}, "1,350");
    source.lists[2] = list({{"10", "90"},
                            {"11", "80"},
                            {"12", "70"},
                            {"13", "60"},
                            {"14", "50"},
                            {"15", "40"},
                            {"16", "30"},
                            {"17", "20"},
                            {"18", "10"},
                            {"19", "5"}},
                           "455");
    source.lists[6] = list({{"05", "1,200"}}, "1,200");
    // The captions keep their leading blanks because the layout puts a word in front of them as
    // they stand, as the topTotal and bottomTotal checks show.
    source.topCaption = QStringLiteral("   บน ( ยอดรวม 1,805 )");
    source.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม 1,200 )");
    return source;
}

// The top side has five rows and the bottom side has two. The shorter side is padded to five rows,
// so the bottom checks expect three blank rows.
LaidOffReportSource laidOff()
{
    LaidOffReportSource source;
    for (const char* number : {"123", "456", "789", "12", "34"})
        source.top.rows.push_back(
            {QStringLiteral("3 ตัวบน"), QString::fromLatin1(number), QStringLiteral("1,000")});
    source.top.total = QStringLiteral("5,000");
    source.bottom.rows = {{QStringLiteral("2 ตัวล่าง"), QStringLiteral("05"), QStringLiteral("250")},
                          {QStringLiteral("วิ่งล่าง"), QStringLiteral("7"), QStringLiteral("30")}};
    source.bottom.total = QStringLiteral("280");
    return source;
}

// Collects the text of every box with this name, page by page in box order. Since one name repeats
// once per row, the result is that column's rows from top to bottom.
QStringList column(const std::vector<LaidOutPage>& pages, QStringView name)
{
    QStringList found;
    for (const LaidOutPage& page : pages) {
        for (const TextBox* text : page.texts()) {
            if (text->name == name)
                found << text->text;
        }
    }
    return found;
}

// Cells are keyed by {row, column}. A cell that is absent yields an invalid QVariant, which is how
// an empty contact is checked.
QVariant cell(const XlsSheet& sheet, int row, int column)
{
    const auto found = sheet.cells().find({row, column});
    if (found == sheet.cells().end())
        return {};
    // Whatever type the cell holds becomes a QVariant, so amounts compare as doubles and numbers
    // of the draw compare as strings.
    return std::visit([](const auto& value) { return QVariant(value); }, found->second.value);
}

} // namespace

// Each slot builds a report from a fresh sample source and checks either the laid-out pages or the
// sheet.
class TestReportLayouts : public QObject {
    Q_OBJECT

private slots:
    void winnersOverTheBook()
    {
        // Two rows fit on one page, so exactly one page is expected.
        const std::vector<LaidOutPage> pages = layOutReport(winnersReport(winners(false), kToday));
        QCOMPARE(int(pages.size()), 1);
        const LaidOutPage& page = pages[0];
        const TextBox* title = page.text(u"title");
        QCOMPARE(title->text,
                 QStringLiteral("รายชื่อผู้ที่ถูกงวดที่    ( ") + longDate(kToday) + QStringLiteral(" )"));
        QCOMPARE(title->box, QRectF(300, 300, 11339, 425));
        QCOMPARE(title->font.points, 18.0);
        QVERIFY(title->font.bold);
        QCOMPARE(title->font.family, QStringLiteral("Browallia New"));
        QCOMPARE(title->colour, (Rgb{48, 48, 48}));
        const TextBox* total = page.text(u"totalLine");
        QCOMPARE(total->text, QStringLiteral("รวมเสีย    93,500  บาท"));
        QCOMPARE(total->box, QRectF(5800, 300, 5811, 425));
        QCOMPARE(total->align, TextAlign::Right);

        QCOMPARE(column(pages, u"kind"), (QStringList{QStringLiteral("3 ตัวตรง"), QStringLiteral("2 ตัวล่าง")}));
        QCOMPARE(column(pages, u"number"), (QStringList{QStringLiteral("123"), QStringLiteral("05")}));
        // Amount texts carry a trailing blank in the layout; the sheet's heads show it is dropped
        // there.
        QCOMPARE(column(pages, u"stake"), (QStringList{QStringLiteral("100 "), QStringLiteral("500 ")}));
        QCOMPARE(column(pages, u"payout"),
                 (QStringList{QStringLiteral("50,000 "), QStringLiteral("43,500 ")}));
        QCOMPARE(column(pages, u"name"), (QStringList{QStringLiteral("สมชาย"), QStringLiteral("สมหญิง")}));
        // An empty contact still gets its box, holding an empty text.
        QCOMPARE(column(pages, u"contact"), (QStringList{QStringLiteral("0812345678"), QString()}));
        // The second row: 300 + 990 + 390 down, 20 into its band; amounts right-aligned.
        const TextBox* payout = page.text(u"payout", 1);
        QCOMPARE(payout->box, QRectF(300 + 4000, 300 + 990 + 390 + 20, 1843, 350));
        QCOMPARE(payout->align, TextAlign::Right);
        QCOMPARE(payout->font.charset, Charset::Default);
        QCOMPARE(page.text(u"kindHead")->text, QStringLiteral("ประเภท"));
        QCOMPARE(page.text(u"stakeHead")->text, QStringLiteral("ถูกเป็นเงิน "));
        QCOMPARE(page.text(u"payoutHead")->text, QStringLiteral("ได้รับเงิน "));
        // Column heads are drawn as white text on a dark grey background.
        QCOMPARE(page.text(u"nameHead")->background, std::optional<Rgb>(Rgb{64, 64, 64}));
        QCOMPARE(page.text(u"nameHead")->colour, (Rgb{255, 255, 255}));
    }

    void winnersOverTheLaidOffLines()
    {
        const std::vector<LaidOutPage> pages = layOutReport(winnersReport(winners(true), kToday));
        QCOMPARE(pages[0].text(u"title")->text, QStringLiteral("( เลขที่ถูกคัดออก ) รายชื่อผู้ที่ถูกงวดที่    ( ") +
                                                    longDate(kToday) + QStringLiteral(" )"));
        // The laid-off variant has no total line at all, so text() returns null rather than an
        // empty box.
        QVERIFY(!pages[0].text(u"totalLine"));
    }

    void exposureTitlesTotalsAndRows()
    {
        const std::vector<LaidOutPage> pages = layOutReport(exposureReport(exposure(), kToday));
        QCOMPARE(int(pages.size()), 1);
        const LaidOutPage& page = pages[0];
        QCOMPARE(page.text(u"title")->text,
                 QStringLiteral("[บน]  งวดที่    ( ") + longDate(kToday) + QStringLiteral(" )"));
        QCOMPARE(page.text(u"topTotal")->text, QStringLiteral("เลข   บน ( ยอดรวม 1,805 )"));
        // The top total starts 3969 twips to the right of the left margin of 300.
        QCOMPARE(page.text(u"topTotal")->box, QRectF(300 + 3969, 300, 5811, 425));
        QCOMPARE(page.text(u"bottomTotal")->text, QStringLiteral("เลข   ล่าง ( ยอดรวม 1,200 )"));
        QCOMPARE(page.text(u"bottomMark")->text, QStringLiteral("[ล่าง]"));
        const QStringList titles{QStringLiteral("3 ตัวตรง"), QStringLiteral("3 ตัวโต๊ด"),
                                 QStringLiteral("2 ตัวตรง"), QStringLiteral("2 ตัวโต๊ด"),
                                 QStringLiteral("วิ่งบน"),    QStringLiteral("3 ตัวตรง"),
                                 QStringLiteral("2 ตัวตรง"), QStringLiteral("วิ่งล่าง")};
        const QStringList totals{
            QStringLiteral("1,350"), QString(), QStringLiteral("455"), QString(), QString(), QString(),
            QStringLiteral("1,200"), QString()};
        // The total caption is the same in all eight groups; only the title and the total differ.
        for (int group = 1; group <= 8; ++group) {
            const QString n = QString::number(group);
            QCOMPARE(page.text(QStringLiteral("groupTitle") + n)->text, titles[group - 1]);
            QCOMPARE(page.text(QStringLiteral("totalCaption") + n)->text, QStringLiteral("รวมยอด (บาท)"));
            QCOMPARE(page.text(QStringLiteral("total") + n)->text, totals[group - 1]);
        }
        // The amount head of group 2 sits at 300 + 2680 across and 300 + 1276 down.
        QCOMPARE(page.text(u"amountHead2")->box, QRectF(300 + 2680, 300 + 1276, 1134, 283));

        // Ten rows, the longest list; past the end of a shorter list the number is empty and the
        // amount holds only the blank. The popular 456 prints the halved amount its list shows.
        QCOMPARE(column(pages, u"number3").size(), 10);
        QCOMPARE(column(pages, u"number1"),
                 (QStringList{QStringLiteral("456"), QStringLiteral("123"), QStringLiteral("789")} +
                  QStringList(7, QString())));
        QCOMPARE(column(pages, u"amount1"),
                 (QStringList{QStringLiteral("500 "), QStringLiteral("300 "), QStringLiteral("50 ")} +
                  QStringList(7, QStringLiteral(" "))));
        // lists[1] is never filled, so all ten rows of group 2 are empty.
        QCOMPARE(column(pages, u"number2"), QStringList(10, QString()));
        // The last of group 3's ten rows holds the "5" of number 19, padded with its blank.
        QCOMPARE(column(pages, u"amount3").last(), QStringLiteral("5 "));
        QCOMPARE(column(pages, u"number7").first(), QStringLiteral("05"));
        // Group 7's first amount box lies 12898 across and 1560 down from the margin, on the first
        // row's band.
        QCOMPARE(page.text(u"amount7")->box, QRectF(300 + 12898, 300 + 1560, 1133, 350));
        // Without a customer set on the source, no customer line is drawn.
        QVERIFY(!page.text(u"customerLine"));
    }

    void exposureCustomerLine_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one customer")
            << true << QStringLiteral("สมชาย")
            << QStringLiteral("ข้อมูลนี้เป็นของลูกค้าชื่อ :  สมชาย  /  ยอดส่วนลดรวม = 1,250  บาท");
        // A customer line whose name is empty is not drawn.
        QTest::newRow("an empty name") << true << QString() << QString();
        QTest::newRow("all customers") << false << QString() << QString();
    }
    void exposureCustomerLine()
    {
        QFETCH(bool, shown);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        ExposureReportSource source = exposure();
        if (shown)
            source.customer = ExposureReportSource::CustomerLine{name, QStringLiteral("1,250")};
        const std::vector<LaidOutPage> pages = layOutReport(exposureReport(source, kToday));
        const TextBox* line = pages[0].text(u"customerLine");
        // An absent line is compared as an empty string, so one expectation covers both outcomes.
        QCOMPARE(line ? line->text : QString(), expected);
        if (line)
            QCOMPARE(line->box, QRectF(300 + 3260, 11246 + 50, 12756, 283));
    }

    void laidOffHalvesSideBySide()
    {
        const std::vector<LaidOutPage> pages = layOutReport(laidOffReport(laidOff(), kToday));
        const LaidOutPage& page = pages[0];
        QCOMPARE(page.text(u"title")->text,
                 QStringLiteral("งวดที่    ( ") + longDate(kToday) + QStringLiteral(" )"));
        QCOMPARE(page.text(u"topTitle")->text, QStringLiteral("บน ( ยอดรวม 5,000 บาท )"));
        QCOMPARE(page.text(u"bottomTitle")->text, QStringLiteral("ล่าง ( ยอดรวม 280 บาท )"));
        // The bottom half starts 5811 twips across, beside the top half, and both titles sit 567
        // down.
        QCOMPARE(page.text(u"bottomTitle")->box, QRectF(300 + 5811, 300 + 567, 5386, 567));
        // The half titles use a 20.5 point font.
        QCOMPARE(page.text(u"bottomTitle")->font.points, 20.5);
        QCOMPARE(page.text(u"bottomAmountHead")->text, QStringLiteral("ยอดซื้อ "));
        QCOMPARE(column(pages, u"topNumber").size(), 5);
        QCOMPARE(column(pages, u"bottomNumber"),
                 (QStringList{QStringLiteral("05"), QStringLiteral("7"), QString(), QString(), QString()}));
        QCOMPARE(column(pages, u"bottomAmount"), (QStringList{QStringLiteral("250 "), QStringLiteral("30 ")} +
                                                  QStringList(3, QStringLiteral(" "))));
        QCOMPARE(column(pages, u"bottomKind").at(1), QStringLiteral("วิ่งล่าง"));
        // The second row's band starts 1560 + 480 down, so each band is 480 tall, and the box sits
        // 20 into it.
        QCOMPARE(page.text(u"bottomKind", 1)->box, QRectF(300 + 5811, 300 + 1560 + 480 + 20, 1701, 425));
    }

    void laidOffSideWithoutLines()
    {
        LaidOffReportSource source = laidOff();
        // The total comes first and the rows second. With no rows, the title still shows "0", and
        // the rows follow the top side's count.
        source.bottom = LaidOffListTexts{QStringLiteral("0"), {}};
        const std::vector<LaidOutPage> pages = layOutReport(laidOffReport(source, kToday));
        QCOMPARE(pages[0].text(u"bottomTitle")->text, QStringLiteral("ล่าง ( ยอดรวม 0 บาท )"));
        // With no bottom rows, every one of the five bottom rows has an empty kind.
        QCOMPARE(column(pages, u"bottomKind"), QStringList(5, QString()));
    }

    // The sheet: the header's texts in the columns where they stand, then the rows; amounts as
    // numbers, numbers of the draw and contact numbers as texts.
    void winnersSheet()
    {
        const XlsSheet sheet = reportSheet(winnersReport(winners(false), kToday));
        QCOMPARE(cell(sheet, 0, 0).toString(),
                 QStringLiteral("รายชื่อผู้ที่ถูกงวดที่    ( ") + longDate(kToday) + QStringLiteral(" )"));
        // The total line lands in column 5, the column where it stands on the page.
        QCOMPARE(cell(sheet, 0, 5).toString(), QStringLiteral("รวมเสีย    93,500  บาท"));
        const QStringList heads{QStringLiteral("ประเภท"),   QStringLiteral("เลข"),
                                QStringLiteral("ถูกเป็นเงิน"), QStringLiteral("ได้รับเงิน"),
                                QStringLiteral("ชื่อลูกค้า"),   QStringLiteral("เบอร์ติดต่อ")};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(cell(sheet, 1, c).toString(), heads[c]);
        QCOMPARE(cell(sheet, 2, 1), QVariant(QStringLiteral("123")));
        // "50,000" is stored as the number 50000, while "123" and "05" stay text so that the
        // leading zero survives.
        QCOMPARE(cell(sheet, 2, 3), QVariant(50000.0));
        QCOMPARE(cell(sheet, 2, 5), QVariant(QStringLiteral("0812345678")));
        QCOMPARE(cell(sheet, 3, 1), QVariant(QStringLiteral("05")));
        QCOMPARE(cell(sheet, 3, 2), QVariant(500.0));
        QCOMPARE(cell(sheet, 3, 5), QVariant());
        // The count is 2 title cells, 6 heads and 6 cells in the first row. The second row has
        // only 5 cells, because its empty contact gets no cell.
        QCOMPARE(int(sheet.cells().size()), 2 + 6 + 6 + 5);
    }

    void moneyTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        // A trailing blank is tolerated, so laid-out amounts read back as they print.
        QTest::newRow("plain") << QStringLiteral("500 ") << QVariant(500.0);
        QTest::newRow("thousands") << QStringLiteral("1,234,567") << QVariant(1234567.0);
        QTest::newRow("negative") << QStringLiteral("-1,250") << QVariant(-1250.0);
        QTest::newRow("empty") << QString() << QVariant();
        // A two-digit group after the comma is refused rather than read as 1234.
        QTest::newRow("misplaced comma") << QStringLiteral("12,34") << QVariant();
        // Any word in the text makes it unreadable as money.
        QTest::newRow("words") << QStringLiteral("รวม 5") << QVariant();
    }
    void moneyTexts()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const std::optional<double> read = moneyValue(text);
        // A missing value becomes an invalid QVariant, so the refused rows compare equal to
        // QVariant().
        QCOMPARE(read ? QVariant(*read) : QVariant(), value);
    }
};

// Runs without a GUI application; laying out and building sheets need no display.
QTEST_GUILESS_MAIN(TestReportLayouts)
#include "tst_reportlayouts.moc"
