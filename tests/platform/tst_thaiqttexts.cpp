// Qt's own dialogs speak Thai through the program's translation: message-box buttons, the save
// dialog with its overwrite question, and the print dialog, with or without a printer installed.
#include "platform/ThaiQtTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace tally;

namespace {

// The save dialog's only name filter; englishTexts lets it through because it is the program's own
// text, and "Excel" would otherwise count as English.
const QString kExcelFilter = QStringLiteral("Excel (*.xls)");

// What an installed printer brings, not Qt, stays as the printer gives it: the list of printers,
// the papers, and the options of the printer's driver (the properties' advanced page, built from
// the driver's description of the printer).
bool fromThePrinter(const QWidget* widget)
{
    // A widget with one of these object names is exempt, because its entries are the printers'
    // names and the paper sizes the printer reports.
    static const QStringList lists = {QStringLiteral("printers"), QStringLiteral("pageSizeCombo")};
    if (lists.contains(widget->objectName()))
        return true;
    // Walks every ancestor up to the top-level window, whose parent is null, so any widget placed
    // anywhere on the driver's options page is exempt.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String("cupsPropertiesPage"))
            return true;
    }
    return false;
}

// The printers' own words that the dialog shows beside Qt's: name, make and model, location.
QStringList printerTexts()
{
    QStringList texts;
    // With no printer installed this list stays empty and nothing is exempted for that reason.
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        texts << printer.printerName() << printer.makeAndModel() << printer.location();
    return texts;
}

// findChildren searches every descendant, not just direct children; the ones fromThePrinter claims
// are then dropped.
template <class Control> QList<Control*> qtControls(QWidget* root)
{
    QList<Control*> controls = root->findChildren<Control*>();
    controls.removeIf([](const Control* control) { return fromThePrinter(control); });
    return controls;
}

// Texts of Qt's own that a user reads and that are English: every caption, button, tip, tab and
// list entry under the widget with an English word and no Thai. The program's own filter and
// folder paths stay as they are.
QStringList englishTexts(QWidget* root)
{
    // The window's own title is checked along with its children's texts.
    QStringList texts{root->windowTitle()};
    for (auto* label : qtControls<QLabel>(root))
        texts << label->text();
    // Both the text and the tool tip are taken, since a tool button such as toParentButton can
    // carry its words only in its tip.
    for (auto* button : qtControls<QAbstractButton>(root))
        texts << button->text() << button->toolTip();
    for (auto* group : qtControls<QGroupBox>(root))
        texts << group->title();
    for (auto* tabs : qtControls<QTabWidget>(root)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    for (auto* combo : qtControls<QComboBox>(root)) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    // English means a run of two or more Latin letters: "Save" is caught, a lone letter as in "A:"
    // is not, and any text holding a Thai character passes even when it also contains Latin
    // letters.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression thai(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
    const QStringList printers = printerTexts();
    QStringList left;
    for (const QString& text : texts) {
        // Exempted texts: the program's filter, absolute paths that begin with a slash (such as
        // the temporary folder's), and exact matches of a printer's name, make and model, or
        // location.
        if (text.contains(english) && !text.contains(thai) && text != kExcelFilter &&
            !text.startsWith(u'/') && !printers.contains(text))
            left << text;
    }
    // A word repeated on many controls is reported only once in the failure message.
    left.removeDuplicates();
    return left;
}

void verifyAllThai(QWidget* window)
{
    // QVERIFY2 in a helper returns only from the helper; the failure is still recorded against the
    // running test.
    const QStringList english = englishTexts(window);
    QVERIFY2(english.isEmpty(),
             qPrintable(QStringLiteral("English left: ") + english.join(QStringLiteral(" | "))));
}

// Runs `look` on the next modal window that opens, then closes it.
void onNextModal(std::function<void(QWidget*)> look)
{
    // The timer lives on the heap and deletes itself later, because the caller then blocks in a
    // modal exec long after this function has returned.
    auto* timer = new QTimer;
    // It polls because the modal exists only once the caller's click has entered its nested event
    // loop; the timer's ticks arrive inside that loop.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, look = std::move(look)] {
        QWidget* modal = QApplication::activeModalWidget();
        // Until some modal window is active, each tick does nothing and polling goes on.
        if (!modal)
            return;
        // Stopped before look runs, so each call handles exactly one modal window.
        timer->stop();
        timer->deleteLater();
        look(modal);
        // Closing the modal ends its exec and lets the click that opened it return to the test.
        modal->close();
    });
    timer->start();
}

} // namespace

