#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

namespace tally {

// A sheet the Excel 97-2003 format cannot hold; the message is for the user.
class XlsError : public std::runtime_error {
public:
    explicit XlsError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The cells of one worksheet, addressed (row, column) from 0, each a number or a text.
class XlsSheet {
public:
    static constexpr int rowLimit = 65536;
    static constexpr int maxColumns = 256;
    static constexpr int maxTextLength = 32767;

    // How a number cell shows its value: as Excel's General does, or in whole units with
    // thousands separators ("#,##0"), as the program shows money.
    enum class NumberFormat { General, Thousands };

    struct Cell {
        std::variant<double, QString> value;
        bool bold = false;
        NumberFormat format = NumberFormat::General;
    };

    // Both throw XlsError for a cell outside the sheet's limits, a text longer than Excel holds
    // or a number that is not finite. An empty text leaves the cell empty.
    void setText(int row, int column, const QString& text, bool bold = false);
    void setNumber(int row, int column, double value, bool bold = false,
                   NumberFormat format = NumberFormat::General);
    // The width of a column in characters of the sheet's font (0 to 255).
    void setColumnWidth(int column, int characters);

    // In the order the file lists them: by row, then by column.
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
    const std::map<int, int>& columnWidths() const { return columnWidths_; }

private:
    static void checkColumn(int column);
    static void checkPlace(int row, int column);

    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, int> columnWidths_;
};

// The bytes of an .xls file (BIFF8 workbook in a compound file) holding the sheet under the
// given name. Excel's rules for sheet names apply: characters it forbids become "_", the name
// is cut to 31 characters, and an empty name becomes "Sheet1".
QByteArray xlsWorkbook(const XlsSheet& sheet, const QString& sheetName = QStringLiteral("Sheet1"));

} // namespace tally
