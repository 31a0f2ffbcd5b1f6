#include "reports/XlsWriter.h"

#include "reports/CompoundFile.h"
#include "reports/LittleEndian.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

// Record types of the BIFF8 workbook stream.
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodepage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kExtSst = 0x00FF;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kWindow2 = 0x023E;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kNumber = 0x0203;

constexpr int kRecordHeaderSize = 4;
constexpr int kMaxRecordBody = 8224;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kGlobalsSubstream = 0x0005;
constexpr quint16 kWorksheetSubstream = 0x0010;
constexpr quint16 kBuildId = 0x0DBB;
constexpr quint16 kBuildYear = 0x07CC;
constexpr quint32 kLowestBiffVersion = 0x06;
constexpr quint16 kUtf16Codepage = 1200;

const QString kFontName = QStringLiteral("Tahoma");
constexpr quint16 kFontHeight = 200; // twentieths of a point: 10 pt
constexpr quint16 kNormalWeight = 400;
constexpr quint16 kBoldWeight = 700;
constexpr quint16 kAutomaticColor = 0x7FFF;
// Fonts 0 to 3 are the workbook's default; index 4 is never used, so the bold font is 5.
constexpr int kDefaultFontCopies = 4;
constexpr quint16 kBoldFont = 5;

// The number formats a workbook defines itself are numbered from 164; ours is the money format.
constexpr quint16 kThousandsFormat = 164;
const QString kThousandsPattern = QStringLiteral("#,##0");

// Excel expects 15 style formats (0 to 14) and the default cell format 15; ours follow: plain and
// bold, each in General and in the money format.
constexpr int kStyleXfCount = 15;
constexpr quint16 kNormalXf = 15;
constexpr quint16 kBoldXf = 16;
constexpr quint16 kThousandsXf = 17;
constexpr quint16 kBoldThousandsXf = 18;
constexpr quint16 kStyleXfProtection = 0xFFF5; // locked, a style, no parent
constexpr quint16 kCellXfProtection = 0x0001;  // locked, parent style 0
constexpr quint8 kAlignBottom = 0x20;
constexpr quint8 kStyleXfUnusedAttributes = 0xF4;
constexpr quint8 kCellXfFormatUsed = 0x04;
constexpr quint8 kCellXfFontUsed = 0x08;
constexpr quint16 kDefaultPatternColors = 0x20C0;

// Grid lines, headers, zeros and outline symbols shown in the default colour; the sheet selected
// and shown.
constexpr quint16 kWindow2Flags = 0x06B6;
constexpr int kColumnWidthUnit = 256; // 1/256 of a character
constexpr int kMaxSheetNameLength = 31;

QByteArray record(quint16 type, const QByteArray& body)
{
    QByteArray out;
    putU16(out, type);
    putU16(out, quint16(body.size()));
    return out + body;
}

