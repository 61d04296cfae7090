/*
 * Checks how a picture is chosen and sized for a screen's device pixel ratio when an @2x file may
 * lie beside the designed one. The name and choice functions are tested without files, then
 * loadPicture() and reloadPicture() with files in a fresh program folder. The designed file
 * settles the size a picture covers and whether loading succeeds; the @2x file can only supply
 * finer pixels. A loaded picture remembers its source name, which reloading depends on. The last
 * tests cover scaling inside a window outline and cutting out parts.
 */
#include "platform/error.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QtTest>

#include <memory>

using namespace vorpex;

namespace {

// Has to agree with the 40 x 30 that writePictures() draws. The usual @2x file is twice this, 80 x
// 60.
const QSize kDesigned(40, 30);
// The double-resolution file is one plain colour, so a picture tells which file it came from.
const QColor kDoubledColour(250, 200, 20);

// Looks at the centre pixel, counted in real pixels whatever the device pixel ratio. The tolerance
// is there for JPEG, which does not give the plain colour back exactly.
bool fromDoubledFile(const QImage &picture)
{
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return qAbs(centre.red() - kDoubledColour.red()) < 16 &&
           qAbs(centre.green() - kDoubledColour.green()) < 16 &&
           qAbs(centre.blue() - kDoubledColour.blue()) < 16;
}

// A new QImage has undefined pixels, so the fill is what makes the contents predictable.
QImage plain(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Only "jpg" gives a JPEG; any other kind is encoded as a bitmap.
QByteArray encoded(const QImage &image, const QString &kind)
{
    return kind == u"jpg" ? test::encodeJpeg(image) : test::encodeWithQt(image, "bmp");
}

} // namespace

class TestPictureScale : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::ProgramFolder> m_folder;

    // a.EXT at the designed size, and with doubled a@2x.EXT of the given size.
    void writePictures(const QString &kind, bool doubled, QSize doubledSize = kDesigned * 2)
    {
        m_folder->write(u"a." + kind, encoded(test::colourQuarters(40, 30), kind));
        if (doubled)
            m_folder->write(u"a@2x." + kind, encoded(plain(doubledSize, kDoubledColour), kind));
    }

private Q_SLOTS:
    // Runs for each data row. Tests that write no @2x file rely on the empty folder, as one left
    // over from an earlier row would be picked up.
    void init() { m_folder = std::make_unique<test::ProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void doubleResolutionName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("doubled");
        QTest::newRow("plain") << "hang3.jpg"
                               << "hang3@2x.jpg";
        QTest::newRow("stored with backslashes") << "images\\hang3.jpg"
                                                 << "images\\hang3@2x.jpg";
        // The dot belongs to the folder, so the name has no extension and the mark goes to the
        // very end.
        QTest::newRow("folder with a dot") << "my.skin/main"
                                           << "my.skin/main@2x";
        // The mark goes before the last extension only; the .jpg is part of the base name.
        QTest::newRow("last extension") << "x\\a.jpg.bmp"
                                        << "x\\a.jpg@2x.bmp";
        QTest::newRow("resource") << ":/about/background.bmp"
                                  << ":/about/background@2x.bmp";
    }
    void doubleResolutionName()
    {
        QFETCH(QString, name);
        QFETCH(QString, doubled);
        // The qualifier is needed because this slot has the same name and hides the function
        // inside the class.
        QCOMPARE(vorpex::doubleResolutionName(name), doubled);
        QCOMPARE(designedNameOf(doubled), name);
        // An empty result means that the name carries no mark, which makes the function usable as
        // a test as well.
        QVERIFY(designedNameOf(name).isEmpty());
    }

    void noDesignedNameWithoutTheMark_data()
    {
        QTest::addColumn<QString>("name");
        // Taking the mark away would leave no base name, so this does not count as an @2x file.
        QTest::newRow("mark alone") << "images\\@2x.jpg";
        QTest::newRow("mark in the folder") << "a@2x/hang3.jpg";
        QTest::newRow("other factor") << "hang3@3x.jpg";
    }
    void noDesignedNameWithoutTheMark()
    {
        QFETCH(QString, name);
        QVERIFY(designedNameOf(name).isEmpty());
    }

