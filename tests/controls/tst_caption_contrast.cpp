// Captions of picture buttons that the player cannot use any more must still be read: the
// engraved caption of a disabled button, and the caption of a used letter, reach a contrast
// of 3 : 1 against the picture behind them. Measured on what the button really paints, over
// every button picture the build generated for the shipped skins.

#include "controls/button3d.h"
#include "controls/caption_contrast.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kApp = QStringLiteral(VORPEX_APP_DIR);

QImage solid(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage readBmp(const QString &path)
{
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

// The weakest contrast of the caption's fully inked pixels against the picture under them:
// the button painted with its caption and without, the light copy of an engraved caption
// left out so that only the readable ink remains.
double captionContrast(TButton3D &button)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::Light, Qt::transparent);
    button.setPalette(palette);
    const QString caption = button.text();
    const QImage with = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setText(QString());
    const QImage without = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setText(caption);
    // The ink's own colour is the one most of the changed pixels have.
    QHash<QRgb, int> counts;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ++counts[with.pixel(x, y)];
        }
    }
    if (counts.isEmpty())
        return 0;
    QRgb ink = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(ink))
            ink = it.key();
    }
    double weakest = 21;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == ink && without.pixel(x, y) != ink)
                weakest = std::min(weakest,
                                   contrastRatio(QColor::fromRgb(ink), without.pixelColor(x, y)));
        }
    }
    return weakest;
}

// Every button picture a shipped skin names, with the caption a button of its group shows.
struct Picture
{
    QString name;
    QString file;
    QString caption;
    bool usedLetter;
};

QList<Picture> shippedButtonPictures()
{
    QList<Picture> pictures;
    const ProfileFile list(kApp + u"/Skins/skins.ini");
    for (const QString &skin : list.readSections()) {
        if (skin == u"General")
            continue;
        const QString description =
            resolvePath(joinPath(kApp + u"/Skins", list.readString(skin, u"Filename"_s, {})));
        const ProfileFile file(description);
        for (const QString &window : file.readSections()) {
            for (const QString &key : file.readKeys(window)) {
                if (!key.contains(u".Button_"))
                    continue;
                const QString group = key.left(key.indexOf(u'.'));
                const bool letter = group.startsWith(u"Letter Buttons");
                pictures.append(
                    {skin + u' ' + window + u' ' + key,
                     resolvePath(joinPath(folderOf(description), file.readString(window, key, {}))),
                     letter ? u"&W"_s : u"Next Word"_s, group != u"Letter Buttons" && letter});
            }
        }
    }
    return pictures;
}

} // namespace

class TestCaptionContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(120, 40, 200) << QColor(120, 40, 200) << 1.0;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(vorpex::contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(vorpex::contrastRatio(a, b))));
    }

    void readableColour_data()
    {
        QTest::addColumn<QColor>("wanted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dark enough already") << QColor(60, 60, 60) << QColor(250, 240, 210) << true;
        QTest::newRow("platform grey on cream")
            << QColor(160, 160, 160) << QColor(236, 218, 178) << false;
        QTest::newRow("grey on a dark picture")
            << QColor(90, 90, 90) << QColor(20, 20, 40) << false;
    }
    void readableColour()
    {
        QFETCH(QColor, wanted);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QImage picture = solid({40, 20}, background);
        const QColor c = readableCaptionColour(wanted, picture, picture.rect());
        QCOMPARE(c == wanted, kept);
        QVERIFY2(vorpex::contrastRatio(c, background) >= kReadableContrast, qPrintable(c.name()));
    }

    // Only the pixels under the caption count: a dark border around it changes nothing.
    void onlyTheCaptionsAreaCounts()
    {
        QImage picture = solid({40, 20}, QColor(250, 240, 210));
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, 0, Qt::black);
        const QColor wanted(60, 60, 60);
        QCOMPARE(readableCaptionColour(wanted, picture, QRect(5, 5, 30, 10)), wanted);
        QVERIFY(readableCaptionColour(wanted, picture, picture.rect()) != wanted);
    }

    void weakPlatformShadowIsDarkened()
    {
        TButton3D button(QStringLiteral("Delete"));
        button.setFont(designFont(11, true));
        button.setButton_Default(solid({96, 38}, QColor(236, 218, 178)));
        QPalette palette = button.palette();
        palette.setColor(QPalette::Dark, QColor(170, 170, 170));
        button.setPalette(palette);
        button.setEnabled(false);
        QVERIFY(captionContrast(button) >= kReadableContrast);
    }

    void generatedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("usedLetter");
        const QList<Picture> pictures = shippedButtonPictures();
        QVERIFY(pictures.size() >= 2 * (3 * 5 + 2));
        for (const Picture &p : pictures)
            QTest::newRow(qPrintable(p.name)) << p.file << p.caption << p.usedLetter;
    }
    void generatedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(bool, usedLetter);
        const QImage picture = readBmp(file);
        QVERIFY2(!picture.isNull(), qPrintable(file));
        TButton3D button(caption);
        button.setFont(designFont(11, !usedLetter && caption.size() > 2));
        if (usedLetter) {
            // A used letter shows its mark's picture.
            button.setButton_Default(solid(picture.size(), Qt::gray));
            button.setButton_Missed(picture);
            button.setMark(TButton3D::Mark::Missed);
        } else {
            button.setButton_Default(picture);
        }
        button.setEnabled(false);
        const double contrast = captionContrast(button);
        QVERIFY2(contrast >= kReadableContrast, qPrintable(QString::number(contrast)));
    }
};

QTEST_MAIN(TestCaptionContrast)
#include "tst_caption_contrast.moc"
