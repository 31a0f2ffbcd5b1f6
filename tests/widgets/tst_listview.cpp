#include "data/ListModel.h"
#include "platform/Twips.h"
#include "support/ListDriving.h"
#include "widgets/ListDelegate.h"
#include "widgets/ListHeader.h"
#include "widgets/ListView.h"
#include "widgets/WholeText.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// A list as the program's are: a number and an amount under a title, a total and the headings,
// a popular flag per row and, when asked, a third column of buttons.
struct SampleRow {
    QString number;
    QString amount;
    bool popular = false;
};

class SampleModel final : public RowListModel<SampleRow> {
public:
    enum Column { Number, Amount, Check };
    enum HeaderRow { TitleRow, TotalRow, HeadingRow };
    using Row = SampleRow;

    explicit SampleModel(int headerRows = 3, bool buttons = false)
        : headerRows_(headerRows)
        , buttons_(buttons)
    {
    }

    void setTotal(const QString& total)
    {
        total_ = total;
        emit headerDataChanged(Qt::Horizontal, Amount, Amount);
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : buttons_ ? 3 : 2;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* row = rowAt(index);
        if (!row)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == Number   ? row->number
                   : index.column() == Amount ? row->amount
                                              : QVariant();
        case Qt::TextAlignmentRole:
            return static_cast<int>(index.column() == Amount ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
        case PopularRole:
            return index.column() == Number && row->popular;
        case ButtonCaptionRole:
            return index.column() == Check ? QVariant(QStringLiteral("ตรวจสอบเลข")) : QVariant();
        default:
            return {};
        }
    }
    int headerRowCount() const override { return headerRows_; }
    HeaderCell headerCell(int headerRow, int column) const override
    {
        if (headerRows_ == 1 || headerRow == HeadingRow)
            return {column == Number ? QStringLiteral("เลข") : QStringLiteral("บาท")};
        if (headerRow == TitleRow)
            return column == Number ? HeaderCell{QStringLiteral("3 ตัวตรง"), 2, Qt::AlignCenter, true}
                                    : HeaderCell{};
        return column == Number ? HeaderCell{QStringLiteral("รวมเงิน")}
                                : HeaderCell{total_, 1, Qt::AlignRight | Qt::AlignVCenter};
    }

private:
    QString total_ = QStringLiteral("0");
    int headerRows_;
    bool buttons_;
};

// Two columns of texts, a number and an amount, whose model names the rows holding the amounts'
// widest text, as a model of money does.
class NamingModel final : public RowListModel<SampleRow> {
public:
    QList<int> named;

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const SampleRow* row = rowAt(index);
        if (!row || role != Qt::DisplayRole)
            return {};
        return index.column() == 0 ? row->number : row->amount;
    }
    HeaderCell headerCell(int, int) const override { return {}; }
    std::optional<QList<int>> widestRows(int column) const override
    {
        return column == 1 ? std::optional(named) : std::nullopt;
    }
};

QList<SampleModel::Row> numbered(int count)
{
    QList<SampleModel::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QString::number(i), QString::number(i * 10)});
    return rows;
}

// A view over the model as a window sets one up: columns of 10 units, rows 18 points high.
struct Shown {
    explicit Shown(SampleModel& model, const QList<SampleModel::Row>& rows = {}, QSize size = {300, 300})
    {
        if (!rows.isEmpty())
            model.setRows(rows);
        view.setModel(&model);
        view.setRowHeightPoints(18);
        for (int column = 0; column < model.columnCount(); ++column)
            view.setColumnUnits(column, 10);
        view.resize(size);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    ListView view;
    bool exposed = false;
};

// The columns where the band of the image holds dark ink (text, not the light section lines).
QList<int> inkColumns(const QImage& image, const QRect& band)
{
    QList<int> columns;
    for (int x = band.left(); x <= band.right(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 80) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

QImage headerImage(ListView& view)
{
    return view.listHeader()->grab().toImage();
}

QImage drawnCell(const QStyleOptionViewItem& cell, const std::function<void(QPainter*)>& draw)
{
    QImage image(cell.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-cell.rect.topLeft());
    draw(&painter);
    return image;
}

// The cell as the view's style draws an item.
QImage styleDrawn(const QStyleOptionViewItem& cell)
{
    return drawnCell(cell, [&](QPainter* painter) {
        cell.widget->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    });
}

// The tint of a popular number's cell, paid at half rate.
const QColor kHalfRateTint(215, 159, 158);

// One cell: a text in an alignment.
struct CellRow {
    QString text;
    Qt::Alignment alignment;
};

class CellModel final : public RowListModel<CellRow> {
public:
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const CellRow* row = rowAt(index);
        if (!row)
            return {};
        if (role == Qt::DisplayRole)
            return row->text;
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(row->alignment);
        return {};
    }
    HeaderCell headerCell(int, int) const override { return {}; }
};

// A name beside an amount, the name's cells marked as names.
class NameModel final : public RowListModel<SampleRow> {
public:
    enum Column { Name, Amount };
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const SampleRow* row = rowAt(index);
        if (!row)
            return {};
        if (role == Qt::DisplayRole)
            return index.column() == Name ? row->number : row->amount;
        if (role == NameRole)
            return index.column() == Name;
        return {};
    }
    HeaderCell headerCell(int, int) const override { return {}; }
};

// A window's sheet as the program's windows write theirs: the lists' font, nothing of the items.
const QString kWindowSheet = QStringLiteral(R"(QTableView, QHeaderView { font: 12pt "Tahoma"; })");

} // namespace

