#include "platform/bmp_decoder.h"

#include "platform/jpeg_decoder.h"
#include "platform/picture_memory.h"

#include <QtEndian>

namespace vorpex {

namespace {
constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kInfoHeaderBytes = 40;

quint16 u16(const uchar *p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}
qint32 s32(const uchar *p)
{
    return qFromLittleEndian<qint32>(p);
}
} // namespace

QImage decodePlainBitmap(QByteArrayView bytes)
{
    const auto *file = reinterpret_cast<const uchar *>(bytes.data());
    const qint64 size = bytes.size();
    if (size < kFileHeaderBytes + kInfoHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return QImage();
    const uchar *info = file + kFileHeaderBytes;
    const int bits = u16(info + 14);
    if (u32(info) != kInfoHeaderBytes || u16(info + 12) != 1 || (bits != 24 && bits != 32) ||
        u32(info + 16) != 0)
        return QImage();

    // In 64 bits, so that no header value can wrap the checks.
    const qint64 width = s32(info + 4);
    const qint64 height = s32(info + 8);
    const qint64 rows = height < 0 ? -height : height;
    if (width < 1 || width > kMaxPictureSide || rows < 1 || rows > kMaxPictureSide)
        return QImage();
    const qint64 offset = u32(file + 10);
    const qint64 stride = (width * (bits / 8) + 3) / 4 * 4;
    if (offset < kFileHeaderBytes + kInfoHeaderBytes || offset > size ||
        (size - offset) / stride < rows)
        return QImage();

    QImage picture = newPicture(int(width), int(rows), QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    picture.setDotsPerMeterX(s32(info + 24));
    picture.setDotsPerMeterY(s32(info + 28));
    // Rows are stored from the bottom up, or from the top down when the height is negative.
    for (qint64 y = 0; y < rows; ++y) {
        const uchar *in = file + offset + stride * (height < 0 ? y : rows - 1 - y);
        auto *out = reinterpret_cast<QRgb *>(picture.scanLine(int(y)));
        if (bits == 32) {
            // Already a pixel as the picture keeps it, but for the unused fourth byte.
            for (qint64 x = 0; x < width; ++x)
                out[x] = 0xFF000000u | qFromLittleEndian<quint32>(in + 4 * x);
            continue;
        }
        // Blue, green and red in little-endian order are a pixel's low three bytes. Four
        // pixels are three whole words: each pixel is cut from one or two of them.
        qint64 x = 0;
        for (; x + 4 <= width; x += 4, in += 12) {
            const quint32 a = qFromLittleEndian<quint32>(in);
            const quint32 b = qFromLittleEndian<quint32>(in + 4);
            const quint32 c = qFromLittleEndian<quint32>(in + 8);
            out[x] = 0xFF000000u | a;
            out[x + 1] = 0xFF000000u | (a >> 24) | (b << 8);
            out[x + 2] = 0xFF000000u | (b >> 16) | (c << 16);
            out[x + 3] = 0xFF000000u | (c >> 8);
        }
        for (; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return picture;
}

QSize bitmapSize(QByteArrayView bytes)
{
    const auto *file = reinterpret_cast<const uchar *>(bytes.data());
    const qint64 size = bytes.size();
    constexpr qint64 kCoreHeaderBytes = 12;
    if (size < kFileHeaderBytes + kCoreHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return QSize();
    const uchar *info = file + kFileHeaderBytes;
    const quint32 headerBytes = u32(info);
    qint64 width = 0;
    qint64 height = 0;
    if (headerBytes == kCoreHeaderBytes) {
        width = u16(info + 4);
        height = u16(info + 6);
    } else if (headerBytes >= kInfoHeaderBytes && size >= kFileHeaderBytes + kInfoHeaderBytes) {
        width = s32(info + 4);
        height = s32(info + 8);
    }
    // A top-down bitmap gives its height negative.
    height = height < 0 ? -height : height;
    if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide)
        return QSize();
    return QSize(int(width), int(height));
}

} // namespace vorpex
