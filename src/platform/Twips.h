#pragma once

class QWidget;

namespace tally {

// Sizes of the windows are worked out in twips (1440 to the inch) at the screen's logical DPI.
inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kTwipsPerPoint = 20;
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// Places a control within its parent, in twips. Edges are rounded, not sizes, so controls placed
// edge to edge stay so.
void placeTwips(QWidget* control, double left, double top, double width, double height);

// The Thai face that stands in for Tahoma everywhere.
inline constexpr const char* kThaiFace = "Loma";

} // namespace tally
