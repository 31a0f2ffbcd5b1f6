/*
 * Builds XlsSheet objects and writes each one with xlsWorkbook into a file in a temporary
 * directory. It then reads the file back: through ReadBack for values, sheet name, size and
 * FreeXL's BIFF info, and through XlsCellFormats for number formats and bold. The cases cover
 * texts stored one byte and two bytes a character, the shared string table and its index spread
 * over several records, and sheets past 32,767 rows or past the header's allocation table. They
 * also cover sheet name clean-up, and the refusal of cells outside the sheet or of values Excel
 * cannot hold.
 */
#include "reports/XlsCellFormats.h"
#include "reports/XlsWriter.h"
#include "support/XlsReadBack.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tally;
using tally::test::ReadBack;
using tally::test::XlsCellFormats;

// Each private slot is one Qt Test case; dir_ holds every written book for the object's lifetime
// and is removed with it.
class TestXlsWriter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes the workbook to a new file and returns its path. A static counter gives each call its
    // own name (book1.xls, book2.xls, and so on), so no test reads another test's file. A failed
    // open or a negative write result stops the whole run with qFatal, not only the current test.
    QString write(const XlsSheet& sheet, const QString& name = QStringLiteral("Sheet1"))
    {
        static int count = 0;
        const QString path = dir_.filePath(QStringLiteral("book%1.xls").arg(++count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xlsWorkbook(sheet, name)) < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // One sheet mixes bold headings, Thai and accented texts, numbers of both signs, a fraction, a
    // number past 32 bits, and two kinds of empty cell.
    void numbersTextsAndEmptyCells()
    {
        XlsSheet sheet;
        sheet.setText(0, 0, QStringLiteral("ลูกค้า"), true);
        sheet.setText(0, 1, QStringLiteral("ยอดแทง"), true);
        sheet.setText(1, 0, QStringLiteral("สมชาย ใจดี"));
        sheet.setNumber(1, 1, 1250);
        sheet.setText(2, 0, QStringLiteral("Café 3 ตัวบน"));
        sheet.setNumber(2, 1, -16483, true);
        // An empty text leaves no cell, so it reads back as an empty QVariant.
        sheet.setText(3, 0, QString());
        sheet.setNumber(3, 1, 0.5);
        sheet.setText(4, 0, QStringLiteral("Café"));
        sheet.setNumber(4, 2, 5000000000.0);
        // Setting a text and then an empty one removes the cell, so row 5 ends up with nothing in
        // it.
        sheet.setText(5, 1, QStringLiteral("to be emptied"));
        sheet.setText(5, 1, QString());
        sheet.setColumnWidth(0, 20);

        ReadBack book(write(sheet, QStringLiteral("รายงาน")));
        QCOMPARE(book.error(), FREEXL_OK);
        QCOMPARE(book.sheetName(), QStringLiteral("รายงาน"));
        // The width is 3, from column 2 of row 4. The height is 5, from rows 0 to 4; the emptied
        // row 5 adds no row.
        QCOMPARE(book.dimensions(), QSize(3, 5));
        QCOMPARE(book.cell(0, 0), QVariant(QStringLiteral("ลูกค้า")));
        QCOMPARE(book.cell(0, 1), QVariant(QStringLiteral("ยอดแทง")));
        QCOMPARE(book.cell(1, 0), QVariant(QStringLiteral("สมชาย ใจดี")));
        QCOMPARE(book.cell(1, 1), QVariant(1250.0));
        QCOMPARE(book.cell(2, 0), QVariant(QStringLiteral("Café 3 ตัวบน")));
        QCOMPARE(book.cell(2, 1), QVariant(-16483.0));
        QCOMPARE(book.cell(3, 0), QVariant());
        QCOMPARE(book.cell(3, 1), QVariant(0.5));
        QCOMPARE(book.cell(4, 0), QVariant(QStringLiteral("Café")));
        QCOMPARE(book.cell(4, 2), QVariant(5000000000.0));
        QCOMPARE(book.cell(0, 2), QVariant());
        QCOMPARE(book.info(FREEXL_BIFF_VERSION), 8u);
        QCOMPARE(book.info(FREEXL_BIFF_CODEPAGE), unsigned(FREEXL_BIFF_UTF16LE));
        // Five distinct non-empty texts reach the string table; the emptied text and the empty
        // text do not.
        QCOMPARE(book.info(FREEXL_BIFF_STRING_COUNT), 5u);
    }

    // Money cells stay exact numbers and show thousands separators, as the program shows money;
    // other numbers keep Excel's General. A bold cell is in the bold font, in either format.
    void numberFormats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("money");
        QTest::addColumn<QString>("format");
        QTest::newRow("money") << 2100.0 << false << true << QStringLiteral("#,##0");
        // 70,875,489,132,000 needs more than 32 bits and must still read back as the same double.
        QTest::newRow("money, bold") << 70875489132000.0 << true << true << QStringLiteral("#,##0");
        // Fifteen nines stay below 2^53, so a double holds the value exactly.
        QTest::newRow("money, 15 digits, negative") << -999999999999999.0 << false << true << QStringLiteral("#,##0");
        QTest::newRow("not money") << 0.5 << false << false << QStringLiteral("General");
        QTest::newRow("not money, bold") << 2100.0 << true << false << QStringLiteral("General");
    }
    void numberFormats()
    {
        QFETCH(double, value);
        QFETCH(bool, bold);
        QFETCH(bool, money);
        QFETCH(QString, format);
        XlsSheet sheet;
        sheet.setText(0, 0, QStringLiteral("ยอด"), true);
        sheet.setNumber(1, 0, value, bold,
                        money ? XlsSheet::NumberFormat::Thousands : XlsSheet::NumberFormat::General);
        const QString path = write(sheet);
        ReadBack book(path);
        QCOMPARE(book.error(), FREEXL_OK);
        // Exact equality: the Thousands format changes only how the cell shows, not the stored
        // value.
        QCOMPARE(book.cell(1, 0), QVariant(value));
        const XlsCellFormats formats(path);
        QCOMPARE(formats.formatOf(1, 0), format);
        // The heading keeps General even though it is bold.
        QCOMPARE(formats.formatOf(0, 0), QStringLiteral("General"));
        QCOMPARE(formats.isBold(1, 0), bold);
        QVERIFY(formats.isBold(0, 0));
    }

    // Far more text than one record holds: the table continues over many records, and texts
    // are split inside their characters, both as one byte and as two bytes a character. (The
    // long texts come first and stay within two records: libfreexl reads no text spread over
    // more, a limit of the reader, not of the format.)
    void sharedStringsBeyondOneRecord()
    {
        // 8 characters repeated 600 times make 4,800 Thai characters; at two bytes each that is
        // 9,600 bytes, more than one record's data.
        const QString longThai = QStringLiteral("สามตัวบน").repeated(600);
        // 12,000 characters, stored one byte each.
        const QString longLatin = QStringLiteral("abcdefghij").repeated(1200);
        XlsSheet sheet;
        sheet.setText(0, 0, longThai);
        sheet.setText(0, 1, longLatin);
        // Each of the 3,000 rows adds two texts of its own and one text that repeats on every row.
        for (int row = 1; row <= 3000; ++row) {
            sheet.setText(row, 0, QStringLiteral("ลูกค้าหมายเลข %1").arg(row));
            sheet.setText(row, 1, QStringLiteral("customer %1").arg(row));
            sheet.setText(row, 2, QStringLiteral("ซ้ำ"));
        }

        ReadBack book(write(sheet));
        QCOMPARE(book.error(), FREEXL_OK);
        // Unique texts: 2 long ones + 3,000 + 3,000 + the one repeated text = 6,003, so the
        // repeated text is stored once.
        QCOMPARE(book.info(FREEXL_BIFF_STRING_COUNT), 6003u);
        QCOMPARE(book.cell(0, 0), QVariant(longThai));
        QCOMPARE(book.cell(0, 1), QVariant(longLatin));
        for (int row = 1; row <= 3000; ++row) {
            QCOMPARE(book.cell(row, 0), QVariant(QStringLiteral("ลูกค้าหมายเลข %1").arg(row)));
            QCOMPARE(book.cell(row, 1), QVariant(QStringLiteral("customer %1").arg(row)));
            QCOMPARE(book.cell(row, 2), QVariant(QStringLiteral("ซ้ำ")));
        }
    }

    // The string table's index (which readers may use to find a string quickly) points at the
    // first string of every bucket. Read from the file directly: our files hold the workbook
    // stream in one run from the first sector on.
    void sharedStringIndex()
    {
        XlsSheet sheet;
        QStringList texts;
        for (int row = 0; row < 3000; ++row) {
            // Odd rows get Thai texts of 1 to 41 characters and even rows get Latin texts of 1 to
            // 43. Each ends in its row number, so no two texts match and strings start at varying
            // offsets.
            texts << (row % 2 ? QStringLiteral("ข").repeated(row % 41 + 1)
                              : QStringLiteral("x").repeated(row % 43 + 1)) +
                         QString::number(row);
            sheet.setText(row, 0, texts.last());
        }
        QFile file(write(sheet));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Dropping the 512-byte compound file header makes the workbook stream start at offset 0,
        // so EXTSST positions can be used directly as offsets into this array.
        const QByteArray stream = file.readAll().mid(512);
        const auto u16At = [&](qsizetype at) { return qFromLittleEndian<quint16>(stream.constData() + at); };
        const auto u32At = [&](qsizetype at) { return qFromLittleEndian<quint32>(stream.constData() + at); };

        QList<qsizetype> tableRecords;
        qsizetype at = 0;
        // Walks the BIFF records (2-byte id, 2-byte length, then the data) until EXTSST (0x00FF),
        // noting where each SST (0x00FC) and CONTINUE (0x003C) record starts.
        while (u16At(at) != 0x00FF) {
            if (u16At(at) == 0x00FC || u16At(at) == 0x003C)
                tableRecords << at;
            at += 4 + u16At(at + 2);
        }
        // EXTSST data begins with the number of strings in each bucket.
        const int bucketSize = u16At(at + 4);
        // The rest of EXTSST is 8-byte entries: a 4-byte stream position, a 2-byte offset inside
        // its record and 2 unused bytes.
        const int buckets = (u16At(at + 2) - 2) / 8;
        // For 3,000 strings: 3000 / 128 + 1 = 24 strings a bucket.
        QCOMPARE(bucketSize, 3000 / 128 + 1);
        // Rounded up: (3000 + 23) / 24 = 125 buckets.
        QCOMPARE(buckets, (3000 + bucketSize - 1) / bucketSize);
        for (int bucket = 0; bucket < buckets; ++bucket) {
            const quint32 position = u32At(at + 6 + bucket * 8);
            const quint16 inRecord = u16At(at + 10 + bucket * 8);
            // Stepping back by the in-record offset must land on the header of an SST or CONTINUE
            // record.
            QVERIFY(tableRecords.contains(position - inRecord));
            // Bucket n starts at string n × 24; for example, bucket 2 starts at texts[48].
            const QString& first = texts.at(bucket * bucketSize);
            // Each string starts with its character count, followed by a flags byte that is
            // nonzero for the two-byte form.
            QCOMPARE(u16At(position), quint16(first.size()));
            QCOMPARE(stream.at(position + 2) != 0, first.startsWith(u'ข'));
        }
    }

    // Beyond 32,767 rows, beyond the 4 KiB small-stream limit and beyond 1 MiB.
    void bigSheet()
    {
        // 40,000 rows pass the 32,767 that a signed 16-bit row number holds; with 3 cells a row,
        // the file must exceed 1 MiB.
        const int rows = 40000;
        XlsSheet sheet;
        for (int row = 0; row < rows; ++row) {
            sheet.setNumber(row, 0, row * 3);
            sheet.setText(row, 1, QStringLiteral("แถว %1").arg(row));
            sheet.setNumber(row, 2, row + 0.25);
        }
        const QString path = write(sheet);
        QVERIFY(QFileInfo(path).size() > 1024 * 1024);

        ReadBack book(path);
        QCOMPARE(book.error(), FREEXL_OK);
        QCOMPARE(book.dimensions(), QSize(3, rows));
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(book.cell(row, 0), QVariant(double(row * 3)));
            QCOMPARE(book.cell(row, 1), QVariant(QStringLiteral("แถว %1").arg(row)));
            QCOMPARE(book.cell(row, 2), QVariant(row + 0.25));
        }
    }

    // Every row Excel 97-2003 has, wide enough that the file's allocation table outgrows the
    // 109 places of the header and continues in further sectors.
    void fullHeightSheet()
    {
        const int columns = 8;
        XlsSheet sheet;
        for (int row = 0; row < XlsSheet::rowLimit; ++row)
            for (int column = 0; column < columns; ++column)
                sheet.setNumber(row, column, row * columns + column);
        const QString path = write(sheet);
        // 109 header entries × 128 sector numbers per 512-byte allocation sector × 512 bytes =
        // 7,143,424 bytes. A bigger file needs allocation sectors that the header cannot list.
        QVERIFY(QFileInfo(path).size() > 109 * 128 * 512);

        ReadBack book(path);
        QCOMPARE(book.error(), FREEXL_OK);
        QCOMPARE(book.dimensions(), QSize(columns, XlsSheet::rowLimit));
        for (int row = 0; row < XlsSheet::rowLimit; ++row)
            for (int column = 0; column < columns; ++column)
                QCOMPARE(book.cell(row, column), QVariant(double(row * columns + column)));
    }

    void smallSheets_data()
    {
        QTest::addColumn<bool>("withCell");
        QTest::newRow("one cell") << true;
        QTest::newRow("no cell") << false;
    }
    void smallSheets()
    {
        QFETCH(bool, withCell);
        XlsSheet sheet;
        if (withCell)
            sheet.setNumber(0, 0, 7);
        ReadBack book(write(sheet));
        QCOMPARE(book.error(), FREEXL_OK);
        // A sheet with no cell still opens without error and reports a size of 0 × 0.
        QCOMPARE(book.dimensions(), withCell ? QSize(1, 1) : QSize(0, 0));
        if (withCell)
            QCOMPARE(book.cell(0, 0), QVariant(7.0));
    }

    void sheetNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        // An empty name falls back to Sheet1.
        QTest::newRow("empty") << QString() << QStringLiteral("Sheet1");
        // Each of / : [ ] becomes an underscore.
        QTest::newRow("forbidden characters") << QStringLiteral("a/b:c[1]") << QStringLiteral("a_b_c_1_");
        // Only the apostrophes at the two ends are replaced; the inner one stays.
        QTest::newRow("quotes at the ends") << QStringLiteral("'x'y'") << QStringLiteral("_x'y_");
        // The 40-character name is cut to 31 characters.
        QTest::newRow("too long") << QStringLiteral("ก").repeated(40) << QStringLiteral("ก").repeated(31);
    }
    void sheetNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        XlsSheet sheet;
        sheet.setNumber(0, 0, 1);
        ReadBack book(write(sheet, given));
        QCOMPARE(book.error(), FREEXL_OK);
        QCOMPARE(book.sheetName(), stored);
    }

    void outsideTheSheetRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Rows are zero-based, so 65536 is the 65,537th row.
        QTest::newRow("row 65,537") << 65536 << 0;
        QTest::newRow("negative row") << -1 << 0;
        // Columns are zero-based, so 256 is the 257th column.
        QTest::newRow("column 257") << 0 << 256;
    }
    void outsideTheSheetRefused()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        XlsSheet sheet;
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setNumber(row, column, 1));
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setText(row, column, QStringLiteral("x")));
        // Even an empty text, which would clear a cell, is refused outside the sheet.
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setText(row, column, QString()));
        // A refused call leaves no cell behind.
        QVERIFY(sheet.cells().empty());
    }

    void valuesExcelCannotHoldRefused()
    {
        XlsSheet sheet;
        // A text of exactly maxTextLength is accepted; one character more is refused.
        sheet.setText(0, 0, QString(XlsSheet::maxTextLength, u'x'));
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setText(1, 0, QString(XlsSheet::maxTextLength + 1, u'x')));
        // NaN and negative infinity are refused just as the over-long text is.
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setNumber(1, 0, qQNaN()));
        QVERIFY_THROWS_EXCEPTION(XlsError, sheet.setNumber(1, 0, -qInf()));
        // Only the first, accepted cell is stored.
        QCOMPARE(sheet.cells().size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestXlsWriter)
#include "tst_xlswriter.moc"