class TestListView : public QObject {
    Q_OBJECT
private slots:
    // The header rows are the model's: their texts, the title joined across both columns, one
    // row height each; they stay in place while the rows scroll.
    void headerRowsAndSpansFromTheModel()
    {
        SampleModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Shown shown(model, numbered(200));
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        ListHeader* header = view.listHeader();
        const int rowPixels = view.rowHeight(0);
        QCOMPARE(rowPixels, twipsToPixels(18 * 20));
        QCOMPARE(header->height(), 3 * rowPixels);
        QCOMPARE(header->cellText(SampleModel::TitleRow, SampleModel::Number), QStringLiteral("3 ตัวตรง"));
        QCOMPARE(header->cellText(SampleModel::HeadingRow, SampleModel::Amount), QStringLiteral("บาท"));

        // The title is drawn once, centred across both columns: its ink straddles their border.
        const int border = view.columnWidth(0);
        const QRect title = header->textRect(SampleModel::TitleRow, SampleModel::Number);
        QCOMPARE(title.width() + 2 * kHeaderTextPadding, view.columnWidth(0) + view.columnWidth(1));
        QVERIFY(header->textRect(SampleModel::TitleRow, SampleModel::Amount).isNull());
        const QList<int> ink = inkColumns(headerImage(view), QRect(0, 2, title.right(), rowPixels - 4));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.first() < border && ink.last() > border,
                 qPrintable(QStringLiteral("%1..%2 about %3").arg(ink.first()).arg(ink.last()).arg(border)));
        QVERIFY(qAbs((ink.first() + ink.last()) / 2 - title.center().x()) <= 3);

        // A new total of the model is drawn.
        const QRect totalBand(border + 2, rowPixels + 2, view.columnWidth(1) - 4, rowPixels - 4);
        const qsizetype before = inkColumns(headerImage(view), totalBand).size();
        model.setTotal(QStringLiteral("1,234,567"));
        QCOMPARE(header->cellText(SampleModel::TotalRow, SampleModel::Amount), QStringLiteral("1,234,567"));
        QVERIFY(inkColumns(headerImage(view), totalBand).size() > before + 10);

