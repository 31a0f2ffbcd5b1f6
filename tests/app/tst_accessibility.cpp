/*
 * Checks what a screen reader is told of the program's windows. TreeWalk goes down a window's
 * accessible tree from its top node. It collects every node it meets and a fault text for each
 * unnamed control, and for each control reported showing while hidden or covered. everyWindow runs
 * this walk on each window openWindow opens. The other tests look at single controls: the names
 * and descriptions of the lists, the button cells of the risk list, the coverage labels'
 * visibility, the shortcut picture's text, and a total that follows a keyed line.
 */
#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "data/ProgramState.h"
#include "entry/ShortcutKeysWindow.h"
#include "exposure/RiskAnalysisWindow.h"
#include "exposure/RiskListModel.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/ListView.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// What a screen reader is told of a window, and what it should not be told: a list, a box or a
// button without a name; a control reported as showing while it is hidden, or covered by another.
class TreeWalk {
public:
    // The walk runs in the constructor from depth 0, so faults and seen are complete as soon as
    // the object is built.
    explicit TreeWalk(QWidget& window) { walk(QAccessible::queryAccessibleInterface(&window), 0); }

    // One line per fault. Each line holds the role in hex, the widget's object name (or "(part)"
    // for a node with no widget) and the trimmed name.
    QStringList faults;
    // Every node visited, the window's own node included.
    QList<QAccessibleInterface*> seen;

private:
    // The cells of a hidden list are hidden too. (The rows of a closed drop-down are left as Qt
    // reports them: a screen reader reads them as the combo box's choices.)
    void walk(QAccessibleInterface* node, int depth, bool withinHiddenList = false)
    {
        // A null child is skipped, and nothing deeper than 40 levels is visited, so a tree that
        // leads back into itself cannot recurse without end.
        if (!node || depth > 40)
            return;
        seen << node;
        // The flag reaches only the direct children of an invisible table. A grandchild gets it
        // only when its own parent is an invisible table too.
        check(node, withinHiddenList);
        const bool hiddenList = node->role() == QAccessible::Table && node->state().invisible;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1, hiddenList);
    }

    void check(QAccessibleInterface* node, bool withinHiddenList)
    {
        const QAccessible::Role role = node->role();
        // Trimmed, so a name made only of blanks counts as no name.
        const QString name = node->text(QAccessible::Name).trimmed();
        auto* widget = qobject_cast<QWidget*>(node->object());
        const QString what = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(role, 0, 16)
                                 .arg(widget ? widget->objectName() : QStringLiteral("(part)"), name);
        // The name is checked before the visibility, so an unnamed control is a fault even when it
        // is reported invisible.
        if (mustBeNamed(node) && name.isEmpty())
            faults << QStringLiteral("no name: ") + what;
        // A node reported invisible raises no showing fault; the checks below apply only to nodes
        // reported showing.
        if (node->state().invisible)
            return;
        if (withinHiddenList)
            faults << QStringLiteral("within a hidden list, reported showing: ") + what;
        // A node with no widget of its own, such as a list cell, can be judged only by the
        // hidden-list flag.
        if (!widget)
            return;
        // Else-if: a widget already found hidden is not also tested for cover. Cover counts only
        // for the roles a user sees, so a container or an empty label under another control is no
        // fault.
        if (!widget->isVisible())
            faults << QStringLiteral("hidden, reported showing: ") + what;
        else if (seenByUser(role, name) && covered(*widget))
            faults << QStringLiteral("covered, reported showing: ") + what;
    }

    // Lists, boxes and buttons. The text part of a combo box is named by the combo box.
    static bool mustBeNamed(QAccessibleInterface* node)
    {
        switch (node->role()) {
        case QAccessible::Table:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            return true;
        case QAccessible::EditableText:
            // An editable text with no parent, or with a parent other than a combo box, must carry
            // its own name.
            return !node->parent() || node->parent()->role() != QAccessible::ComboBox;
        default:
            return false;
        }
    }

    // What a user sees of a window: the controls and the labels with a text.
    static bool seenByUser(QAccessible::Role role, const QString& name)
    {
        switch (role) {
        case QAccessible::StaticText:
            // A label with no text shows nothing, so nothing is lost when it is covered.
            return !name.isEmpty();
        case QAccessible::Table:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::Button:
        case QAccessible::EditableText:
        case QAccessible::ProgressBar:
            return true;
        default:
            return false;
        }
    }

    // Another control stands over the middle of this one.
    static bool covered(QWidget& widget)
    {
        QWidget* window = widget.window();
        // Maps the widget's centre into window coordinates and asks for the deepest child there; a
        // null answer means no child stands there. A child of the widget or a widget that holds it
        // counts as the widget itself. For a button inside a group box, childAt at the box's
        // centre may return the button, which the box is an ancestor of, so the box is not
        // covered.
        QWidget* over = window->childAt(widget.mapTo(window, widget.rect().center()));
        return over && over != &widget && !widget.isAncestorOf(over) && !over->isAncestorOf(&widget);
    }
};

