#include "data/Dates.h"

namespace tally {

namespace {

const QString kStoredDayFormat = QStringLiteral("yyyy-MM-dd");
constexpr int kBuddhistEraOffset = 543;

QString yearDigits(int year, qsizetype patternLength)
{
    if (patternLength == 2)
        return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
    return QString::number(year);
}

// Where the run of year letters that starts at `at` ends.
qsizetype yearPatternEnd(const QString& format, qsizetype at)
{
    while (at < format.size() && format.at(at) == QLatin1Char('y'))
        ++at;
    return at;
}

QString localePart(const QDate& day, const QString& format, const QLocale& locale)
{
    return format.isEmpty() ? QString() : locale.toString(day, format);
}

} // namespace

// Qt knows only the Gregorian year, so for Thai the year patterns of the format are written here
// and the pieces between them are left to the locale. Pieces are cut outside quotes only, so each
// keeps its quoted text whole.
QString formatDate(const QDate& day, const QString& format, const QLocale& locale)
{
    if (locale.language() != QLocale::Thai)
        return locale.toString(day, format);
    const int year = day.year() + kBuddhistEraOffset;
    QString shown;
    QString piece;
    bool quoted = false;
    for (qsizetype at = 0; at < format.size(); ++at) {
        const QChar c = format.at(at);
        quoted ^= c == QLatin1Char('\'');
        if (quoted || c != QLatin1Char('y')) {
            piece += c;
            continue;
        }
        const qsizetype end = yearPatternEnd(format, at);
        shown += localePart(day, piece, locale) + yearDigits(year, end - at);
        piece.clear();
        at = end - 1;
    }
    return shown + localePart(day, piece, locale);
}

QString storedDay(const QDate& day)
{
    return day.toString(kStoredDayFormat);
}

QString shortDate(const QDate& day, const QLocale& locale)
{
    return formatDate(day, locale.dateFormat(QLocale::ShortFormat), locale);
}

QString longDate(const QDate& day, const QLocale& locale)
{
    return formatDate(day, locale.dateFormat(QLocale::LongFormat), locale);
}

QString shownDay(const QString& stored, const QLocale& locale)
{
    const QDate day = QDate::fromString(stored, kStoredDayFormat);
    return day.isValid() ? shortDate(day, locale) : stored;
}

} // namespace tally
