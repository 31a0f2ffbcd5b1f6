#pragma once

#include "exposure/ExposureLists.h"
#include "exposure/LayOff.h"
#include "reports/ReportSources.h"
#include "widgets/SpreadGrid.h"

#include <QColor>

#include <optional>

namespace tally {

// The half-rate tint of a popular number's cell.
inline const QColor kHalfRateTint(215, 159, 158);

// One category list of the exposure review: the grid with its title, total and heading rows, and
// the list it shows as plain data, which the windows that read the review use.
//
// The cells keep the list's layout: column 0 (hidden) the category's numType, 1 the number,
// 2 the shown amount, 3 (hidden) num23, 4 (hidden) "True" for the top side or "False".
class CategoryListGrid : public SpreadGrid {
    Q_OBJECT
public:
    explicit CategoryListGrid(BetCategory category, QWidget* parent = nullptr);

    BetCategory category() const { return list_.category; }

    // Empties the grid and heads it: the title, "รวมเงิน" with "0", "เลข" and "บาท".
    void setupList();
    // Shows the list whole: a row per number, a popular number's cell tinted, the total row.
    void showList(const CategoryExposure& list);

    // What the grid shows.
    const CategoryExposure& list() const { return list_; }
    int rowCount() const { return static_cast<int>(list_.rows.size()); }
    // The number of data row 1..rowCount() with the category's codes, as a double click hands it
    // over; nullopt for any other row.
    std::optional<ReviewedNumber> numberAt(int row) const;
    // The texts the exposure report prints: the total row and each row's number and shown amount.
    ExposureListTexts reportTexts() const;

private:
    void writeRow(int row, const ExposureRow& shown);

    CategoryExposure list_;
};

} // namespace tally
