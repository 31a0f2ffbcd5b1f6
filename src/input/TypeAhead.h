#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tally {

// What the type-ahead of a combo box of names makes of one key.
struct TypeAhead {
    int index = -1;         // the item to choose (which looks the customer up), or -1
    QString text;           // the combo text to set
    int selectionStart = 0; // then select this part of it
    int selectionLength = 0;
    bool passKey = false; // the combo box then types the key at the caret as usual
};

// The selected part of the text is dropped and the first item beginning with the rest followed
// by the key, letter case ignored, is offered with its completed tail selected. A null key (one
// dropped by the length limit) changes nothing.
TypeAhead typeAhead(const QStringList& items, const QString& text, int selectionStart, int selectionLength,
                    QChar key);

} // namespace tally
