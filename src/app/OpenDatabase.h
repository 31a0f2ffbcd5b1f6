#pragma once

#include "data/Book.h"

#include <functional>

class QWidget;

namespace tally {

// Opens the program folder's book as the connection. An older book is brought up to date first,
// on a thread of its own, while a window says so; that window stays until shownNext (the main
// window) has painted in its place. When the book cannot be opened, or the program cannot work on
// it, the user is told why and the program ends; nothing is created or written.
void openDatabase(const QString& folder = programFolder(), QWidget* shownNext = nullptr);

// Shows "เชื่อมต่อฐานข้อมูลไม่ได้ : " with the reason and ends the program.
[[noreturn]] void failStart(const QString& reason);
// Runs the start-up so that no failure escapes it: any failure is told as failStart tells it.
void runStartUp(const std::function<void()>& startUp);

} // namespace tally