class TestThaiQtTexts : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // DontUseNativeDialog makes Qt build its own widgets, which the tests find by object name;
    // AcceptSave brings the Save button and the overwrite question.
    void openSaveDialog(QFileDialog& dialog)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(kExcelFilter);
        // The folder already holds ow.xls from initTestCase, so typing that name hits an existing
        // file.
        dialog.setDirectory(folder.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

private slots:
    void initTestCase()
    {
        // The translation has to be in place before any dialog is built, because Qt's widgets set
        // their texts when they are created.
        QVERIFY(installThaiQtTexts());
        QFile existing(folder.filePath(QStringLiteral("ow.xls")));
        // Opening for writing creates the empty file; it stays in the folder after QFile closes it
        // at the end of scope.
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }

    void messageBoxButtonsReadThai_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("ok") << int(QMessageBox::Ok) << QStringLiteral("ตกลง");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringLiteral("ยกเลิก");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringLiteral("ใช่");
        QTest::newRow("no") << int(QMessageBox::No) << QStringLiteral("ไม่ใช่");
        QTest::newRow("save") << int(QMessageBox::Save) << QStringLiteral("บันทึก");
        QTest::newRow("open") << int(QMessageBox::Open) << QStringLiteral("เปิด");
    }
    void messageBoxButtonsReadThai()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box;
        // A standard button takes its text through the installed translation.
        QCOMPARE(box.addButton(QMessageBox::StandardButton(button))->text(), text);
    }

    void saveDialogReadsThai()
    {
        QFileDialog dialog;
        openSaveDialog(dialog);
        const auto labelText = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
        QCOMPARE(labelText("lookInLabel"), QStringLiteral("ค้นหาใน:"));
        QCOMPARE(labelText("fileNameLabel"), QStringLiteral("ชื่อไฟล์:"));
        QCOMPARE(labelText("fileTypeLabel"), QStringLiteral("ชนิดไฟล์:"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QStringLiteral("บันทึก"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
        QCOMPARE(dialog.findChild<QAbstractButton*>("toParentButton")->toolTip(),
                 QStringLiteral("ขึ้นไปหนึ่งระดับ"));
        // The headings come from the model's header data, one per column of the file list.
        QHeaderView* header = dialog.findChild<QTreeView*>("treeView")->header();
        QStringList headings;
        for (int i = 0; i < header->count(); ++i)
            headings << header->model()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(headings, QStringList({"ชื่อ", "ขนาด", "ชนิด", "วันที่แก้ไข"}));
        verifyAllThai(&dialog);
    }

    void overwriteQuestionReadsThai()
    {
        QFileDialog dialog;
        openSaveDialog(dialog);
        QString question;
        QStringList answers;
        // Set up before the click, which blocks inside the overwrite question's exec until the
        // timer closes it.
        onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                answers << button->text();
        });
        // Typing the existing file's name makes Save ask before overwriting.
        QTest::keyClicks(dialog.findChild<QLineEdit*>("fileNameEdit"), QStringLiteral("ow.xls"));
        // The question is closed unanswered: the dialog stays open.
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        // The file name, then a line break, then the question, with both phrases from the
        // translation.
        QCOMPARE(question, QStringLiteral("ow.xls มีอยู่แล้ว\nต้องการแทนที่หรือไม่"));
        // Sorting keeps the comparison independent of the order in which the box returns its
        // buttons.
        answers.sort();
        QCOMPARE(answers, QStringList({"ใช่", "ไม่ใช่"}));
        // A question closed unanswered is not a yes, so the file dialog must not have accepted.
        QVERIFY(dialog.isVisible());
    }

    void printDialogReadsThai()
    {
        // The dialog is built with or without an installed printer; texts that come from a printer
        // are exempt from the check.
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("พิมพ์"));
        // With no name given, findChild returns the first button box it finds.
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("พิมพ์"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
        verifyAllThai(&dialog);

        bool opened = false;
        // The properties window opens modally from the click below; it is checked while open and
        // then closed.
        onNextModal([&](QWidget* properties) {
            opened = true;
            verifyAllThai(properties);
        });
        dialog.findChild<QPushButton*>("properties")->click();
        // Proves a properties window did appear, since otherwise the check inside the callback
        // never ran.
        QVERIFY(opened);
    }
};

QTEST_MAIN(TestThaiQtTexts)
#include "tst_thaiqttexts.moc"
