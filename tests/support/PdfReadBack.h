/*
 * Each reader runs a poppler tool on the file, takes what the tool writes to standard output, and
 * pulls the wanted parts out with a regular expression. popplerOutput is the one path to the
 * tools. When a tool cannot be found, the hint to install it comes back in place of its output, so
 * a test comparing the text fails showing that hint rather than an empty string.
 */
#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tally::test {

// A PDF as poppler-utils read it back (scripts/setup.sh installs them): its text, page by page,
// its pages' sizes and title, and where a word stands.

inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // The tool is looked up on PATH; an empty result means it is not there.
    if (program.isEmpty())
        return tool + QStringLiteral(" is missing: scripts/setup.sh installs poppler-utils");
    QProcess process;
    process.start(program, arguments);
    // Waits at most a minute, then reads whatever output has been written by then. Standard error
    // is not read.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& path)
{
    // -layout keeps text in its columns, and the trailing "-" sends the text to standard output
    // instead of a file.
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                       QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

inline QStringList pdfPageTexts(const QString& path)
{
    // pdftotext ends each page with a form feed. SkipEmptyParts drops the empty piece after the
    // last one, so a three-page file gives three texts.
    return pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The number each page's footer gives it ("3 / 4" at the foot of the page), in order.
inline QList<int> pdfPageNumbers(const QString& path)
{
    static const QRegularExpression footer(QStringLiteral("(\\d+) / \\d+"));
    QList<int> numbers;
    for (const QString& page : pdfPageTexts(path))
        numbers << footer.match(page).captured(1).toInt();
    return numbers;
}

// The size of every page in points, in order.
inline QList<QSizeF> pdfPageSizes(const QString& path)
{
    // Without -f and -l, pdfinfo prints one size for the whole file; with them it prints one "Page
    // N size" line per page.
    const QString info =
        popplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("9999"), path});
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    QList<QSizeF> sizes;
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const auto found = match.next();
        // "Page    2 size: 612 x 792 pts" gives QSizeF(612, 792).
        sizes << QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}

inline QString pdfTitle(const QString& path)
{
    const QString info =
        popplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    // MultilineOption lets ^ and $ match at each line, so only the Title line is taken. The result
    // is empty when there is none.
    static const QRegularExpression title(QStringLiteral("^Title: +(.*)$"),
                                          QRegularExpression::MultilineOption);
    return title.match(info).captured(1);
}

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};

// The words of a page (from 1) where they stand.
inline QList<PdfWord> pdfWords(const QString& path, int page)
{
    const QString pageNumber = QString::number(page);
    const QString boxes = popplerOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-bbox"), QStringLiteral("-f"), pageNumber,
                                         QStringLiteral("-l"), pageNumber, path, QStringLiteral("-")});
    static const QRegularExpression box(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto match = box.globalMatch(boxes); match.hasNext();) {
        const auto found = match.next();
        // The xMin/yMin corner and the xMax/yMax corner span the word's box.
        words << PdfWord{found.captured(5),
                         QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                                QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()))};
    }
    return words;
}

} // namespace tally::test
