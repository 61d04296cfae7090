// A used letter key is told from an untried key at a glance: a hit filled in the green family,
// a miss in the red family, each apart from the untried key in lightness too (so in greyscale),
// and the letter on it reaches its contrast. Checked on the rule, and on the pictures the build
// generated for each shipped skin.

#include "controls/caption_contrast.h"
#include "controls/key_colours.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QImageReader>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

// The build has to define VORPEX_APP_DIR as a string literal, because QStringLiteral cannot take a
// runtime value.
const QString kApp = QStringLiteral(VORPEX_APP_DIR);

// A file that cannot be read gives a null image, which stays null through the conversion, so
// callers test isNull(). The fixed RGB32 format drops any alpha channel before pixels are
// compared.
QImage readBmp(const QString &path)
{
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Greys have no hue, which Qt reports as -1, and weak tints below a saturation of 0.25 are refused
// as well. Red straddles 0 on the hue circle, so it needs two ranges joined by "or". For example
// (170, 230, 150) has hue 105 and saturation about 0.35 and counts as green.
bool inFamily(const QColor &colour, bool hit)
{
    const int hue = colour.toHsv().hsvHue();
    if (colour.toHsv().hsvSaturationF() < 0.25 || hue < 0)
        return false;
    return hit ? hue >= 75 && hue <= 165 : hue <= 20 || hue >= 340;
}

// The weakest contrast of a colour against the pixels of an area.
double weakestContrast(const QColor &colour, const QImage &picture, const QRect &area)
{
    // 21 is the highest ratio there is, black against white, so the first pixel can only lower it.
    // An area that does not overlap the picture leaves 21 standing and would pass any check, so
    // callers must pass one that does.
    double weakest = 21;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            weakest = std::min(weakest, contrastRatio(colour, picture.pixelColor(x, y)));
    }
    return weakest;
}


} // namespace

class TestKeyColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row with kept set expects the wanted fill to come back unchanged; the others expect it to
    // be moved. The pale green has only about 1.19:1 against cream and the deep red about 1.02:1
    // against the dark key, so neither differs enough in lightness although both hues are right.
    void usedKeyLook_data()
    {
        QTest::addColumn<QColor>("untried");
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("kept");
        const QColor cream(244, 232, 200);
        const QColor white(236, 246, 248);
        const QColor designGrey(192, 192, 192);
        const QColor dark(40, 40, 60);
        QTest::newRow("hit on cream") << cream << defaultHitFill() << true << true;
        QTest::newRow("miss on cream") << cream << defaultMissedFill() << false << true;
        QTest::newRow("hit on white") << white << defaultHitFill() << true << true;
        QTest::newRow("miss on white") << white << defaultMissedFill() << false << true;
        QTest::newRow("hit on the design's grey")
            << designGrey << defaultHitFill() << true << false;
        QTest::newRow("miss on the design's grey")
            << designGrey << defaultMissedFill() << false << true;
        QTest::newRow("hit on a dark key") << dark << defaultHitFill() << true << true;
        QTest::newRow("miss on a dark key") << dark << defaultMissedFill() << false << true;
        QTest::newRow("a skin's pale green on cream")
            << cream << QColor(170, 230, 150) << true << false;
        QTest::newRow("a skin's deep red on a dark key")
            << dark << QColor(90, 10, 10) << false << false;
    }
    void usedKeyLook()
    {
        QFETCH(QColor, untried);
        QFETCH(QColor, wanted);
        QFETCH(bool, hit);
        QFETCH(bool, kept);
        // The qualification is needed: inside this class the plain name finds the test slot and
        // not the function under test.
        const UsedKeyLook look = vorpex::usedKeyLook(untried, wanted, QColor(30, 30, 30));
        // This checks both directions, so a fill that was good enough and got changed fails just
        // like one that should have moved and did not. The checks after it hold for kept and moved
        // fills alike.
        QCOMPARE(look.fill == wanted, kept);
        QVERIFY2(contrastRatio(look.fill, untried) >= kKeyFillApart, qPrintable(look.fill.name()));
        QVERIFY2(contrastRatio(look.letter, look.fill) >= kKeyLetterContrast,
                 qPrintable(look.letter.name()));
        QVERIFY2(inFamily(look.fill, hit), qPrintable(look.fill.name()));
    }

    // A letter colour that reads already is kept; one that does not moves as little as needed.
    void letterKeepsItsColourWhereItReads()
    {
        // The same key and fill are used twice, so the letter colour alone decides the outcome.
        // The near-black letter is kept, while the middle grey has to darken or lighten enough to
        // read without jumping to pure black.
        const UsedKeyLook dark =
            vorpex::usedKeyLook(QColor(244, 232, 200), defaultHitFill(), QColor(20, 20, 20));
        QCOMPARE(dark.letter, QColor(20, 20, 20));
        const UsedKeyLook grey =
            vorpex::usedKeyLook(QColor(244, 232, 200), defaultHitFill(), QColor(128, 128, 128));
        QVERIFY(grey.letter != QColor(128, 128, 128));
        QVERIFY(grey.letter != QColor(Qt::black));
        QVERIFY(contrastRatio(grey.letter, grey.fill) >= kKeyLetterContrast);
    }

    void shippedSkins_data()
    {
        QTest::addColumn<QString>("untried");
        QTest::addColumn<QString>("used");
        QTest::addColumn<bool>("hit");
        const QStringList skins = test::shippedSkinFiles(kApp);
        // Pins the number of skins, so a wrong folder fails here instead of leaving the test with
        // no rows. Three skins give six rows, a hit and a miss for each; update the number when a
        // skin is added or removed.
        QCOMPARE(skins.size(), 3);
        for (const QString &description : skins) {
            const ProfileFile file(description);
            const QString folder = folderOf(description);
            // The picture names in a description are joined to the folder the description lies in,
            // so each skin is read from its own place.
            auto picture = [&](const QString &key) {
                return resolvePath(joinPath(folder, file.readString(u"fMain"_s, key, {})));
            };
            const QString skin = QFileInfo(description).completeBaseName();
            const QString untried = picture(u"Letter Buttons.Button_Default"_s);
            QTest::newRow(qPrintable(skin + u", hit"))
                << untried << picture(u"Letter Buttons Hit.Button_Default"_s) << true;
            QTest::newRow(qPrintable(skin + u", missed"))
                << untried << picture(u"Letter Buttons Missed.Button_Default"_s) << false;
        }
    }
    void shippedSkins()
    {
        QFETCH(QString, untried);
        QFETCH(QString, used);
        QFETCH(bool, hit);
        const QImage untriedPicture = readBmp(untried);
        const QImage usedPicture = readBmp(used);
        // Both pictures must have loaded before their face colours are taken, otherwise the colour
        // checks below would judge nothing but a missing file.
        QVERIFY2(!untriedPicture.isNull(), qPrintable(untried));
        QVERIFY2(!usedPicture.isNull(), qPrintable(used));
        const QColor untriedFace = faceColour(untriedPicture);
        const QColor usedFace = faceColour(usedPicture);
        QVERIFY2(inFamily(usedFace, hit), qPrintable(usedFace.name()));
        QVERIFY2(contrastRatio(usedFace, untriedFace) >= kKeyFillApart,
                 qPrintable(usedFace.name() + u" against "_s + untriedFace.name() + u' ' +
                            QString::number(contrastRatio(usedFace, untriedFace))));
        // The letter's colour, over the middle of the key where its strokes lie.
        const QColor ink = letterOnFill(usedFace, Qt::black);
        // The rectangle spans 35 to 65 percent of the width and 30 to 70 percent of the height. A
        // 40 by 40 key gives x 14, y 12, width 12 and height 16. Multiplying before dividing keeps
        // the integer arithmetic from rounding to zero.
        const QRect letter(usedPicture.width() * 7 / 20, usedPicture.height() * 3 / 10,
                           usedPicture.width() * 3 / 10, usedPicture.height() * 2 / 5);
        // The ink was chosen for the single face colour, so it is checked here against the worst
        // pixel beneath the letter and not against an average.
        QVERIFY2(weakestContrast(ink, usedPicture, letter) >= kKeyLetterContrast,
                 qPrintable(ink.name() + u' ' +
                            QString::number(weakestContrast(ink, usedPicture, letter))));
    }
};

// No widgets or windows are used, just files, images and colours, so a core application without a
// GUI is enough.
QTEST_GUILESS_MAIN(TestKeyColours)
#include "tst_key_colours.moc"
