#pragma once

#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

#include <vector>

namespace tally {

// The program's style: the platform's own, handed the same palette for the same colours and giving
// the same icon for the same standard picture.
//
// The style draws a header section, a combo box or a button once into a pixmap and keeps it in
// Qt's pixmap cache under a name that holds the palette's cacheKey; an icon's pixmaps are kept
// there under names that hold its own pixmap's cacheKey. A style sheet rule that colours such a
// control (a list's header section, a combo box) hands the style a freshly coloured copy of the
// palette on every paint, and every page made anew made its icons anew: each paint and each page
// stored more pixmaps under names never seen again, and Qt 6.4's cache keeps the name of every
// pixmap it has dropped for good, so a day of work grew the memory without end.
class SteadyStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // The colour sets kept, the one unused longest dropped beyond it: the program's windows use a
    // few dozen.
    static constexpr int kMaxPalettes = 64;

    // Over the platform's own style, or over `base` (taken over).
    explicit SteadyStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    // One icon per standard picture, made the first time it is asked for.
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The palette kept for the colours of the one given: the given one itself the first time.
    QPalette steady(const QPalette& palette) const;
    int keptPalettes() const { return static_cast<int>(palettes_.size()); }

private:
    mutable std::vector<QPalette> palettes_; // the one unused longest first
    mutable QHash<int, QIcon> icons_;        // at most one per standard picture
};

// The program's windows are drawn through SteadyStyle: installs it once as the application's
// style.
void useSteadyStyle();

} // namespace tally
