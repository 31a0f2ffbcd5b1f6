/*
 * Works out one type-ahead step for a combo box of names without touching any widget; the caller
 * applies the returned text, selection and index.
 */
#include "input/TypeAhead.h"

namespace tally {

TypeAhead typeAhead(const QStringList& items, const QString& text, int selectionStart, int selectionLength,
                    QChar key)
{
    TypeAhead result;
    if (key.isNull()) {
        result.text = text;
        result.selectionStart = selectionStart;
        result.selectionLength = selectionLength;
        return result;
    }
    QString rest = text;
    rest.remove(selectionStart, selectionLength);
    // Example: with items Anna and Andrew, text "An", no selection and the key 'd', the search is
    // "And", giving index 1, text "Andrew" and selection 3 long from 3.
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
    result.text = rest;
    result.selectionStart = selectionStart;
    result.passKey = true;
    return result;
}

} // namespace tally
