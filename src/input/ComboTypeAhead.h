#pragma once

#include "input/TypedChar.h"

#include <functional>

class QComboBox;

namespace tally {

// The longest text a combo box of names takes as the user types.
inline constexpr int kComboTextLimit = 50;

// Type-ahead of an editable combo box of names (typeAhead): the selected part of the text is
// dropped and, when an item begins with the rest followed by the typed key (letter case
// ignored), choose(index) runs, the text becomes that item with its completed tail selected and
// the key is swallowed. Otherwise the key goes on into the box. A key already swallowed does
// nothing.
void completeComboText(QComboBox* combo, TypedChar& typed, const std::function<void(int index)>& choose);

} // namespace tally
