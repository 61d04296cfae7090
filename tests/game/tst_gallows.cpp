/*
 * Checks how picture files get their names and how a picture set copes with files that are broken
 * or absent. GallowsPictures is given a loader and a report function, so the tests can count loads
 * and messages and make a load fail at will. The files themselves are written to a real program
 * folder, because whether a picture exists is looked up there. setPattern comes first in each
 * test, as the later calls refer to the pattern in use.
 */
#include "game/gallows.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QtTest>

using namespace vorpex;

class TestGallows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileName_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("file");
        QTest::newRow("set 1, stage 0") << "images\\hang*.jpg" << 0 << "images\\hang0.jpg";
        QTest::newRow("set 1, stage 12") << "images\\hang*.jpg" << 12 << "images\\hang12.jpg";
        // The second set's pattern already ends in 1, so its stage 0 is the same file as stage 10
        // of the first set.
        QTest::newRow("set 2, stage 0") << "images\\hang1*.jpg" << 0 << "images\\hang10.jpg";
        // Without a star the number goes in front of the whole pattern; an empty pattern therefore
        // gives the number alone.
        QTest::newRow("no star") << "pic.jpg" << 3 << "3pic.jpg";
        QTest::newRow("only the first star") << "a*b*.jpg" << 4 << "a4b*.jpg";
        QTest::newRow("empty pattern") << "" << 2 << "2";
    }
    void fileName()
    {
        QFETCH(QString, pattern);
        QFETCH(int, stage);
        QFETCH(QString, file);
        QCOMPARE(GraphicFileName(pattern, stage), file);
    }

    void brokenFileIsReportedOnceThenMissing()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("images/hang0.jpg"), "good");
        folder.write(QStringLiteral("images/hang1.jpg"), "bad");
        int loads = 0;
        QStringList reports;
        GallowsPictures pictures(
            [&](const QString &file) {
                ++loads;
                // Only hang1.jpg fails to load; its content plays no part, since this loader looks
                // at the name.
                if (file.endsWith(QStringLiteral("1.jpg")))
                    fail(QStringLiteral("damaged: ") + file);
                return QImage(2, 2, QImage::Format_RGB32);
            },
            [&](const QString &message) { reports.append(message); });
        pictures.setPattern(QStringLiteral("images\\hang*.jpg"));
        QVERIFY(pictures.picture(0).has_value());
        // Before the first load the file on disk is enough to exist. The failed load then makes
        // the picture count as missing.
        QVERIFY(pictures.exists(1));
        QVERIFY(!pictures.picture(1).has_value());
        QCOMPARE(reports.size(), 1);
        QVERIFY(!pictures.exists(1));
        QVERIFY(!pictures.picture(1).has_value());
        QCOMPARE(reports.size(), 1);
        // Three requests, two loads: the broken picture is not tried again.
        QCOMPARE(loads, 2);
        QVERIFY(!pictures.exists(2));
    }

    // Without any picture the first wrong letter loses the word: the player hears why once.
    void setWithoutPicturesIsNoticedOncePerPattern()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("images/hang3.jpg"), "x");
        GallowsPictures pictures([](const QString &) { return QImage(); }, [](const QString &) {});
        pictures.setPattern(QStringLiteral("images\\none*.jpg"));
        QVERIFY(pictures.takeNoPicturesNotice());
        // Asking takes the notice away, and a pattern not seen before brings it back.
        QVERIFY(!pictures.takeNoPicturesNotice());
        pictures.setPattern(QString());
        QVERIFY(pictures.takeNoPicturesNotice());
        // A set that has any of its first pictures is no such set.
        pictures.setPattern(QStringLiteral("images\\hang*.jpg"));
        QVERIFY(!pictures.takeNoPicturesNotice());
        // Going back to a pattern already noticed stays silent: the memory belongs to the pattern,
        // not to the latest change.
        pictures.setPattern(QStringLiteral("images\\none*.jpg"));
        QVERIFY(!pictures.takeNoPicturesNotice());
    }
};

QTEST_GUILESS_MAIN(TestGallows)
#include "tst_gallows.moc"
