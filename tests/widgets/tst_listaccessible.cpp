#include "data/ListModel.h"
#include "support/ListDriving.h"
#include "widgets/ListView.h"

#include <QAccessible>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// What a screen reader meets of a list: a number and its amount under a title, the list's total
// and the headings, and a column of buttons.
struct Line {
    QString number;
    QString amount;
};

class LinesModel final : public RowListModel<Line> {
public:
    enum Column { Number, Amount, Check };

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Line* line = rowAt(index);
        if (!line)
            return {};
        if (role == Qt::DisplayRole && index.column() != Check)
            return index.column() == Number ? line->number : line->amount;
        if (role == ButtonCaptionRole && index.column() == Check)
            return QStringLiteral("ตรวจสอบเลข");
        return {};
    }
    int headerRowCount() const override { return 3; }
    HeaderCell headerCell(int headerRow, int column) const override
    {
        static const QStringList texts[] = {{"3 ตัวตรง", "", ""}, {"รวมเงิน", "300", ""}, {"เลข", "บาท", ""}};
        return {texts[headerRow][column]};
    }
};

const QList<Line> kLines{{"123", "50"}, {"456", "100"}, {"789", "150"}};

struct ShownList {
    explicit ShownList(const QList<Line>& lines = kLines)
    {
        model.setRows(lines);
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
        QApplication::setActiveWindow(&view);
        view.setFocus();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    QAccessibleInterface* list() const
    {
        return QAccessible::queryAccessibleInterface(const_cast<ListView*>(&view));
    }

    LinesModel model;
    ListView view;
    bool exposed = false;
};

// Each child of the list as "role name" (row headings "-", column headings "h name").
QStringList childrenAsText(QAccessibleInterface* list)
{
    QStringList texts;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        if (!child) {
            texts << QStringLiteral("(none)");
            continue;
        }
        const QString name = child->text(QAccessible::Name);
        switch (child->role()) {
        case QAccessible::RowHeader:
            texts << (child->state().invisible ? QStringLiteral("-") : QStringLiteral("shown row heading"));
            break;
        case QAccessible::ColumnHeader:
            texts << QStringLiteral("h ") + name;
            break;
        case QAccessible::Button:
            texts << QStringLiteral("button ") + name;
            break;
        default:
            texts << name;
        }
    }
    return texts;
}

} // namespace

