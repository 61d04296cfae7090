/*
 * Holds a window outline as a region and converts it to and from mask records. ReadMaskData takes
 * the byte count and passes the record to SetRegionData; WriteMaskData writes what maskData
 * encodes in the same layout. A read that ends early leaves the old region in place, since it is
 * replaced only once the bytes are in.
 */
#include "controls/plasma_region.h"

#include "controls/mask_data.h"
#include "platform/error.h"

#include <QIODevice>
#include <QtEndian>

namespace vorpex {

namespace {
QByteArray readExactly(QIODevice &stream, qint64 count)
{
    // In pieces, so a damaged count cannot ask for gigabytes before the stream runs dry.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() < count) {
        // A count of 100000 asks for 65536 bytes first and, if they all arrive, for the remaining
        // 34464.
        const QByteArray piece = stream.read(std::min(kPiece, count - bytes.size()));
        if (piece.isEmpty())
            fail(QStringLiteral("Cannot read the mask data: it ends early"));
        bytes += piece;
    }
    return bytes;
}
} // namespace

void TPlasmaRegion::SetRegionData(QByteArrayView data)
{
    m_region = QRegion();
    if (data.isEmpty())
        return;
    // An outline too complex to send to the display server is none.
    if (const auto mask = parseMaskData(data))
        m_region = boundedRegionFromMask(*mask).value_or(QRegion());
}

void TPlasmaRegion::AssignRegion(const QRegion &region)
{
    m_region = region;
}

QByteArray TPlasmaRegion::maskData() const
{
    return hasRegion() ? encodeMaskData(maskFromRegion(m_region)) : QByteArray();
}

void TPlasmaRegion::ReadMaskData(QIODevice &stream)
{
    const QByteArray countBytes = readExactly(stream, 4);
    const qint32 count = qFromLittleEndian<qint32>(countBytes.constData());
    if (count <= 0) {
        AssignRegion(QRegion());
        return;
    }
    SetRegionData(readExactly(stream, count));
}

void TPlasmaRegion::WriteMaskData(QIODevice &stream) const
{
    // Without a region the record is empty, so only a count of 0 is written, which ReadMaskData
    // takes as none.
    const QByteArray data = maskData();
    char countBytes[4];
    qToLittleEndian(qint32(data.size()), countBytes);
    if (stream.write(countBytes, 4) != 4 || stream.write(data) != data.size())
        fail(QStringLiteral("Cannot write the mask data: %1").arg(stream.errorString()));
}

} // namespace vorpex
