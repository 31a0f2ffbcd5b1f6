#include "data/Book.h"
#include "entry/Shortcuts.h"
#include "platform/ClipPlayer.h"
#include "support/ShortcutTable.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tally;
using namespace tally::test;
using tally::test::RecordingClipPlayer;

namespace {

QStringList clipCalls(const QString& folder, const QStringList& clips)
{
    QStringList calls;
    for (const QString& clip : clips)
        calls << QStringLiteral("close") << QStringLiteral("open ") + folder + "/data/mp3/" + clip
              << QStringLiteral("play");
    return calls;
}

} // namespace

class TestShortcuts : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        setClipPlayer(&player_);
        setProgramFolder(folder_.path());
    }
    void cleanup()
    {
        setClipPlayer(nullptr);
        setProgramFolder(QString());
        player_.calls.clear();
    }

    void spokenKeyClips_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("clip");
        for (int digit = 0; digit <= 9; ++digit) {
            const QString clip = QStringLiteral("%1.mp3").arg(digit);
            QTest::addRow("main row %d", digit) << 48 + digit << clip;
            QTest::addRow("keypad %d", digit) << 96 + digit << clip;
        }
        QTest::newRow("minus") << 189 << QStringLiteral("money.mp3");
        QTest::newRow("keypad minus") << 109 << QStringLiteral("money.mp3");
        QTest::newRow("A is silent") << 65 << QString();
        QTest::newRow("keypad plus is silent") << 107 << QString();
        QTest::newRow("F1 is not spoken here") << 112 << QString();
    }
    void spokenKeyClips()
    {
        QFETCH(int, keyCode);
        QFETCH(QString, clip);
        QCOMPARE(spokenClip(keyCode), clip);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("kindRow");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("replacedKeyCode");
        for (const ShortcutCase& row : shortcutCases())
            QTest::newRow(row.name) << row.keyCode << QString::fromUtf8(row.kind) << row.kindRow
                                    << QString::fromUtf8(row.clip) << row.replacedKeyCode;
    }
    void shortcuts()
    {
        QFETCH(int, keyCode);
        QFETCH(QString, kind);
        QFETCH(int, kindRow);
        QFETCH(QString, clip);
        QFETCH(int, replacedKeyCode);
        const ShortcutKey* key = shortcutFor(keyCode);
        QVERIFY(key);
        QCOMPARE(chosenRow(*key).caption, kind);
        QCOMPARE(key->kindRow, kindRow);
        QCOMPARE(key->clip, clip);
        QCOMPARE(key->replacedKeyCode, replacedKeyCode);
        QVERIFY2(spokenClip(keyCode).isEmpty(), "a key plays at most one clip");
    }

    void otherKeysChooseNothing_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::newRow("A, what Home and F10 become") << 65;
        QTest::newRow("digit") << 49;
        QTest::newRow("minus") << 189;
        QTest::newRow("Enter") << 13;
        QTest::newRow("Shift") << 16;
        QTest::newRow("Insert") << 45;
    }
    void otherKeysChooseNothing()
    {
        QFETCH(int, keyCode);
        QCOMPARE(shortcutFor(keyCode), nullptr);
    }

    void shortcutRowsInOrder()
    {
        QStringList kinds;
        for (const ShortcutKey& key : shortcutKeys())
            kinds << chosenRow(key).caption;
        QCOMPARE(kinds,
                 (QStringList{"บน", "วิ่งบน", "วิ่งล่าง", "ล่าง", "โต๊ด", "กลับบน", "กลับล่าง", "ตรง+โต๊ด", "บน+ล่าง",
                              "19 ประตู (บน)", "19 ประตู (ล่าง)", "00-99 (บน)", "00-99 (ล่าง)"}));
    }

    void virtualKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("keyCode");
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << false << 17;
        QTest::newRow("Up") << int(Qt::Key_Up) << false << 38;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << 39;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << false << 123;
        QTest::newRow("0") << int(Qt::Key_0) << false << 48;
        QTest::newRow("9") << int(Qt::Key_9) << false << 57;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << true << 105;
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << 189;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << 109;
        QTest::newRow("Shift and 1 is the 1 key") << int(Qt::Key_Exclam) << false << 49;
        QTest::newRow("Shift and 0 is the 0 key") << int(Qt::Key_ParenRight) << false << 48;
        QTest::newRow("Shift and minus") << int(Qt::Key_Underscore) << false << 189;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
        QTest::newRow("Home") << int(Qt::Key_Home) << false << 36;
        QTest::newRow("keypad Home without Num Lock") << int(Qt::Key_Home) << true << 36;
        QTest::newRow("End") << int(Qt::Key_End) << false << 35;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << false << 33;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << false << 34;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << 13;
        QTest::newRow("A") << int(Qt::Key_A) << false << 65;
        QTest::newRow("a Thai letter has no code") << 0x0E01 << false << 0;
    }
    void virtualKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(int, keyCode);
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QCOMPARE(virtualKeyCode(qtKey, modifiers), keyCode);
    }

    void clipIsClosedOpenedAndPlayed()
    {
        playClip(clipPath(QStringLiteral("up.mp3")));
        QCOMPARE(player_.calls, clipCalls(folder_.path(), {"up.mp3"}));
    }

    void closeAloneSendsClose()
    {
        closeClip();
        QCOMPARE(player_.calls, QStringList{"close"});
    }

    void typedLineSpeaksEachKey()
    {
        const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Minus, Qt::Key_5, Qt::Key_0};
        for (int key : keys)
            playClip(clipPath(spokenClip(virtualKeyCode(key, Qt::NoModifier))));
        QCOMPARE(player_.calls,
                 clipCalls(folder_.path(), {"1.mp3", "2.mp3", "3.mp3", "money.mp3", "5.mp3", "0.mp3"}));
    }

    void missingClipIsSilent()
    {
        test::ScriptedMessageBoxes boxes;
        setClipPlayer(nullptr);
        playClip(clipPath(QStringLiteral("1.mp3")));
        closeClip();
        QCOMPARE(boxes.count(), 0);
    }

    void everyClipIsShipped()
    {
        QStringList clips;
        for (const SpokenKey& key : spokenKeys())
            clips << key.clip;
        for (const ShortcutKey& key : shortcutKeys())
            clips << key.clip;
        QCOMPARE(clips.size(), 24);
        for (const QString& clip : clips) {
            const QFileInfo file(QStringLiteral(TALLY_CLIP_FOLDER "/") + clip);
            QVERIFY2(file.size() > 0, qPrintable(file.filePath()));
        }
    }

private:
    QTemporaryDir folder_;
    RecordingClipPlayer player_;
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
