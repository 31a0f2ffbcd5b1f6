#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace tally {

// Every date the program stores or shows goes through here, so the status bar, the result
// check, the history and the report titles agree. With a Thai locale the year is the Buddhist
// year (Gregorian + 543), as a Thai desktop shows it.

// The day as the book stores it: "yyyy-MM-dd", which sorts by date.
QString storedDay(const QDate& day);

// The day in a format of Qt's date patterns, with the locale's names and year.
QString formatDate(const QDate& day, const QString& format, const QLocale& locale);

// The day in the locale's short date form (the regional settings by default).
QString shortDate(const QDate& day, const QLocale& locale = QLocale::system());
// The long form, for report titles.
QString longDate(const QDate& day, const QLocale& locale = QLocale::system());

// A stored day shown as the short date; a text that is not a stored day (an older book's
// regional date) is shown as it is.
QString shownDay(const QString& stored, const QLocale& locale = QLocale::system());

} // namespace tally
