/*
 * Checks loadPicture() from the file name to the decoded pixels: the kind is taken from the
 * extension, the stored name is resolved, limits are enforced and the picture is decoded as
 * JpegSettings asks. Each test writes generated or deliberately damaged bytes into a program
 * folder that lasts for one run of a test function, then loads them by name. Failures are expected
 * as Error exceptions, which messageOf() turns into text that the tests can search. Colours are
 * compared at the centres of four coloured quarters, with a tolerance because JPEG does not keep
 * them exactly.
 */
#include "platform/error.h"
#include "platform/picture_loader.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QFile>
#include <QtTest>

#include <cstdint>
#include <memory>

using namespace vorpex;
using vorpex::test::JpegLayout;

// QTest keeps column values by their metatype, so addColumn() and QFETCH need these types
// declared. The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(vorpex::PictureKind)
Q_DECLARE_METATYPE(vorpex::JpegSettings)
Q_DECLARE_METATYPE(vorpex::test::JpegLayout)
Q_DECLARE_METATYPE(QImage::Format)

namespace {
// How far a decoded colour may stray from its source: JPEG is lossy, but not by this much.
constexpr int kColourTolerance = 16;

// Each channel is judged by itself: 250 against 234 passes, 250 against 233 does not. Alpha is
// left out, so callers that care check it themselves.
bool close(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= kColourTolerance &&
           qAbs(a.green() - b.green()) <= kColourTolerance &&
           qAbs(a.blue() - b.blue()) <= kColourTolerance;
}

// The centre of each quarter of a colourQuarters() picture, in the same order as its colours.
QList<QPoint> quarterCentres(const QSize &size)
{
    // For 96 x 64 this gives x 24 and 72, y 16 and 48. The points lie far from the borders between
    // quarters, where JPEG blends neighbouring colours, and they follow the size passed in, so a
    // reduced picture works too.
    const int x1 = size.width() / 4;
    const int x2 = size.width() * 3 / 4;
    const int y1 = size.height() / 4;
    const int y2 = size.height() * 3 / 4;
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// Makes a small file whose header claims another size. The pixel data stays that of 8 x 8, so a
// loader that trusted the header would reserve memory for pixels that are not there.
QByteArray bmpAnnouncing(int width, int height)
{
    // The header fields are little-endian on disk whatever the host is, hence the conversion while
    // patching.
    QByteArray bmp = test::encodeWithQt(test::colourQuarters(8, 8), "bmp");
    // BITMAPINFOHEADER: width and height at offsets 18 and 22.
    qToLittleEndian(qint32(width), bmp.data() + 18);
    qToLittleEndian(qint32(height), bmp.data() + 22);
    return bmp;
}
} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

private:
    // Holds a folder between init() and cleanup() only. QTest calls both around each data row, so
    // no row sees the files of another.
    std::unique_ptr<test::ProgramFolder> m_folder;

    // Returns the text of the Error that loading throws, or an empty string when the picture
    // loads. Any other exception passes through and fails the test.
    QString messageOf(const QString &name, const JpegSettings &settings = {})
    {
        try {
            loadPicture(name, settings);
        } catch (const Error &e) {
            return e.message();
        }
        return QString();
    }

private Q_SLOTS:
    void init() { m_folder = std::make_unique<test::ProgramFolder>(); }
    // Emptied here and not left to the assignment in init(), which would create the new folder
    // before destroying the old one.
    void cleanup() { m_folder.reset(); }

