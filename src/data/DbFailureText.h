#pragma once

#include "data/Database.h"

#include <QString>

namespace tally {

// What the user reads about a failure of the book: the cause in Thai for the failures a user
// can act on, the engine's own text for the rest. Every message about a database failure
// puts this after its own words.
QString dbFailureText(const DbError& error);

} // namespace tally
