// Mask data: any record parses without harm; a region is built only within its bounds; the
// region written as a record and read again is the same region.
#include "fuzz_support.h"

#include "controls/mask_data.h"
#include "controls/plasma_region.h"

#include <QBuffer>

using namespace vorpex;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const std::optional<MaskData> mask = parseMaskData(bytes);
    if (mask) {
        const std::optional<MaskData> banded = bandedMask(*mask);
        if (banded) {
            fuzz::check(banded->rects.size() <= kMaxMaskBandRects, "banded rectangles bounded");
            const QRegion region = regionFromMask(*banded);
            fuzz::check(regionFromMask(*mask) == region, "banding keeps the outline");
            fuzz::check(size_t(region.rectCount()) <= banded->rects.size(),
                        "region holds no more rectangles than the bands");
            const std::optional<MaskData> again =
                parseMaskData(encodeMaskData(maskFromRegion(region)));
            fuzz::check(again && regionFromMask(*again) == region, "record round trip");
        }
    }

    // The stored form: a count, then the record.
    TPlasmaRegion holder;
    QBuffer in;
    in.setData(bytes.toByteArray());
    in.open(QIODevice::ReadOnly);
    try {
        holder.ReadMaskData(in);
    } catch (const Error &) {
        return 0; // the stream ends early
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    holder.WriteMaskData(out);
    out.close();
    out.open(QIODevice::ReadOnly);
    TPlasmaRegion reread;
    reread.ReadMaskData(out);
    fuzz::check(reread.region() == holder.region(), "stored form round trip");
    return 0;
}