    void kindFollowsExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<PictureKind>("kind");
        QTest::newRow("bmp") << "a.bmp" << PictureKind::Bitmap;
        QTest::newRow("BMP upper case") << "A.BMP" << PictureKind::Bitmap;
        QTest::newRow("jpg") << "a.jpg" << PictureKind::Jpeg;
        QTest::newRow("Jpeg mixed case") << "a.Jpeg" << PictureKind::Jpeg;
        QTest::newRow("ico") << "a.ico" << PictureKind::Icon;
        QTest::newRow("wmf") << "a.wmf" << PictureKind::Metafile;
        QTest::newRow("EMF") << "a.EMF" << PictureKind::Metafile;
        QTest::newRow("png is no kind") << "a.png" << PictureKind::Unknown;
        // The whole name is "bmp" without a dot, so there is no extension to go by.
        QTest::newRow("no extension") << "bmp" << PictureKind::Unknown;
        // The backslash counts as a separator on every platform; otherwise the text after the dot
        // would be taken for an extension.
        QTest::newRow("dot in folder only") << "a.bmp\\picture" << PictureKind::Unknown;
        QTest::newRow("last extension counts") << "skins\\a.jpg.bmp" << PictureKind::Bitmap;
        QTest::newRow("empty") << "" << PictureKind::Unknown;
    }
    void kindFollowsExtension()
    {
        QFETCH(QString, name);
        QFETCH(PictureKind, kind);
        QCOMPARE(pictureKindOf(name), kind);
        // Both functions judge the name alone; no file is written in this test. They must agree on
        // each row, the unknown kinds included.
        QCOMPARE(isBitmapName(name), kind == PictureKind::Bitmap);
    }

    void loads_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QSize>("size");

        // Width and height differ, so a loader that swapped them would be noticed.
        const QImage picture = test::colourQuarters(40, 30);
        const QByteArray jpeg = test::encodeJpeg(picture);
        QTest::newRow("bmp") << "a.bmp" << test::encodeWithQt(picture, "bmp") << "a.bmp"
                             << QSize(40, 30);
        QTest::newRow("jpg") << "a.jpg" << jpeg << "a.jpg" << QSize(40, 30);
        QTest::newRow("JPEG upper-case extension") << "B.JPEG" << jpeg << "B.JPEG" << QSize(40, 30);
        QTest::newRow("progressive jpg")
            << "p.jpg" << test::encodeJpeg(picture, JpegLayout::Progressive) << "p.jpg"
            << QSize(40, 30);
        QTest::newRow("ico") << "a.ico" << test::encodeWithQt(test::colourQuarters(32, 32), "ico")
                             << "a.ico" << QSize(32, 32);
        // The file is written with slashes and capitals but asked for as a Windows program would
        // have stored it.
        QTest::newRow("stored name with backslashes and other letter case")
            << "Skins/Blue/Back.bmp" << test::encodeWithQt(picture, "bmp")
            << "skins\\blue\\back.bmp" << QSize(40, 30);
        QTest::newRow("jpeg") << "a.jpeg" << jpeg << "a.jpeg" << QSize(40, 30);
    }
    void loads()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, storedName);
        QFETCH(QSize, size);
        m_folder->write(fileName, bytes);
        const QImage image = loadPicture(storedName);
        // The size is enough here; decodedColoursAreCloseToTheSource() looks at the pixels.
        QCOMPARE(image.size(), size);
    }

    // An empty reason matches any message, since every string contains the empty one. Such rows
    // ask only for an error that names the file.
    void errors_data()
    {
        QTest::addColumn<QString>("fileName"); // empty: nothing is written
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("reason"); // part of the message besides the file's name

        const QByteArray jpeg = test::encodeJpeg(test::colourQuarters(64, 48));
        const QByteArray bmp = test::encodeWithQt(test::colourQuarters(8, 8), "bmp");
        // The bytes are a good bitmap, so it is the extension alone that gets the file refused,
        // and the message has to quote it.
        QTest::newRow("unknown extension") << "a.png" << bmp << "a.png"
                                           << "\"png\"";
        QTest::newRow("no extension") << "picture" << bmp << "picture"
                                      << "extension";
        QTest::newRow("missing file") << "" << QByteArray() << "gone.jpg"
                                      << "does not exist";
        QTest::newRow("missing bitmap") << "" << QByteArray() << "gone.bmp"
                                        << "does not exist";
        // The extension is judged before the disk is looked at, so the complaint is not about a
        // missing file.
        QTest::newRow("empty name") << "" << QByteArray() << ""
                                    << "extension";
        QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "cut.jpg"
                                        << "Premature end of JPEG file";
        // The last two bytes are the end marker. libjpeg merely warns when it is missing and
        // carries on, so the loader has to turn that warning into an error.
        QTest::newRow("JPEG without its end marker")
            << "end.jpg" << jpeg.left(jpeg.size() - 2) << "end.jpg"
            << "Premature end of JPEG file";
        QTest::newRow("garbage named jpg") << "junk.jpg" << QByteArray(500, 'x') << "junk.jpg"
                                           << "Not a JPEG file";
        QTest::newRow("empty JPEG file") << "empty.jpg" << QByteArray() << "empty.jpg"
                                         << "";
        QTest::newRow("JPEG named bmp") << "photo.bmp" << jpeg << "photo.bmp"
                                        << "";
        QTest::newRow("bitmap named jpg") << "pic.jpg" << bmp << "pic.jpg"
                                          << "Not a JPEG file";
        // A bitmap starts with 14 bytes of file header and 40 of info header. Twenty bytes stop in
        // the middle of the width, which takes up bytes 18 to 21.
        QTest::newRow("damaged bitmap") << "half.bmp" << bmp.left(20) << "half.bmp"
                                        << "";
        QTest::newRow("garbage named ico") << "a.ico" << QByteArray(100, '\x01') << "a.ico"
                                           << "";
        // The data is still that of 64 x 48; the announced size has to be enough for refusal, and
        // the message must name the limit of 8192.
        QTest::newRow("JPEG header announcing 9000 x 9000")
            << "big.jpg" << test::withAnnouncedSize(jpeg, 9000, 9000) << "big.jpg"
            << "8192";
        // One side over the limit is enough, even though 9000 x 10 is a small number of pixels.
        QTest::newRow("JPEG header announcing 9000 wide")
            << "wide.jpg" << test::withAnnouncedSize(jpeg, 9000, 10) << "wide.jpg"
            << "8192";
        QTest::newRow("bitmap header announcing 9000 x 9000")
            << "big.bmp" << bmpAnnouncing(9000, 9000) << "big.bmp"
            << "8192";
        // Found by fuzzing: a top-down bitmap announces a negative height.
        QTest::newRow("top-down bitmap announcing 8 x 465914")
            << "tall.bmp"
            << QByteArray::fromBase64(
                   "Qk3GAAAAAAAAADYAAAAoAAAACAAAAAbk+P8BABgAAAAAAJAALwAAAAD/AP8A/wAA/wAA/wAA/w==")
            << "tall.bmp"
            << "8192";
        // Each scan of a progressive JPEG goes over the picture again, so a small file can cost
        // much time. 190 scans are over the limit of 100 that the message has to name.
        QTest::newRow("progressive JPEG of 190 scans")
            << "scans.jpg" << test::encodeJpeg(test::colourQuarters(64, 48), JpegLayout::ManyScans)
            << "scans.jpg"
            << "100 scans";
    }
    void errors()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, storedName);
        QFETCH(QString, reason);
        // Tells a missing file from an empty one: the empty.jpg row has a name and no bytes, so a
        // file of length zero is written.
        if (!fileName.isEmpty())
            m_folder->write(fileName, bytes);
        // Progressive display is a setting of its own, so each bad file has to be refused with it
        // and without it.
        for (const bool progressive : {false, true}) {
            JpegSettings settings;
            settings.progressiveDisplay = progressive;
            const QString message = messageOf(storedName, settings);
            // Comes first because an empty message means success; the checks after it would fail
            // too, but without saying why.
            QVERIFY2(!message.isEmpty(), "the picture loaded");
            // The message quotes the name as it was stored, not as it was found on disk.
            QVERIFY2(message.contains(u'"' + storedName + u'"'), qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
    }

    void metafilesAreNotSupported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("wmf") << "logo.wmf";
        QTest::newRow("EMF upper case") << "LOGO.EMF";
    }
    void metafilesAreNotSupported()
    {
        QFETCH(QString, name);
        // The zeros are no metafile, yet the message is about the format: the extension decides
        // before the contents are examined.
        m_folder->write(name, QByteArray(64, '\0'));
        // The whole message is compared. It carries the name without quotes, which is why these
        // rows are not part of errors().
        QCOMPARE(messageOf(name), QStringLiteral("picture format not supported: ") + name);
    }

    void refusesFilesOver64MB()
    {
        const QByteArray jpeg = test::encodeJpeg(test::colourQuarters(16, 16));
        m_folder->write(QStringLiteral("huge.jpg"), jpeg);
        // The file is never opened here, so resize() works on it by name and loadPicture() finds
        // no handle in its way.
        QFile file(m_folder->file(QStringLiteral("huge.jpg")));
        // Sparse: the size is what counts, and nothing is written.
        QVERIFY(file.resize(kMaxPictureFileBytes + 1));
        // One byte over the limit is refused; cut back by that byte, the same file must load. The
        // limit itself is allowed.
        QVERIFY(messageOf(QStringLiteral("huge.jpg")).contains(u"64 MB"));
        QVERIFY(file.resize(kMaxPictureFileBytes));
        // At the limit the file is read; the zeros after the end marker are never looked at.
        QCOMPARE(loadPicture(QStringLiteral("huge.jpg")).size(), QSize(16, 16));
    }

    void decodedColoursAreCloseToTheSource_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<JpegSettings>("settings");
        QTest::addColumn<QImage::Format>("format");
        const QImage source = test::colourQuarters(96, 64);
        const QByteArray baseline = test::encodeJpeg(source);
        const QByteArray progressive = test::encodeJpeg(source, JpegLayout::Progressive);
        const JpegSettings standard;
        JpegSettings progressiveDisplay;
        progressiveDisplay.progressiveDisplay = true;
        JpegSettings fast;
        // Switches off both quality options at once. The colours still have to stay within the
        // same tolerance.
        fast.bestQuality = false;
        fast.smoothing = false;
        const QImage::Format rgb = QImage::Format_RGB888;
        QTest::newRow("baseline") << baseline << standard << rgb;
        QTest::newRow("baseline, progressive display") << baseline << progressiveDisplay << rgb;
        QTest::newRow("progressive") << progressive << standard << rgb;
        QTest::newRow("progressive, progressive display")
            << progressive << progressiveDisplay << rgb;
        QTest::newRow("fast and unsmoothed") << progressive << fast << rgb;
        QTest::newRow("Adobe CMYK") << test::encodeAdobeCmykJpeg(source) << standard << rgb;
        // A megabyte of screen pixels or more comes in the screen's own format.
        const QImage large = test::colourQuarters(640, 480);
        const QImage::Format screen = QImage::Format_RGB32;
        // At four bytes a pixel, 640 x 480 takes 1,228,800 bytes, over the 1,048,576 of a
        // megabyte. The 96 x 64 rows take 24,576 and stay RGB888.
        QTest::newRow("large") << test::encodeJpeg(large) << standard << screen;
        QTest::newRow("large progressive, progressive display")
            << test::encodeJpeg(large, JpegLayout::Progressive) << progressiveDisplay << screen;
        // CMYK pictures keep RGB888 at this size too, unlike the two large rows above.
        QTest::newRow("large Adobe CMYK") << test::encodeAdobeCmykJpeg(large) << standard << rgb;
        JpegSettings quarter;
        quarter.scaleDenominator = 4;
        // The size after reduction decides the format: 160 x 120 takes 76,800 bytes, under a
        // megabyte, so the result is RGB888 although the source is large.
        QTest::newRow("large, decoded at a quarter") << test::encodeJpeg(large) << quarter << rgb;
    }
    void decodedColoursAreCloseToTheSource()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(JpegSettings, settings);
        QFETCH(QImage::Format, format);
        m_folder->write(QStringLiteral("q.jpg"), jpeg);
        const QImage image = loadPicture(QStringLiteral("q.jpg"), settings);
        // Compared exactly, so a change of the size at which the screen format starts shows up
        // here even when the colours are right.
        QCOMPARE(image.format(), format);
        QVERIFY(!image.isGrayscale());
        // Taken from the decoded size, since the row decoded at a quarter is smaller than its
        // source.
        const QList<QPoint> centres = quarterCentres(image.size());
        for (int i = 0; i < 4; ++i) {
            const QColor got = image.pixelColor(centres[i]);
            QVERIFY2(close(got, test::kQuarterColours[i]),
                     qPrintable(QStringLiteral("quarter %1 decoded as %2").arg(i).arg(got.name())));
            // close() ignores alpha, so opacity needs its own check.
            QCOMPARE(got.alpha(), 255);
        }
    }

    void greyScaleSetting_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        const QImage source = test::colourQuarters(64, 64);
        QTest::newRow("colour JPEG") << test::encodeJpeg(source);
        QTest::newRow("Adobe CMYK") << test::encodeAdobeCmykJpeg(source);
        QTest::newRow("large colour JPEG") << test::encodeJpeg(test::colourQuarters(640, 480));
    }
    void greyScaleSetting()
    {
        QFETCH(QByteArray, jpeg);
        m_folder->write(QStringLiteral("q.jpg"), jpeg);
        JpegSettings grey;
        grey.grayscale = true;
        const QImage image = loadPicture(QStringLiteral("q.jpg"), grey);
        // Grey pictures are always Grayscale8 here, the large one included, which in colour would
        // be RGB32.
        QCOMPARE(image.format(), QImage::Format_Grayscale8);
        const QList<QPoint> centres = quarterCentres(image.size());
        for (int i = 0; i < 4; ++i) {
            const QColor source = test::kQuarterColours[i];
            // The luminance JPEG's own colour transform gives.
            const int luma =
                qRound(0.299 * source.red() + 0.587 * source.green() + 0.114 * source.blue());
            // In a grey pixel red, green and blue are equal, and qGray() then returns that very
            // value. A pure red source, for example, would be expected at 0.299 x 255, rounded to
            // 76.
            QVERIFY(qAbs(qGray(image.pixel(centres[i])) - luma) <= kColourTolerance);
        }
    }

    void scaleDenominatorShrinks()
    {
        m_folder->write(QStringLiteral("q.jpg"), test::encodeJpeg(test::colourQuarters(96, 64)));
        JpegSettings half;
        half.scaleDenominator = 2;
        QCOMPARE(loadPicture(QStringLiteral("q.jpg"), half).size(), QSize(48, 32));
        JpegSettings nonsense;
        nonsense.scaleDenominator = 3;
        // libjpeg's classic scales are 1, 2, 4 and 8. A denominator of 3 is neither an error nor
        // rounded to a neighbour: the picture comes at full size.
        QCOMPARE(loadPicture(QStringLiteral("q.jpg"), nonsense).size(), QSize(96, 64));
    }

    // Damaged files must end as errors, never as crashes or sanitizer reports.
    void corruptedJpegsBecomeErrors_data()
    {
        QTest::addColumn<JpegLayout>("layout");
        QTest::addColumn<bool>("progressiveDisplay");
        QTest::newRow("baseline") << JpegLayout::Baseline << false;
        QTest::newRow("progressive") << JpegLayout::Progressive << false;
        QTest::newRow("progressive, progressive display") << JpegLayout::Progressive << true;
    }
    void corruptedJpegsBecomeErrors()
    {
        QFETCH(JpegLayout, layout);
        QFETCH(bool, progressiveDisplay);
        const QByteArray valid = test::encodeJpeg(test::colourQuarters(48, 40), layout, 80);
        JpegSettings settings;
        settings.progressiveDisplay = progressiveDisplay;
        const QString name = QStringLiteral("damaged.jpg");
        // Writes the bytes over the previous attempt and loads them: 1 is an image, 0 an Error, -1
        // a null image returned without one. Any other exception escapes and fails the test.
        auto outcome = [&](const QByteArray &bytes) {
            m_folder->write(name, bytes);
            try {
                const QImage image = loadPicture(name, settings);
                return image.isNull() ? -1 : 1;
            } catch (const Error &) {
                return 0;
            }
        };

        // Every cut-off file is refused, wherever it is cut.
        const int cuts = 100;
        for (int i = 0; i < cuts; ++i) {
            // Multiplies before dividing, as i / cuts alone would be 0 each time. For 2000 bytes
            // the lengths are 0, 20, 40 up to 1980; the full length is never reached, so no cut
            // leaves a whole file.
            const qsizetype length = valid.size() * i / cuts;
            QVERIFY2(outcome(valid.left(length)) == 0, qPrintable(QString::number(length)));
        }

        // Flipped bytes may still decode; what matters is an image or an error, nothing else.
        std::uint32_t state = 2463534242u;
        // A xorshift generator with a fixed start, so each run damages the same bytes and a
        // failure can be repeated. The state must not start at zero, because it would stay zero
        // for ever.
        auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return state;
        };
        int errorCount = 0;
        for (int i = 0; i < 200; ++i) {
            QByteArray bytes = valid;
            // One to four changes for each file.
            const int flips = 1 + int(next() % 4);
            // The value XORed in is 1 to 255, never 0, so each step alters its byte. Two steps may
            // still hit the same byte and cancel out, which does no harm as a valid file gives an
            // image.
            for (int f = 0; f < flips; ++f)
                bytes[qsizetype(next() % std::uint32_t(bytes.size()))] ^= char(1 + next() % 255);
            const int result = outcome(bytes);
            QVERIFY(result != -1);
            if (result == 0)
                ++errorCount;
        }
        // Shows that the damage reaches the decoder: if all 200 files decoded, the loop would have
        // tested little.
        QVERIFY(errorCount > 0);
    }
};

QTEST_MAIN(TestPictureLoader)
#include "tst_picture_loader.moc"
