// The program's style hands the platform's style the same palette for the same colours, so that
// what the platform's style keeps in Qt's pixmap cache under a palette's key is found again on the
// next paint instead of stored once more; it gives one icon per standard picture; and it draws as
// the platform's style does.
#include "exposure/RiskListModel.h"
#include "platform/Skin.h"
#include "platform/SteadyStyle.h"
#include "widgets/ListView.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

using namespace tally;

namespace {

// Notes the palette key of every element of one kind the platform's style draws: a header section,
// a combo box or a button's bevel, the ones it draws through its pixmap cache.
class NotingStyle final : public QProxyStyle {
public:
    explicit NotingStyle(const QString& platformStyle)
        : QProxyStyle(QStyleFactory::create(platformStyle))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == noted)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ComboBox && noted == CE_CustomBase)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    ControlElement noted = CE_HeaderSection; // CE_CustomBase for the combo box
    mutable QSet<qint64> keys;
};

// Colours set by style sheet rules, as the skin and the windows set them: the style sheet style
// hands the style a freshly coloured palette on every paint of these.
const QString kColouringSheet = QStringLiteral("QHeaderView::section { background: @band; color: @text; } "
                                               "QComboBox { background: @boxFill; }");

RiskRow riskyRow()
{
    RiskRow row;
    row.category = BetCategory::Tod3;
    row.number = QStringLiteral("123");
    row.amount = row.shownAmount = 500;
    row.related = {RelatedGroup{BetCategory::Up3, QStringLiteral("321"), 200}};
    return row;
}

// A window of a list with button cells and of a combo box, coloured by the sheet; one of each
// disabled, so that a control drawn in its disabled colours is drawn too.
class ColouredWindow {
public:
    ColouredWindow()
    {
        window.setStyleSheet(skinned(kColouringSheet));
        auto* layout = new QHBoxLayout(&window);
        for (const bool enabled : {true, false}) {
            auto* list = new ListView(&window);
            list->setModel(&model);
            list->setEnabled(enabled);
            layout->addWidget(list);
            auto* combo = new QComboBox(&window);
            combo->addItem(QStringLiteral("นายสมชาย"));
            combo->setEnabled(enabled);
            layout->addWidget(combo);
        }
        model.setRows({riskyRow()});
        window.resize(900, 200);
    }
    QImage drawn() { return window.grab().toImage(); }

    QWidget window;
    RiskListModel model;
};

} // namespace

class SteadyStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platformStyle = QApplication::style()->name(); }

    void sameColoursDrawnWithTheSamePalette_data()
    {
        QTest::addColumn<int>("element");
        QTest::newRow("list header section") << int(QStyle::CE_HeaderSection);
        QTest::newRow("combo box") << int(QStyle::CE_CustomBase);
        QTest::newRow("button cell of a list") << int(QStyle::CE_PushButtonBevel);
    }
    void sameColoursDrawnWithTheSamePalette()
    {
        QFETCH(int, element);
        auto* noting = new NotingStyle(platformStyle);
        noting->noted = static_cast<QStyle::ControlElement>(element);
        QApplication::setStyle(new SteadyStyle(noting));
        ColouredWindow coloured;
        coloured.drawn();
        const QSet<qint64> first = noting->keys;
        noting->keys.clear();
        coloured.drawn();
        QVERIFY(!first.isEmpty());
        QCOMPARE(noting->keys, first);
    }

    void keepsAtMostItsBoundOfColourSets()
    {
        SteadyStyle style(QStyleFactory::create(platformStyle));
        for (int red = 0; red < SteadyStyle::kMaxPalettes + 10; ++red)
            style.steady(QPalette(QColor(red, 0, 0)));
        QCOMPARE(style.keptPalettes(), SteadyStyle::kMaxPalettes);
        // The colours seen last are still the kept ones'.
        const qint64 kept = style.steady(QPalette(QColor(SteadyStyle::kMaxPalettes + 9, 0, 0))).cacheKey();
        QCOMPARE(style.steady(QPalette(QColor(SteadyStyle::kMaxPalettes + 9, 0, 0))).cacheKey(), kept);
        QCOMPARE(style.keptPalettes(), SteadyStyle::kMaxPalettes);
    }

    // Colours in constant use keep their palette, and with it the key the platform's style keeps
    // their pictures under, however many other colours come and go beside them.
    void keepsTheColoursInUse()
    {
        SteadyStyle style(QStyleFactory::create(platformStyle));
        const qint64 inUse = style.steady(QPalette(QColor(0, 0, 255))).cacheKey();
        for (int red = 0; red < SteadyStyle::kMaxPalettes * 2; ++red) {
            style.steady(QPalette(QColor(red, 0, 0)));
            QCOMPARE(style.steady(QPalette(QColor(0, 0, 255))).cacheKey(), inUse);
        }
    }

    void oneIconPerStandardPicture()
    {
        QApplication::setStyle(new SteadyStyle);
        QWidget styled;
        styled.setStyleSheet(skinned(kColouringSheet));
        const QIcon first = styled.style()->standardIcon(QStyle::SP_DialogSaveButton);
        QCOMPARE(styled.style()->standardIcon(QStyle::SP_DialogSaveButton).cacheKey(), first.cacheKey());
        QVERIFY(styled.style()->standardIcon(QStyle::SP_TrashIcon).cacheKey() != first.cacheKey());
    }

    void drawsAsThePlatformStyle()
    {
        QApplication::setStyle(QStyleFactory::create(platformStyle));
        const QImage platform = ColouredWindow().drawn();
        QApplication::setStyle(new SteadyStyle);
        ColouredWindow coloured;
        coloured.drawn(); // the palettes of the enabled controls kept first
        QCOMPARE(coloured.drawn(), platform);
    }

    void theSkinDrawsThroughIt()
    {
        QApplication::setStyle(QStyleFactory::create(platformStyle));
        QWidget window;
        applySkin(&window, QStringLiteral("/no/such/skin.cjstyles"));
        QVERIFY(qobject_cast<SteadyStyle*>(QApplication::style()));
    }

private:
    QString platformStyle;
};

QTEST_MAIN(SteadyStyleTest)
#include "tst_steadystyle.moc"
