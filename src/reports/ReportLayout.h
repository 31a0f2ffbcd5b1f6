#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace tally {

// The layout model of our report engine: sections of labels, fields, lines and filled boxes
// placed in twips (1440 to the inch). It holds no fonts or painting, so a report can be built and
// laid out, and its pages read, by the core alone.

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class TextAlign { Left, Centre, Right };
enum class LineStyle { Solid, Dash, Dot, DashDot };
// The character set a text is set in: Thai for the labels and page counters, the default for
// the detail fields. Only the layouts and their tests read it: the painter finds the Thai glyphs
// in the report face whatever it says.
enum class Charset { Default, Thai };

struct ReportFont {
    QString family;
    double points = 10;
    bool bold = false;
    Charset charset = Charset::Thai;
};

// What a text box shows: a fixed caption, a text set per row, or one of the page counters.
enum class TextRole { Label, Field, PageCaption, PageNumber, PageCount };

struct TextBox {
    QString name;
    QRectF box; // twips, from the section's top-left corner (on a laid-out page: the paper's)
    QString text;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    Rgb colour;
    std::optional<Rgb> background;
    bool visible = true;
    TextRole role = TextRole::Label;
    bool amount = false; // a money text: an exported sheet holds it as a number
    // A text that shares its line with texts whose boxes overlap its own (a total beside a title):
    // it keeps clear of their ink, set smaller where the line cannot hold both.
    bool givesWay = false;
    // Where the painter starts the text's baseline (twips), once the text is fitted to its page;
    // until then the place its box and alignment give.
    std::optional<QPointF> origin;
};

struct RuleLine {
    QString name;
    QLineF line;
    LineStyle style = LineStyle::Solid;
    Rgb colour;
};

struct FilledBox {
    QString name;
    QRectF box;
    Rgb fill;
};

using ReportItem = std::variant<TextBox, RuleLine, FilledBox>;

// A band of the page: the header on top of every page, the detail once per row, the footer at
// the foot of every page. Its items are painted in their order.
struct Section {
    double height = 0;
    std::vector<ReportItem> items;

    // The text box of that name; it must exist.
    TextBox& text(QStringView name);
    const TextBox& text(QStringView name) const;
};

enum class Orientation { Portrait, Landscape };

// A4 paper with the same margin on every side.
struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    double margin = 300;

    QSizeF paper() const; // twips
};

// Grey vertical rules drawn on every page that holds a row, at page positions (twips from the
// paper's top-left corner), from `top` down to `bottom`.
struct ColumnRules {
    std::vector<double> xs;
    double top = 1000;
    double bottom = 0;
    LineStyle style = LineStyle::Dash;
    Rgb colour{128, 128, 128};
};

struct ReportLayout {
    PageSetup page;
    Section header;
    Section detail;
    Section footer;
    ColumnRules rules;
};

// A report ready to lay out: its layout with the titles and totals set, its number of rows, and
// the row pull that sets the detail's fields for one row (counted from 0).
struct Report {
    ReportLayout layout;
    qsizetype rowCount = 0;
    std::function<void(qsizetype row, Section& detail)> fetchRow;
};

// Pieces the three layouts share.
namespace layout {

ReportFont reportFont(double points, bool bold = false, Charset charset = Charset::Thai);
TextBox label(const QString& name, QRectF box, const QString& text, ReportFont font,
              TextAlign align = TextAlign::Left);
TextBox field(const QString& name, QRectF box, double points, TextAlign align, bool amount = false);
RuleLine line(const QString& name, QLineF line, LineStyle style, Rgb colour);

// The frame's footer: "หน้า:", the page number, "/" and the page count, 360 twips high.
Section pageFooter();

// A row's cell as a field shows it: an amount gets one blank after it.
QString amountText(const QString& cell);

} // namespace layout

} // namespace tally
