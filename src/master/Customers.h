#pragma once

#include "data/Database.h"
#include "data/Outcome.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tally {

// The customers of the book as the customer list keeps them: listing, searching, adding,
// editing the contact number or the discount, and deleting. Every rule returns the text to show.

// A customer (tblMember row): as the list shows it, as bet entry files a sheet under it and as
// the exposure review filters by it.
struct Customer {
    qint64 key = 0;     // MPK
    QString name;       // Mname as stored
    QString contact;    // "0" followed by the stored Mber
    qint64 percent = 0; // Mpercen; an empty percentage reads as 0
};

// The customer whose whole name equals the trimmed text, letter case ignored and every
// character taken as itself; the lowest key when names repeat. "-" is the walk-in customer.
std::optional<Customer> findCustomer(const Database& db, const QString& name);
std::optional<Customer> customerByKey(const Database& db, qint64 key);

// What the page's three boxes hold.
struct CustomerBoxes {
    QString name;
    QString contact;
    QString percent;
};

enum class CustomerBox { Name, Contact, Percent };

// A refusal of the customer page; its detail is the box that gets the focus, if any.
using CustomerRefusal = Outcome<std::optional<CustomerBox>>;

enum class CustomerEdit { Contact, Percent };

inline const QString kInitialCustomerCaption = QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  0  รายการ");
inline const QString kNoCustomerFound =
    QStringLiteral("ไม่พบ ข้อมูล ที่คุณต้องการค้นหาในระบบ โปรดลองอีกครั้ง ( กด F5 เพื่อ รีโหลดข้อมูล )..");
inline const QString kChooseCustomerToEdit = QStringLiteral("กรุณาเลือกรายชื่อ ( ลูกค้า ) ที่ต้องการแก้ไขก่อนดำเนินการ");
inline const QString kChooseCustomerToDelete = QStringLiteral("กรุณาเลือกรายชื่อ ( ลูกค้า ) ที่ต้องการลบก่อนดำเนินการ");

// Removes every ' then % then * (names and search texts never hold them); does not trim.
QString removeNameMarks(QString text);
// The name an add stores: the marks removed, then trimmed.
QString storedCustomerName(const QString& nameBox);
// "มีข้อมูลลูกค้าทั้งหมด :  n  รายการ"
QString customerCountCaption(int count);
// The name as the list's name column shows it, with a blank in front.
QString shownCustomerName(const Customer& customer);
// The discount as the list shows it, and as the discount box takes it when the row is chosen.
QString shownCustomerPercent(const Customer& customer);

// Told how many of the customers found are read: first (0, count) when some are found, then
// after each one.
using CustomerProgress = std::function<void(int done, int rowCount)>;

// Every listed customer in name order. Throws DbError.
QList<Customer> loadCustomers(const Database& db, const CustomerProgress& progress = {});
// Listed customers whose name contains the trimmed text, every character of it taken as it is
// ("%", "_" and "'" too); Latin letters match in either case. Throws DbError.
QList<Customer> findCustomers(const Database& db, const QString& part, const CustomerProgress& progress = {});

// The checks of an add, in order: name, contact number, the name already stored (in any letter
// case), discount. An empty discount box becomes "0", as the box then shows.
CustomerRefusal checkNewCustomer(const Database& db, CustomerBoxes& boxes);
QString confirmAddCustomerText(const CustomerBoxes& boxes);
// Adds the customer under the next key. Failed with the text to show, or done when stored.
Outcome<> addCustomer(Database& db, const CustomerBoxes& boxes);

// The checks of an edit: a customer chosen since the list was loaded and the name box not
// empty, then the edited box holding a number.
CustomerRefusal checkCustomerEdit(CustomerEdit edit, const std::optional<Customer>& chosen,
                                  const CustomerBoxes& boxes);
QString confirmEditCustomerText(CustomerEdit edit, const Customer& chosen, const CustomerBoxes& boxes);
// Writes the edited box into the chosen customer's row. Returns the text to show on failure.
Outcome<> editCustomer(Database& db, CustomerEdit edit, qint64 key, const CustomerBoxes& boxes);

// Refuses while the customer has bet lines or laid-off lines in the current draw. Throws DbError.
Outcome<> checkCustomerDelete(const Database& db, const Customer& customer);
QString confirmDeleteCustomerText(const Customer& customer);
// Deletes the customer unless lines of the draw still name it. Refused or failed with the text to
// show, or done when deleted.
Outcome<> deleteCustomer(Database& db, const Customer& customer);

} // namespace tally
