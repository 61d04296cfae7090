/*
 * Supplies two fixed window outlines as lists of rectangles, and packs a mask into a
 * length-prefixed byte string.
 */
#include "controls/builtin_masks.h"

#include <QtEndian>

namespace vorpex {

// Rectangles are left, top, right, bottom, with right and bottom exclusive: {10, 0, 505, 1} covers
// row 0 from x 10 to 504. The bands follow one another from y 0 to 421 without a gap.
MaskData mainWindowMask()
{
    // Rounded corners; the top edge has two one-pixel notches near the right corner.
    return {{0, 0, 520, 421},
            {{10, 0, 505, 1},    {8, 1, 507, 2},     {6, 2, 509, 3},     {5, 3, 510, 4},
             {4, 4, 511, 5},     {512, 4, 515, 5},   {516, 4, 518, 5},   {3, 5, 518, 6},
             {2, 6, 519, 7},     {2, 7, 520, 8},     {1, 8, 520, 10},    {0, 10, 520, 411},
             {0, 411, 519, 413}, {0, 413, 518, 415}, {0, 415, 517, 416}, {0, 416, 516, 417},
             {0, 417, 515, 418}, {0, 418, 514, 419}, {2, 419, 512, 420}, {4, 420, 510, 421}}};
}

MaskData splashMask()
{
    return {{0, 0, 386, 287},
            {{5, 0, 383, 1},
             {3, 1, 385, 2},
             {2, 2, 386, 4},
             {1, 4, 386, 281},
             {0, 281, 386, 282},
             {2, 282, 386, 284},
             {3, 284, 385, 285},
             {5, 285, 383, 286},
             {5, 286, 6, 287}}};
}

QByteArray storedMaskData(const MaskData &mask)
{
    const QByteArray record = encodeMaskData(mask);
    char count[4];
    // The count covers the record alone, without its own four bytes.
    qToLittleEndian(qint32(record.size()), count);
    return QByteArray(count, 4) + record;
}

} // namespace vorpex
