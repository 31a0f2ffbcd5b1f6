#include "reports/CompoundFile.h"

#include "reports/LittleEndian.h"

namespace tally {

namespace {

constexpr int kSectorSize = 512;
constexpr int kEntriesPerSector = kSectorSize / 4;
constexpr int kDirEntrySize = 128;
constexpr int kMiniStreamCutoff = 4096;
constexpr int kHeaderDifatEntries = 109;
// A DIFAT sector's last entry points to the next DIFAT sector.
constexpr int kDifatEntriesPerSector = kEntriesPerSector - 1;

constexpr quint32 kDifatSect = 0xFFFFFFFC;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kNoStream = 0xFFFFFFFF;

constexpr quint8 kTypeStream = 2;
constexpr quint8 kTypeRoot = 5;
constexpr quint8 kColorBlack = 1;

int sectorsFor(qsizetype bytes)
{
    return int((bytes + kSectorSize - 1) / kSectorSize);
}

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

// Where everything lies, in sector numbers: the stream first, then the directory, the FAT
// and the DIFAT sectors beyond the header's 109 FAT places.
struct Layout {
    int streamSectors = 0;
    int directorySector = 0;
    int firstFatSector = 0;
    int fatSectors = 0;
    int firstDifatSector = 0;
    int difatSectors = 0;
    int totalSectors() const { return firstDifatSector + difatSectors; }
};

Layout layoutFor(int streamSectors)
{
    Layout layout;
    layout.streamSectors = streamSectors;
    layout.directorySector = streamSectors;
    layout.firstFatSector = streamSectors + 1;
    // The FAT must also map its own sectors and the DIFAT's: grow both until they cover all.
    for (;;) {
        const int used = streamSectors + 1 + layout.fatSectors + layout.difatSectors;
        const int fat = ceilDiv(used, kEntriesPerSector);
        const int difat =
            fat > kHeaderDifatEntries ? ceilDiv(fat - kHeaderDifatEntries, kDifatEntriesPerSector) : 0;
        if (fat == layout.fatSectors && difat == layout.difatSectors)
            break;
        layout.fatSectors = fat;
        layout.difatSectors = difat;
    }
    layout.firstDifatSector = layout.firstFatSector + layout.fatSectors;
    return layout;
}

QByteArray header(const Layout& layout)
{
    QByteArray out;
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(16, '\0'); // class id
    putU16(out, 0x003E);  // minor version
    putU16(out, 0x0003);  // major version 3: 512-byte sectors
    putU16(out, 0xFFFE);  // byte order mark
    putU16(out, 9);       // sector size 2^9
    putU16(out, 6);       // mini sector size 2^6
    out.append(6, '\0');  // reserved
    putU32(out, 0);       // directory sectors (always 0 in version 3)
    putU32(out, layout.fatSectors);
    putU32(out, layout.directorySector);
    putU32(out, 0); // transaction signature
    putU32(out, kMiniStreamCutoff);
    putU32(out, kEndOfChain); // no mini FAT
    putU32(out, 0);
    putU32(out, layout.difatSectors ? quint32(layout.firstDifatSector) : kEndOfChain);
    putU32(out, layout.difatSectors);
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        putU32(out, i < layout.fatSectors ? quint32(layout.firstFatSector + i) : kFreeSect);
    return out;
}

QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray out;
    const QString named = name.left(31);
    for (QChar c : named)
        putU16(out, c.unicode());
    out.append(64 - out.size(), '\0');
    putU16(out, named.isEmpty() ? 0 : quint16((named.size() + 1) * 2)); // with the terminating zero
    putU8(out, type);
    putU8(out, type ? kColorBlack : 0);
    putU32(out, kNoStream); // left sibling
    putU32(out, kNoStream); // right sibling
    putU32(out, child);
    out.append(16 + 4 + 8 + 8, '\0'); // class id, state bits, creation and modification times
    putU32(out, start);
    putU32(out, size);
    putU32(out, 0); // high half of the size
    return out;
}

QByteArray directory(const QString& streamName, quint32 streamSize)
{
    QByteArray out;
    out += directoryEntry(QStringLiteral("Root Entry"), kTypeRoot, 1, kEndOfChain, 0);
    out += directoryEntry(streamName, kTypeStream, kNoStream, 0, streamSize);
    while (out.size() < kSectorSize)
        out += directoryEntry(QString(), 0, kNoStream, 0, 0);
    return out;
}

QByteArray fat(const Layout& layout)
{
    QByteArray out;
    for (int i = 0; i < layout.streamSectors; ++i)
        putU32(out, i + 1 < layout.streamSectors ? quint32(i + 1) : kEndOfChain);
    putU32(out, kEndOfChain); // the directory's single sector
    for (int i = 0; i < layout.fatSectors; ++i)
        putU32(out, kFatSect);
    for (int i = 0; i < layout.difatSectors; ++i)
        putU32(out, kDifatSect);
    while (out.size() < qsizetype(layout.fatSectors) * kSectorSize)
        putU32(out, kFreeSect);
    return out;
}

// The FAT sectors that the header's 109 places do not hold, 127 to a sector, chained.
QByteArray difat(const Layout& layout)
{
    QByteArray out;
    for (int s = 0; s < layout.difatSectors; ++s) {
        for (int i = 0; i < kDifatEntriesPerSector; ++i) {
            const int fatIndex = kHeaderDifatEntries + s * kDifatEntriesPerSector + i;
            putU32(out, fatIndex < layout.fatSectors ? quint32(layout.firstFatSector + fatIndex) : kFreeSect);
        }
        putU32(out, s + 1 < layout.difatSectors ? quint32(layout.firstDifatSector + s + 1) : kEndOfChain);
    }
    return out;
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QByteArray& stream)
{
    QByteArray data = stream;
    if (data.size() < kMiniStreamCutoff)
        data.append(kMiniStreamCutoff - data.size(), '\0');
    const Layout layout = layoutFor(sectorsFor(data.size()));

    QByteArray out = header(layout);
    out.append(kSectorSize - out.size(), '\0');
    out += data;
    out.append(qsizetype(layout.streamSectors) * kSectorSize - data.size(), '\0');
    out += directory(streamName, quint32(data.size()));
    out += fat(layout);
    out += difat(layout);
    Q_ASSERT(out.size() == qsizetype(layout.totalSectors() + 1) * kSectorSize);
    return out;
}

} // namespace tally
