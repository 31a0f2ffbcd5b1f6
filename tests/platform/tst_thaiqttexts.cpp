// Qt's own dialogs speak Thai through the program's translation: message-box buttons, the save
// dialog with its overwrite question, and the print dialog.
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

const QString kExcelFilter = QStringLiteral("Excel (*.xls)");

// Texts a user reads that are English: every caption, button, tip, tab and list entry under the
// widget with an English word and no Thai. The names of printers and papers stay as they are, as
// do the program's own filter and folder paths.
QStringList englishTexts(QWidget* root)
{
    QStringList texts{root->windowTitle()};
    for (auto* label : root->findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : root->findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (auto* group : root->findChildren<QGroupBox*>())
        texts << group->title();
    for (auto* tabs : root->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    static const QStringList names = {QStringLiteral("printers"), QStringLiteral("pageSizeCombo")};
    for (auto* combo : root->findChildren<QComboBox*>()) {
        for (int i = 0; !names.contains(combo->objectName()) && i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression thai(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
    QStringList left;
    for (const QString& text : texts) {
        if (text.contains(english) && !text.contains(thai) && text != kExcelFilter && !text.startsWith(u'/'))
            left << text;
    }
    left.removeDuplicates();
    return left;
}

void verifyAllThai(QWidget* window)
{
    const QStringList english = englishTexts(window);
    QVERIFY2(english.isEmpty(),
             qPrintable(QStringLiteral("English left: ") + english.join(QStringLiteral(" | "))));
}

// Runs `look` on the next modal window that opens, then closes it.
void onNextModal(std::function<void(QWidget*)> look)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, look = std::move(look)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        look(modal);
        modal->close();
    });
    timer->start();
}

} // namespace

class TestThaiQtTexts : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void openSaveDialog(QFileDialog& dialog)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(kExcelFilter);
        dialog.setDirectory(folder.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(installThaiQtTexts());
        QFile existing(folder.filePath(QStringLiteral("ow.xls")));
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
        onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                answers << button->text();
        });
        QTest::keyClicks(dialog.findChild<QLineEdit*>("fileNameEdit"), QStringLiteral("ow.xls"));
        // The question is closed unanswered: the dialog stays open.
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        QCOMPARE(question, QStringLiteral("ow.xls มีอยู่แล้ว\nต้องการแทนที่หรือไม่"));
        answers.sort();
        QCOMPARE(answers, QStringList({"ใช่", "ไม่ใช่"}));
        QVERIFY(dialog.isVisible());
    }

    void printDialogReadsThai()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("พิมพ์"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("พิมพ์"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
        verifyAllThai(&dialog);

        bool opened = false;
        onNextModal([&](QWidget* properties) {
            opened = true;
            verifyAllThai(properties);
        });
        dialog.findChild<QPushButton*>("properties")->click();
        QVERIFY(opened);
    }
};

QTEST_MAIN(TestThaiQtTexts)
#include "tst_thaiqttexts.moc"
