/*
 * Turns tblMember rows into Customer values and turns the page's box texts into stored values.
 * List reads go through customersFrom, which builds each Customer and reports progress. Add, edit
 * and delete each pair a check with a write. The check returns a CustomerRefusal or Outcome
 * holding the text to show, and the write runs inside writeAll. The page is expected to call the
 * check, then the confirmation text, then the write, and each write re-tests what it depends on.
 * Number boxes are parsed by contactValue and percentValue in both the check and the write, so a
 * write relies on its check having passed on the same boxes.
 */
#include "master/Customers.h"

#include "data/BookTexts.h"
#include "data/WriteFailures.h"
#include "master/MasterTexts.h"

namespace tally {

namespace {

const QString kNameLabel = QStringLiteral("ชื่อลูกค้า");
const QString kContactLabel = QStringLiteral("เบอร์ติดต่อ");
const QString kPercentLabel = QStringLiteral("ส่วนลด");

// kContactDigits counts only the digits after leading zeros (see contactValue); kPercentDigits is
// the length handed to isDigitText for the discount.
constexpr int kContactDigits = 10;
constexpr int kPercentDigits = 2;

// Every read starts with these four columns and appends its own WHERE; the trailing space keeps
// the two parts apart.
const QString kListColumns = QStringLiteral("SELECT MPK, Mname, Mber, Mpercen FROM tblMember ");

Customer customerFrom(const Row& row)
{
    // Mber is stored as a number, so its leading zeros are lost; one "0" is put back for display,
    // e.g. stored 812345678 shows as 0812345678.
    return Customer{row.integer(u"MPK"), row.text(u"Mname"), QStringLiteral("0") + row.text(u"Mber"),
                    row.integer(u"Mpercen")};
}

std::optional<Customer> firstCustomer(const RowSet& rows)
{
    // An empty result gives nullopt; otherwise only the first row counts, so callers order or
    // limit the query themselves.
    if (rows.isEmpty())
        return std::nullopt;
    return customerFrom(rows.first());
}

QList<Customer> customersFrom(const RowSet& rows, const CustomerProgress& progress = {})
{
    QList<Customer> customers;
    customers.reserve(rows.count());
    // The opening (0, count) call comes only when there are rows, so an empty result reports
    // nothing; three rows give (0,3), (1,3), (2,3), (3,3).
    if (progress && !rows.isEmpty())
        progress(0, rows.count());
    for (const Row& row : rows) {
        customers << customerFrom(row);
        if (progress)
            progress(static_cast<int>(customers.size()), rows.count());
    }
    return customers;
}

// A LIKE pattern that finds the text anywhere, its own "%", "_" and "\" taken literally.
QString containsPattern(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        // Each of the three marks gets a backslash in front, the escape the search query declares
        // with ESCAPE; e.g. "5%" becomes "%5\%%".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// The value a contact-number text stands for; the lists show it again with a "0" in front, so
// leading zeros do not count towards the ten digits.
std::optional<qint64> contactValue(const QString& box)
{
    const QString text = box.trimmed();
    if (!isDigitText(text, static_cast<int>(text.size())))
        return std::nullopt;
    // The loop skips leading zeros but stops before the last character, so "000" keeps one "0" and
    // counts as one digit.
    qsizetype first = 0;
    while (first < text.size() - 1 && text.at(first) == QLatin1Char('0'))
        ++first;
    // More than ten digits after the zeros is refused: "0812345678" counts nine and passes,
    // "12345678901" counts eleven and fails.
    if (text.size() - first > kContactDigits)
        return std::nullopt;
    // The whole text is converted in base 10, where leading zeros add nothing; ten digits fit
    // easily in qint64.
    return text.toLongLong();
}

std::optional<qint64> percentValue(const QString& box)
{
    const QString text = box.trimmed();
    // In an add, an empty discount box has already been turned into "0" by checkNewCustomer before
    // this runs.
    if (!isDigitText(text, kPercentDigits))
        return std::nullopt;
    return text.toLongLong();
}

CustomerRefusal missing(const QString& label, CustomerBox box)
{
    // A box that fails its check gives the missing-value text built from its label, with that box
    // named to take the focus.
    return CustomerRefusal::refused(missingValueText(label), box);
}

QString duplicateNameText(const QString& name)
{
    return QStringLiteral("มี ชื่อลูกค้า [  ") + name + QStringLiteral("  ] อยู่ในระบบแล้ว กรุณาแก้ไขใหม่ด้วย.");
}

bool nameIsStored(const Database& db, const QString& name)
{
    // Reuses the exact, case-ignoring lookup, so a new name differing only in Latin letter case
    // counts as already stored.
    return findCustomer(db, name).has_value();
}

// "[ name ][ contact ][ percent %]" after the question and two line breaks.
QString confirmationText(const QString& question, const QString& name, const CustomerBoxes& boxes)
{
    return question + kLineBreaks + QStringLiteral("[ ") + name + QStringLiteral(" ][ ") + boxes.contact +
           QStringLiteral(" ][ ") + boxes.percent + QStringLiteral(" %]");
}

// Two counts, each binding the customer key once, so any statement embedding this text binds the
// key twice for it.
const QString kDrawLinesOfCustomer = QStringLiteral("(SELECT count(*) FROM tblNumber WHERE nameFK = ?) + "
                                                    "(SELECT count(*) FROM tblNumberCut WHERE nameFK = ?)");

QString customerHasLinesText(const Customer& customer)
{
    return QStringLiteral("ไม่สามารถลบข้อมูลได้ ( ลูกค้า [  ") + customer.name +
           QStringLiteral("  ] มีรายการเลขอยู่ในงวดนี้ ) . . . . .");
}

} // namespace

// ORDER BY MPK with LIMIT 1 picks the lowest key among repeated names; the trim matches how
// storedCustomerName stores names.
std::optional<Customer> findCustomer(const Database& db, const QString& name)
{
    // "=" with a bound value: "%", "_" and quotes are plain characters of the name.
    return firstCustomer(
        db.select(kListColumns + QStringLiteral("WHERE Mname = ? COLLATE NOCASE ORDER BY MPK LIMIT 1"),
                  {name.trimmed()}));
}

std::optional<Customer> customerByKey(const Database& db, qint64 key)
{
    // Unlike the list reads, there is no MPK > 0 filter, so a key of 0 can be fetched too.
    return firstCustomer(db.select(kListColumns + QStringLiteral("WHERE MPK = ?"), {key}));
}

QString removeNameMarks(QString text)
{
    text.remove(QLatin1Char('\''));
    text.remove(QLatin1Char('%'));
    text.remove(QLatin1Char('*'));
    return text;
}

QString storedCustomerName(const QString& nameBox)
{
    // Marks go before trimming: "' Ann'" becomes " Ann" and then "Ann", whereas trimming first
    // would leave the blank behind.
    return removeNameMarks(nameBox).trimmed();
}

QString customerCountCaption(int count)
{
    return QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  ") + QString::number(count) + QStringLiteral("  รายการ");
}

QString shownCustomerName(const Customer& customer)
{
    // checkCustomerEdit trims the name box before testing it, so this blank does not count as
    // content.
    return QLatin1Char(' ') + customer.name;
}

QString shownCustomerPercent(const Customer& customer)
{
    return QString::number(customer.percent);
}

QList<Customer> loadCustomers(const Database& db, const CustomerProgress& progress)
{
    // MPK > 0 keeps key 0 and below out of the list; COLLATE THAI must be a collation registered
    // on the connection, and MPK orders equal names.
    return customersFrom(
        db.select(kListColumns + QStringLiteral("WHERE MPK > 0 ORDER BY Mname COLLATE THAI, MPK")), progress);
}

QList<Customer> findCustomers(const Database& db, const QString& part, const CustomerProgress& progress)
{
    // containsPattern together with ESCAPE '\\' makes every search character literal; SQLite's
    // LIKE folds case only for ASCII letters.
    return customersFrom(
        db.select(
            kListColumns +
                QStringLiteral("WHERE Mname LIKE ? ESCAPE '\\' AND MPK > 0 ORDER BY Mname COLLATE THAI, MPK"),
            {containsPattern(part.trimmed())}),
        progress);
}

CustomerRefusal checkNewCustomer(const Database& db, CustomerBoxes& boxes)
{
    // The name is cleaned exactly as it will be stored, so the duplicate test sees the stored
    // form.
    const QString name = storedCustomerName(boxes.name);
    if (name.isEmpty())
        return missing(kNameLabel, CustomerBox::Name);
    // The contact is checked before the duplicate lookup, so a bad number is reported without
    // querying the database.
    if (!contactValue(boxes.contact))
        return missing(kContactLabel, CustomerBox::Contact);
    if (nameIsStored(db, name))
        return CustomerRefusal::refused(duplicateNameText(name), CustomerBox::Name);
    // Written back into the caller's boxes, so the page can show the "0" and addCustomer stores 0.
    if (boxes.percent.trimmed().isEmpty())
        boxes.percent = QStringLiteral("0");
    if (!percentValue(boxes.percent))
        return missing(kPercentLabel, CustomerBox::Percent);
    return CustomerRefusal::done();
}

QString confirmAddCustomerText(const CustomerBoxes& boxes)
{
    return confirmationText(QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล "), storedCustomerName(boxes.name), boxes);
}

Outcome<> addCustomer(Database& db, const CustomerBoxes& boxes)
{
    // The next key is taken inside the write; contact and discount are dereferenced unchecked, so
    // checkNewCustomer must have passed on these same boxes.
    return writeAll(db, saveFailedText, [&] {
        db.insert(QStringLiteral("tblMember"),
                  {{QStringLiteral("MPK"), db.nextKey(QStringLiteral("tblMember"), QStringLiteral("MPK"))},
                   {QStringLiteral("Mname"), storedCustomerName(boxes.name)},
                   {QStringLiteral("Mber"), *contactValue(boxes.contact)},
                   {QStringLiteral("Mpercen"), *percentValue(boxes.percent)}});
    });
}

CustomerRefusal checkCustomerEdit(CustomerEdit edit, const std::optional<Customer>& chosen,
                                  const CustomerBoxes& boxes)
{
    // A name box holding only blanks counts as no choice; an edit never changes the stored name.
    if (!chosen || boxes.name.trimmed().isEmpty())
        return CustomerRefusal::refused(kChooseCustomerToEdit);
    // Only the box being edited is checked; the other box may hold anything.
    if (edit == CustomerEdit::Contact && !contactValue(boxes.contact))
        return missing(kContactLabel, CustomerBox::Contact);
    if (edit == CustomerEdit::Percent && !percentValue(boxes.percent))
        return missing(kPercentLabel, CustomerBox::Percent);
    return CustomerRefusal::done();
}

QString confirmEditCustomerText(CustomerEdit edit, const Customer& chosen, const CustomerBoxes& boxes)
{
    const QString question = edit == CustomerEdit::Contact ? QStringLiteral("คุณแน่ใจว่าต้องการแก้ไขเบอร์ ของ ")
                                                           : QStringLiteral("คุณแน่ใจว่าต้องการแก้ไขส่วนลด ของ ");
    // shownCustomerName adds a blank, so the brackets read "[  name ]".
    return confirmationText(question, shownCustomerName(chosen), boxes);
}

Outcome<> editCustomer(Database& db, CustomerEdit edit, qint64 key, const CustomerBoxes& boxes)
{
    const bool contact = edit == CustomerEdit::Contact;
    // The MPK > 0 guard keeps key 0 and below from being changed, in line with the lists.
    const QString sql = contact
                            ? QStringLiteral("UPDATE tblMember SET Mber = ? WHERE MPK = ? AND MPK > 0")
                            : QStringLiteral("UPDATE tblMember SET Mpercen = ? WHERE MPK = ? AND MPK > 0");
    // Dereferenced unchecked: checkCustomerEdit must have accepted these same boxes for this edit.
    const qint64 value = contact ? *contactValue(boxes.contact) : *percentValue(boxes.percent);
    int changed = 0;
    // execute's count of changed rows is read only after writeAll has succeeded.
    const Outcome<> written = writeAll(db, saveFailedText, [&] { changed = db.execute(sql, {value, key}); });
    if (!written.ok())
        return written;
    if (changed == 0)
        return Outcome<>::refused(kChooseCustomerToEdit); // the row is gone since the list was loaded
    return Outcome<>::done();
}

Outcome<> checkCustomerDelete(const Database& db, const Customer& customer)
{
    // The key is bound once for each count; a single line in either table is enough to refuse.
    if (db.scalar(QStringLiteral("SELECT ") + kDrawLinesOfCustomer, {customer.key, customer.key})
            .toLongLong() > 0)
        return Outcome<>::refused(customerHasLinesText(customer));
    return Outcome<>::done();
}

QString confirmDeleteCustomerText(const Customer& customer)
{
    return QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ") + kLineBreaks + QStringLiteral("[  ลูกค้า ][  ") +
           customer.name + QStringLiteral("  ]");
}

Outcome<> deleteCustomer(Database& db, const Customer& customer)
{
    int deleted = 0;
    // Three bindings: the row's MPK, then the key once for each count of kDrawLinesOfCustomer.
    const Outcome<> written = writeAll(db, deleteFailedText, [&] {
        // The test and the delete are one statement, so no line can slip in between.
        deleted = db.execute(QStringLiteral("DELETE FROM tblMember WHERE MPK = ? AND MPK > 0 AND ") +
                                 kDrawLinesOfCustomer + QStringLiteral(" = 0"),
                             {customer.key, customer.key, customer.key});
    });
    if (!written.ok())
        return written;
    // No row deleted means either lines now exist or the row is gone; running the check again
    // tells which, giving the lines text or the choose-a-customer text.
    if (deleted == 0) {
        const Outcome<> held = checkCustomerDelete(db, customer);
        return held.ok() ? Outcome<>::refused(kChooseCustomerToDelete) : held;
    }
    return Outcome<>::done();
}

} // namespace tally
