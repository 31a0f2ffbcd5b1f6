#pragma once

namespace tally {

// Whether Caps Lock and Num Lock are on, for the status bar: from the X server's lock lights, else
// from the keyboard LEDs Linux shows. Where neither tells, both read as off.
bool capsLockOn();
bool numLockOn();

} // namespace tally