// Texts are stored as one byte a character when all fit in Latin-1, else as UTF-16.
bool needsWideChars(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

void putChars(QByteArray& out, QStringView text, bool wide)
{
    for (QChar c : text) {
        if (wide)
            putU16(out, c.unicode());
        else
            putU8(out, quint8(c.unicode()));
    }
}

// A text with a one-byte length, as font and sheet names are stored.
void putShortText(QByteArray& out, const QString& text)
{
    const bool wide = needsWideChars(text);
    putU8(out, quint8(text.size()));
    putU8(out, wide);
    putChars(out, text, wide);
}

QByteArray bof(quint16 substream)
{
    QByteArray body;
    putU16(body, kBiff8);
    putU16(body, substream);
    putU16(body, kBuildId);
    putU16(body, kBuildYear);
    putU32(body, 0);                  // file history
    putU32(body, kLowestBiffVersion); // BIFF8 is needed to read the file
    return record(kBof, body);
}

QByteArray eof()
{
    return record(kEof, {});
}

QByteArray codepage()
{
    QByteArray body;
    putU16(body, kUtf16Codepage);
    return record(kCodepage, body);
}

QByteArray window1()
{
    QByteArray body;
    putU16(body, 0);      // left
    putU16(body, 0);      // top
    putU16(body, 0x4000); // width
    putU16(body, 0x2000); // height
    putU16(body, 0x0038); // scroll bars and sheet tabs shown
    putU16(body, 0);      // active sheet
    putU16(body, 0);      // first visible tab
    putU16(body, 1);      // selected sheets
    putU16(body, 600);    // tab bar width in 1/1000 of the window
    return record(kWindow1, body);
}

QByteArray font(quint16 weight)
{
    QByteArray body;
    putU16(body, kFontHeight);
    putU16(body, 0); // not italic, not struck out
    putU16(body, kAutomaticColor);
    putU16(body, weight);
    putU16(body, 0); // neither super- nor subscript
    putU8(body, 0);  // not underlined
    putU8(body, 0);  // family
    putU8(body, 0);  // character set
    putU8(body, 0);
    putShortText(body, kFontName);
    return record(kFont, body);
}

QByteArray fonts()
{
    QByteArray out;
    for (int i = 0; i < kDefaultFontCopies; ++i)
        out += font(kNormalWeight);
    return out + font(kBoldWeight);
}

// The money format; a text with a two-byte length, as number formats are stored.
QByteArray thousandsFormat()
{
    const bool wide = needsWideChars(kThousandsPattern);
    QByteArray body;
    putU16(body, kThousandsFormat);
    putU16(body, quint16(kThousandsPattern.size()));
    putU8(body, wide);
    putChars(body, kThousandsPattern, wide);
    return record(kFormat, body);
}

QByteArray xf(quint16 fontIndex, quint16 protection, quint8 usedAttributes, quint16 format = 0)
{
    QByteArray body;
    putU16(body, fontIndex);
    putU16(body, format); // 0: "General"
    putU16(body, protection);
    putU8(body, kAlignBottom);
    putU8(body, 0); // rotation
    putU8(body, 0); // indent
    putU8(body, usedAttributes);
    putU32(body, 0); // no borders
    putU32(body, 0); // no border colours, no fill
    putU16(body, kDefaultPatternColors);
    return record(kXf, body);
}

QByteArray xfs()
{
    QByteArray out = xf(0, kStyleXfProtection, 0);
    for (int i = 1; i < kStyleXfCount; ++i)
        out += xf(0, kStyleXfProtection, kStyleXfUnusedAttributes);
    out += xf(0, kCellXfProtection, 0);
    out += xf(kBoldFont, kCellXfProtection, kCellXfFontUsed);
    out += xf(0, kCellXfProtection, kCellXfFormatUsed, kThousandsFormat);
    return out + xf(kBoldFont, kCellXfProtection, kCellXfFontUsed | kCellXfFormatUsed, kThousandsFormat);
}

// The built-in "Normal" style on style format 0.
QByteArray style()
{
    QByteArray body;
    putU16(body, 0x8000);
    putU8(body, 0);    // built-in style "Normal"
    putU8(body, 0xFF); // no outline level
    return record(kStyle, body);
}

QString excelSheetName(const QString& name)
{
    QString cleaned = name.left(kMaxSheetNameLength);
    for (qsizetype i = 0; i < cleaned.size(); ++i) {
        const bool edge = i == 0 || i == cleaned.size() - 1;
        if (QStringLiteral(":\\/?*[]").contains(cleaned[i]) || (edge && cleaned[i] == u'\''))
            cleaned[i] = u'_';
    }
    return cleaned.isEmpty() ? QStringLiteral("Sheet1") : cleaned;
}

// The sheet's stream offset is known only later; xlsWorkbook fills it in.
QByteArray boundSheet(const QString& sheetName)
{
    QByteArray body;
    putU32(body, 0);
    putU16(body, 0); // a visible worksheet
    putShortText(body, excelSheetName(sheetName));
    return record(kBoundSheet, body);
}

struct SharedStrings {
    QStringList unique;
    QHash<QString, quint32> index;
    quint32 uses = 0;
};

SharedStrings sharedStrings(const XlsSheet& sheet)
{
    SharedStrings strings;
    for (const auto& [place, cell] : sheet.cells()) {
        const QString* text = std::get_if<QString>(&cell.value);
        if (!text)
            continue;
        ++strings.uses;
        if (!strings.index.contains(*text)) {
            strings.index.insert(*text, quint32(strings.unique.size()));
            strings.unique << *text;
        }
    }
    return strings;
}

// The shared string table, continued in CONTINUE records when it outgrows one record, and its
// index (EXTSST): where every bucket's first string begins, as Excel writes it.
class SstBuilder {
public:
    SstBuilder(qsizetype streamOffset, quint32 uses, quint32 unique)
        : streamOffset_(streamOffset)
        , bucketSize_(std::max<quint32>(kMinBucketSize, unique / kMaxBuckets + 1))
    {
        putU32(body_, uses);
        putU32(body_, unique);
    }
    void add(const QString& text);
    QByteArray finish();

private:
    static constexpr quint32 kMinBucketSize = 8;
    static constexpr quint32 kMaxBuckets = 128;

    int room() const { return kMaxRecordBody - int(body_.size()); }
    void flush()
    {
        out_ += record(type_, body_);
        body_.clear();
        type_ = kContinue;
    }
    void noteBucketStart();

    qsizetype streamOffset_;
    quint32 bucketSize_;
    quint32 added_ = 0;
    QByteArray out_;
    QByteArray body_;
    QByteArray buckets_;
    quint16 type_ = kSst;
};

void SstBuilder::noteBucketStart()
{
    const int inRecord = kRecordHeaderSize + int(body_.size());
    putU32(buckets_, quint32(streamOffset_ + out_.size() + inRecord));
    putU16(buckets_, quint16(inRecord));
    putU16(buckets_, 0);
}

void SstBuilder::add(const QString& text)
{
    const bool wide = needsWideChars(text);
    const int charSize = wide ? 2 : 1;
    // A string's length and flags never stand apart from its first character.
    if (room() < 3 + charSize)
        flush();
    if (added_++ % bucketSize_ == 0)
        noteBucketStart();
    putU16(body_, quint16(text.size()));
    putU8(body_, wide);
    for (qsizetype done = 0; done < text.size();) {
        if (room() < charSize) {
            flush();
            putU8(body_, wide); // the rest of a split string opens with its flags again
        }
        const qsizetype count = std::min<qsizetype>(room() / charSize, text.size() - done);
        putChars(body_, QStringView(text).mid(done, count), wide);
        done += count;
    }
}

QByteArray SstBuilder::finish()
{
    flush();
    QByteArray index;
    putU16(index, quint16(bucketSize_));
    return out_ + record(kExtSst, index + buckets_);
}

QByteArray sharedStringTable(qsizetype streamOffset, const SharedStrings& strings)
{
    SstBuilder builder(streamOffset, strings.uses, quint32(strings.unique.size()));
    for (const QString& text : strings.unique)
        builder.add(text);
    return builder.finish();
}

QByteArray colInfo(int column, int characters)
{
    QByteArray body;
    putU16(body, quint16(column));
    putU16(body, quint16(column));
    putU16(body, quint16(characters * kColumnWidthUnit));
    putU16(body, kNormalXf);
    putU16(body, 0); // shown, no outline
    putU16(body, 0);
    return record(kColInfo, body);
}

QByteArray dimensions(const XlsSheet& sheet)
{
    const auto& cells = sheet.cells();
    quint32 firstRow = 0, endRow = 0;
    quint16 firstColumn = 0, endColumn = 0;
    if (!cells.empty()) {
        firstRow = cells.begin()->first.first;
        endRow = cells.rbegin()->first.first + 1;
        firstColumn = quint16(XlsSheet::maxColumns);
        for (const auto& [place, cell] : cells) {
            firstColumn = std::min(firstColumn, quint16(place.second));
            endColumn = std::max(endColumn, quint16(place.second + 1));
        }
    }
    QByteArray body;
    putU32(body, firstRow);
    putU32(body, endRow);
    putU16(body, firstColumn);
    putU16(body, endColumn);
    putU16(body, 0);
    return record(kDimensions, body);
}

QByteArray window2()
{
    QByteArray body;
    putU16(body, kWindow2Flags);
    putU16(body, 0);    // top row shown
    putU16(body, 0);    // left column shown
    putU16(body, 0x40); // automatic grid line colour
    putU16(body, 0);
    putU16(body, 0); // page break preview zoom: default
    putU16(body, 0); // normal view zoom: default
    putU32(body, 0);
    return record(kWindow2, body);
}

quint16 xfOf(const XlsSheet::Cell& cell)
{
    if (cell.format == XlsSheet::NumberFormat::Thousands)
        return cell.bold ? kBoldThousandsXf : kThousandsXf;
    return cell.bold ? kBoldXf : kNormalXf;
}

QByteArray cellRecord(int row, int column, const XlsSheet::Cell& cell, const SharedStrings& strings)
{
    QByteArray body;
    putU16(body, quint16(row));
    putU16(body, quint16(column));
    putU16(body, xfOf(cell));
    if (const QString* text = std::get_if<QString>(&cell.value)) {
        putU32(body, strings.index.value(*text));
        return record(kLabelSst, body);
    }
    putF64(body, std::get<double>(cell.value));
    return record(kNumber, body);
}

QByteArray worksheet(const XlsSheet& sheet, const SharedStrings& strings)
{
    QByteArray out = bof(kWorksheetSubstream);
    for (const auto& [column, characters] : sheet.columnWidths())
        out += colInfo(column, characters);
    out += dimensions(sheet);
    for (const auto& [place, cell] : sheet.cells())
        out += cellRecord(place.first, place.second, cell, strings);
    return out + window2() + eof();
}

} // namespace

