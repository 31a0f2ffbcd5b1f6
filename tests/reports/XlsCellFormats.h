#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QtEndian>

#include <map>
#include <utility>

namespace tally::test {

// The number format and the boldness each cell of a workbook of ours shows its value in, read
// from the workbook's own records, since libfreexl gives values only: the cell's XF, that XF's
// format and font indexes, and the FORMAT and FONT records they point to. Our files hold the
// workbook stream in one run from the second sector.
class XlsCellFormats {
public:
    explicit XlsCellFormats(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray stream = file.readAll().mid(512);
        for (qsizetype at = 0; at + 4 <= stream.size();) {
            const quint16 type = u16(stream, at);
            const qsizetype body = at + 4;
            if (type == 0) // the zeros after the last record
                break;
            if (type == 0x041E)
                formats_.insert(u16(stream, body), textAt(stream, body + 2));
            else if (type == 0x0031)
                fontWeights_.append(u16(stream, body + 6));
            else if (type == 0x00E0)
                xfs_.append({u16(stream, body), u16(stream, body + 2)});
            else if (type == 0x0203 || type == 0x00FD || type == 0x027E)
                cellXfs_[{u16(stream, body), u16(stream, body + 2)}] = u16(stream, body + 4);
            at = body + u16(stream, at + 2);
        }
    }

    // The format's pattern; "General" for Excel's built-in format 0; empty for a cell that is not
    // there or a format the workbook does not define.
    QString formatOf(int row, int column) const
    {
        const Xf* xf = xfOf(row, column);
        if (!xf)
            return {};
        return xf->format == 0 ? QStringLiteral("General") : formats_.value(xf->format);
    }

    // Whether the cell's font is bold (weight 700 or more); false for a cell that is not there or
    // a font the workbook does not define.
    bool isBold(int row, int column) const
    {
        const Xf* xf = xfOf(row, column);
        if (!xf)
            return false;
        // Font index 4 is never written: the fifth FONT record has index 5.
        const qsizetype font = xf->font < 4 ? xf->font : xf->font - 1;
        return font < fontWeights_.size() && fontWeights_[font] >= 700;
    }

private:
    struct Xf {
        quint16 font = 0;
        quint16 format = 0;
    };

    const Xf* xfOf(int row, int column) const
    {
        const auto cell = cellXfs_.find({row, column});
        return cell == cellXfs_.end() || cell->second >= xfs_.size() ? nullptr : &xfs_[cell->second];
    }

    static quint16 u16(const QByteArray& bytes, qsizetype at)
    {
        return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
    }
    // A text with a two-byte length and a flags byte: one byte a character, or two.
    static QString textAt(const QByteArray& bytes, qsizetype at)
    {
        const quint16 length = u16(bytes, at);
        const bool wide = bytes.at(at + 2) & 1;
        QString text;
        for (qsizetype i = 0; i < length; ++i)
            text += wide ? QChar(u16(bytes, at + 3 + 2 * i)) : QChar(quint8(bytes.at(at + 3 + i)));
        return text;
    }

    QHash<quint16, QString> formats_;
    QList<quint16> fontWeights_; // in the order of the FONT records
    QList<Xf> xfs_;
    std::map<std::pair<int, int>, quint16> cellXfs_;
};

} // namespace tally::test
