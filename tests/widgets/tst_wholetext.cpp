#include "widgets/WholeText.h"

#include <QFontMetricsF>
#include <QtTest>

#include <cmath>

using namespace tally;

class TestWholeText : public QObject {
    Q_OBJECT
private slots:
    // A text shown whole: the font itself where it fits, else a smaller size of it that fits.
    void fittedFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spare"); // the room less the text's width in the font
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits with room") << QStringLiteral("1,234") << 10 << false;
        QTest::newRow("fits exactly") << QStringLiteral("-1,234,567") << 0 << false;
        QTest::newRow("a pixel too wide") << QStringLiteral("-1,234,567") << -1 << true;
        QTest::newRow("half as wide") << QStringLiteral("999,999,999,999") << -60 << true;
    }

    void fittedFont()
    {
        QFETCH(QString, text);
        QFETCH(int, spare);
        QFETCH(bool, smaller);
        QFont font(QStringLiteral("Garuda"));
        font.setPointSizeF(12);
        const int width = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
        const int room = width + spare;
        const QFont fitted = wholeTextFont(font, text, room);
        QCOMPARE(fitted.pointSizeF() < font.pointSizeF(), smaller);
        QVERIFY(QFontMetricsF(fitted).horizontalAdvance(text) <= room);
        QCOMPARE(fitted.family(), font.family());
    }
};

QTEST_MAIN(TestWholeText)
#include "tst_wholetext.moc"