XlsError::XlsError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

void XlsSheet::checkColumn(int column)
{
    if (column < 0 || column >= maxColumns)
        throw XlsError(QStringLiteral("รายงานมีเกิน 256 คอลัมน์ ซึ่งไฟล์ Excel (.xls) เก็บไม่ได้"));
}

void XlsSheet::checkPlace(int row, int column)
{
    if (row < 0 || row >= rowLimit)
        throw XlsError(QStringLiteral("รายงานมีเกิน 65,536 แถว ซึ่งไฟล์ Excel (.xls) เก็บไม่ได้"));
    checkColumn(column);
}

void XlsSheet::setText(int row, int column, const QString& text, bool bold)
{
    checkPlace(row, column);
    if (text.size() > maxTextLength)
        throw XlsError(QStringLiteral("ข้อความในช่องยาวเกิน 32,767 ตัวอักษร ซึ่งไฟล์ Excel (.xls) เก็บไม่ได้"));
    if (text.isEmpty())
        cells_.erase({row, column});
    else
        cells_[{row, column}] = Cell{text, bold};
}

void XlsSheet::setNumber(int row, int column, double value, bool bold, NumberFormat format)
{
    checkPlace(row, column);
    if (!std::isfinite(value))
        throw XlsError(QStringLiteral("ตัวเลขในช่องไม่ใช่จำนวนที่ไฟล์ Excel (.xls) เก็บได้"));
    cells_[{row, column}] = Cell{value, bold, format};
}

void XlsSheet::setColumnWidth(int column, int characters)
{
    checkColumn(column);
    columnWidths_[column] = std::clamp(characters, 0, 255);
}

QByteArray xlsWorkbook(const XlsSheet& sheet, const QString& sheetName)
{
    const SharedStrings strings = sharedStrings(sheet);
    QByteArray stream =
        bof(kGlobalsSubstream) + codepage() + window1() + fonts() + thousandsFormat() + xfs() + style();
    const qsizetype sheetOffsetAt = stream.size() + kRecordHeaderSize;
    stream += boundSheet(sheetName);
    stream += sharedStringTable(stream.size(), strings) + eof();
    setU32At(stream, sheetOffsetAt, quint32(stream.size()));
    stream += worksheet(sheet, strings);
    return compoundFile(QStringLiteral("Workbook"), stream);
}

} // namespace tally
