/*
 * Tests the mask record behind a window outline: how TPlasmaRegion reads, checks and writes it,
 * and how rectangles are joined into bands. A record is a 32-byte header followed by 16 bytes per
 * rectangle; the stored form puts a 4-byte length before it. ReadMaskData and WriteMaskData work
 * on the stored form and SetRegionData on the bare record. Truncated stored data throws, whereas a
 * bad record just leaves the holder without a region.
 */
#include "controls/builtin_masks.h"
#include "controls/mask_data.h"
#include "controls/plasma_region.h"
#include "platform/error.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <limits>

using namespace vorpex;

// Lets MaskData be a column type of a test table, as in bandedMask_data.
Q_DECLARE_METATYPE(vorpex::MaskData)

namespace {
// Writes the low byte first on any machine, as the record format has it.
void putU32(QByteArray &bytes, quint32 value)
{
    char buf[4];
    qToLittleEndian(value, buf);
    bytes.append(buf, 4);
}

// A record written field by field, so damaged headers can be made on purpose.
QByteArray record(quint32 headerSize, quint32 kind, quint32 count,
                  const QList<QList<qint32>> &rects)
{
    QByteArray bytes;
    putU32(bytes, headerSize);
    putU32(bytes, kind);
    putU32(bytes, count);
    // Follows the rectangles really given, not the count, so a row can claim a count that the data
    // does not bear out.
    putU32(bytes, quint32(16 * rects.size()));
    // The four bounds fields stay zero. Good rows still yield a region, so the outline comes from
    // the rectangles and not from these bounds.
    for (int i = 0; i < 4; ++i)
        putU32(bytes, 0);
    for (const QList<qint32> &r : rects) {
        for (qint32 v : r)
            putU32(bytes, quint32(v));
    }
    return bytes;
}

// Uses a fresh holder, so that what is written can come only from the bytes just read.
QByteArray readThenWrite(const QByteArray &stored)
{
    QBuffer in;
    in.setData(stored);
    in.open(QIODevice::ReadOnly);
    TPlasmaRegion holder;
    holder.ReadMaskData(in);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    holder.WriteMaskData(out);
    return out.data();
}
} // namespace

