/*
 * Holds the program's named colours in one table and gives them out in two forms: as "rgb(r, g,
 * b)" text put in place of each "@name" in a style sheet by skinned, and as a QColor by
 * skinColour. Both look names up through findColour, so a name is known to both or to neither.
 * applySkin installs SteadyStyle before it reads the style file. For example, "color: @text;"
 * comes out of skinned as "color: rgb(48, 48, 48);".
 */
#include "platform/Skin.h"

#include "platform/SteadyStyle.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

#include <array>

namespace tally {
namespace {

// A colour's name as style sheets write it after '@', with its red, green and blue from 0 to 255.
struct SkinColour {
    QLatin1StringView name;
    int red;
    int green;
    int blue;
};

// The 23 in the type must equal the count of entries. Names are compared exactly, letter case
// included.
constexpr std::array<SkinColour, 23> kColours{{
    {QLatin1StringView("text"), 48, 48, 48},
    {QLatin1StringView("band"), 165, 185, 175},
    {QLatin1StringView("boxFill"), 219, 226, 224},
    {QLatin1StringView("face"), 240, 240, 240},
    {QLatin1StringView("tabFill"), 218, 222, 220},
    {QLatin1StringView("border"), 150, 160, 155},
    {QLatin1StringView("panelBorder"), 96, 110, 104},
    {QLatin1StringView("barBorder"), 120, 135, 128},
    {QLatin1StringView("link"), 21, 66, 139},
    {QLatin1StringView("rose"), 215, 159, 158},
    {QLatin1StringView("paleRose"), 239, 200, 200},
    {QLatin1StringView("sand"), 215, 197, 168},
    {QLatin1StringView("leaf"), 165, 205, 155},
    {QLatin1StringView("lightRow"), 245, 245, 245},
    {QLatin1StringView("greyRow"), 224, 224, 224},
    {QLatin1StringView("rowText"), 0, 60, 140},
    {QLatin1StringView("frameBorder"), 190, 195, 193},
    {QLatin1StringView("frameFill"), 232, 236, 234},
    {QLatin1StringView("buttonFace"), 192, 192, 192},
    {QLatin1StringView("pink"), 255, 192, 192},
    {QLatin1StringView("keyCap"), 236, 236, 236},
    {QLatin1StringView("ink"), 0, 0, 0},
    {QLatin1StringView("paper"), 255, 255, 255},
}};

// Walks the table in order and returns the first exact match. The pointer is into the static
// table, so it stays valid for the program's life; nullptr when no name matches.
const SkinColour* findColour(QStringView name)
{
    for (const SkinColour& colour : kColours) {
        if (name == colour.name)
            return &colour;
    }
    return nullptr;
}

// The colour in style sheet form; an unknown name stays as written, so the sheet shows the fault.
QString colourText(QStringView name)
{
    if (const SkinColour* colour = findColour(name))
        return QStringLiteral("rgb(%1, %2, %3)").arg(colour->red).arg(colour->green).arg(colour->blue);
    // The '@' is put back, so an unknown name comes out exactly as it went in.
    return QLatin1Char('@') + name.toString();
}

} // namespace

bool applySkin(QWidget* window, const QString& styleFile)
{
    // Installed before the file is read, so the style is in place even when the file cannot be
    // opened.
    useSteadyStyle();
    QFile file(styleFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    window->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

QColor skinColour(QStringView name)
{
    const SkinColour* colour = findColour(name);
    // A default-constructed QColor is invalid, which is how callers tell an unknown name.
    return colour ? QColor(colour->red, colour->green, colour->blue) : QColor();
}

QString skinned(const QString& styleSheet)
{
    // Compiled once and shared by every call. A name runs to the first character that is not an
    // ASCII letter: in "@boxFill;" the capture is "boxFill", and in "@text2" it is "text", with
    // the "2" kept after the colour.
    static const QRegularExpression colourName(QStringLiteral("@([A-Za-z]+)"));
    QString result;
    qsizetype copied = 0;
    // `copied` is where the previous match ended. The text since then is copied unchanged, then
    // the colour. For "a @text b", the match covers 2 to 7, so "a " is copied, then "rgb(48, 48,
    // 48)", and copied becomes 7.
    for (const QRegularExpressionMatch& match : colourName.globalMatch(styleSheet)) {
        result += QStringView(styleSheet).mid(copied, match.capturedStart() - copied);
        result += colourText(match.capturedView(1));
        copied = match.capturedEnd();
    }
    // The tail after the last match, or the whole sheet when it has no match.
    result += QStringView(styleSheet).mid(copied);
    return result;
}

} // namespace tally
