/*
 * A bare start-up: sets the user tag, opens the database, loads pay rates, shows an empty titled
 * window, and closes the database after the event loop.
 */
#include "data/Module1.h"
#include "data/OpenDatabase.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tally::module1().UserTag = QStringLiteral("sv");
    tally::OpenDatabase();
    tally::loadPayRates(tally::conn(), tally::module1());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vemko Tally - 2.3"));
    window.show();
    const int code = app.exec();
    tally::CloseDatabase();
    return code;
}
