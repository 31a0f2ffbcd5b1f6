/*
 * Completes an editable combo box's text from its own items as a key is typed, selecting the item
 * through choose.
 */
#include "input/ComboTypeAhead.h"

#include "input/TypeAhead.h"

#include <QComboBox>
#include <QLineEdit>

namespace tally {

void completeComboText(QComboBox* combo, TypedChar& typed, const std::function<void(int index)>& choose)
{
    if (typed.isSwallowed())
        return; // a key the length limit dropped offers nothing
    QLineEdit* edit = combo->lineEdit();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The replaced part starts at the selection when there is one, otherwise at the cursor.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const TypeAhead offer =
        typeAhead(items, edit->text(), start, static_cast<int>(edit->selectedText().size()),
                  QChar(static_cast<char16_t>(typed.unicode())));
    if (offer.index < 0) {
        // With no matching item, only the text is put back if it differs; the key is not
        // swallowed, so it is still typed into the box.
        if (offer.text != edit->text()) {
            edit->setText(offer.text);
            edit->setCursorPosition(offer.selectionStart);
        }
        return;
    }
    choose(offer.index);
    combo->setEditText(offer.text);
    edit->setSelection(offer.selectionStart, offer.selectionLength);
    // Swallowed so the key is not typed a second time over the completed text.
    typed.swallow();
}

} // namespace tally
