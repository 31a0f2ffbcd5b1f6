#include "platform/SteadyStyle.h"

#include <QApplication>
#include <QStyleOption>

#include <algorithm>

namespace tally {

namespace {

// Lends an option the kept palette of its colours for one drawing call. The option is the
// caller's own copy for the call, and gets its palette back at the end.
class SteadyOption {
public:
    SteadyOption(const QStyleOption* option, const SteadyStyle& style)
        : option_(const_cast<QStyleOption*>(option))
    {
        if (!option_)
            return;
        given_ = option_->palette;
        option_->palette = style.steady(given_);
        // The colour group in use (a disabled control's) is the option's own, not the kept one's.
        option_->palette.setCurrentColorGroup(given_.currentColorGroup());
    }
    ~SteadyOption()
    {
        if (option_)
            option_->palette = given_;
    }
    SteadyOption(const SteadyOption&) = delete;
    SteadyOption& operator=(const SteadyOption&) = delete;

private:
    QStyleOption* option_;
    QPalette given_;
};

} // namespace

SteadyStyle::SteadyStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QPalette SteadyStyle::steady(const QPalette& palette) const
{
    auto kept = std::find_if(palettes_.begin(), palettes_.end(),
                             [&palette](const QPalette& known) { return known.isCopyOf(palette); });
    if (kept == palettes_.end())
        kept = std::find(palettes_.begin(), palettes_.end(), palette);
    if (kept != palettes_.end()) {
        // Used now: the last to be dropped, so that colours in constant use keep their key.
        std::rotate(kept, kept + 1, palettes_.end());
        return palettes_.back();
    }
    if (palettes_.size() >= kMaxPalettes)
        palettes_.erase(palettes_.begin());
    palettes_.push_back(palette);
    return palettes_.back();
}

void SteadyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const SteadyOption steadyOption(option, *this);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SteadyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const SteadyOption steadyOption(option, *this);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SteadyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const SteadyOption steadyOption(option, *this);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QIcon SteadyStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                const QWidget* widget) const
{
    if (option)
        return QProxyStyle::standardIcon(picture, option, widget);
    auto kept = icons_.constFind(picture);
    if (kept == icons_.constEnd())
        kept = icons_.insert(picture, QProxyStyle::standardIcon(picture, nullptr, widget));
    return *kept;
}

void useSteadyStyle()
{
    if (!qobject_cast<SteadyStyle*>(QApplication::style()))
        QApplication::setStyle(new SteadyStyle);
}

} // namespace tally
