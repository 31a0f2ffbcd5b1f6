#include "entry/EntryLine.h"
#include "entry/SheetModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <array>
#include <memory>
#include <vector>

using namespace tally;
using C = BetCategory;
using L = SheetListModel;

namespace {

QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

QVariant header(const QAbstractItemModel& model, int column, HeaderPart part, int headerRow)
{
    return model.headerData(column, Qt::Horizontal, headerRole(part, headerRow));
}

// Writes an entry line of the kind as the page does.
void enter(SheetModel& sheet, const QString& line, const QString& kindCaption)
{
    const EntryOutcome outcome = expandEntryLine(line, kindOfCaption(kindCaption));
    QVERIFY2(outcome.ok(), qPrintable(outcome.text));
    sheet.apply(outcome.detail.lines);
}

// What each of the eight lists signals, in order: "-" rows removed, "+" rows inserted, "r" reset,
// "d" data changed, "h" header changed.
class ListSignals {
public:
    explicit ListSignals(const SheetModel& sheet)
    {
        for (size_t i = 0; i < betCategories().size(); ++i) {
            const L* list = sheet.list(betCategories()[i].category);
            auto note = [this, i](char event) { return [this, i, event] { events_[i] += event; }; };
            QObject::connect(list, &QAbstractItemModel::rowsRemoved, note('-'));
            QObject::connect(list, &QAbstractItemModel::rowsInserted, note('+'));
            QObject::connect(list, &QAbstractItemModel::modelReset, note('r'));
            QObject::connect(list, &QAbstractItemModel::dataChanged, note('d'));
            QObject::connect(list, &QAbstractItemModel::headerDataChanged, note('h'));
        }
    }
    // "2up:r 2tod:h": the lists that signalled since the last take, with their signals.
    QString take()
    {
        QStringList parts;
        for (size_t i = 0; i < events_.size(); ++i) {
            if (!events_[i].isEmpty())
                parts << QString::fromLatin1(betCategories()[i].field) + ':' + events_[i];
            events_[i].clear();
        }
        return parts.join(QLatin1Char(' '));
    }

private:
    std::array<QString, 8> events_;
};

} // namespace

