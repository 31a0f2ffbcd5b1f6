/*
 * Drives the report viewer and its exports with QtTest, the way a user would. Three builders make
 * exposure, winners and laid-off sources, and the viewer factories turn each into a prepared
 * report. Each slot then presses the window's actions and buttons. Save dialogs and message boxes
 * are scripted through ScriptedSaveDialogs and ScriptedMessageBoxes, which must exist before the
 * click so the viewer's questions get scripted answers and are recorded for checking. Written
 * files are read back, Excel cell by cell and PDF as text. Print cases reach the real QPrintDialog
 * through a polling timer armed before the print action, because that dialog is modal and blocks
 * the trigger call.
 */
#include "data/Dates.h"
#include "platform/Twips.h"
#include "reports/ReportExport.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportViewer.h"
#include "reports/XlsCellFormats.h"
#include "support/Controls.h"
#include "support/FileSizeLimit.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedSaveDialogs.h"
#include "support/XlsReadBack.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <optional>

using namespace tally;
using namespace tally::test;

namespace {

// 25 numbers of two digits in the 2up list: two landscape pages.
ExposureReportSource exposure()
{
    ExposureReportSource source;
    // Row n holds the number n*3, padded to two digits, and the amount 1000 + n*10. So row 0 is
    // "00" with 1000, row 20 is "60" and row 24 is "72" with 1240. The PDF case looks for exactly
    // these values on pages one and two.
    for (int n = 0; n < 25; ++n)
        source.lists[2].rows.push_back(
            {QStringLiteral("%1").arg(n * 3, 2, 10, QLatin1Char('0')), QString::number(1000 + n * 10)});
    // Totals are given already formatted as text; the Excel case reads "28,000" back as the number
    // 28000. lists[1] gets no total at all, and its cell must stay empty.
    source.lists[2].total = QStringLiteral("28,000");
    source.lists[0].rows = {{QStringLiteral("456"), QStringLiteral("1,500")}};
    source.lists[0].total = QStringLiteral("3,000");
    // The captions keep their leading spaces, and the bottom one has no figure after its label.
    // The Excel read-back expects both copied as they stand behind a prefix, the double space
    // included.
    source.topCaption = QStringLiteral("   บน ( ยอดรวม 31,000 )");
    source.bottomCaption = QStringLiteral("   ล่าง ( ยอดรวม  )");
    // The customer line lands on the last sheet row, after a blank row that follows the longest
    // list.
    source.customer = ExposureReportSource::CustomerLine{QStringLiteral("สมชาย"), QStringLiteral("1,250")};
    return source;
}

// A single row whose payout newReportPerOpening edits and whose every field the PDF case searches
// for.
WinnersReportSource winners()
{
    WinnersReportSource source;
    source.totalPayout = QStringLiteral("93,500");
    source.rows = {{QStringLiteral("3 ตัวตรง"), QStringLiteral("123"), QStringLiteral("100"),
                    QStringLiteral("50,000"), QStringLiteral("สมชาย ใจดี"), QStringLiteral("0812345678")}};
    return source;
}

// The top group has one row; the bottom group has a total of "0" and no rows, so the report also
// carries an empty group.
LaidOffReportSource laidOff()
{
    LaidOffReportSource source;
    source.top = {QStringLiteral("1,000"),
                  {{QStringLiteral("3 ตัวบน"), QStringLiteral("123"), QStringLiteral("1,000")}}};
    source.bottom = {QStringLiteral("0"), {}};
    return source;
}

// An unreadable file gives an empty array, so a later comparison fails instead of crashing.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `choose` on the print dialog once it is open; `choose` accepts or closes it.
void onPrintDialog(std::function<void(QPrintDialog&)> choose)
{
    // Polls every 10 ms, because the print action's modal dialog blocks the caller and the timer
    // fires inside the dialog's own event loop. The timer stops and schedules its deletion before
    // calling choose, so choose runs once even when it spins the event loop itself.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, choose = std::move(choose)] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        choose(*dialog);
    });
    timer->start();
}