    void choosesFile_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("doubledExists");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("scale");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            QTest::addRow("%g without @2x", ratio) << ratio << false << "a.bmp" << 1.0;
            // At a ratio of 1 the designed file is used even when an @2x file exists.
            if (ratio == 1)
                QTest::addRow("%g with @2x", ratio) << ratio << true << "a.bmp" << 1.0;
            else
                QTest::addRow("%g with @2x", ratio) << ratio << true << "a@2x.bmp" << ratio;
        }
    }
    void choosesFile()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, doubledExists);
        QFETCH(QString, file);
        QFETCH(qreal, scale);
        // Existence is asked through the callback, so the choice can be tested without any file on
        // disk.
        const PictureChoice choice =
            choosePictureFile(QStringLiteral("a.bmp"), ratio, [&](const QString &name) {
                return doubledExists && name == u"a@2x.bmp";
            });
        QCOMPARE(choice.file, file);
        QCOMPARE(choice.scale, scale);
    }

    void designedSizeAtEveryScale_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("doubled");
        for (const char *kind : {"bmp", "jpg"}) {
            for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
                for (const bool doubled : {false, true})
                    QTest::addRow("%s at %g %s", kind, ratio, doubled ? "with @2x" : "alone")
                        << QString::fromLatin1(kind) << ratio << doubled;
            }
        }
    }
    // A picture covers the designed size on every screen; above a ratio of 1 the @2x file
    // fills it with the screen's own number of pixels.
    void designedSizeAtEveryScale()
    {
        QFETCH(QString, kind);
        QFETCH(qreal, ratio);
        QFETCH(bool, doubled);
        writePictures(kind, doubled);
        const QImage picture = loadPicture(u"a." + kind, {}, ratio);
        QCOMPARE(designedSizeOf(picture), kDesigned);
        // The @2x file is used when it exists and the ratio is above 1. All the expectations below
        // follow from this one condition.
        const bool fine = doubled && ratio > 1;
        QCOMPARE(fromDoubledFile(picture), fine);
        QCOMPARE(picture.devicePixelRatio(), fine ? ratio : 1.0);
        // At 1.5 the 80 x 60 file is reduced to 60 x 45; at 3 it has to be enlarged to 120 x 90.
        // Without it the picture keeps its 40 x 30 pixels and a ratio of 1.
        QCOMPARE(picture.size(), fine ? scaledPictureSize(kDesigned, ratio) : kDesigned);
    }

    // Without a @2x file the picture is the one a window of ratio 1 gets, pixel for pixel.
    void withoutDoubledFileAsAtRatioOne()
    {
        writePictures(QStringLiteral("jpg"), false);
        const QImage designed = loadPicture(QStringLiteral("a.jpg"));
        const QImage atTwo = loadPicture(QStringLiteral("a.jpg"), {}, 2);
        QCOMPARE(atTwo.devicePixelRatio(), 1.0);
        // QImage's comparison includes the format, so both are brought to the same one and the
        // pixels decide.
        QCOMPARE(atTwo.convertToFormat(QImage::Format_RGB32),
                 designed.convertToFormat(QImage::Format_RGB32));
    }

    // A @2x picture of another size than twice the designed one still covers the designed
    // size: the designed file's size counts.
    void doubledOfAnotherSizeCoversTheDesignedSize()
    {
        // 70 x 66 has other proportions than 40 x 30. The result is still 80 x 60, so the file is
        // stretched to fit, not fitted with its proportions kept.
        writePictures(QStringLiteral("bmp"), true, QSize(70, 66));
        const QImage picture = loadPicture(QStringLiteral("a.bmp"), {}, 2);
        QVERIFY(fromDoubledFile(picture));
        QCOMPARE(picture.size(), kDesigned * 2);
        QCOMPARE(designedSizeOf(picture), kDesigned);
    }

    // A finer picture larger than any picture may be is not made: the designed one shows.
    void doubledBeyondTheSizeLimitGivesWayToTheDesignedOne()
    {
        m_folder->write(QStringLiteral("wide.bmp"),
                        encoded(plain(QSize(5000, 10), Qt::darkGreen), QStringLiteral("bmp")));
        // The file itself is within the limit of 8192, but at a ratio of 2 the picture would need
        // 2 x 5000 = 10000 pixels across. It is the result that is too large, not the file.
        m_folder->write(QStringLiteral("wide@2x.bmp"),
                        encoded(plain(QSize(8000, 20), kDoubledColour), QStringLiteral("bmp")));
        const QImage picture = loadPicture(QStringLiteral("wide.bmp"), {}, 2);
        QVERIFY(!fromDoubledFile(picture));
        QCOMPARE(picture.size(), QSize(5000, 10));
        QCOMPARE(picture.devicePixelRatio(), 1.0);
    }

    void damagedDoubledFileGivesWayToTheDesignedOne()
    {
        writePictures(QStringLiteral("jpg"), false);
        // Cut short, this JPEG cannot be decoded. In the @2x file that is no error: the designed
        // one is shown as if the other were absent.
        m_folder->write(QStringLiteral("a@2x.jpg"),
                        test::encodeJpeg(plain(kDesigned * 2, kDoubledColour)).left(300));
        const QImage picture = loadPicture(QStringLiteral("a.jpg"), {}, 2);
        QVERIFY(!fromDoubledFile(picture));
        QCOMPARE(picture.size(), kDesigned);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
    }

    // What counts as missing or damaged does not depend on the screen.
    void designedFileCountsOnEveryScreen_data()
    {
        QTest::addColumn<QByteArray>("designed"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        // Begins with the two letters of a bitmap but has no usable header after them.
        QTest::newRow("damaged") << QByteArray("BM not a picture at all");
    }
    void designedFileCountsOnEveryScreen()
    {
        QFETCH(QByteArray, designed);
        if (!designed.isEmpty())
            m_folder->write(QStringLiteral("a.bmp"), designed);
        // The @2x file is sound in both rows, yet it must not stand in for a designed file that is
        // missing or damaged.
        m_folder->write(QStringLiteral("a@2x.bmp"),
                        encoded(plain(kDesigned * 2, kDoubledColour), QStringLiteral("bmp")));
        QString atOne;
        QString atTwo;
        try {
            loadPicture(QStringLiteral("a.bmp"), {}, 1);
        } catch (const Error &e) {
            atOne = e.message();
        }
        // A separate try block, since the first load throws and would otherwise skip this one.
        try {
            loadPicture(QStringLiteral("a.bmp"), {}, 2);
        } catch (const Error &e) {
            atTwo = e.message();
        }
        // Without this check two successful loads would leave two empty messages, and the
        // comparison below would pass.
        QVERIFY(!atOne.isEmpty());
        QCOMPARE(atTwo, atOne);
    }

    void storedNameInOtherLetterCaseFindsTheDoubledFile()
    {
        m_folder->write(QStringLiteral("Skins/Blue/back.bmp"),
                        encoded(test::colourQuarters(40, 30), QStringLiteral("bmp")));
        m_folder->write(QStringLiteral("Skins/Blue/back@2x.bmp"),
                        encoded(plain(kDesigned * 2, kDoubledColour), QStringLiteral("bmp")));
        // The @2x name is made from the stored spelling, so it has to be matched to the disk
        // without regard to case as well.
        QVERIFY(fromDoubledFile(loadPicture(QStringLiteral("skins\\BLUE\\back.bmp"), {}, 2)));
    }

    // A window moved to another screen loads its pictures again only where the choice
    // changes.
    void reloadsForAnotherRatio()
    {
        writePictures(QStringLiteral("bmp"), true);
        const QImage atOne = loadPicture(QStringLiteral("a.bmp"));
        // The source is the designed name; reloading starts from it and chooses the file anew.
        QCOMPARE(pictureSourceOf(atOne), QStringLiteral("a.bmp"));
        const QImage atTwo = reloadPicture(atOne, {}, 2);
        QVERIFY(fromDoubledFile(atTwo));
        QCOMPARE(atTwo.devicePixelRatio(), 2.0);
        // Equal cache keys mean that the very same image data came back; a picture read again
        // would have a new key.
        QCOMPARE(reloadPicture(atTwo, {}, 2).cacheKey(), atTwo.cacheKey());
        // The file stays the same but the scale does not, so the picture is made again: 1.5 x 40
        // is 60 and 1.5 x 30 is 45.
        QCOMPARE(reloadPicture(atTwo, {}, 1.5).size(), QSize(60, 45));
        const QImage back = reloadPicture(atTwo, {}, 1);
        QVERIFY(!fromDoubledFile(back));
        QCOMPARE(back.devicePixelRatio(), 1.0);
        // Ratios of 0.75 and 1 both lead to the designed file at scale 1, so there is nothing to
        // load again.
        QCOMPARE(reloadPicture(back, {}, 0.75).cacheKey(), back.cacheKey());
    }

    void keepsWhatCameFromNoFileOrCannotBeReadAgain()
    {
        const QImage made = plain(kDesigned, Qt::red);
        // A picture made in memory has no source name and is returned as it is.
        QCOMPARE(reloadPicture(made, {}, 2).cacheKey(), made.cacheKey());
        writePictures(QStringLiteral("bmp"), true);
        const QImage atOne = loadPicture(QStringLiteral("a.bmp"));
        QFile::remove(m_folder->file(QStringLiteral("a.bmp")));
        QCOMPARE(reloadPicture(atOne, {}, 2).cacheKey(), atOne.cacheKey());
    }

    void sameChoice_data()
    {
        QTest::addColumn<qreal>("a");
        QTest::addColumn<qreal>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("1 and 1") << 1.0 << 1.0 << true;
        QTest::newRow("0.75 and 1: both designed") << 0.75 << 1.0 << true;
        QTest::newRow("1 and 2") << 1.0 << 2.0 << false;
        QTest::newRow("2 and 1.5") << 2.0 << 1.5 << false;
        QTest::newRow("2 and 2") << 2.0 << 2.0 << true;
        // Both use the @2x file, but scaled to different sizes, so the choice is not the same.
        QTest::newRow("3 and 2") << 3.0 << 2.0 << false;
    }
    void sameChoice()
    {
        QFETCH(qreal, a);
        QFETCH(qreal, b);
        QFETCH(bool, same);
        QCOMPARE(vorpex::sameChoice(a, b), same);
        // The answer must not depend on which ratio is the old one and which the new.
        QCOMPARE(vorpex::sameChoice(b, a), same);
    }

    // At a fractional scale the background is reduced smoothly, and the screen rounds the
    // outline to its own pixels: the pixels along the outline must show the window's colour,
    // not a blend with the colour outside it.
    void outlineKeepsItsEdgeClean_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("1.75") << 1.75;
    }
    void outlineKeepsItsEdgeClean()
    {
        QFETCH(qreal, scale);
        const QSize designed(21, 13);
        // Corners cut off in steps, and odd sizes, so that rounding falls every way.
        QRegion outline(3, 0, 15, 13);
        // Together with the first rectangle these form a 21 x 13 shape whose corners recede in
        // steps: row 0 starts at x 3, row 1 at x 1 and row 3 at x 0.
        outline += QRect(1, 1, 19, 11);
        outline += QRect(0, 3, 21, 7);
        const QColor inside(30, 160, 60);
        QImage doubled(designed * 2, QImage::Format_RGB32);
        // Everything outside the outline is magenta, far from the inside colour in each channel,
        // so a blend is easy to detect.
        doubled.fill(QColor(255, 0, 255));
        // Each designed pixel becomes a block of 2 x 2: column 3 fills 6 and 7. QRect's right()
        // and bottom() name the last pixel inside, hence the + 1 before doubling.
        for (const QRect &r : outline)
            for (int y = r.top() * 2; y < (r.bottom() + 1) * 2; ++y)
                for (int x = r.left() * 2; x < (r.right() + 1) * 2; ++x)
                    doubled.setPixelColor(x, y, inside);
        const QSize shown = scaledPictureSize(designed, scale);
        // The outline on the screen, as Qt scales a window's mask.
        QRegion onScreen;
        // Position and size are rounded separately, so an edge can land a pixel further out than
        // the scaled picture has it. At 1.5, x 1 with width 19 starts at 2 and is 29 wide, ending
        // at 31, while the edge itself is at 20 x 1.5 = 30.
        for (const QRect &r : outline)
            onScreen += QRect(QPoint(qRound(r.x() * scale), qRound(r.y() * scale)),
                              QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
        // Counts the pixels within the mask whose red is more than 12 away from the inside's 30.
        // Magenta has 255, so a share of about 6 percent is already counted. The bounds on height
        // and width matter because the rounded mask can reach past the picture.
        const auto fringe = [&](const QImage &picture) {
            int count = 0;
            for (const QRect &r : onScreen)
                for (int y = r.top(); y <= r.bottom() && y < picture.height(); ++y)
                    for (int x = r.left(); x <= r.right() && x < picture.width(); ++x)
                        count += qAbs(picture.pixelColor(x, y).red() - inside.red()) > 12;
            return count;
        };
        // Plain smooth scaling shows the fringe this guards against.
        QVERIFY(fringe(doubled.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) > 0);
        // The outline is given in designed pixels; the designed size tells how it relates to the
        // doubled picture and to the result.
        const QImage clean = scaledWithinOutline(doubled, shown, outline, designed);
        QCOMPARE(clean.size(), shown);
        QCOMPARE(fringe(clean), 0);
    }

    void partsAreCutInDesignedPixels_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("1") << 1.0 << QRect(3, 4, 10, 6) << QRect(3, 4, 10, 6);
        QTest::newRow("2") << 2.0 << QRect(3, 4, 10, 6) << QRect(6, 8, 20, 12);
        // The edges are rounded, not the size: 1 x 1.5 gives 2 and 4 x 1.5 gives 6, so the part is
        // 4 wide. Rounding 3 x 1.5 would give 5. Parts that touch in designed pixels therefore
        // touch in the picture too.
        QTest::newRow("1.5, edges rounded") << 1.5 << QRect(1, 1, 3, 3) << QRect(2, 2, 4, 4);
    }
    void partsAreCutInDesignedPixels()
    {
        QFETCH(qreal, scale);
        QFETCH(QRect, designed);
        QFETCH(QRect, pixels);
        QImage picture(scaledPictureSize(kDesigned, scale), QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setDevicePixelRatio(scale);
        // Gives the blank picture the ratio and source of a loaded one, so no file is needed.
        setPictureSource(picture, QStringLiteral("a.bmp"), scale);
        QCOMPARE(picturePixelsOf(picture, designed), pixels);
        const QImage part = partOfPicture(picture, designed);
        QCOMPARE(part.size(), pixels.size());
        // The part keeps the ratio, so it covers the designed rectangle when drawn.
        QCOMPARE(part.devicePixelRatio(), scale);
        // A part is no picture of the file: loading the file again would not give it.
        QVERIFY(pictureSourceOf(part).isEmpty());
    }
};

// QImage, unlike QPixmap, works without a GUI application object, so a core application is enough.
QTEST_GUILESS_MAIN(TestPictureScale)
#include "tst_picture_scale.moc"
