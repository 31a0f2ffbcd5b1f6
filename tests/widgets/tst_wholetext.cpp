#include "widgets/WholeText.h"

#include <QFontInfo>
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

    // A name too wide for its room is set smaller down to a readable size and no further: three
    // quarters of its font, and not under 11 pixels, nor above the font itself.
    void readableSizeOfAFont_data()
    {
        QTest::addColumn<double>("points"); // 0: the font is sized in pixels
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("readable");
        QTest::newRow("12 points, the lists' size") << 12.0 << 0 << 9.0;
        QTest::newRow("10 points: 11 pixels") << 10.0 << 0 << 8.25;
        QTest::newRow("8 points: never larger") << 8.0 << 0 << 8.0;
        QTest::newRow("20 pixels") << 0.0 << 20 << 15.0;
        QTest::newRow("12 pixels: 11 pixels") << 0.0 << 12 << 11.0;
    }
    void readableSizeOfAFont()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QFETCH(double, readable);
        QFont font(QStringLiteral("Loma"));
        if (points > 0)
            font.setPointSizeF(points);
        else
            font.setPixelSize(pixels);
        QCOMPARE(readableSize(font), readable);
    }

    // A name: whole where it fits, whole in a smaller size down to the readable one, else in the
    // readable size from its start, cut with an ellipsis at the room's end.
    void nameFittedReadably_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("roomShare"); // of the name's width in its font
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("cut");
        const QString name = QStringLiteral("นายสมศักดิ์ ประเสริฐวงศ์ตระกูลพิพัฒน์ศักดิ์ทีปก");
        QTest::newRow("fits") << name << 1.0 << false << false;
        QTest::newRow("a little too wide") << name << 0.9 << true << false;
        QTest::newRow("129 characters, a third of the room")
            << QStringLiteral("นายวิทยา ศรีสุข ").repeated(8) + QStringLiteral("ก") << 0.33 << true << true;
    }
    void nameFittedReadably()
    {
        QFETCH(QString, name);
        QFETCH(double, roomShare);
        QFETCH(bool, smaller);
        QFETCH(bool, cut);
        QFont font(QStringLiteral("Loma"));
        font.setPointSizeF(12);
        const int room = static_cast<int>(std::floor(textWidth(font, name) * roomShare));
        const FittedText fitted = readableText(font, name, room);
        QCOMPARE(fitted.font.pointSizeF() < font.pointSizeF(), smaller);
        QVERIFY(fitted.font.pointSizeF() >= 9.0);
        QVERIFY(QFontInfo(fitted.font).pixelSize() >= 11);
        QVERIFY(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text) <= room);
        QCOMPARE(fitted.text != name, cut);
        if (cut) {
            QCOMPARE(fitted.font.pointSizeF(), 9.0);
            QVERIFY(fitted.text.endsWith(QChar(0x2026)));
            QVERIFY(fitted.text.size() > name.size() / 3);
            QVERIFY(name.startsWith(fitted.text.chopped(1)));
        }
    }
};

QTEST_MAIN(TestWholeText)
#include "tst_wholetext.moc"
