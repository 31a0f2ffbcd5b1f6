#pragma once

namespace tally {

// Whether Caps Lock and Num Lock are on, for the status bar. Where the system does not tell,
// both read as off.
bool capsLockOn();
bool numLockOn();

} // namespace tally
