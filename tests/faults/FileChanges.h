#pragma once

namespace tally::test {

// Calls beforeChange before each change the engine makes to a book or to its journal (creating
// or deleting the journal, writing, truncating) on every connection opened after this call, so
// that a test can stop a writer between any two of them. Call once, before the first open.
void watchFileChanges(void (*beforeChange)());

} // namespace tally::test
