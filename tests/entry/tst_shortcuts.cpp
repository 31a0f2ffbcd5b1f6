/*
 * Tests the key mapping and clip playback of the entry screen. pressedKeyOf turns a Qt key and its
 * modifiers into a PressedKey. spokenClip maps that to a digit or minus clip, and shortcutFor maps
 * it to a ShortcutKey, whose chosenRow gives the category caption. Playback goes through whatever
 * player setClipPlayer installed, with paths built from the program folder. init installs a
 * RecordingClipPlayer and a temporary folder and cleanup removes both, so each test sees only the
 * calls it made. Other tests check that no shortcut key also speaks a clip, and that every clip
 * named in the tables ships non-empty.
 */
#include "data/Book.h"
#include "entry/Shortcuts.h"
#include "platform/ClipPlayer.h"
#include "support/RecordingClipPlayer.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ShortcutTable.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace tally;
using namespace tally::test;
using tally::test::RecordingClipPlayer;

namespace {

// Builds the calls the recording player should log. For example, folder /tmp/x and clip 1.mp3 give
// "play /tmp/x/data/mp3/1.mp3", which is the path clipPath must produce.
QStringList clipCalls(const QString& folder, const QStringList& clips)
{
    QStringList calls;
    for (const QString& clip : clips)
        calls << QStringLiteral("play ") + folder + "/data/mp3/" + clip;
    return calls;
}

} // namespace

