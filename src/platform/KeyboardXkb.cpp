#include "platform/KeyboardXkb.h"

#include <QGuiApplication>
#include <QStringList>

#if QT_CONFIG(xcb)
// Xlib's macros (None, Bool, Status) clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tally::xkb {

#if QT_CONFIG(xcb)

namespace {

// The program's own connection to the X server; none under Wayland or offscreen.
Display* display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The layouts of the server's keymap in group order, from the names the keymap was made of
// (rules, model, layout, variant, options, each ended by a NUL): "th,us" gives th = 0, us = 1.
QStringList layoutList(Display* server)
{
    const Atom names = XInternAtom(server, "_XKB_RULES_NAMES", True);
    if (names == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(server, DefaultRootWindow(server), names, 0, 1024, False, XA_STRING, &type,
                           &format, &count, &left, &data) != Success ||
        !data)
        return {};
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char*>(data), int(count)).split('\0');
    XFree(data);
    return fields.size() > 2 ? QString::fromLatin1(fields[2]).split(QLatin1Char(',')) : QStringList();
}

} // namespace

std::optional<int> groupOfLayout(const QString& layout)
{
    Display* server = display();
    if (!server)
        return std::nullopt;
    const qsizetype group = layoutList(server).indexOf(layout);
    return group < 0 || group >= XkbNumKbdGroups ? std::nullopt : std::optional<int>(int(group));
}

std::optional<int> activeGroup()
{
    Display* server = display();
    XkbStateRec state{};
    if (!server || XkbGetState(server, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return state.group;
}

void lockGroup(int group)
{
    if (Display* server = display()) {
        XkbLockGroup(server, XkbUseCoreKbd, unsigned(group));
        XFlush(server);
    }
}

std::optional<bool> indicatorOn(const char* name)
{
    Display* server = display();
    if (!server)
        return std::nullopt;
    const Atom indicator = XInternAtom(server, name, True);
    Bool on = False;
    if (indicator == None || !XkbGetNamedIndicator(server, indicator, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

#else

std::optional<int> groupOfLayout(const QString&)
{
    return std::nullopt;
}

std::optional<int> activeGroup()
{
    return std::nullopt;
}

void lockGroup(int)
{
}

std::optional<bool> indicatorOn(const char*)
{
    return std::nullopt;
}

#endif

} // namespace tally::xkb
