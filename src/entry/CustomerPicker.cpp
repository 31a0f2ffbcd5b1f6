/*
 * Looks customers up in tblMember and works out the type-ahead of the customer combo. Both
 * look-ups pass their result through firstCustomer, which maps the first row to a SheetCustomer
 * and gives none for an empty result. AutoCompleteCombo reads no database and changes no control.
 * It takes the item texts, the box text, the selection and the typed key, and returns the text,
 * selection and matched index for the caller to apply.
 */
#include "entry/CustomerPicker.h"

namespace tally {

namespace {

std::optional<SheetCustomer> firstCustomer(const RowSet& rows)
{
    if (rows.isEmpty())
        return std::nullopt;
    const Row& row = rows.first();
    return SheetCustomer{row.integer(u"MPK"), row.text(u"Mname"), row.integer(u"Mpercen")};
}

} // namespace

// The name is trimmed and compared with NOCASE. When several members match, the one with the
// lowest MPK is taken.
std::optional<SheetCustomer> findCustomer(const Database& db, const QString& name)
{
    // "=" with a bound value: "%", "_" and quotes are plain characters of the name.
    return firstCustomer(db.select(QStringLiteral("SELECT MPK, Mname, Mpercen FROM tblMember "
                                                  "WHERE Mname = ? COLLATE NOCASE ORDER BY MPK LIMIT 1"),
                                   {name.trimmed()}));
}

std::optional<SheetCustomer> customerByKey(const Database& db, qint64 key)
{
    return firstCustomer(
        db.select(QStringLiteral("SELECT MPK, Mname, Mpercen FROM tblMember WHERE MPK = ?"), {key}));
}

// Example: with items ["Somchai", "Somsak"] and "So" typed with no selection, key 'm' searches
// "Som" and gives index 0 with "chai" selected from 3. The next key 's' replaces "chai", searches
// "Soms" and gives index 1 with "ak" selected from 4.
TypeAhead AutoCompleteCombo(const QStringList& items, const QString& text, int selectionStart,
                            int selectionLength, QChar key)
{
    TypeAhead result;
    // A null key echoes the text and the selection back unchanged.
    if (key.isNull()) {
        result.text = text;
        result.selectionStart = selectionStart;
        result.selectionLength = selectionLength;
        return result;
    }
    QString rest = text;
    // The selected part is what the key replaces, so it is removed before the key is appended to
    // form the search.
    rest.remove(selectionStart, selectionLength);
    const QString search = rest + key;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(search, Qt::CaseInsensitive)) {
            result.index = i;
            result.text = items[i];
            result.selectionStart = static_cast<int>(search.size());
            result.selectionLength = static_cast<int>(items[i].size() - search.size());
            return result;
        }
    }
    // When no item matches, the selection is dropped from the text and passKey is set. The caret
    // goes where the selection began.
    result.text = rest;
    result.selectionStart = selectionStart;
    result.passKey = true;
    return result;
}

} // namespace tally
