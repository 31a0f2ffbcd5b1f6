#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tally {

// What each report prints, as the window that opens it shows it at that moment. The reports read
// nothing from the book: the opener fills these from what it has on screen.

// The result check's winners: one row per row of its winners list.
struct WinnersReportSource {
    struct Row {
        QString kind;
        QString number;
        QString stake;  // the amount that won, as shown
        QString payout; // as shown, halved for a popular number
        QString name;
        QString contact;
    };
    bool laidOffLines = false; // the check ran over the laid-off lines, not the book
    QString totalPayout;       // the total payout as the page shows it
    std::vector<Row> rows;
};

// One category list of the exposure review.
struct ExposureListTexts {
    struct Row {
        QString number;
        QString amount; // as shown, halved for a popular number
    };
    QString total; // the list's total row, over full amounts
    std::vector<Row> rows;
};

// The exposure review: its eight lists in category order, the side totals as its tab captions
// show them, and the customer while it shows one.
struct ExposureReportSource {
    struct CustomerLine {
        QString name;
        QString discount; // the discount amount as the customer strip shows it
    };
    std::array<ExposureListTexts, 8> lists;
    QString topCaption;
    QString bottomCaption;
    std::optional<CustomerLine> customer;
};

// The two lists of the laid-off numbers.
struct LaidOffListTexts {
    struct Row {
        QString kind;
        QString number;
        QString amount;
    };
    QString total; // the total cell as shown
    std::vector<Row> rows;
};

struct LaidOffReportSource {
    LaidOffListTexts top;
    LaidOffListTexts bottom;
};

} // namespace tally