// Chooses printing to the file at path in the dialog, whatever printers the machine has.
void printToFile(QPrintDialog& dialog, const QString& path)
{
    // The last entry of the printers box is taken as the file target, so how many printers are
    // installed does not change which entry is picked.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->count() - 1);
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
}

void accept(QPrintDialog& dialog)
{
    // Clicking the Ok button ends the modal dialog by the same path as a user's click, so the
    // print action goes on with the options set.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// How wide the painter sets the text, in twips.
double advanceOf(const TextBox& text)
{
    // Measures with the same font conversion the painter uses, so the width compared with a box is
    // the width the page really gets.
    return QFontMetricsF(painterFont(text.font)).horizontalAdvance(text.text);
}

} // namespace

// Each private slot is one QtTest case, and a slot with a _data twin runs once per data row. dir_
// is shared by the cases that write distinct names into it and lives as long as the object. Cases
// that list a whole folder make their own QTemporaryDir, so files from other cases cannot spoil
// the listing.
class TestReportViewer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void windowAndTools()
    {
        auto viewer = exposureViewer(exposure(), nullptr);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("ปริ้นข้อมูล"));
        QVERIFY(viewer->isModal());
        // The expected size and button places are given in twips and converted with twipsToPixels.
        QCOMPARE(viewer->size(), QSize(twipsToPixels(12990), twipsToPixels(9615)));
        QCOMPARE(control<QAction>(*viewer, "printAction")->text(), QStringLiteral("พิมพ์.."));
        QCOMPARE(control<QPushButton>(*viewer, "pdfButton")->text(), QStringLiteral("ส่งออก PDF"));
        QCOMPARE(control<QPushButton>(*viewer, "excelButton")->text(), QStringLiteral("ส่งออก Excel"));
        QCOMPARE(control<QPushButton>(*viewer, "pdfButton")->geometry().topLeft(),
                 QPoint(twipsToPixels(9960), twipsToPixels(50)));
        QCOMPARE(control<QPushButton>(*viewer, "excelButton")->geometry().topLeft(),
                 QPoint(twipsToPixels(11520), twipsToPixels(50)));
        QCOMPARE(control<QPushButton>(*viewer, "pdfButton")->font().pointSize(), 9);
        // The 25 rows of the 2up list don't fit one landscape page, so the prepared report already
        // holds two pages before any window is shown.
        QCOMPARE(int(viewer->prepared().pages.size()), 2);

        // The preview's page count and the page label are read only after the window is exposed.
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QCOMPARE(control<QPrintPreviewWidget>(*viewer, "preview")->pageCount(), 2);
        QCOMPARE(control<QLabel>(*viewer, "pageLabel")->text(), QStringLiteral("1 / 2"));
        // On page one only the backward tools are off; after moving to page two, next is off
        // instead.
        QVERIFY(!control<QAction>(*viewer, "previousPageAction")->isEnabled());
        control<QAction>(*viewer, "nextPageAction")->trigger();
        QCOMPARE(control<QPrintPreviewWidget>(*viewer, "preview")->currentPage(), 2);
        QCOMPARE(control<QLabel>(*viewer, "pageLabel")->text(), QStringLiteral("2 / 2"));
        QVERIFY(!control<QAction>(*viewer, "nextPageAction")->isEnabled());
        control<QAction>(*viewer, "firstPageAction")->trigger();
        QCOMPARE(control<QLabel>(*viewer, "pageLabel")->text(), QStringLiteral("1 / 2"));

        // The pages fill the window below the toolbar; the export buttons keep their places.
        viewer->resize(1000, 700);
        // After a resize to 1000 by 700, the preview's bottom-right corner at (999, 699) shows it
        // reaches both window edges. The toolbar takes the full width, while the Excel button
        // keeps its twip position.
        QCOMPARE(control<QPrintPreviewWidget>(*viewer, "preview")->geometry().bottomRight(),
                 QPoint(999, 699));
        QCOMPARE(control<QToolBar>(*viewer, "viewerToolbar")->width(), 1000);
        QCOMPARE(control<QPushButton>(*viewer, "excelButton")->geometry().topLeft(),
                 QPoint(twipsToPixels(11520), twipsToPixels(50)));
    }

    void onePageHasNowhereToGo()
    {
        auto viewer = winnersViewer(winners(), nullptr);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        // With a single page, the first and last tools are off as well as previous and next.
        QCOMPARE(control<QLabel>(*viewer, "pageLabel")->text(), QStringLiteral("1 / 1"));
        for (QAction* tool :
             {control<QAction>(*viewer, "firstPageAction"), control<QAction>(*viewer, "previousPageAction"),
              control<QAction>(*viewer, "nextPageAction"), control<QAction>(*viewer, "lastPageAction")})
            QVERIFY2(!tool->isEnabled(), qPrintable(tool->objectName()));
    }

    // Each opening makes a new report of the source as it is then.
    void newReportPerOpening()
    {
        WinnersReportSource source = winners();
        auto first = winnersViewer(source, nullptr);
        // The source is edited between the two openings; the first viewer must still show the old
        // payout.
        source.rows.front().payout = QStringLiteral("25,000");
        auto second = winnersViewer(source, nullptr);
        // The payout text carries a trailing space, as laid out on the page.
        QCOMPARE(first->prepared().pages[0].text(u"payout")->text, QStringLiteral("50,000 "));
        QCOMPARE(second->prepared().pages[0].text(u"payout")->text, QStringLiteral("25,000 "));
        // right(size + 2) takes the long date plus the two characters " )". For a date of 10
        // characters, the last 12 characters of the title are compared.
        QCOMPARE(
            second->prepared().pages[0].text(u"title")->text.right(longDate(QDate::currentDate()).size() + 2),
            longDate(QDate::currentDate()) + QStringLiteral(" )"));
    }

    // Where the stand-in face runs wider than the asked one, a text is set smaller to fit its box.
    void everyTextFitsItsBox()
    {
        // All three report kinds are prepared and every text box on every page is checked.
        const PreparedReport reports[] = {exposureViewer(exposure(), nullptr)->prepared(),
                                          winnersViewer(winners(), nullptr)->prepared(),
                                          laidOffViewer(laidOff(), nullptr)->prepared()};
        for (const PreparedReport& report : reports) {
            for (const LaidOutPage& page : report.pages) {
                for (const TextBox* text : page.texts()) {
                    QVERIFY2(advanceOf(*text) <= text->box.width(),
                             qPrintable(text->name + QLatin1Char(' ') + text->text));
                    // A positive size shows that fitting never shrinks a text away to nothing.
                    QVERIFY2(text->font.points > 0, qPrintable(text->name));
                }
            }
        }
        // A hand-made box 500 twips wide with a 14.5-point line, first proven wider than the box,
        // so fitTexts has real work to do.
        TextBox wide;
        wide.box = QRectF(0, 0, 500, 300);
        wide.text = QStringLiteral("ข้อมูลนี้เป็นของลูกค้าชื่อ");
        wide.font = ReportFont{QStringLiteral("Browallia New"), 14.5, false, Charset::Thai};
        std::vector<LaidOutPage> pages{LaidOutPage{1, 1, 0, 0, {wide}}};
        QVERIFY(advanceOf(wide) > 500);
        fitTexts(pages);
        // The box was given no name, so it is found by the empty name.
        const TextBox* fitted = pages[0].text(u"");
        QVERIFY(fitted->font.points < 14.5);
        QVERIFY(advanceOf(*fitted) <= 500);
        // Its ink keeps 45 twips clear of either side of the box; no more than that is given up.
        QVERIFY2(advanceOf(*fitted) > 500 - 2 * 45 - 10, qPrintable(QString::number(advanceOf(*fitted))));
    }

    void excelExportReadBackCellByCell()
    {
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // The chosen name has no extension, so the file is read back under the name plus ".xls".
        const QString chosen = dir_.filePath(QStringLiteral("exposure"));
        dialogs.choose(chosen);
        auto viewer = exposureViewer(exposure(), nullptr);
        QTest::mouseClick(control<QPushButton>(*viewer, "excelButton"), Qt::LeftButton);

        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked()[0].title, QStringLiteral("เลือกตำแหน่งบันทึก Excel"));
        // The proposed name must be six two-digit groups joined by dashes, such as
        // "01-02-03-04-05-06".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d$"))
                    .match(dialogs.asked()[0].proposedName)
                    .hasMatch());
        // No box at all means no replace question and no error was shown.
        QCOMPARE(boxes.count(), 0);
        // Reads are cell(row, column). The title is row 0, the group titles row 1, the captions
        // row 2, the totals row 3, the heads row 4, and the list rows start at row 5.
        ReadBack book(chosen + QStringLiteral(".xls"));
        QCOMPARE(book.error(), FREEXL_OK);
        // Title row, group titles, total captions, totals, heads, then 25 rows, a gap and the
        // customer line.
        QCOMPARE(book.cell(0, 0).toString(),
                 QStringLiteral("[บน]  งวดที่    ( ") + longDate(QDate::currentDate()) + QStringLiteral(" )"));
        QCOMPARE(book.cell(0, 9), QVariant(QStringLiteral("เลข   บน ( ยอดรวม 31,000 )")));
        QCOMPARE(book.cell(0, 10), QVariant(QStringLiteral("[ล่าง]")));
        QCOMPARE(book.cell(0, 15), QVariant(QStringLiteral("เลข   ล่าง ( ยอดรวม  )")));
        QCOMPARE(book.cell(1, 2), QVariant(QStringLiteral("3 ตัวโต๊ด")));
        QCOMPARE(book.cell(1, 14), QVariant(QStringLiteral("วิ่งล่าง")));
        QCOMPARE(book.cell(2, 4), QVariant(QStringLiteral("รวมยอด (บาท)")));
        QCOMPARE(book.cell(3, 0), QVariant(3000.0));
        QCOMPARE(book.cell(3, 4), QVariant(28000.0));
        // lists[1] has no total, and its cell stays empty instead of holding 0.
        QCOMPARE(book.cell(3, 2), QVariant());
        QCOMPARE(book.cell(4, 4), QVariant(QStringLiteral("เลข")));
        QCOMPARE(book.cell(4, 5), QVariant(QStringLiteral("ยอด")));
        QCOMPARE(book.cell(5, 0), QVariant(QStringLiteral("456")));
        QCOMPARE(book.cell(5, 1), QVariant(1500.0));
        for (int n = 0; n < 25; ++n) {
            QCOMPARE(book.cell(5 + n, 4), QVariant(QStringLiteral("%1").arg(n * 3, 2, 10, QLatin1Char('0'))));
            QCOMPARE(book.cell(5 + n, 5), QVariant(1000.0 + n * 10));
        }
        // The top list has a single row, so the row under it stays blank while the 2up list goes
        // on.
        QCOMPARE(book.cell(6, 0), QVariant());
        QCOMPARE(book.cell(6, 1), QVariant());
        QCOMPARE(book.cell(30, 15), QVariant());
        QCOMPARE(book.cell(31, 15),
                 QVariant(QStringLiteral("ข้อมูลนี้เป็นของลูกค้าชื่อ :  สมชาย  /  ยอดส่วนลดรวม = 1,250  บาท")));
        // 16 columns, 0 to 15, and 32 rows, 0 to 31: the 25 list rows end at row 29, row 30 is the
        // gap and row 31 is the customer line.
        QCOMPARE(book.dimensions(), QSize(16, 32));
        // Amounts show as the page shows them, "28,000"; numbers of the draw stay texts.
        const XlsCellFormats formats(chosen + QStringLiteral(".xls"));
        // Each QPoint is (column, row), turned into formatOf(row, column); (5, 29) is the last
        // amount, 1240.
        for (const QPoint& amount : {QPoint(0, 3), QPoint(4, 3), QPoint(1, 5), QPoint(5, 29)})
            QCOMPARE(formats.formatOf(amount.y(), amount.x()), QStringLiteral("#,##0"));
        // Row 5, column 4 holds the draw number "00", which must stay General text so its leading
        // zero survives.
        QCOMPARE(formats.formatOf(5, 4), QStringLiteral("General"));
        QCOMPARE(formats.formatOf(0, 0), QStringLiteral("General"));
    }

    void extensionAddedOnlyWhenMissing_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // ".xls" is added unless the name already ends with it in any letter case. "list.pdf"
        // becomes "list.pdf.xls" because only the Excel extension counts.
        QTest::newRow("no extension") << QStringLiteral("list") << QStringLiteral("list.xls");
        QTest::newRow("upper case") << QStringLiteral("list.XLS") << QStringLiteral("list.XLS");
        QTest::newRow("another") << QStringLiteral("list.pdf") << QStringLiteral("list.pdf.xls");
    }
    void extensionAddedOnlyWhenMissing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir dir;
        ScriptedSaveDialogs dialogs;
        dialogs.choose(dir.filePath(chosen));
        auto viewer = laidOffViewer(laidOff(), nullptr);
        QTest::mouseClick(control<QPushButton>(*viewer, "excelButton"), Qt::LeftButton);
        // The folder must hold exactly one file, under the expected name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    void pdfExportHoldsTheText()
    {
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        const QString chosen = dir_.filePath(QStringLiteral("winners"));
        dialogs.choose(chosen);
        auto viewer = winnersViewer(winners(), nullptr);
        QTest::mouseClick(control<QPushButton>(*viewer, "pdfButton"), Qt::LeftButton);
        QCOMPARE(dialogs.asked()[0].title, QStringLiteral("เลือกตำแหน่งบันทึก PDF"));
        QCOMPARE(boxes.count(), 0);
        // The file is read under the chosen name plus ".pdf", the extension the export adds.
        const QString text = pdfText(chosen + QStringLiteral(".pdf"));
        for (const QString& expected :
             {QStringLiteral("รายชื่อผู้ที่ถูกงวดที่"), QStringLiteral("รวมเสีย"), QStringLiteral("93,500"),
              QStringLiteral("บาท"), QStringLiteral("ประเภท"), QStringLiteral("เบอร์ติดต่อ"),
              QStringLiteral("3 ตัวตรง"), QStringLiteral("123"), QStringLiteral("50,000"),
              QStringLiteral("สมชาย ใจดี"), QStringLiteral("0812345678"), QStringLiteral("หน้า:")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }

    void pdfOfSeveralPages()
    {
        ScriptedSaveDialogs dialogs;
        // The name already ends in ".PDF" in upper case, so no extension is added and the file is
        // read under the chosen name.
        const QString chosen = dir_.filePath(QStringLiteral("exposure.PDF"));
        dialogs.choose(chosen);
        auto viewer = exposureViewer(exposure(), nullptr);
        QTest::mouseClick(control<QPushButton>(*viewer, "pdfButton"), Qt::LeftButton);
        const QStringList pages = pdfPageTexts(chosen);
        QCOMPARE(pages.size(), 2);
        // "60" is row 20 on page one; "72" and "1240" are row 24 on page two.
        QVERIFY(pages[0].contains(QStringLiteral("60")));
        QVERIFY(pages[1].contains(QStringLiteral("72")));
        QVERIFY(pages[1].contains(QStringLiteral("1240")));
        // The page label is matched with optional spaces, since extracted PDF text may drop or add
        // them.
        QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("1\\s*/\\s*2"))));
        QVERIFY(pages[1].contains(QRegularExpression(QStringLiteral("2\\s*/\\s*2"))));
    }

    void cancelledDialogWritesNothing_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("emptyName");
        QTest::newRow("excel, cancelled") << false << false;
        QTest::newRow("pdf, cancelled") << true << false;
        QTest::newRow("pdf, empty name") << true << true;
    }
    void cancelledDialogWritesNothing()
    {
        QFETCH(bool, pdf);
        QFETCH(bool, emptyName);
        QTemporaryDir dir;
        // The current folder is the checked one, so a file written under an empty name relative to
        // it would show in the listing.
        QDir::setCurrent(dir.path());
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        if (emptyName)
            dialogs.choose(QString());
        else
            dialogs.cancel();
        auto viewer = winnersViewer(winners(), nullptr);
        QTest::mouseClick(pdf ? control<QPushButton>(*viewer, "pdfButton")
                              : control<QPushButton>(*viewer, "excelButton"),
                          Qt::LeftButton);
        // The dialog is asked once, and no error box follows either a cancel or an empty name.
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(boxes.count(), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // The save dialog asks about the name it returns; when the added extension names another
    // existing file, the export asks before replacing it, Cancel the default.
    void replaceQuestionForTheAddedExtension_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("written");
        const QString owXls = QStringLiteral("มีไฟล์ ow.xls อยู่แล้ว ต้องการบันทึกทับหรือไม่ ?");
        // A name typed without an extension gets ".xls", which names a file the dialog never asked
        // about, so the export asks itself.
        QTest::newRow("excel, cancelled") << false << "ow"
                                          << "ow.xls" << false << owXls << QString();
        QTest::newRow("excel, replaced") << false << "ow"
                                         << "ow.xls" << true << owXls << "ow.xls";
        QTest::newRow("pdf, cancelled")
            << true << "ow"
            << "ow.pdf" << false << QStringLiteral("มีไฟล์ ow.pdf อยู่แล้ว ต้องการบันทึกทับหรือไม่ ?") << QString();
        QTest::newRow("no such file") << false << "ow" << QString() << false << QString() << "ow.xls";
        // Here the dialog already asked about "ow.xls", so the export must not ask again.
        QTest::newRow("typed with the extension: the dialog asked")
            << false << "ow.xls"
            << "ow.xls" << false << QString() << "ow.xls";
        // Only "ow" exists; "ow.xls" is new, so there is no question, and "ow" keeps its old
        // content.
        QTest::newRow("only the typed name exists") << false << "ow"
                                                    << "ow" << false << QString() << "ow.xls";
    }
    void replaceQuestionForTheAddedExtension()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, chosen);
        QFETCH(QString, existing);
        QFETCH(bool, answerOk);
        QFETCH(QString, question);
        QFETCH(QString, written);
        QTemporaryDir dir;
        // Any file already there holds "old", so a replaced file can be told apart from one left
        // alone.
        const QByteArray old("old");
        if (!existing.isEmpty()) {
            QFile earlier(dir.filePath(existing));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write(old);
        }
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // The answer is scripted before the click that raises the question.
        boxes.answer(answerOk ? MsgAnswer::Ok : MsgAnswer::Cancel);
        dialogs.choose(dir.filePath(chosen));
        auto viewer = laidOffViewer(laidOff(), nullptr);
        QTest::mouseClick(pdf ? control<QPushButton>(*viewer, "pdfButton")
                              : control<QPushButton>(*viewer, "excelButton"),
                          Qt::LeftButton);

        if (question.isEmpty()) {
            QCOMPARE(boxes.count(), 0);
        } else {
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text, question);
            QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการบันทึกทับ"));
            QCOMPARE(boxes.last().buttons, MsgButtons::OkCancel);
            QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        }
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // The expected listing is the existing and written names, without empties, with one entry
        // when the two are the same file, sorted for comparison.
        QStringList expected{existing, written};
        expected.removeAll(QString());
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(files, expected);
        // A file that was not the one written must still hold "old".
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(contentOf(dir.filePath(existing)), old);
        if (!written.isEmpty())
            QVERIFY(contentOf(dir.filePath(written)).startsWith(pdf ? "%PDF" : "\xD0\xCF\x11\xE0"));
    }

    // Every export tells a failed write with its reason and leaves nothing; 4 KB left is the
    // kernel's file size limit, which cuts the writes as a full disk does.
    void failedWriteLeavesNoFile_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason");
        const QString folderMissing = QStringLiteral("ไม่พบโฟลเดอร์ที่จะบันทึกไฟล์");
        const QString writeFailed = QStringLiteral("เขียนข้อมูลลงไฟล์ไม่สำเร็จ");
        // -1 sets no size limit; "gone" is a folder that does not exist.
        QTest::newRow("excel, no folder") << false << QStringLiteral("gone/list") << -1 << folderMissing;
        QTest::newRow("pdf, no folder") << true << QStringLiteral("gone/list") << -1 << folderMissing;
        // 4096 bytes is less than either export writes for this report.
        QTest::newRow("excel, 4 KB left") << false << QStringLiteral("list") << 4096 << writeFailed;
        QTest::newRow("pdf, 4 KB left") << true << QStringLiteral("list") << 4096 << writeFailed;
    }
    void failedWriteLeavesNoFile()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, chosen);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.choose(dir.filePath(chosen));
        auto viewer = exposureViewer(exposure(), nullptr);
        {
            // The limit object lives only inside this block, around the click. It is optional, so
            // the rows with -1 set no limit; rlim_t is the POSIX type for such limits.
            std::optional<FileSizeLimit> cut;
            if (limit >= 0)
                cut.emplace(rlim_t(limit));
            QTest::mouseClick(pdf ? control<QPushButton>(*viewer, "pdfButton")
                                  : control<QPushButton>(*viewer, "excelButton"),
                              Qt::LeftButton);
        }
        // One status box with the reason, and an empty folder, so no partial file is left.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().text, reason);
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A report is not cut at any row count, but an Excel 97-2003 sheet ends at 65,536 rows: the
    // export says so and writes nothing.
    void rowsBeyondTheSheet()
    {
        QTemporaryDir dir;
        ScriptedSaveDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.choose(dir.filePath(QStringLiteral("long")));
        WinnersReportSource source = winners();
        // 70,000 copies of the one row pass the 65,536-row sheet limit.
        source.rows.resize(70000, source.rows.front());
        // The export is called directly on a report built from the source, with no viewer window.
        exportReport(PreparedReport{winnersReport(source), {}}, ExportKind::Excel, nullptr);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QCOMPARE(boxes.last().text, QStringLiteral("รายงานมีเกิน 65,536 แถว ซึ่งไฟล์ Excel (.xls) เก็บไม่ได้"));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // The dialog offers the report's pages, 1 to its last; the printer gets the pages chosen, in
    // the order chosen, on the report's own paper even after a printer whose paper is Letter,
    // named by the report.
    void printsWhatTheDialogChose_data()
    {
        // 0 leaves the dialog's page range as offered, so all pages print.
        QTest::addColumn<int>("from"); // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("from 2 to 2") << 2 << 2 << false << QList<int>{2};
        QTest::newRow("all, last page first") << 0 << 0 << true << QList<int>{2, 1};
    }
    void printsWhatTheDialogChose()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, lastFirst);
        QFETCH(QList<int>, printed);
        const QString path =
            dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        auto viewer = exposureViewer(exposure(), nullptr);
        QList<int> offered;
        onPrintDialog([&](QPrintDialog& dialog) {
            auto* fromBox = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
            auto* toBox = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
            // The offered values are recorded before any change. For two pages, {1, 2, 2, 2} means
            // from 1, to 2, and both maxima 2.
            offered = {fromBox->value(), toBox->value(), fromBox->maximum(), toBox->maximum()};
            printToFile(dialog, path);
            // The printer is switched to Letter portrait with 10-point margins. The output must
            // still come out at 842 by 595 points, A4 landscape.
            dialog.printer()->setFullPage(false);
            dialog.printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                        QMarginsF(10, 10, 10, 10), QPageLayout::Point));
            if (from > 0) {
                dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
                fromBox->setValue(from);
                toBox->setValue(to);
            }
            dialog.findChild<QCheckBox*>(QStringLiteral("reverse"))->setChecked(lastFirst);
            accept(dialog);
        });
        // The trigger returns only after the dialog closes; the polling timer fills the dialog in
        // meanwhile.
        control<QAction>(*viewer, "printAction")->trigger();

        QCOMPARE(offered, QList<int>({1, 2, 2, 2}));
        // pdfPageNumbers gives the report pages as printed, in order: {2} for the range row and
        // {2, 1} for the reversed row.
        QCOMPARE(pdfPageNumbers(path), printed);
        for (const QSizeF& size : pdfPageSizes(path))
            QCOMPARE(size, QSizeF(842, 595));
        QCOMPARE(pdfTitle(path),
                 QStringLiteral("[บน]  งวดที่    ( ") + longDate(QDate::currentDate()) + QStringLiteral(" )"));
    }

    // A page list of a CUPS printer may name no page of the report: the user is told, and
    // nothing is printed.
    void noPageChosenIsSaid()
    {
        ScriptedMessageBoxes boxes;
        const QString path = dir_.filePath(QStringLiteral("none.pdf"));
        auto viewer = exposureViewer(exposure(), nullptr);
        onPrintDialog([&](QPrintDialog& dialog) {
            printToFile(dialog, path);
            // Connected before the click, so this slot runs as the dialog accepts and sets the
            // range 3-4, which has no page in a two-page report.
            QObject::connect(&dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), [](QPrinter* printer) {
                printer->setPrintRange(QPrinter::PageRange);
                printer->setPageRanges(QPageRanges::fromString(QStringLiteral("3-4")));
            });
            accept(dialog);
        });
        control<QAction>(*viewer, "printAction")->trigger();

        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // The message gives the report's page count, 2.
        QCOMPARE(boxes.last().text, QStringLiteral("ไม่มีหน้าที่เลือกในรายงานนี้ (รายงานมี 2 หน้า)"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        // No file appears, so nothing was sent to the printer.
        QVERIFY(!QFile::exists(path));
    }

    // Minimised, the window leaves the pages' size alone; restored, they fill it again.
    void minimisedKeepsThePages()
    {
        auto viewer = laidOffViewer(laidOff(), nullptr);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        // The preview's place is recorded while the window is shown normally.
        const QRect shown = control<QPrintPreviewWidget>(*viewer, "preview")->geometry();
        viewer->setWindowState(Qt::WindowMinimized);
        QVERIFY(viewer->isMinimized());
        // Resizing while minimised must leave the preview's geometry unchanged.
        viewer->resize(300, 200);
        QCOMPARE(control<QPrintPreviewWidget>(*viewer, "preview")->geometry(), shown);
        viewer->setWindowState(Qt::WindowNoState);
        // Once restored, a resize to 900 by 650 brings the preview's bottom-right corner to (899,
        // 649) again.
        viewer->resize(900, 650);
        QCOMPARE(control<QPrintPreviewWidget>(*viewer, "preview")->geometry().bottomRight(),
                 QPoint(899, 649));
    }
};

// QTEST_MAIN makes the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
