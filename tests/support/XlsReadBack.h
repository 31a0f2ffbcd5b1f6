#pragma once

#include <QFile>
#include <QSize>
#include <QString>
#include <QVariant>

#include <freexl.h>

namespace tally::test {

// A written workbook read back through libfreexl, the reader the checks trust.
class ReadBack {
public:
    explicit ReadBack(const QString& path)
    {
        error_ = freexl_open(QFile::encodeName(path).constData(), &handle_);
        if (error_ == FREEXL_OK)
            error_ = freexl_select_active_worksheet(handle_, 0);
    }
    ~ReadBack()
    {
        if (handle_)
            freexl_close(handle_);
    }
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;

    // FREEXL_OK, or why the file could not be read.
    int error() const { return error_; }

    // A number as double, a text as QString, an empty cell as an invalid QVariant; any other
    // kind of cell as a text naming it, so that it never equals an expected value.
    QVariant cell(int row, int column) const
    {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle_, row, quint16(column), &value) != FREEXL_OK)
            return QStringLiteral("unreadable cell");
        switch (value.type) {
        case FREEXL_CELL_NULL:
            return {};
        case FREEXL_CELL_INT:
            return double(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return value.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(value.value.text_value);
        default:
            return QStringLiteral("cell of type %1").arg(value.type);
        }
    }

    QSize dimensions() const
    {
        unsigned int rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(handle_, &rows, &columns);
        return QSize(columns, int(rows));
    }

    QString sheetName() const
    {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle_, 0, &name);
        return QString::fromUtf8(name);
    }

    unsigned int info(unsigned short what) const
    {
        unsigned int value = 0;
        freexl_get_info(handle_, what, &value);
        return value;
    }

private:
    const void* handle_ = nullptr;
    int error_ = FREEXL_OK;
};

} // namespace tally::test