// The accessible children of a window's control, by the control's object name.
QAccessibleInterface* accessibleOf(const QWidget& window, const char* name)
{
    // Finds the control by its object name through the support helper and returns that control's
    // own interface.
    return QAccessible::queryAccessibleInterface(control<QWidget>(window, name));
}

// Reads the lists named viewName numbered 1 to count, in that order, each as "name / description".
// With a count of 8 it gives eight strings.
QStringList namesAndDescriptions(const QWidget& window, const char* viewName, int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(control<ListView>(window, viewName, i));
        texts << list->text(QAccessible::Name) + QStringLiteral(" / ") + list->text(QAccessible::Description);
    }
    return texts;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyWindow_data()
    {
        QTest::addColumn<ProgramWindow>("window");
        QTest::addColumn<int>("page");
        QTest::newRow("main window at start") << ProgramWindow::Main << -1;
        QTest::newRow("bet entry") << ProgramWindow::Main << int(MainWindow::BetEntry);
        QTest::newRow("customers") << ProgramWindow::Main << int(MainWindow::Customers);
        QTest::newRow("exposure review") << ProgramWindow::Main << int(MainWindow::Exposure);
        QTest::newRow("exposure review, max-loss bar shown") << ProgramWindow::ExposureWithBar << -1;
        QTest::newRow("result check") << ProgramWindow::Main << int(MainWindow::ResultCheck);
        QTest::newRow("history") << ProgramWindow::Main << int(MainWindow::History);
        QTest::newRow("settings") << ProgramWindow::Settings << -1;
        QTest::newRow("shortcut picture") << ProgramWindow::ShortcutPicture << -1;
        QTest::newRow("lay-off dialog") << ProgramWindow::LayOff << -1;
        QTest::newRow("laid-off list") << ProgramWindow::LaidOff << -1;
        QTest::newRow("risk analysis at opening") << ProgramWindow::RiskAtOpening << -1;
        QTest::newRow("risk analysis, top") << ProgramWindow::RiskTop << -1;
        QTest::newRow("risk analysis, bottom") << ProgramWindow::RiskBottom << -1;
        QTest::newRow("number check") << ProgramWindow::NumberCheck << -1;
        QTest::newRow("exposure report") << ProgramWindow::ExposureReport << -1;
        QTest::newRow("winners report") << ProgramWindow::WinnersReport << -1;
        QTest::newRow("laid-off report") << ProgramWindow::LaidOffReport << -1;
    }
    void everyWindow()
    {
        QFETCH(ProgramWindow, window);
        QFETCH(int, page);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = openWindow(window, page);
        QVERIFY(shown);
        // The tree is read only once the window is on the screen, so visibility and the widget
        // under each centre are those of the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const TreeWalk walk(*shown);
        QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
        // More than one node proves the walk got below the window's own node; an empty tree would
        // otherwise pass with no faults.
        QVERIFY(walk.seen.size() > 1);
    }

    // The page the program opens on is none: the page area is empty until a page button is pressed.
    void pageAreaHoldsThePageShown()
    {
        ProgramBook book;
        auto main = mainWindowAt(-1);
        QAccessibleInterface* area = accessibleOf(*main, "pageArea");
        // Before any page button is pressed the area has no accessible child. After the first
        // button is pressed it has exactly one, the page shown.
        QCOMPARE(area->childCount(), 0);
        control<QPushButton>(*main, "pageButton", 1)->click();
        QCOMPARE(area->childCount(), 1);
        QCOMPARE(area->child(0)->text(QAccessible::Name), QStringLiteral("หน้าหลัก"));
    }

    void betEntryListsNamedByTitleAndTotal()
    {
        ProgramBook book;
        auto main = mainWindowAt(MainWindow::BetEntry);
        // No line has been keyed yet, so every one of the eight totals reads 0.
        QCOMPARE(namesAndDescriptions(*main, "grid", 8),
                 (QStringList{"3 ตัวตรง / รวมเงิน 0", "3 ตัวโต๊ด / รวมเงิน 0", "2 ตัวตรง / รวมเงิน 0",
                              "2 ตัวโต๊ด / รวมเงิน 0", "วิ่งบน / รวมเงิน 0", "3 ตัวล่าง / รวมเงิน 0",
                              "2 ตัวล่าง / รวมเงิน 0", "วิ่งล่าง / รวมเงิน 0"}));
        QCOMPARE(accessibleOf(*main, "customerCombo")->text(QAccessible::Name), QStringLiteral("ชื่อลูกค้า"));
    }

    void reviewListsTellTheirTotals()
    {
        ProgramBook book;
        auto main = mainWindowAt(MainWindow::Exposure);
        // Only the first two of the eight review lists are compared; their totals come from the
        // risk book ProgramBook fills.
        QCOMPARE(namesAndDescriptions(*main, "listView", 8).mid(0, 2),
                 (QStringList{"3 ตัวตรง / รวมเงิน 700", "3 ตัวโต๊ด / รวมเงิน 2,560"}));
    }

    void riskListButtonsAreButtons()
    {
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const auto window = riskWindow(Side::Top);
        auto* view = control<ListView>(*window, "riskList");
        auto* table = QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table->rowCount() > 0);
        const QStringList captions{"ตรวจสอบเลข", "คัดเลขออก"};
        for (int row = 0; row < table->rowCount(); ++row) {
            // The captions are indexed by column - Check, so the loop needs LayOff to come right
            // after Check among the model's columns.
            for (int column : {int(RiskListModel::Check), int(RiskListModel::LayOff)}) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QCOMPARE(cell->role(), QAccessible::Button);
                QCOMPARE(cell->text(QAccessible::Name), captions[column - RiskListModel::Check]);
            }
            // The number column stays a plain cell; only the two action columns read as buttons.
            QCOMPARE(table->cellAt(row, RiskListModel::Number)->role(), QAccessible::Cell);
        }
    }

    // Pressed through a screen reader, a button of the risk list opens its window as a click
    // does, once the press has returned: the reader waits for the press's answer, and a modal
    // window opened inside the press would keep it waiting until the window closed.
    void riskListPressReturnsBeforeItsWindowOpens_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ตรวจสอบเลข") << int(RiskListModel::Check) << "ตรวจสอบเลข ( บน )";
        QTest::newRow("คัดเลขออก") << int(RiskListModel::LayOff) << "คัดหวย ( ตีออก )";
    }
    void riskListPressReturnsBeforeItsWindowOpens()
    {
        QFETCH(int, column);
        QFETCH(QString, caption);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const auto window = riskWindow(Side::Top);
        auto* table =
            QAccessible::queryAccessibleInterface(control<ListView>(*window, "riskList"))->tableInterface();
        // The timer polls every 10 ms for a modal window other than the risk window. It records
        // that window's title and whether doAction had returned by then, then closes it so the
        // test can go on. A window opened inside doAction would be caught by the timer from its
        // own event loop while returned is still false.
        bool returned = false;
        bool openedAfterReturn = false;
        QString opened;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window.get()) {
                opened = modal->windowTitle();
                openedAfterReturn = returned;
                modal->close();
            }
        });
        closer.start();
        table->cellAt(0, column)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        returned = true;
        // QTRY_COMPARE spins the event loop, which lets the deferred opening happen and the timer
        // catch it.
        QTRY_COMPARE(opened, caption);
        QVERIFY(openedAfterReturn);
    }

    void coveredCoverageLabelsAreHidden()
    {
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const auto window = riskWindow(std::nullopt);
        auto showing = [&] {
            QString flags;
            // One character per coverageLabel 1 to 8: '-' for a label reported invisible, '+' for
            // one reported showing.
            for (QLabel* label : controls<QLabel>(*window, "coverageLabel", 8))
                flags += QAccessible::queryAccessibleInterface(label)->state().invisible ? '-' : '+';
            return flags;
        };
        // Before any analysis all eight labels are hidden. The top analysis shows the first five
        // and the bottom analysis the last three.
        QCOMPARE(showing(), QStringLiteral("--------"));
        window->analyse(Side::Top);
        QCOMPARE(showing(), QStringLiteral("+++++---"));
        window->analyse(Side::Bottom);
        QCOMPARE(showing(), QStringLiteral("-----+++"));
    }

    // The shortcut picture is an image; a screen reader reads the key table it shows as its text.
    void shortcutPictureReadsItsTable()
    {
        // No book is needed here. The unique_ptr takes the window from showOne and deletes it when
        // the test ends.
        const std::unique_ptr<QWidget> window(ShortcutKeysWindow::showOne());
        QAccessibleInterface* picture = accessibleOf(*window, "keyPicture");
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("คีย์ลัด"));
        // The description is split on newlines, one entry per line of the key table the picture
        // shows.
        QCOMPARE(
            picture->text(QAccessible::Description).split(QLatin1Char('\n')),
            (QStringList{"เรียนรู้คีย์ลัด เพื่อคีย์ข้อมูลได้รวดเร็วขึ้น", "↑ หรือ F1 : บน", "← หรือ F2 : วิ่งบน",
                         "Page Up หรือ F3 : กลับบน", "Ctrl หรือ End : โต๊ด", "F4 : 19 ประตู (บน)",
                         "F11 : 00-99 (บน)", "↓ หรือ F5 : ล่าง", "→ หรือ F6 : วิ่งล่าง",
                         "Page Down หรือ F7 : กลับล่าง", "F8 : 19 ประตู (ล่าง)", "F12 : 00-99 (ล่าง)",
                         "Delete หรือ F9 : ตรง+โต๊ด", "Home หรือ F10 : บน+ล่าง", "- : คั่นระหว่างเลขกับจำนวนเงิน"}));
    }

    // A keyed line changes the list's total, and the description follows it. (Offscreen, Qt 6.4
    // sends no accessibility events, so that the change is announced is seen on a real display.)
    void newTotalIsAnnounced()
    {
        ProgramBook book;
        auto main = mainWindowAt(MainWindow::BetEntry);
        // Keys go to the focus widget, so the main window is made active first to put the focus
        // inside it.
        QApplication::setActiveWindow(main.get());
        QAccessibleInterface* list = accessibleOf(*main, "grid1");
        // F1, then "123-50", then Return keys one line of 50 into the first grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("123-50"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The description changes to the new total while the name stays the list's title.
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("รวมเงิน 50"));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("3 ตัวตรง"));
    }
};

// QTEST_MAIN builds the application and runs each private slot; a slot with a _data companion runs
// once per row.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