class TestShortcuts : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // init runs before every test function and every data row, so each row starts with this
        // player and folder.
        setClipPlayer(&player_);
        setProgramFolder(folder_.path());
    }
    void cleanup()
    {
        setClipPlayer(nullptr);
        setProgramFolder(QString());
        // Clearing the recorded calls keeps one test's plays out of the next test's comparison.
        player_.calls.clear();
    }

    void spokenKeyClips_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("clip");
        for (int digit = 0; digit <= 9; ++digit) {
            const QString clip = QStringLiteral("%1.mp3").arg(digit);
            // Qt::Key_0 + digit works because Qt's codes for 0 through 9 are consecutive. The main
            // row and the keypad must give the same clip for each digit.
            QTest::addRow("main row %d", digit) << Qt::Key_0 + digit << false << clip;
            QTest::addRow("keypad %d", digit) << Qt::Key_0 + digit << true << clip;
        }
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << QStringLiteral("money.mp3");
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << QStringLiteral("money.mp3");
        // Key_Exclam without the keypad modifier is treated as the 1 key, so it speaks 1.mp3.
        QTest::newRow("Shift and 1 is the 1 key") << int(Qt::Key_Exclam) << false << QStringLiteral("1.mp3");
        // An empty clip means the key stays silent.
        QTest::newRow("A is silent") << int(Qt::Key_A) << false << QString();
        QTest::newRow("keypad plus is silent") << int(Qt::Key_Plus) << true << QString();
        QTest::newRow("keypad times is silent") << int(Qt::Key_Asterisk) << true << QString();
        QTest::newRow("F1 is not spoken here") << int(Qt::Key_F1) << false << QString();
    }
    void spokenKeyClips()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(QString, clip);
        QCOMPARE(spokenClip(pressedKeyOf(qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier)), clip);
    }

    void shortcuts_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("kindRow");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<int>("replacedBy");
        // The rows come from the shared shortcutCases table, so this test and that table stay in
        // step.
        for (const ShortcutCase& row : shortcutCases())
            QTest::newRow(row.name) << int(row.qtKey) << QString::fromUtf8(row.kind) << row.kindRow
                                    << QString::fromUtf8(row.clip) << int(row.replacedBy);
    }
    void shortcuts()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, kind);
        QFETCH(int, kindRow);
        QFETCH(QString, clip);
        QFETCH(int, replacedBy);
        // Shortcuts are looked up without the keypad modifier only.
        const PressedKey pressed = pressedKeyOf(qtKey, Qt::NoModifier);
        const ShortcutKey* key = shortcutFor(pressed);
        QVERIFY(key);
        QCOMPARE(chosenRow(*key).caption, kind);
        QCOMPARE(key->kindRow, kindRow);
        QCOMPARE(key->clip, clip);
        QCOMPARE(int(key->replacedBy), replacedBy);
        // A shortcut key must have no spoken clip, so one key press never plays two clips.
        QVERIFY2(spokenClip(pressed).isEmpty(), "a key plays at most one clip");
    }

    void otherKeysChooseNothing_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::newRow("A, what Home and F10 become") << int(Qt::Key_A);
        QTest::newRow("digit") << int(Qt::Key_1);
        QTest::newRow("minus") << int(Qt::Key_Minus);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Shift") << int(Qt::Key_Shift);
        QTest::newRow("Insert") << int(Qt::Key_Insert);
    }
    // Digits, minus and Enter get no shortcut. Only the keys in shortcutKeys choose a row.
    void otherKeysChooseNothing()
    {
        QFETCH(int, qtKey);
        QCOMPARE(shortcutFor(pressedKeyOf(qtKey, Qt::NoModifier)), nullptr);
    }

    void shortcutRowsInOrder()
    {
        QStringList kinds;
        for (const ShortcutKey& key : shortcutKeys())
            kinds << chosenRow(key).caption;
        // This pins the order of shortcutKeys to these 13 captions. Reordering the table changes
        // which row each index points to.
        QCOMPARE(kinds,
                 (QStringList{"บน", "วิ่งบน", "วิ่งล่าง", "ล่าง", "โต๊ด", "กลับบน", "กลับล่าง", "ตรง+โต๊ด", "บน+ล่าง",
                              "19 ประตู (บน)", "19 ประตู (ล่าง)", "00-99 (บน)", "00-99 (ล่าง)"}));
    }

    void pressedKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onKeypad");
        // Each key in these rows passes through unchanged and off the keypad when no modifier is
        // given.
        const auto same = [](const char* name, Qt::Key key) {
            QTest::newRow(name) << int(key) << false << int(key) << false;
        };
        same("Ctrl", Qt::Key_Control);
        same("Up", Qt::Key_Up);
        same("F12", Qt::Key_F12);
        same("0", Qt::Key_0);
        same("minus", Qt::Key_Minus);
        same("Delete", Qt::Key_Delete);
        same("Enter", Qt::Key_Return);
        same("A", Qt::Key_A);
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << int(Qt::Key_0) << true;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << true << int(Qt::Key_Minus) << true;
        // The keypad modifier is what tells these apart: a keypad asterisk stays an asterisk,
        // while an asterisk without it becomes the 8 key, as a later row checks.
        QTest::newRow("keypad times is not Shift and 8")
            << int(Qt::Key_Asterisk) << true << int(Qt::Key_Asterisk) << true;
        // A keypad key keeps its onKeypad flag even when it arrives as a navigation key.
        QTest::newRow("keypad Home without Num Lock")
            << int(Qt::Key_Home) << true << int(Qt::Key_Home) << true;
        QTest::newRow("Shift and 1 is the 1 key") << int(Qt::Key_Exclam) << false << int(Qt::Key_1) << false;
        QTest::newRow("Shift and 0 is the 0 key")
            << int(Qt::Key_ParenRight) << false << int(Qt::Key_0) << false;
        QTest::newRow("Shift and 8 is the 8 key")
            << int(Qt::Key_Asterisk) << false << int(Qt::Key_8) << false;
        QTest::newRow("Shift and minus") << int(Qt::Key_Underscore) << false << int(Qt::Key_Minus) << false;
        // A character code outside the keys the mapping knows becomes Key_unknown and is not
        // reported as on the keypad.
        QTest::newRow("a Thai letter is no known key") << 0x0E01 << false << int(Qt::Key_unknown) << false;
    }
    void pressedKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(int, key);
        QFETCH(bool, onKeypad);
        const PressedKey pressed = pressedKeyOf(qtKey, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(int(pressed.key), key);
        QCOMPARE(pressed.onKeypad, onKeypad);
    }

    void clipIsPlayed()
    {
        // clipPath resolves the name against the program folder that init set, which is why the
        // expected call includes folder_.
        playClip(clipPath(QStringLiteral("up.mp3")));
        QCOMPARE(player_.calls, clipCalls(folder_.path(), {"up.mp3"}));
    }

    void closeAloneSendsClose()
    {
        // closeClip logs a single "close" and never a play.
        closeClip();
        QCOMPARE(player_.calls, QStringList{"close"});
    }

    void typedLineSpeaksEachKey()
    {
        // Typing a line such as 123-50 plays each key's clip in order, with minus speaking
        // money.mp3.
        const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Minus, Qt::Key_5, Qt::Key_0};
        for (int key : keys)
            playClip(clipPath(spokenClip(pressedKeyOf(key, Qt::NoModifier))));
        QCOMPARE(player_.calls,
                 clipCalls(folder_.path(), {"1.mp3", "2.mp3", "3.mp3", "money.mp3", "5.mp3", "0.mp3"}));
    }

    void missingClipIsSilent()
    {
        // ScriptedMessageBoxes counts the boxes shown while it lives. With no player installed,
        // play and close must do nothing and show no box.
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
        // The count is 24: the 13 shortcut keys pinned above plus the spoken keys.
        QCOMPARE(clips.size(), 24);
        for (const QString& clip : clips) {
            // TALLY_CLIP_FOLDER comes from the build. A missing file reports size 0, so the check
            // fails on a missing clip as well as an empty one.
            const QFileInfo file(QStringLiteral(TALLY_CLIP_FOLDER "/") + clip);
            QVERIFY2(file.size() > 0, qPrintable(file.filePath()));
        }
    }

private:
    // One temporary directory serves every test of this object and is removed when the object is
    // destroyed.
    QTemporaryDir folder_;
    RecordingClipPlayer player_;
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