        // Scrolling moves the rows under the header, not the header.
        const QRect placed = header->geometry();
        view.scrollToBottom();
        QApplication::processEvents();
        QVERIFY(view.visualRect(model.index(0, 0)).bottom() < 0);
        QCOMPARE(header->geometry(), placed);
        QCOMPARE(view.viewport()->geometry().top(), placed.bottom() + 1);
    }

    void oneHeaderRow()
    {
        SampleModel model(1);
        Shown shown(model);
        QVERIFY(shown.exposed);
        QCOMPARE(shown.view.listHeader()->headerRowCount(), 1);
        QCOMPARE(shown.view.listHeader()->height(), shown.view.verticalHeader()->defaultSectionSize());
    }

    // A popular number's cell is drawn in the tint; the other cells keep the view's colours.
    void popularCellIsTinted()
    {
        SampleModel model;
        Shown shown(model, {{QStringLiteral("456"), QStringLiteral("100")},
                            {QStringLiteral("123"), QStringLiteral("38"), true},
                            {QStringLiteral("789"), QStringLiteral("15")}});
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        view.clearSelection();
        view.selectionModel()->clearCurrentIndex();
        const QImage image = view.viewport()->grab().toImage();
        const auto colourAt = [&](int row, int column) {
            const QRect cell = view.visualRect(model.index(row, column));
            return QColor(image.pixel(cell.left() + 3, cell.center().y()));
        };
        QCOMPARE(colourAt(1, SampleModel::Number), kHalfRateTint);
        QVERIFY(colourAt(1, SampleModel::Amount) != kHalfRateTint);
        QVERIFY(colourAt(2, SampleModel::Number) != kHalfRateTint);
        QCOMPARE(view.shownCell(model.index(1, SampleModel::Number)).backgroundBrush.color(), kHalfRateTint);
    }

    // A press and release on a button cell clicks its button; nothing else does.
    void buttonCellClicks()
    {
        SampleModel model(1, true);
        Shown shown(model, numbered(3), {500, 200});
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        QSignalSpy buttons(&view, &ListView::buttonClicked);
        QSignalSpy rows(&view, &ListView::rowClicked);
        clickRow(view, 1, SampleModel::Check);
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(buttons.first(), QVariantList({1, int(SampleModel::Check)}));
        QCOMPARE(rows.count(), 1);
        clickRow(view, 2, SampleModel::Amount);
        QCOMPARE(buttons.count(), 1);
        // Pressed on one button and let go over another: no click.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, cellPoint(view, 0, SampleModel::Check));
        QVERIFY(view.isPressed(model.index(0, SampleModel::Check)));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cellPoint(view, 2, SampleModel::Check));
        QCOMPARE(buttons.count(), 1);
        QVERIFY(!view.isPressed(model.index(0, SampleModel::Check)));
        QVERIFY(!view.grab().isNull()); // draws the buttons
    }

    // Clicks select one whole row and name it; typing changes nothing.
    void rowsAreSelectedWholeAndNeverEdited()
    {
        SampleModel model;
        Shown shown(model, numbered(3));
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        QSignalSpy clicks(&view, &ListView::rowClicked);
        QSignalSpy doubles(&view, &ListView::rowDoubleClicked);
        clickRow(view, 2, SampleModel::Amount);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first(), QVariantList{2});
        QCOMPARE(view.activeRow(), 2);
        QVERIFY(view.selectionModel()->isRowSelected(2, {}));
        doubleClickRow(view, 1);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles.first(), QVariantList{1});
        QCOMPARE(selectedRows(view), QList<int>{1});
        QTest::keyClicks(&view, "9");
        QTest::keyClick(&view, Qt::Key_F2);
        QVERIFY(!view.findChild<QLineEdit*>());
        QCOMPARE(shownText(model, 1, SampleModel::Number), QStringLiteral("1"));
        // A double click below the rows names none.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, view.viewport()->height() - 3));
        QCOMPARE(doubles.count(), 1);
        model.setRows(numbered(2));
        QCOMPARE(view.activeRow(), -1); // a new fill leaves no row active
    }

    // A view hidden while it has the focus (its tab put away) hands the focus on to the next
    // control, as any control does, rather than take the Tab key to its next cell: the hidden
    // view keeps no focus and no row of it gets selected.
    void hiddenWithTheFocusHandsItOn()
    {
        QWidget window;
        SampleModel model;
        model.setRows(numbered(3));
        auto* view = new ListView(&window);
        view->setModel(&model);
        view->setGeometry(0, 0, 200, 150);
        auto* next = new QLineEdit(&window);
        next->setGeometry(0, 160, 200, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        view->setFocus();
        QVERIFY(view->hasFocus());
        view->hide();
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY(selectedRows(*view).isEmpty());
    }

    // The search's way to a row: selected whole, active, and brought into view.
    void selectAndShowRow()
    {
        SampleModel model;
        Shown shown(model, numbered(200));
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        view.selectAndShowRow(150);
        QCOMPARE(view.activeRow(), 150);
        QCOMPARE(selectedRows(view), QList<int>{150});
        QVERIFY(view.viewport()->rect().contains(view.visualRect(model.index(150, SampleModel::Amount))));
        for (const int missing : {-1, 200}) {
            view.selectAndShowRow(missing);
            QCOMPARE(view.activeRow(), 150);
            QCOMPARE(selectedRows(view), QList<int>{150});
        }
    }

    void sizesInListUnits()
    {
        SampleModel model;
        Shown shown(model);
        ListView& view = shown.view;
        QCOMPARE(view.columnWidth(0), twipsToPixels(1200));
        view.setColumnUnits(1, 20);
        QVERIFY(qAbs(view.columnWidth(1) - twipsToPixels(2400)) <= 1);
        QCOMPARE(view.columnUnits(1), 20.0);
        view.setColumnUnits(1, 0);
        QVERIFY(view.isColumnHidden(1));
        // 18 and 21 points keep their proportion, the header rows with the rows.
        view.setRowHeightPoints(21);
        model.setRows(numbered(2));
        QVERIFY(qAbs(view.rowHeight(1) * 18.0 / 21 - twipsToPixels(18 * 20)) <= 1.5);
        QCOMPARE(view.listHeader()->sizeHint().height(), 3 * view.rowHeight(1));
    }

    // A column of figures widens into its lender as far as its widest figure needs, the lender
    // keeping its own texts whole; when the figures narrow again, the set widths come back.
    void figureColumnBorrowsWhatItLacks()
    {
        SampleModel model;
        Shown shown(model);
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        view.lendWidth(SampleModel::Number, SampleModel::Amount);
        const int number = view.columnWidth(0);
        const int amount = view.columnWidth(1);
        model.setRows({{QStringLiteral("123"), QStringLiteral("5")}});
        QCOMPARE(view.columnWidth(1), amount);

        const QString figure = QStringLiteral("12,345,678,901");
        model.setRows({{QStringLiteral("123"), QStringLiteral("5")}, {QStringLiteral("7"), figure}});
        const QModelIndex cell = model.index(1, SampleModel::Amount);
        QVERIFY(view.columnWidth(1) > amount);
        QCOMPARE(view.columnWidth(0) + view.columnWidth(1), number + amount);
        QCOMPARE(view.shownFont(cell), view.font());
        QVERIFY(QFontMetrics(view.font()).horizontalAdvance(figure) <= view.textRoom(cell));
        for (const int row : {int(SampleModel::TotalRow), int(SampleModel::HeadingRow)}) {
            const QFont font = view.headerShownFont(row, SampleModel::Number);
            QCOMPARE(font.pointSizeF(), view.listHeader()->font().pointSizeF());
            QVERIFY(QFontMetrics(font).horizontalAdvance(view.listHeader()->cellText(row, 0)) <=
                    view.headerTextRoom(row, 0));
        }
        QCOMPARE(view.shownFont(model.index(0, 0)), view.font());

        // A larger font from a style sheet asks for more.
        const int borrowed = view.columnWidth(1);
        view.setStyleSheet(
            QStringLiteral("QTableView { font-size: %1pt; }").arg(view.font().pointSizeF() + 1));
        QVERIFY(view.columnWidth(1) > borrowed);
        QVERIFY(QFontMetrics(view.shownFont(cell)).horizontalAdvance(figure) <= view.textRoom(cell));

        model.setRows({{QStringLiteral("123"), QStringLiteral("7")}});
        QCOMPARE(view.columnWidth(0), number);
        QCOMPARE(view.columnWidth(1), amount);
        QCOMPARE(view.columnUnits(1), 10.0);
    }

    // Where the model names the rows that hold a column's widest text, the view reads theirs
    // alone to size the column of figures: a list of thousands is not formatted whole.
    void figureColumnSizedByTheRowsTheModelNames()
    {
        NamingModel model;
        ListView view;
        view.setModel(&model);
        view.setColumnUnits(0, 10);
        view.setColumnUnits(1, 10);
        view.lendWidth(0, 1);
        view.show();
        const int amount = view.columnWidth(1);
        const QList<SampleRow> rows{{QStringLiteral("1"), QStringLiteral("5")},
                                    {QStringLiteral("2"), QStringLiteral("12,345,678,901")}};
        model.named = {0};
        model.setRows(rows);
        QCOMPARE(view.columnWidth(1), amount);
        model.named = {0, 1};
        model.setRows(rows);
        QVERIFY(view.columnWidth(1) > amount);
        QVERIFY(QFontMetrics(view.font()).horizontalAdvance(rows[1].amount) <=
                view.textRoom(model.index(1, 1)));
    }

    // A cell of text is drawn as the style draws an item, its text whole: in every alignment,
    // state and height the lists give their cells, and in a smaller font when too wide.
    void textCellDrawnAsTheStyleDraws_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("state");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<bool>("stepsDown");
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        const int active = QStyle::State_Enabled | QStyle::State_Active;
        const int selected = active | QStyle::State_Selected;
        const QSize cell(160, 24);
        QTest::newRow("an amount") << QString() << "1,234,567" << right << active << cell << false << false;
        QTest::newRow("a number, selected")
            << kWindowSheet << "123" << centre << selected << cell << false << false;
        QTest::newRow("a name under the mouse")
            << kWindowSheet << "นายสมศักดิ์ ใจดี" << left << (active | int(QStyle::State_MouseOver)) << cell
            << false << false;
        QTest::newRow("selected, the window inactive")
            << kWindowSheet << "-45" << right << (selected & ~int(QStyle::State_Active)) << cell << false
            << false;
        QTest::newRow("a popular number")
            << kWindowSheet << "456" << centre << active << cell << true << false;
        QTest::newRow("an odd height")
            << kWindowSheet << "สุดา" << left << active << QSize(160, 23) << false << false;
        QTest::newRow("too wide, stepped down")
            << kWindowSheet << "-999,999,999" << right << selected << QSize(70, 21) << false << true;
        // A width of 0 stands for a cell whose room is exactly the text's width.
        QTest::newRow("just fits") << kWindowSheet << "-1,234,567" << right << active << QSize(0, 24) << false
                                   << false;
        QTest::newRow("no text") << kWindowSheet << "" << right << selected << cell << false << false;
    }

    void textCellDrawnAsTheStyleDraws()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, state);
        QFETCH(QSize, size);
        QFETCH(bool, tinted);
        QFETCH(bool, stepsDown);
        CellModel model;
        model.setRows({{text, Qt::Alignment(alignment)}});
        ListView view;
        view.setModel(&model);
        view.resize(300, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setStyleSheet(sheet);
        const QModelIndex index = model.index(0, 0);
        QStyleOptionViewItem option = view.shownCell(index);
        option.font = view.font(); // as fitted to no cell yet
        option.fontMetrics = QFontMetrics(option.font);
        if (size.width() == 0)
            size.setWidth(textWidth(view.font(), text) - view.textRoomInCell(0));
        option.rect = QRect(QPoint(5, 7), size);
        option.state = QStyle::State(state);
        if (tinted)
            option.backgroundBrush = kHalfRateTint;
        // Colours of their own for an inactive window, as a desktop's palette may have.
        option.palette.setColor(QPalette::Inactive, QPalette::Text, QColor(60, 0, 0));
        option.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(255, 255, 160));
        const auto* delegate = qobject_cast<const ListDelegate*>(view.itemDelegate());
        QStyleOptionViewItem fitted = delegate->shownCell(option, index);
        if (tinted)
            fitted.backgroundBrush = kHalfRateTint;
        QCOMPARE(fitted.font.pointSizeF() < view.font().pointSizeF(), stepsDown);
        QCOMPARE(fitted.textElideMode, Qt::ElideNone);
        QVERIFY(textWidth(fitted.font, text) <= view.textRoomInCell(size.width()));
        const QImage drawn =
            drawnCell(option, [&](QPainter* painter) { delegate->paint(painter, option, index); });
        if (!tinted)
            QCOMPARE(drawn, styleDrawn(fitted));
    }

    // Where a style sheet styles the items its own way, the view's cells keep the style's drawing.
    void itemsStyledBySheetKeepTheStylesDrawing_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("a window's fonts") << kWindowSheet;
        QTest::newRow("items coloured") << QStringLiteral("QTableView::item { color: blue; }");
        QTest::newRow("selected items coloured")
            << QStringLiteral("QTableView::item:selected { color: red; background: yellow; }");
        QTest::newRow("items under the mouse coloured")
            << QStringLiteral("QTableView::item:hover { color: green; }");
    }

    void itemsStyledBySheetKeepTheStylesDrawing()
    {
        QFETCH(QString, sheet);
        SampleModel model;
        Shown shown(model, {{QStringLiteral("123"), QStringLiteral("1,000"), true},
                            {QStringLiteral("45"), QStringLiteral("-20")}});
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        view.setStyleSheet(sheet);
        const QStyle::State states[] = {QStyle::State_Enabled | QStyle::State_Active,
                                        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
                                        QStyle::State_Enabled | QStyle::State_Active |
                                            QStyle::State_MouseOver};
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                for (const QStyle::State state : states) {
                    QStyleOptionViewItem cell = view.shownCell(index);
                    cell.state = state;
                    const QImage drawn = drawnCell(
                        cell, [&](QPainter* painter) { view.itemDelegate()->paint(painter, cell, index); });
                    QCOMPARE(drawn, styleDrawn(cell));
                }
            }
        }
    }

    // A hidden view measures nothing, however often its rows or its font change; shown, it
    // measures once, in the font it then has. A shown view measures each new fill once.
    void measuredOncePerFillWhenShown()
    {
        NamingModel model;
        model.named = {1};
        const QString figure = QStringLiteral("12,345,678,901");
        ListView view;
        view.setModel(&model);
        view.setColumnUnits(0, 10);
        view.setColumnUnits(1, 5);
        view.lendWidth(0, 1);
        const int amount = view.columnWidth(1);
        model.setRows({{QStringLiteral("1"), QStringLiteral("5")}, {QStringLiteral("2"), figure}});
        QFont larger = view.font();
        larger.setPointSizeF(larger.pointSizeF() + 2);
        view.setFont(larger);
        view.setStyleSheet(QStringLiteral("QTableView { font-size: %1pt; }").arg(larger.pointSizeF() + 1));
        QCOMPARE(view.columnWidths().measurements(), 0);
        QCOMPARE(view.columnWidth(1), amount);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int measured = view.columnWidths().measurements();
        QVERIFY(measured >= 1 && measured <= 2); // the figures, and their lender where they lack room
        QVERIFY(view.columnWidth(1) > amount);
        model.setRows({{QStringLiteral("3"), QStringLiteral("7")}, {QStringLiteral("4"), figure}});
        QApplication::processEvents();
        QCOMPARE(view.columnWidths().measurements(), 2 * measured);
    }

    // A text wider than its cell is drawn whole in a smaller font, never elided or cut.
    void textTooWideStepsDown()
    {
        SampleModel model;
        const QString figure = QStringLiteral("-999,999,999,999,999");
        model.setTotal(figure);
        Shown shown(model, {{QStringLiteral("1"), figure}});
        QVERIFY(shown.exposed);
        ListView& view = shown.view;
        const QModelIndex cell = model.index(0, SampleModel::Amount);
        QVERIFY(view.shownFont(cell).pointSizeF() < view.font().pointSizeF());
        QVERIFY(QFontMetrics(view.shownFont(cell)).horizontalAdvance(figure) <= view.textRoom(cell));
        QCOMPARE(view.shownCell(cell).textElideMode, Qt::ElideNone);
        const QFont total = view.headerShownFont(SampleModel::TotalRow, SampleModel::Amount);
        QVERIFY(total.pointSizeF() < view.listHeader()->font().pointSizeF());
        QVERIFY(QFontMetrics(total).horizontalAdvance(figure) <=
                view.headerTextRoom(SampleModel::TotalRow, SampleModel::Amount));
    }

    // A name too wide for its cell is set smaller down to a readable size, three quarters of the
    // list's font, then drawn from its start and cut with an ellipsis; an amount too wide for its
    // cell goes on shrinking, below that size, and shows every digit.
    void nameCutReadablyAmountShrinksWhole()
    {
        NameModel model;
        const QString name = QStringLiteral("นายวิทยา ศรีสุข ").repeated(8) + QStringLiteral("ก");
        const QString figure = QStringLiteral("-999,999,999,999,999");
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows({{name, figure}, {QStringLiteral("สุดา"), QStringLiteral("5")}});
        ListView view;
        view.setModel(&model);
        view.setStyleSheet(kWindowSheet);
        view.setColumnUnits(NameModel::Name, 20);
        view.setColumnUnits(NameModel::Amount, 4);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex nameCell = model.index(0, NameModel::Name);
        const QModelIndex amountCell = model.index(0, NameModel::Amount);

        const QFont readable = view.shownFont(nameCell);
        QCOMPARE(readable.pointSizeF(), view.font().pointSizeF() * 3 / 4);
        const QStyleOptionViewItem cut = view.shownCell(nameCell);
        QVERIFY(cut.text.endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(cut.text.chopped(1)));
        QVERIFY(textWidth(readable, cut.text) <= view.textRoom(nameCell));
        QStyleOptionViewItem option = cut;
        option.font = view.font(); // as the view hands a cell to its delegate
        option.fontMetrics = QFontMetrics(option.font);
        const auto paint = [&](QPainter* painter) { view.itemDelegate()->paint(painter, option, nameCell); };
        QCOMPARE(drawnCell(option, paint), styleDrawn(cut));
        QCOMPARE(view.shownFont(model.index(1, NameModel::Name)), view.font());

        const QStyleOptionViewItem amount = view.shownCell(amountCell);
        QCOMPARE(amount.text, figure);
        QVERIFY(amount.font.pointSizeF() < readable.pointSizeF());
        QVERIFY(textWidth(amount.font, figure) <= view.textRoom(amountCell));
    }
};

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
