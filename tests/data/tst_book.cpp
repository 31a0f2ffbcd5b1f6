#include "data/Book.h"
#include "data/ProgramState.h"
#include "master/PayRates.h"
#include "app/OpenDatabase.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace tally;
using namespace tally::test;

class TestBookFile : public QObject {
    Q_OBJECT
private slots:
    void init() { resetProgramState(); }
    void cleanup() { closeDatabase(); }

    void dataPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/opt/tally")
                               << QStringLiteral("/opt/tally/data/vKTdata.VDB");
        QTest::newRow("trailing separator") << QStringLiteral("/") << QStringLiteral("/data/vKTdata.VDB");
        QTest::newRow("folder with separator")
            << QStringLiteral("/opt/tally/") << QStringLiteral("/opt/tally/data/vKTdata.VDB");
    }
    void dataPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QCOMPARE(dataFilePath(folder), path);
    }

    void opensGoodBookWithStartingRows()
    {
        TestBook book;
        openDatabase(book.folder());
        Database& db = conn();
        QCOMPARE(db.scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = 0")).toString(),
                 QStringLiteral("-"));
        const auto result = db.selectOne(QStringLiteral("SELECT * FROM tblTrue WHERE PK = 1"));
        QVERIFY(result);
        QCOMPARE(result->text(u"moneyup"), QStringLiteral("0"));
        QCOMPARE(result->text(u"NUM3UP"), QString()); // field names regardless of case
        loadPayRates(db, programState().payRates);
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint16(500));
        QCOMPARE(rateOf(programState().payRates, BetCategory::RunDown), qint16(4));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("wrong password") << QStringLiteral("password");
        QTest::newRow("not a book") << QStringLiteral("garbage");
        QTest::newRow("no settings file") << QStringLiteral("settings");
    }
    void openFailures()
    {
        QFETCH(QString, damage);
        TestBook book;
        if (damage == QLatin1String("missing")) {
            QFile::remove(book.bookPath());
        } else if (damage == QLatin1String("password")) {
            QSettings(bookSettingsPath(book.folder()), QSettings::IniFormat)
                .setValue(QStringLiteral("book/password"), QStringLiteral("654321"));
        } else if (damage == QLatin1String("garbage")) {
            QFile::remove(book.bookPath());
            QFile file(book.bookPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            QFile::remove(bookSettingsPath(book.folder()));
        }
        const bool existed = QFile::exists(book.bookPath());

        ScriptedMessageBoxes boxes;
        bool ended = false;
        try {
            openDatabase(book.folder());
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(boxes.count(), 1);
        const QString prefix = QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ");
        QVERIFY(boxes.last().text.startsWith(prefix));
        QVERIFY(boxes.last().text.size() > prefix.size()); // the engine's own text follows
        QCOMPARE(boxes.last().title, QString());
        QCOMPARE(boxes.last().icon, MsgIcon::None);
        QCOMPARE(boxes.last().buttons, MsgButtons::Ok);
        QVERIFY(!programState().connection);
        QCOMPARE(QFile::exists(book.bookPath()), existed); // nothing created
    }

    void closeTwiceClosesOnce()
    {
        TestBook book;
        book.connect();
        closeDatabase();
        QVERIFY(!programState().connection);
        closeDatabase();
        QVERIFY(!programState().connection);
    }

    void nextKey()
    {
        TestBook book;
        Database& db = book.connect();
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 1);
        for (qint64 key : {3, 57, 12})
            db.insert(QStringLiteral("tblNumber"), {{"NPK", key},
                                                    {"nameFK", 0},
                                                    {"num23", 3},
                                                    {"updown", 1},
                                                    {"numType", 1},
                                                    {"numValue", "123"},
                                                    {"numBuy", 5}});
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 58);
        db.execute(QStringLiteral("DELETE FROM tblNumber WHERE NPK = ?"), {57});
        QCOMPARE(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 13);
        // The walk-in customer has key 0, so the first real customer gets 1.
        QCOMPARE(db.nextKey(QStringLiteral("tblMember"), QStringLiteral("MPK")), 1);
    }

    void failedTransactionLeavesNothing()
    {
        TestBook book;
        Database& db = book.connect();
        bool failed = false;
        try {
            db.transaction([&] {
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "12"}});
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 2}, {"Fnumber", "34"}});
                db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "56"}}); // duplicate key
            });
        } catch (const DbError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumberFix")).toInt(), 0);
        // The connection is usable afterwards, and a good transaction commits.
        db.transaction([&] { db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "12"}}); });
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumberFix")).toInt(), 1);
    }

    void leadingZerosSurvive()
    {
        TestBook book;
        Database& db = book.connect();
        db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", QStringLiteral("007")}});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Fnumber FROM tblNumberFix WHERE PK = ?"), {1}).toString(),
                 QStringLiteral("007"));
        QCOMPARE(db.select(QStringLiteral("SELECT * FROM tblNumberFix WHERE Fnumber = ?"), {"7"}).count(), 0);
    }

    void valuesAreBoundNotSpliced()
    {
        TestBook book;
        Database& db = book.connect();
        const QString name = QStringLiteral("O'Brien'); DROP TABLE tblMember; --");
        db.insert(QStringLiteral("tblMember"), {{"MPK", 1}, {"Mname", name}, {"Mpercen", 0}});
        const RowSet rows = db.select(QStringLiteral("SELECT * FROM tblMember WHERE Mname = ?"), {name});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first().text(u"Mname"), name);
    }

    void rates_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("rate");
        QTest::newRow("whole number") << QVariant(90) << 90;
        QTest::newRow("null") << QVariant() << 0;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("beyond 16 bits") << QVariant(70000) << 0;
    }
    void rates()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, rate);
        TestBook book;
        Database& db = book.connect();
        db.execute(QStringLiteral("UPDATE tblMoney SET \"3tod\" = ? WHERE PK = 1"), {stored});
        loadPayRates(db, programState().payRates);
        QCOMPARE(int(rateOf(programState().payRates, BetCategory::Tod3)), rate);
        QCOMPARE(rateOf(programState().payRates, BetCategory::Up3), qint16(500));
    }

    void bookWithoutRateRowKeepsZeros()
    {
        TestBook book;
        Database& db = book.connect();
        db.deleteAll(QStringLiteral("tblMoney"));
        loadPayRates(db, programState().payRates);
        for (const auto& info : betCategories())
            QCOMPARE(rateOf(programState().payRates, info.category), qint16(0));
    }

    void startValues()
    {
        const ProgramState& s = programState();
        QCOMPARE(s.currentView, View::Other);
        QVERIFY(s.userTag.isEmpty());
        QVERIFY(!s.connection);
        for (const auto& info : betCategories())
            QCOMPARE(rateOf(s.payRates, info.category), qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestBookFile)
#include "tst_book.moc"
