/*
 * Tests the gallows from file names up to the notice about an empty picture set. missesLeft() and
 * advanceStage() learn through a callback which pictures exist, so whole words are played without
 * files. GallowsPictures gets its loader and its error report as callbacks too, and needs
 * setPattern() before it is asked for pictures. The last tests cover the text of the notice and
 * the shortening of the path shown in it.
 */
#include "core/gallows.h"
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
        // The stage replaces the first star, without padding.
        QTest::newRow("set 1, stage 0") << "images\\hang*.jpg" << 0 << "images\\hang0.jpg";
        QTest::newRow("set 1, stage 12") << "images\\hang*.jpg" << 12 << "images\\hang12.jpg";
        // Stage 0 of this pattern gives the name that "hang*" gives for stage 10, so two sets in
        // one folder can share files.
        QTest::newRow("set 2, stage 0") << "images\\hang1*.jpg" << 0 << "images\\hang10.jpg";
        // Without a star the number goes in front, which also makes an empty pattern yield just
        // "2".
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

    // A word's wrong letters and hints, one character each ('w', 'h'), played against a set
    // of the pictures 0 to count - 1 with one of them possibly missing: what is left after.
    void missesLeft_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("lost");
        // Pictures 0 to 12 allow 12 steps from stage 0. The count left does not fall below 1 in
        // these rows, not even when the word is lost.
        QTest::newRow("13 pictures, start") << 13 << -1 << "" << 12 << false;
        QTest::newRow("13 pictures, 11 wrong") << 13 << -1 << "wwwwwwwwwww" << 1 << false;
        QTest::newRow("13 pictures, 12th wrong loses") << 13 << -1 << "wwwwwwwwwwww" << 1 << true;
        // Four events of either kind take 12 down to 8.
        QTest::newRow("hints count like wrong letters") << 13 << -1 << "hhwh" << 8 << false;
        QTest::newRow("3 pictures, start") << 3 << -1 << "" << 2 << false;
        QTest::newRow("3 pictures, 1 wrong") << 3 << -1 << "w" << 1 << false;
        QTest::newRow("3 pictures, 2nd wrong loses") << 3 << -1 << "ww" << 1 << true;
        // The w leaves one miss, and the first h completes the drawing without losing the word.
        // The second h finds one miss left again.
        QTest::newRow("hint at the last stage never loses") << 3 << -1 << "whh" << 1 << false;
        QTest::newRow("wrong after a hint at the last stage loses")
            << 3 << -1 << "whw" << 1 << true;
        QTest::newRow("20 pictures, start") << 20 << -1 << "" << 19 << false;
        QTest::newRow("no pictures: the first wrong loses") << 0 << -1 << "" << 1 << false;
        QTest::newRow("no pictures, 1 wrong") << 0 << -1 << "w" << 1 << true;
        QTest::newRow("one picture") << 1 << -1 << "" << 1 << false;
        // Pictures 7 to 10 exist but lie behind the gap, so only 0 to 5 count and 5 misses are
        // left.
        QTest::newRow("a missing picture ends the set") << 11 << 6 << "" << 5 << false;
        // A gap at 1 is passed over: the set still reaches picture 10, which leaves 10 misses.
        QTest::newRow("a missing picture 1 does not") << 11 << 1 << "" << 10 << false;
    }
    void missesLeft()
    {
        QFETCH(int, count);
        QFETCH(int, missing);
        QFETCH(QString, events);
        QFETCH(int, left);
        QFETCH(bool, lost);
        // The n >= 0 test comes with a missing of -1, which therefore matches no picture and means
        // that none is missing.
        const PictureExists exists = [&](int n) { return n >= 0 && n < count && n != missing; };
        int stage = 0;
        bool wordLost = false;
        for (const QChar e : events) {
            // A lost word is over, so only the last event of a row may lose it. This check fails
            // on a row that goes on after that.
            QVERIFY(!wordLost);
            // Qualified because the bare name would find this test slot. The count is taken for
            // the stage before the event, as the check on step.complete needs it.
            const int before = vorpex::missesLeft(stage, exists);
            const StageAdvance step = advanceStage(stage, exists);
            QCOMPARE(step.shown, stage + 1);
            // The drawing completes exactly when one miss was left.
            QCOMPARE(step.complete, before == 1);
            stage = step.stage;
            // A hint can complete the drawing too, but only a wrong letter loses the word.
            wordLost = e == u'w' && step.complete;
        }
        QCOMPARE(vorpex::missesLeft(stage, exists), left);
        QCOMPARE(wordLost, lost);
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
                // Counts calls, so that the test can tell a remembered failure from a second
                // attempt at loading.
                ++loads;
                // The error raised for hang1.jpg must not leave picture(): it has to become one
                // report and an empty result.
                if (file.endsWith(QStringLiteral("1.jpg")))
                    fail(QStringLiteral("damaged: ") + file);
                return QImage(2, 2, QImage::Format_RGB32);
            },
            [&](const QString &message) { reports.append(message); });
        // The pattern has a backslash while the files were written with a slash, and they must be
        // found all the same.
        pictures.setPattern(QStringLiteral("images\\hang*.jpg"));
        QVERIFY(pictures.picture(0).has_value());
        // The file is there, and its damage shows only on loading. From then on exists() must say
        // no, so that the stages no longer count on this picture.
        QVERIFY(pictures.exists(1));
        QVERIFY(!pictures.picture(1).has_value());
        QCOMPARE(reports.size(), 1);
        QVERIFY(!pictures.exists(1));
        QVERIFY(!pictures.picture(1).has_value());
        QCOMPARE(reports.size(), 1);
        // One load for picture 0 and one for picture 1: the second request for the broken picture
        // did not reach the loader.
        QCOMPARE(loads, 2);
        QVERIFY(!pictures.exists(2));
    }

    // Without any picture the first wrong letter loses the word: the player hears why once.
    void setWithoutPicturesIsNoticedOncePerPattern()
    {
        test::ProgramFolder folder;
        // Pictures 0 to 2 are absent, yet this set must not count as one without pictures.
        folder.write(QStringLiteral("images/hang3.jpg"), "x");
        GallowsPictures pictures([](const QString &) { return QImage(); }, [](const QString &) {});
        pictures.setPattern(QStringLiteral("images\\none*.jpg"));
        // Taking the notice uses it up, so the second call for the same pattern returns false.
        QVERIFY(pictures.takeNoPicturesNotice());
        QVERIFY(!pictures.takeNoPicturesNotice());
        // The empty pattern counts as one of its own and gets its own notice.
        pictures.setPattern(QString());
        QVERIFY(pictures.takeNoPicturesNotice());
        // A set that has any of its first pictures is no such set.
        pictures.setPattern(QStringLiteral("images\\hang*.jpg"));
        QVERIFY(!pictures.takeNoPicturesNotice());
        // Coming back to a pattern already noticed gives nothing, so the patterns must be
        // remembered across setPattern().
        pictures.setPattern(QStringLiteral("images\\none*.jpg"));
        QVERIFY(!pictures.takeNoPicturesNotice());
    }

    void noPicturesNotice_data()
    {
        QTest::addColumn<QByteArray>("language"); // null: no language file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("notice");

        const QByteArray german =
            "[Messages]\r\nThe picture set has no pictures.=Der Bildersatz enth\xc3\xa4lt keine "
            "Bilder.\r\nThe picture set \"%1\" has no pictures.=Der Bildersatz \xe2\x80\x9e%1"
            "\xe2\x80\x9c enth\xc3\xa4lt keine Bilder.\r\n";
        // The section "Graphic 3" is looked up in the ini file, and its Name, Chalk, takes the
        // place of %1. The pattern follows on a line of its own.
        QTest::newRow("named in the language file's words")
            << german << QStringLiteral("Graphic 3") << QStringLiteral("chalk\\c*.jpg")
            << QStringLiteral("Der Bildersatz \u201eChalk\u201c enth\u00e4lt keine Bilder.\n"
                              "chalk\\c*.jpg");
        // The language file's sentence without a name is preferred to the English one with it, so
        // the player is not shown two languages.
        QTest::newRow("a language file without the named notice")
            << QByteArray("[Messages]\r\nThe picture set has no pictures.=Der Bildersatz "
                          "enth\xc3\xa4lt keine Bilder.\r\n")
            << QStringLiteral("Graphic 3") << QStringLiteral("chalk\\c*.jpg")
            << QStringLiteral("Der Bildersatz enth\u00e4lt keine Bilder.\nchalk\\c*.jpg");
        QTest::newRow("no language file")
            << QByteArray() << QStringLiteral("Graphic 3") << QStringLiteral("c*.jpg")
            << QStringLiteral("The picture set \"Chalk\" has no pictures.\nc*.jpg");
        QTest::newRow("a set without a name goes by its section")
            << QByteArray() << QStringLiteral("Graphic 4") << QStringLiteral("x*.jpg")
            << QStringLiteral("The picture set \"Graphic 4\" has no pictures.\nx*.jpg");
        // The 56 characters shrink to 38. Keeping "/.local" as well would take 45. The | in the
        // folder name must come through unchanged.
        QTest::newRow("a long pattern keeps its end")
            << QByteArray() << QStringLiteral("Graphic 3")
            << QStringLiteral("/home/player/.local/share/vorpex/sets/chalk|board/c*.jpg")
            << QStringLiteral("The picture set \"Chalk\" has no pictures.\n"
                              "\u2026/share/vorpex/sets/chalk|board/c*.jpg");
    }

    // The player learns which set has no pictures and where they are looked for.
    void noPicturesNotice()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, section);
        QFETCH(QString, pattern);
        QFETCH(QString, notice);
        test::ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"),
                     "[Graphic 3]\r\nName=Chalk\r\nFilename=chalk\\c*.jpg\r\n"
                     "[Graphic 4]\r\nFilename=x*.jpg\r\n");
        // A null array writes no file, but its path is still passed on, so the function has to
        // cope with a language file that does not exist.
        if (!language.isNull())
            folder.write(QStringLiteral("german.lng"), language);
        QCOMPARE(vorpex::noPicturesNotice(folder.file(QStringLiteral("german.lng")),
                                          folder.file(QStringLiteral("vorpex20.ini")), section,
                                          pattern),
                 notice);
    }

    void shortenedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shortened");
        // At 16 characters the path fits into 20 and stays untouched, without an ellipsis.
        QTest::newRow("short enough")
            << QStringLiteral("images\\hang*.jpg") << 20 << QStringLiteral("images\\hang*.jpg");
        // The ellipsis and "/dddd/e*.jpg" make 13 characters. With "/ccc" it would be 17, more
        // than the 14 allowed, so the cut falls at the next separator.
        QTest::newRow("cut at a separator") << QStringLiteral("/a/bb/ccc/dddd/e*.jpg") << 14
                                            << QStringLiteral("\u2026/dddd/e*.jpg");
        // The result has exactly 16 characters: a path that just fills the room is allowed.
        QTest::newRow("backslashes") << QStringLiteral("c:\\sets\\gallows\\g*.jpg") << 16
                                     << QStringLiteral("\u2026\\gallows\\g*.jpg");
        // No separator leaves a short enough end, so the cut goes through the file name: the
        // ellipsis and the last 9 characters make 10.
        QTest::newRow("a file name longer than the room")
            << QStringLiteral("/x/averyveryverylongname*.jpg") << 10
            << QStringLiteral("\u2026name*.jpg");
    }

    void shortenedPath()
    {
        QFETCH(QString, path);
        QFETCH(int, length);
        QFETCH(QString, shortened);
        QCOMPARE(vorpex::shortenedPath(path, length), shortened);
        // The ellipsis counts towards the length.
        QVERIFY(shortened.size() <= length);
    }
};

QTEST_GUILESS_MAIN(TestGallows)
#include "tst_gallows.moc"
