#pragma once

#include "reports/ReportEngine.h"

#include <QFont>
#include <QPageLayout>

#include <vector>

class QIODevice;
class QPainter;
class QPagedPaintDevice;

namespace tally {

// A report laid out once, its texts fitted to their boxes: what the preview, the printer and
// the PDF all paint, and what the Excel export reads.
struct PreparedReport {
    Report report;
    std::vector<LaidOutPage> pages;
};

PreparedReport prepareReport(Report report);

// The face a report text is set in, sized in twips (a pixel of the painter is a twip). The
// layouts ask for "Browallia New"; where it is not installed, Garuda of fonts-thai-tlwg stands in,
// scaled as fonts-thai-tlwg itself scales it for Browallia.
// Searchable text is set without the font's glyph substitutions: the PDF maps each glyph back to
// its character only when the glyph is the character's own, and the Thai faces put other glyphs
// for the tone marks when shaping.
enum class Shaping { Full, Searchable };
QFont painterFont(const ReportFont& font, Shaping shaping = Shaping::Full);
// Places every text of the pages so that the ink of its shaped text, Thai marks stacked above
// and below included, lies inside its box with a small margin, off the rules that show across the
// box, and, for a text that gives way, clear of the texts beside it; a text that cannot fit so is
// set smaller, a twip of its face's size at a time.
void fitTexts(std::vector<LaidOutPage>& pages);

// The paper of the report with no margins of the device's own: positions are from the paper's
// corner.
QPageLayout pageLayoutOf(const PageSetup& page);
// Paints one page on a painter whose unit is the twip.
void paintPage(QPainter& painter, const LaidOutPage& page, Shaping shaping = Shaping::Full);
// Paints every page on a printer or PDF writer that already has the report's page layout.
bool paintPages(QPagedPaintDevice& device, const std::vector<LaidOutPage>& pages,
                Shaping shaping = Shaping::Full);
// Writes the report as a PDF with its fonts embedded, so its text can be selected and searched.
bool writePdf(QIODevice& device, const PreparedReport& report);

} // namespace tally
