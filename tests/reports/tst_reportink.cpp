// Every text drawn on every page of the three reports keeps its ink, Thai marks stacked above and
// below included, inside its box, clear of every other text and off every rule it would be struck
// through by. The ink is what the painter really puts down: each text is painted alone, in the
// colour of its page, and the painted pixels are measured.

#include "reports/ReportLayouts.h"
#include "reports/ReportPainter.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace tally;

namespace {

// Wednesday and September: the longest day and month names of the long date.
const QDate kToday(2026, 9, 30);

// The hardest stacks of marks the reports' face sets, above and below.
const QString kStackedName = QStringLiteral("ปิ่น กี่ ญู ฎุ วิ่ง ที่ เป็น");
const QString kFifteenDigits = QStringLiteral("494,827,160,602,329");
const QString kNegativeFifteen = QStringLiteral("-999,999,999,999,999");
const QString kFourteenDigits = QStringLiteral("55,555,555,555,555");

ExposureReportSource exposure()
{
    ExposureReportSource source;
    const QString amounts[] = {kFourteenDigits, kNegativeFifteen, QStringLiteral("2,100"), kFifteenDigits};
    for (size_t list = 0; list < source.lists.size(); ++list) {
        for (int row = 0; row < 25; ++row)
            source.lists[list].rows.push_back(
                {QString::number(100 + row), amounts[(list + size_t(row)) % 4]});
        source.lists[list].total = list % 2 ? kFifteenDigits : kNegativeFifteen;
    }
    source.topCaption = QStringLiteral("   บน ( ยอดรวม ") + kFifteenDigits + QStringLiteral(" )");
    source.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม ") + kNegativeFifteen + QStringLiteral(" )");
    source.customer = ExposureReportSource::CustomerLine{kStackedName, kNegativeFifteen};
    return source;
}

LaidOffReportSource laidOff()
{
    LaidOffReportSource source;
    const QString kinds[] = {QStringLiteral("วิ่งล่าง"), QStringLiteral("วิ่งบน"), QStringLiteral("3 ตัวโต๊ด")};
    const QString amounts[] = {kFourteenDigits, kNegativeFifteen, QStringLiteral("2,100")};
    for (int row = 0; row < 35; ++row) {
        source.top.rows.push_back({kinds[row % 3], QString::number(row), amounts[row % 3]});
        source.bottom.rows.push_back({kinds[(row + 1) % 3], QString::number(row), amounts[(row + 1) % 3]});
    }
    source.top.total = QStringLiteral("333,333,333,336,230");
    source.bottom.total = kNegativeFifteen;
    return source;
}

WinnersReportSource winners(bool laidOffLines)
{
    WinnersReportSource source;
    source.laidOffLines = laidOffLines;
    source.totalPayout = kFifteenDigits;
    for (int row = 0; row < 45; ++row)
        source.rows.push_back(
            {QStringLiteral("วิ่งล่าง"), QString::number(row % 10), row % 2 ? kFourteenDigits : kNegativeFifteen,
             row % 3 ? kFifteenDigits : kNegativeFifteen, kStackedName, QStringLiteral("0812345678")});
    return source;
}

Report reportOf(const QString& name)
{
    if (name == QLatin1String("exposure"))
        return exposureReport(exposure(), kToday);
    if (name == QLatin1String("laid-off"))
        return laidOffReport(laidOff(), kToday);
    return winnersReport(winners(name == QLatin1String("winners, laid-off lines")), kToday);
}

// Where a text's ink lies, in page twips: the text painted alone at a twip a pixel, without its
// background, and the pixels it touched. The same text painted at the same place within its
// box and the same fraction of a twip leaves the same pixels, so each is painted once.
class InkMeter {
public:
    explicit InkMeter(Shaping shaping)
        : shaping_(shaping)
    {
    }

