// The windows' style sheets name their colours; the skin puts the same colours in place that the
// windows always showed.
#include "platform/Skin.h"

#include <QtTest>

using namespace tally;

class SkinTest : public QObject {
    Q_OBJECT

private slots:
    void namedColours_data();
    void namedColours();
    void sheets_data();
    void sheets();
};

void SkinTest::namedColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    // Each name, with its "@", is paired with the rgb() text it must become.
    const std::pair<const char*, const char*> rows[] = {
        {"@text", "rgb(48, 48, 48)"},           {"@band", "rgb(165, 185, 175)"},
        {"@boxFill", "rgb(219, 226, 224)"},     {"@face", "rgb(240, 240, 240)"},
        {"@tabFill", "rgb(218, 222, 220)"},     {"@border", "rgb(150, 160, 155)"},
        {"@panelBorder", "rgb(96, 110, 104)"},  {"@barBorder", "rgb(120, 135, 128)"},
        {"@link", "rgb(21, 66, 139)"},          {"@rose", "rgb(215, 159, 158)"},
        {"@paleRose", "rgb(239, 200, 200)"},    {"@sand", "rgb(215, 197, 168)"},
        {"@leaf", "rgb(165, 205, 155)"},        {"@lightRow", "rgb(245, 245, 245)"},
        {"@greyRow", "rgb(224, 224, 224)"},     {"@rowText", "rgb(0, 60, 140)"},
        {"@frameBorder", "rgb(190, 195, 193)"}, {"@frameFill", "rgb(232, 236, 234)"},
        {"@pink", "rgb(255, 192, 192)"},        {"@keyCap", "rgb(236, 236, 236)"},
        {"@ink", "rgb(0, 0, 0)"},               {"@paper", "rgb(255, 255, 255)"},
    };
    // Each row is named after the colour name, so a failure shows which one.
    for (const auto& [name, colour] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(colour);
}

void SkinTest::namedColours()
{
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QCOMPARE(skinned(name), colour);
    // The same colour for what a window paints itself.
    QCOMPARE(QStringLiteral("rgb(%1, %2, %3)")
                 .arg(skinColour(name.mid(1)).red())
                 .arg(skinColour(name.mid(1)).green())
                 .arg(skinColour(name.mid(1)).blue()),
             colour);
}

void SkinTest::sheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    // "@frameBorder" ends in "border", yet each name becomes its own colour and is not matched as
    // part of the longer one.
    QTest::newRow("names sharing an ending")
        << QStringLiteral("a { border-color: @frameBorder; color: @border; }")
        << QStringLiteral("a { border-color: rgb(190, 195, 193); color: rgb(150, 160, 155); }");
    QTest::newRow("no colour names") << QStringLiteral("#box { font: bold 12pt \"Tahoma\"; }")
                                     << QStringLiteral("#box { font: bold 12pt \"Tahoma\"; }");
    // An unknown name stays as written, while a known one in the same sheet is replaced.
    QTest::newRow("unknown name stays")
        << QStringLiteral("b { color: @nothing; background: @band; }")
        << QStringLiteral("b { color: @nothing; background: rgb(165, 185, 175); }");
}

void SkinTest::sheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(skinned(sheet), expected);
}

QTEST_GUILESS_MAIN(SkinTest)
#include "tst_skin.moc"
