// Checks the chalkboard picture set the build draws into the program folder for players to
// import, and the options dialog's built-in preview picture.

#include "core/settings.h"
#include "dialogs/picture_set_list.h"
#include "platform/picture_loader.h"
#include "platform/profile_file.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;
using vorpex::ProfileFile;

namespace {

const QString kSetFolder = QStringLiteral(VORPEX_APP_DIR "/sets/chalkboard");
constexpr int kPictures = 12;

// Stages run from 0 to kPictures - 1. Converting to RGB32 gives both pictures of a comparison the
// same pixel layout, whatever format they were decoded to.
QImage chalk(int stage)
{
    return vorpex::loadPicture(kSetFolder + u"/chalk" + QString::number(stage) + u".jpg")
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test calls initTestCase first, then runs a check once for each row its "_data" slot adds.
// Rows carry only a stage number or a file name; the pictures are loaded inside the check.
class TestGeneratedPictureSets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Resources linked in from a static library are not registered by themselves, so this must
        // come before any ":/options" or ":/about" path is loaded.
        Q_INIT_RESOURCE(options);
        Q_INIT_RESOURCE(about);
    }

    void exchangeFileNamesThePicturesByFilePart()
    {
        const ProfileFile exchange(kSetFolder + u"/chalkboard.hgf"_s);
        const QList<vorpex::ProfileSection> sections = exchange.readAllSections();
        QCOMPARE(sections.size(), 1);
        const QString pattern = sections[0].value(u"Filename"_s, {});
        // The star is replaced by the picture's number, so there must be exactly one. The pattern
        // must also pass through fileNamePart unchanged.
        QCOMPARE(pattern.count(u'*'), 1);
        QCOMPARE(vorpex::picture_sets::fileNamePart(pattern), pattern);
        QCOMPARE(sections[0].value(u"Name"_s, {}), u"Chalkboard"_s);
        QVERIFY(
            vorpex::picture_sets::mailLink(sections[0].value(u"Author E-Mail"_s, {})).isValid());
    }

    // Eleven wrong letters: pictures 0 to 11, and no twelfth to prolong the game.
    void importedSetFindsEveryPicture()
    {
        const vorpex::test::ProgramFolder folder;
        const vorpex::SettingsFile settings(folder.file(u"vorpex20.ini"_s));
        QCOMPARE(vorpex::picture_sets::importFile(settings, kSetFolder + u"/chalkboard.hgf"_s), 1);
        // The pattern is read back from the settings, so the check covers what the import stored.
        // Should the list be empty, value(0) gives a default entry and the file checks below fail.
        const QString pattern = vorpex::picture_sets::read(settings, {}).sets.value(0).pattern;
        for (int stage = 0; stage < kPictures; ++stage) {
            // replace() changes the string in place, so each round works on a fresh copy that
            // still has its star; stage 3 puts "3" in its place.
            const QString file = QString(pattern).replace(u'*', QString::number(stage));
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
        QVERIFY(!QFileInfo(QString(pattern).replace(u'*', QString::number(kPictures))).exists());
    }

    void picturesAreOfTheGallowsSize_data()
    {
        QTest::addColumn<int>("stage");
        for (int stage = 0; stage < kPictures; ++stage)
            QTest::newRow(qPrintable(u"chalk" + QString::number(stage))) << stage;
    }

    void picturesAreOfTheGallowsSize()
    {
        QFETCH(int, stage);
        QCOMPARE(chalk(stage).size(), QSize(320, 240));
    }

    // Every wrong letter must visibly add chalk, while the board stays put.
    void eachPictureAddsAPiece_data()
    {
        QTest::addColumn<int>("stage");
        // Picture 0 has no predecessor to compare with, so the rows run from 1 to 11.
        for (int stage = 1; stage < kPictures; ++stage)
            QTest::newRow(qPrintable(u"chalk" + QString::number(stage))) << stage;
    }

    void eachPictureAddsAPiece()
    {
        QFETCH(int, stage);
        const QImage before = chalk(stage - 1);
        const QImage after = chalk(stage);
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = before.pixel(x, y);
                const QRgb b = after.pixel(x, y);
                // The three channel differences are added up, from 0 to 765. Channels that are
                // each off by 30 give 90 and do not count, while 31 each gives 93 and does, which
                // keeps slight JPEG noise out.
                const int d = qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) +
                              qAbs(qBlue(a) - qBlue(b));
                if (d > 90)
                    ++changed;
            }
        }
        QVERIFY2(changed >= 40, qPrintable(QString::number(changed) + u" pixels changed"));
        // The upper limit is a twentieth of the picture, 3840 of 76800 pixels; a board that
        // shifted or was redrawn between stages would exceed it.
        QVERIFY2(changed < 320 * 240 / 20,
                 qPrintable(QString::number(changed) + u" pixels changed"));
    }

    void previewPictureIsBuiltIn()
    {
        const QImage preview = vorpex::loadPicture(u":/options/preview.jpg"_s);
        QCOMPARE(preview.size(), QSize(320, 240));
    }

    void doubledPictures_data()
    {
        QTest::addColumn<QString>("file");
        // The gallows set has thirteen pictures, 0 to 12, one more than the chalkboard set, so
        // kPictures does not fit here.
        for (int stage = 0; stage < 13; ++stage)
            QTest::addRow("hang%d", stage)
                << QStringLiteral(VORPEX_APP_DIR "/images/hang%1.jpg").arg(stage);
        for (int stage = 0; stage < kPictures; ++stage)
            QTest::addRow("chalk%d", stage) << kSetFolder + u"/chalk%1.jpg"_s.arg(stage);
        QTest::newRow("options preview") << u":/options/preview.jpg"_s;
        for (const char *name :
             {"background.bmp", "info.jpg", "ok_default.jpg", "ok_selected.jpg", "ok_down.jpg"})
            QTest::newRow(name) << u":/about/"_s + QString::fromLatin1(name);
    }

    // Every picture set, the built-in preview and the about window's pictures have their
    // picture drawn at twice the size, chosen on a screen of twice the scale: the same picture
    // reduced again, but redrawn rather than enlarged.
    void doubledPictures()
    {
        QFETCH(QString, file);
        const QImage designed = vorpex::loadPicture(file);
        // The same name is loaded again for scale 2. The result must have twice the pixels and a
        // ratio of 2, so that it still takes up the designed size on screen.
        const QImage doubled = vorpex::loadPicture(file, {}, 2);
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(doubled.size(), designed.size() * 2);
        const double reduced = vorpex::test::reducedDifference(designed, doubled);
        // The two limits work against each other: the first rejects a different picture, the
        // second a mere enlargement, which would pass the first easily.
        QVERIFY2(reduced < 6, qPrintable(QString::number(reduced)));
        const double unlike = vorpex::test::shareUnlikeEnlargement(designed, doubled);
        QVERIFY2(unlike > 0.01, qPrintable(QString::number(unlike)));
    }
};

// No GUI application is needed, since the checks work on QImage and never on widgets or pixmaps.
QTEST_GUILESS_MAIN(TestGeneratedPictureSets)
#include "tst_generated_picture_sets.moc"