    QRectF inkOf(const TextBox& text)
    {
        const QPointF whole(std::floor(text.box.left()), std::floor(text.box.top()));
        const QPointF origin = text.origin.value_or(QPointF()) - whole;
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                                .arg(text.text, text.font.family)
                                .arg(text.font.points)
                                .arg(text.font.bold)
                                .arg(int(text.align))
                                .arg(text.box.left() - whole.x())
                                .arg(text.box.top() - whole.y())
                                .arg(QStringLiteral("%1x%2").arg(text.box.width()).arg(text.box.height()))
                                .arg(QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y()));
        auto found = inks_.constFind(key);
        if (found == inks_.constEnd())
            found = inks_.insert(key, painted(text, whole));
        return found->translated(whole);
    }

private:
    // The ink relative to the whole twip at the box's top left corner. The image holds the box and
    // a border around it: ink that reaches the image's edge lies outside the box all the same.
    QRectF painted(TextBox text, QPointF whole) const
    {
        constexpr double kBorder = 200;
        text.background.reset();
        text.colour = Rgb{0, 0, 0};
        QImage image(int(text.box.width() + 2 * kBorder), int(text.box.height() + 2 * kBorder),
                     QImage::Format_Alpha8);
        image.fill(0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(kBorder - whole.x(), kBorder - whole.y());
        paintPage(painter, LaidOutPage{1, 1, 0, 0, {text}}, shaping_);
        painter.end();
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == 0)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0)
            return {};
        return QRectF(left - kBorder, top - kBorder, right - left + 1, bottom - top + 1);
    }

    Shaping shaping_;
    QHash<QString, QRectF> inks_;
};

struct DrawnText {
    const TextBox* text;
    QRectF ink;
};

// Every fault of a page is listed, not only the first.
class Faults {
public:
    // `what` describes the fault; it is worked out only for a fault found.
    template <class What> void check(bool good, What what)
    {
        if (!good)
            found_ << what();
    }
    QString report() const
    {
        return QStringLiteral("%1 faults:\n").arg(found_.size()) + found_.mid(0, 12).join(QLatin1Char('\n'));
    }
    bool none() const { return found_.isEmpty(); }

private:
    QStringList found_;
};

std::vector<DrawnText> drawnTexts(const LaidOutPage& page, InkMeter& meter)
{
    std::vector<DrawnText> drawn;
    for (const TextBox* text : page.texts()) {
        const QRectF ink = meter.inkOf(*text);
        if (!ink.isEmpty())
            drawn.push_back({text, ink});
    }
    return drawn;
}

QString describe(const DrawnText& drawn)
{
    const QRectF& ink = drawn.ink;
    const QRectF& box = drawn.text->box;
    return QStringLiteral("%1 \"%2\" at %3 pt: ink %4..%5 x %6..%7, box %8..%9 x %10..%11")
        .arg(drawn.text->name, drawn.text->text)
        .arg(drawn.text->font.points)
        .arg(ink.left())
        .arg(ink.right())
        .arg(ink.top())
        .arg(ink.bottom())
        .arg(box.left())
        .arg(box.right())
        .arg(box.top())
        .arg(box.bottom());
}

// The stroke of a rule where it shows over the ink: nothing when a band or a background painted
// after it covers it there.
QRectF visibleStroke(const LaidOutPage& page, size_t ruleAt, const QRectF& ink)
{
    constexpr double kHalfPen = 7.5;
    const QLineF line = std::get<RuleLine>(page.items[ruleAt]).line;
    // The pen's width across the line; its caps are flat.
    const QRectF span = QRectF(line.p1(), line.p2()).normalized();
    const QRectF stroke =
        line.dx() == 0 ? span.adjusted(-kHalfPen, 0, kHalfPen, 0) : span.adjusted(0, -kHalfPen, 0, kHalfPen);
    const QRectF struck = stroke.intersected(ink);
    return struck.isEmpty() || page.hiddenAfter(ruleAt, struck) ? QRectF() : struck;
}

void addRows()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("searchable");
    for (const char* report : {"exposure", "laid-off", "winners", "winners, laid-off lines"}) {
        QTest::addRow("%s, preview", report) << QString::fromLatin1(report) << false;
        QTest::addRow("%s, pdf", report) << QString::fromLatin1(report) << true;
    }
}

} // namespace

class TestReportInk : public QObject {
    Q_OBJECT

    QHash<QString, PreparedReport> prepared_;
    // Each text is painted once for all the checks.
    InkMeter previewInk_{Shaping::Full};
    InkMeter pdfInk_{Shaping::Searchable};