class TestSheetModel : public QObject {
    Q_OBJECT
private slots:
    // Qt's own checks of the eight lists, over every change the page makes to the sheet.
    void passesTheModelTester()
    {
        SheetModel sheet;
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (const CategoryInfo& info : betCategories())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                sheet.list(info.category), QAbstractItemModelTester::FailureReportingMode::QtTest));
        enter(sheet, QStringLiteral("123-50"), QStringLiteral("บน+ล่าง"));
        enter(sheet, QStringLiteral("12-100-50"), QStringLiteral("กลับบน"));
        enter(sheet, QStringLiteral("5-10"), QStringLiteral("19 ประตู (บน)"));
        sheet.showTotals();
        QVERIFY(sheet.removeLine(C::Up2, 1));
        sheet.clear();
        enter(sheet, QStringLiteral("7-10"), QStringLiteral("วิ่งล่าง"));
        QCOMPARE(sheet.list(C::RunDown)->rowCount(), 1);
    }

    // Newest number on top, each number once with its summed amount, as the entry writes them.
    void rowsAsTheSheetShowsThem()
    {
        SheetModel sheet;
        for (const char* line : {"11-5", "22-5", "33-5", "22-99999", "012-5"})
            enter(sheet, QString::fromLatin1(line), QStringLiteral("บน"));
        const L& up2 = *sheet.list(C::Up2);
        QCOMPARE(up2.columnCount(), 2);
        QStringList shown;
        for (int r = 0; r < up2.rowCount(); ++r)
            shown << text(up2, r, L::Number) + ' ' + text(up2, r, L::Amount);
        QCOMPARE(shown, (QStringList{"33 5", "22 100,004", "11 5"}));
        QCOMPARE(text(*sheet.list(C::Up3), 0, L::Number), QStringLiteral("012"));
        QCOMPARE(up2.index(0, L::Number).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(up2.index(0, L::Amount).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!up2.index(0, L::Number).data(PopularRole).toBool());
        // The list's typed rows are the sheet's.
        QCOMPARE(up2.row(1), (SheetRow{QStringLiteral("22"), 100004}));
        QCOMPARE(up2.rows(), sheet.sheet().rows(C::Up2));
        QCOMPARE(up2.category(), C::Up2);
    }

    // The total row shows "0" as a list is headed, and the list's total once the page has worked
    // the figures out: an empty list's as an empty text.
    void headerRows_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("total");
        QTest::newRow("headed") << 0 << "0";
        QTest::newRow("figures of an empty list") << 1 << "";
        QTest::newRow("figures with lines") << 2 << "1,300";
        QTest::newRow("emptied and headed again") << 3 << "0";
    }
    void headerRows()
    {
        QFETCH(int, step);
        QFETCH(QString, total);
        SheetModel sheet;
        if (step >= 1)
            sheet.showTotals();
        if (step >= 2) {
            enter(sheet, QStringLiteral("123-50"), QStringLiteral("โต๊ด"));
            enter(sheet, QStringLiteral("456-1250"), QStringLiteral("โต๊ด"));
        }
        if (step >= 3)
            sheet.clear();
        const L& model = *sheet.list(C::Tod3);
        QCOMPARE(model.headerData(0, Qt::Horizontal, HeaderRowCountRole).toInt(), 3);
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TitleRow).toString(),
                 QStringLiteral("3 ตัวโต๊ด"));
        QCOMPARE(header(model, L::Number, HeaderPart::Span, L::TitleRow).toInt(), 2);
        QVERIFY(header(model, L::Number, HeaderPart::Bold, L::TitleRow).toBool());
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::TotalRow).toString(),
                 QStringLiteral("รวมเงิน"));
        QCOMPARE(header(model, L::Amount, HeaderPart::Text, L::TotalRow).toString(), total);
        QCOMPARE(header(model, L::Amount, HeaderPart::Alignment, L::TotalRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(header(model, L::Number, HeaderPart::Text, L::HeadingRow).toString(), QStringLiteral("เลข"));
        QCOMPARE(header(model, L::Amount, HeaderPart::Text, L::HeadingRow).toString(), QStringLiteral("บาท"));
        QCOMPARE(header(model, L::Amount, HeaderPart::Alignment, L::HeadingRow).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
    }

    // A change shows each list it writes afresh in one reset, however many lines it writes there;
    // the other lists, and the rows selected in them, are left alone.
    void aChangeShowsAfreshOnlyTheListsItWrites()
    {
        SheetModel sheet;
        ListSignals lists(sheet);
        enter(sheet, QStringLiteral("12-30"), QStringLiteral("ตรง+โต๊ด"));
        QCOMPARE(lists.take(), QStringLiteral("2up:r 2tod:r"));
        enter(sheet, QStringLiteral("5-10"), QStringLiteral("19 ประตู (บน)"));
        QCOMPARE(sheet.list(C::Up2)->rowCount(), 1 + 19);
        QCOMPARE(lists.take(), QStringLiteral("2up:r"));
        QVERIFY(!sheet.removeLine(C::Up3, 0));
        QCOMPARE(lists.take(), QString());
        QVERIFY(sheet.removeLine(C::Tod2, 0));
        QCOMPARE(lists.take(), QStringLiteral("2tod:r"));
        // Working the figures out redraws the total rows once.
        sheet.showTotals();
        sheet.showTotals();
        QCOMPARE(lists.take(), QStringLiteral("3up:h 3tod:h 2up:h 2tod:h runup:h 3down:h 2down:h rundown:h"));
        sheet.clear();
        QCOMPARE(lists.take(), QStringLiteral("3up:r 3tod:r 2up:r 2tod:r runup:r 3down:r 2down:r rundown:r"));
        QVERIFY(sheet.sheet().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSheetModel)
#include "tst_sheetmodel.moc"
