#pragma once

#include "data/Book.h"

namespace tally {

// Opens the program folder's book as the connection. When it cannot be opened the user is told why
// and the program ends; nothing is created or written.
void openDatabase(const QString& folder = programFolder());

} // namespace tally