    const PreparedReport& prepared(const QString& name)
    {
        auto found = prepared_.constFind(name);
        if (found == prepared_.constEnd())
            found = prepared_.insert(name, prepareReport(reportOf(name)));
        return *found;
    }

    // Runs the check over the texts of every page of the row's report, painted as the row says.
    template <class Check> void onEveryPage(Check check)
    {
        QFETCH(QString, report);
        QFETCH(bool, searchable);
        InkMeter& meter = searchable ? pdfInk_ : previewInk_;
        Faults faults;
        for (const LaidOutPage& page : prepared(report).pages)
            check(page, drawnTexts(page, meter), faults);
        QVERIFY2(faults.none(), qPrintable(faults.report()));
    }

private slots:
    void everyPageOfTheFixture()
    {
        for (const QString& name :
             {QStringLiteral("exposure"), QStringLiteral("laid-off"), QStringLiteral("winners")})
            QCOMPARE(int(prepared(name).pages.size()), 2);
    }

    void inkInsideItsBox_data() { addRows(); }
    void inkInsideItsBox()
    {
        onEveryPage([](const LaidOutPage&, const std::vector<DrawnText>& drawn, Faults& faults) {
            for (const DrawnText& text : drawn)
                faults.check(text.text->box.contains(text.ink), [&] { return describe(text); });
        });
    }

    // The texts of one row of a band, set at one size, stand on one baseline, whatever marks each
    // carries: the baseline allows for every stack of marks, so that no text's own marks move it.
    void oneBaselinePerRow()
    {
        for (const QString& name : {QStringLiteral("exposure"), QStringLiteral("laid-off"),
                                    QStringLiteral("winners"), QStringLiteral("winners, laid-off lines")}) {
            Faults faults;
            for (const LaidOutPage& page : prepared(name).pages) {
                QHash<QString, const TextBox*> firstOfRow;
                for (const TextBox* text : page.texts()) {
                    const QString row = QStringLiteral("%1 %2 %3 pt")
                                            .arg(text->box.top())
                                            .arg(text->box.height())
                                            .arg(text->font.points);
                    const TextBox* first = firstOfRow.value(row);
                    if (!first) {
                        firstOfRow.insert(row, text);
                        continue;
                    }
                    faults.check(text->origin->y() == first->origin->y(), [&] {
                        return QStringLiteral("page %1, %2 \"%3\" on %4, %5 \"%6\" on %7")
                            .arg(page.number)
                            .arg(first->name, first->text)
                            .arg(first->origin->y())
                            .arg(text->name, text->text)
                            .arg(text->origin->y());
                    });
                }
            }
            QVERIFY2(faults.none(), qPrintable(name + QLatin1Char(' ') + faults.report()));
        }
    }

    void noTwoTextsOverlap_data() { addRows(); }
    void noTwoTextsOverlap()
    {
        onEveryPage([](const LaidOutPage&, const std::vector<DrawnText>& drawn, Faults& faults) {
            for (size_t one = 0; one < drawn.size(); ++one) {
                for (size_t other = one + 1; other < drawn.size(); ++other)
                    faults.check(!drawn[one].ink.intersects(drawn[other].ink), [&] {
                        return describe(drawn[one]) + QStringLiteral("\n   over ") + describe(drawn[other]);
                    });
            }
        });
    }

    // A figure between its column's rules: no rule strikes through a text where the rule shows.
    void noTextOnARule_data() { addRows(); }
    void noTextOnARule()
    {
        onEveryPage([](const LaidOutPage& page, const std::vector<DrawnText>& drawn, Faults& faults) {
            for (size_t at = 0; at < page.items.size(); ++at) {
                const auto* rule = std::get_if<RuleLine>(&page.items[at]);
                for (size_t one = 0; rule && one < drawn.size(); ++one)
                    faults.check(visibleStroke(page, at, drawn[one].ink).isEmpty(), [&] {
                        return rule->name + QStringLiteral(" through ") + describe(drawn[one]);
                    });
            }
        });
    }
};

QTEST_MAIN(TestReportInk)
#include "tst_reportink.moc"