class TestPlasmaRegion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInMasks_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("main window")
            << storedMaskData(mainWindowMask()) << 20 << QRect(0, 0, 520, 421);
        QTest::newRow("splash") << storedMaskData(splashMask()) << 9 << QRect(0, 0, 386, 287);
    }
    void builtInMasks()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, count);
        QFETCH(QRect, bounds);
        QCOMPARE(stored.size(), 4 + 32 + 16 * count);
        // The length leaves out its own four bytes: for the splash mask it is 32 + 16 * 9 = 176 of
        // 180.
        QCOMPARE(qFromLittleEndian<qint32>(stored.constData()), 32 + 16 * count);
        const char *header = stored.constData() + 4;
        QCOMPARE(qFromLittleEndian<quint32>(header), 32u);
        QCOMPARE(qFromLittleEndian<quint32>(header + 4), 1u);
        QCOMPARE(qFromLittleEndian<quint32>(header + 8), quint32(count));
        QCOMPARE(qFromLittleEndian<quint32>(header + 12), quint32(16 * count));
        // The record's right and bottom edges are exclusive, but QRect's corner is its last pixel,
        // hence the - 1: a right edge of 520 gives x 519 and a width of 520.
        const QRect recordBounds(
            QPoint(qFromLittleEndian<qint32>(header + 16), qFromLittleEndian<qint32>(header + 20)),
            QPoint(qFromLittleEndian<qint32>(header + 24) - 1,
                   qFromLittleEndian<qint32>(header + 28) - 1));
        QCOMPARE(recordBounds, bounds);

        TPlasmaRegion holder;
        // Skips the length, which is not part of the record itself.
        holder.SetRegionData(QByteArrayView(stored).sliced(4));
        QCOMPARE(holder.region().boundingRect(), bounds);
    }

    // Reading a window's stored mask and writing it again must not change a byte, or the
    // definition would drift each time it is saved.
    void storedMaskRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("splash, 180 bytes") << storedMaskData(splashMask());
        QTest::newRow("main window") << storedMaskData(mainWindowMask());
    }
    void storedMaskRoundTrip()
    {
        QFETCH(QByteArray, stored);
        QCOMPARE(readThenWrite(stored), stored);
    }

    void noRegionStoresCountZero_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("count zero") << QByteArray(4, '\0');
        QTest::newRow("negative count") << QByteArray("\xFF\xFF\xFF\xFF", 4);
        // The length reads as -16. The bytes after it are not carried over: what is written back
        // is just a zero count.
        QTest::newRow("negative count, bytes after") << QByteArray("\xF0\xFF\xFF\xFFjunk", 8);
    }
    void noRegionStoresCountZero()
    {
        QFETCH(QByteArray, stored);
        QCOMPARE(readThenWrite(stored), QByteArray(4, '\0'));
    }

    void shortStoredDataThrows_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("no count") << QByteArray("\x10\x00", 2);
        // The length promises 176 bytes, but only 96 follow it.
        QTest::newRow("fewer bytes than counted") << storedMaskData(splashMask()).left(100);
        // Low byte first this is 0x7F000000, with no data behind it at all.
        QTest::newRow("count of two billion") << QByteArray("\x00\x00\x00\x7F", 4);
    }
    void shortStoredDataThrows()
    {
        QFETCH(QByteArray, stored);
        QBuffer in;
        in.setData(stored);
        in.open(QIODevice::ReadOnly);
        TPlasmaRegion holder;
        holder.SetRegionData(encodeMaskData(splashMask()));
        QVERIFY_THROWS_EXCEPTION(Error, holder.ReadMaskData(in));
    }

    // Mask files come from skins anyone can make: bad records leave no region, never a crash.
    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("hasRegion");
        constexpr qint32 kMin = std::numeric_limits<qint32>::min();
        constexpr qint32 kMax = std::numeric_limits<qint32>::max();
        const QList<qint32> square = {0, 0, 10, 10};

        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("shorter than a header") << record(32, 1, 0, {}).left(31) << false;
        QTest::newRow("header only, no rectangles") << record(32, 1, 0, {}) << false;
        // 47 of the 48 bytes: the last coordinate lacks one byte.
        QTest::newRow("rectangle cut short") << record(32, 1, 1, {square}).chopped(1) << false;
        QTest::newRow("header size 40") << record(40, 1, 1, {square}) << false;
        QTest::newRow("header size 0") << record(0, 1, 1, {square}) << false;
        QTest::newRow("kind 2") << record(32, 2, 1, {square}) << false;
        QTest::newRow("count of four billion") << record(32, 1, 0xFFFFFFFFu, {square}) << false;
        // 0x10000001 times 16 is 0x100000010, which in 32 bits is 16, just the size of the one
        // rectangle present. A length check done in 32 bits would let the count through.
        QTest::newRow("count wrapping to 16 bytes")
            << record(32, 1, 0x10000001u, {square}) << false;
        QTest::newRow("zero width") << record(32, 1, 1, {{5, 0, 5, 10}}) << false;
        QTest::newRow("zero height") << record(32, 1, 1, {{0, 7, 10, 7}}) << false;
        QTest::newRow("right of left edge negative")
            << record(32, 1, 1, {{10, 0, -5, 10}}) << false;
        // Right minus left lies outside the 32-bit range here, so edges have to be compared rather
        // than subtracted.
        QTest::newRow("extreme coordinates reversed")
            << record(32, 1, 2, {{kMax, 0, kMin, 10}, {0, kMax, 10, kMin}}) << false;
        QTest::newRow("bytes after the rectangles are ignored")
            << record(32, 1, 1, {square}) + "trailing" << true;
        // Empty and reversed rectangles are skipped one by one and do not spoil the good one
        // between them.
        QTest::newRow("one good among zero-area")
            << record(32, 1, 3, {{1, 1, 1, 1}, square, {3, 3, 2, 2}}) << true;
        QTest::newRow("extreme coordinates")
            << record(32, 1, 1, {{kMin, kMin, kMax, kMax}}) << true;
        QTest::newRow("negative coordinates") << record(32, 1, 1, {{-20, -20, 5, 5}}) << true;
    }
    void damagedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, hasRegion);
        TPlasmaRegion holder;
        // A good region is set first, so a bad record has to clear it; an empty holder would pass
        // even if nothing were done.
        holder.SetRegionData(encodeMaskData(splashMask()));
        holder.SetRegionData(bytes);
        QCOMPARE(holder.hasRegion(), hasRegion);
        QCOMPARE(holder.maskData().isEmpty(), !hasRegion);
        if (hasRegion) {
            // The point (2, 2) lies inside the good rectangle of each row that expects a region.
            QVERIFY(holder.region().contains(QPoint(2, 2)));
            // Whatever a record claims, the region stays within what a window could use.
            QVERIFY(QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21)
                        .contains(holder.region().boundingRect()));
        }
    }

    void bandedMask_data()
    {
        QTest::addColumn<MaskData>("mask");
        QTest::addColumn<MaskData>("bands");
        QTest::newRow("overlapping rectangles join")
            << MaskData{{}, {{0, 0, 4, 2}, {2, 0, 6, 2}}} << MaskData{{0, 0, 6, 2}, {{0, 0, 6, 2}}};
        QTest::newRow("touching rows with equal spans join")
            << MaskData{{}, {{0, 0, 4, 1}, {0, 1, 4, 3}}} << MaskData{{0, 0, 4, 3}, {{0, 0, 4, 3}}};
        // A new band starts wherever the covered span changes: the upright alone in rows 0 and 1,
        // the full bar in row 2, the upright again in rows 3 and 4.
        QTest::newRow("a cross makes three bands")
            << MaskData{{}, {{2, 0, 3, 5}, {0, 2, 5, 3}}}
            << MaskData{{0, 0, 5, 5}, {{2, 0, 3, 2}, {0, 2, 5, 3}, {2, 3, 3, 5}}};
        // The lower rectangle is given first, yet the bands come out from top to bottom, and the
        // bounds span the gap.
        QTest::newRow("a gap between rows stays")
            << MaskData{{}, {{0, 4, 2, 5}, {0, 0, 2, 1}}}
            << MaskData{{0, 0, 2, 5}, {{0, 0, 2, 1}, {0, 4, 2, 5}}};
        QTest::newRow("nothing") << MaskData{{}, {{3, 3, 3, 9}}} << MaskData{};
    }
    void bandedMask()
    {
        QFETCH(MaskData, mask);
        QFETCH(MaskData, bands);
        // Qualified because the test method of the same name hides the function. An empty result
        // still has a value; no value means that the outline was refused.
        const std::optional<MaskData> banded = vorpex::bandedMask(mask);
        QVERIFY(banded);
        QCOMPARE(banded->rects, bands.rects);
        QCOMPARE(banded->bounds, bands.bounds);
        // Banding may change only how the outline is cut up, not which pixels it covers.
        QCOMPARE(regionFromMask(*banded), regionFromMask(mask));
    }

    void outlineBeyondTheBoundsIsNone()
    {
        // 200 strips each way cross in 40,000 rectangles.
        MaskData crossing{{}, {}};
        // Strips one pixel wide at every second position keep a gap between neighbours, so they
        // cannot merge into larger areas.
        for (int i = 0; i < 200; ++i) {
            crossing.rects.push_back({i * 2, 0, i * 2 + 1, 400});
            crossing.rects.push_back({0, i * 2, 400, i * 2 + 1});
        }
        QVERIFY(!vorpex::bandedMask(crossing));
        QVERIFY(!boundedRegionFromMask(crossing));
        TPlasmaRegion holder;
        holder.SetRegionData(encodeMaskData(crossing));
        // The holder throws nothing here; an outline beyond the bounds simply leaves it empty.
        QVERIFY(!holder.hasRegion());

        // Fewer strips stay within the bounds and give the same outline as plain unions.
        crossing.rects.resize(40);
        // The two directions were added in turn, so the forty that remain are twenty strips each
        // way.
        const std::optional<QRegion> region = boundedRegionFromMask(crossing);
        QVERIFY(region);
        QCOMPARE(*region, regionFromMask(crossing));
    }

    void assignedRegionWritesItsRecord()
    {
        TPlasmaRegion holder;
        // QRegion takes x, y, width and height: (1, 2, 2, 1) becomes the edges 1, 2, 3, 3 in the
        // record.
        holder.AssignRegion(QRegion(0, 0, 4, 2) + QRegion(1, 2, 2, 1));
        const MaskData expected{{0, 0, 4, 3}, {{0, 0, 4, 2}, {1, 2, 3, 3}}};
        QCOMPARE(holder.maskData(), encodeMaskData(expected));
        holder.AssignRegion(QRegion());
        QVERIFY(!holder.hasRegion());
        // No region means no bytes at all, not a header with a count of zero.
        QVERIFY(holder.maskData().isEmpty());
    }
};

// Regions and byte buffers need no screen, so this test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPlasmaRegion)
#include "tst_plasma_region.moc"
