/*
 * Appends fixed-width unsigned integers and doubles to a byte array in little-endian order, and
 * overwrites four bytes already in the array.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>

namespace tally {

// Binary file formats of the exports store their numbers little-endian.
inline void putU8(QByteArray& out, quint8 value)
{
    out.append(char(value));
}

inline void putU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

inline void putU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void putF64(QByteArray& out, double value)
{
    char bytes[8];
    // Writes the double's bit pattern unchanged, as a 64-bit integer.
    qToLittleEndian(std::bit_cast<quint64>(value), bytes);
    out.append(bytes, 8);
}

inline void setU32At(QByteArray& out, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, out.data() + offset);
}

} // namespace tally