class TestListAccessible : public QObject {
    Q_OBJECT
private slots:
    // A table view tells a reader where the focus and the selection went by the number of the
    // cell among the list's children, as Qt's own tables number them: the list's child of that
    // number must be the cell.
    void cellsNumberedAsTheViewsEventsNumberThem()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        QTableView plain;
        plain.setModel(&shown.model);
        QAccessibleInterface* qtTable = QAccessible::queryAccessibleInterface(&plain);
        QAccessibleInterface* list = shown.list();
        for (int row = 0; row < shown.model.rowCount(); ++row) {
            for (int column = 0; column < shown.model.columnCount(); ++column) {
                const int number = qtTable->indexOfChild(qtTable->tableInterface()->cellAt(row, column));
                QCOMPARE(list->child(number), list->tableInterface()->cellAt(row, column));
            }
        }
    }

    // The states a reader speaks: the focused cell and the selected row.
    void cellsTellFocusAndSelection()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        clickRow(shown.view, 0);
        QTest::keyClick(&shown.view, Qt::Key_Down);
        QAccessibleTableInterface* table = shown.list()->tableInterface();
        QString states;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QAccessible::State number = table->cellAt(row, LinesModel::Number)->state();
            states += number.focused ? 'f' : number.selected ? 's' : '.';
            states += table->cellAt(row, LinesModel::Amount)->state().selected ? 's' : '.';
        }
        QCOMPARE(states, QStringLiteral("..fs.."));
        // A tool that asks the table rather than its cells hears the same row.
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QVERIFY(table->isRowSelected(1));
        QVERIFY(!table->isRowSelected(0));
        QCOMPARE(table->selectedCellCount(), table->columnCount());
        QCOMPARE(table->selectedCells().first(), table->cellAt(1, 0));
    }

    // Every child stands at its number (a reader asks a child's number of its list, and the
    // child of a number); the row headings the list hides are there, and not showing.
    void everyChildStandsAtItsNumber()
    {
        ShownList shown({{"123", "50"}, {"456", "100"}});
        QVERIFY(shown.exposed);
        QAccessibleInterface* list = shown.list();
        QCOMPARE(childrenAsText(list),
                 (QStringList{"-", "h เลข", "h บาท", "h ", "-", "123", "50", "button ตรวจสอบเลข", "-", "456",
                              "100", "button ตรวจสอบเลข"}));
        for (int i = 0; i < list->childCount(); ++i)
            QCOMPARE(list->indexOfChild(list->child(i)), i);
        QAccessibleInterface* before = list->tableInterface()->cellAt(1, LinesModel::Amount);
        QCOMPARE(list->indexOfChild(before), 10);

        shown.model.setRows({{"789", "150"}});
        QCOMPARE(childrenAsText(list),
                 (QStringList{"-", "h เลข", "h บาท", "h ", "-", "789", "150", "button ตรวจสอบเลข"}));
        QCOMPARE(list->tableInterface()->rowCount(), 1);
        ShownList other;
        QCOMPARE(list->indexOfChild(other.list()->child(5)), -1);
    }

    // What a reader asks of a cell: where it stands, the heading above it and its list.
    void cellsTellTheirPlaceAndHeading()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        QAccessibleInterface* list = shown.list();
        QAccessibleTableCellInterface* cell =
            list->tableInterface()->cellAt(2, LinesModel::Amount)->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowIndex(), 2);
        QCOMPARE(cell->columnIndex(), int(LinesModel::Amount));
        QCOMPARE(cell->table(), list);
        const QList<QAccessibleInterface*> headings = cell->columnHeaderCells();
        QCOMPARE(headings.size(), 1);
        QCOMPARE(headings.first()->text(QAccessible::Name), QStringLiteral("บาท"));
        QCOMPARE(list->indexOfChild(headings.first()), 2);
    }

    // Told that the rows changed (as Qt tells the list while a reader listens), the list lets go
    // of the cells it made and makes them anew for the rows as they stand.
    void changedRowsAreMadeAnew()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        QAccessibleTableInterface* table = shown.list()->tableInterface();
        const QAccessible::Id before = QAccessible::uniqueId(table->cellAt(0, LinesModel::Number));
        shown.model.setRows({{"789", "150"}});
        QAccessibleTableModelChangeEvent reset(&shown.view, QAccessibleTableModelChangeEvent::ModelReset);
        table->modelChange(&reset);
        QVERIFY(!QAccessible::accessibleInterface(before));
        QCOMPARE(table->cellAt(0, LinesModel::Number)->text(QAccessible::Name), QStringLiteral("789"));
    }

    // What stands under a point, as a reader's mouse review asks it: screen coordinates.
    void childAtFindsWhatIsUnderThePoint_data()
    {
        QTest::addColumn<int>("row"); // -1 the header rows, 3 below the last row
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("found");
        QTest::newRow("a number") << 1 << int(LinesModel::Number) << "456";
        QTest::newRow("an amount") << 2 << int(LinesModel::Amount) << "150";
        QTest::newRow("a button") << 0 << int(LinesModel::Check) << "ตรวจสอบเลข";
        QTest::newRow("a heading") << -1 << int(LinesModel::Amount) << "บาท";
        QTest::newRow("below the rows") << 3 << int(LinesModel::Number) << "(nothing)";
    }
    void childAtFindsWhatIsUnderThePoint()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, found);
        ShownList shown;
        QVERIFY(shown.exposed);
        const QRect cell = shown.view.visualRect(shown.model.index(std::clamp(row, 0, 2), column));
        QPoint point = shown.view.viewport()->mapToGlobal(cell.center());
        if (row < 0)
            point = shown.view.horizontalHeader()->mapToGlobal(
                QPoint(cell.center().x(), shown.view.horizontalHeader()->height() - 2));
        else if (row > 2)
            point.ry() += 3 * cell.height();
        QAccessibleInterface* hit = shown.list()->childAt(point.x(), point.y());
        QCOMPARE(hit ? hit->text(QAccessible::Name) : QStringLiteral("(nothing)"), found);
        if (hit)
            QVERIFY(hit->rect().contains(point));
    }

    // A press through the reader returns at once, as Qt's own buttons' do; the button acts after.
    void pressActsAfterItReturns()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        QSignalSpy clicked(&shown.view, &ListView::buttonClicked);
        QAccessibleInterface* button = shown.list()->tableInterface()->cellAt(1, LinesModel::Check);
        QCOMPARE(button->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 0);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first(), (QVariantList{1, int(LinesModel::Check)}));
    }

    // Between the press and its act the list was filled again: the row pressed is gone.
    void pressOfARowFilledAgainDoesNothing()
    {
        ShownList shown;
        QVERIFY(shown.exposed);
        QSignalSpy clicked(&shown.view, &ListView::buttonClicked);
        shown.list()
            ->tableInterface()
            ->cellAt(1, LinesModel::Check)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        shown.model.setRows({{"789", "150"}, {"123", "50"}});
        QTest::qWait(20);
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(TestListAccessible)
#include "tst_listaccessible.moc"
