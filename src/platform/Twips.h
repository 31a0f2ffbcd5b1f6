#pragma once

namespace tally {

// Sizes of the windows are worked out in twips (1440 to the inch) at the screen's logical DPI.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

} // namespace tally
