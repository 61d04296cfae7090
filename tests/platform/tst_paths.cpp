/*
 * Checks that a stored name is matched to what is on disk without regard to letter case or the
 * kind of slash. Files are written into a temporary program folder, then looked up through
 * resolvePath(), fileExists() and directoryExists() under differently written names. The lookups
 * are relative to the working folder, so the folder object has to be alive while they run.
 */
#include "platform/paths.h"
#include "support/test_support.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

// Stored names come from files written on a system that ignores letter case; on disk the
// names may be cased otherwise.
class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedNameFindsTheFileInAnyCase_data()
    {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected"); // relative to the folder

        QTest::newRow("exact name")
            << QStringList{u"Skins/main.bmp"_s} << u"Skins/main.bmp"_s << u"Skins/main.bmp"_s;
        QTest::newRow("file in other case")
            << QStringList{u"Skins/main.bmp"_s} << u"Skins/MAIN.BMP"_s << u"Skins/main.bmp"_s;
        QTest::newRow("folder and file in other case")
            << QStringList{u"Skins/Default/main.bmp"_s} << u"skins\\DEFAULT\\Main.Bmp"_s
            << u"Skins/Default/main.bmp"_s;
        QTest::newRow("hidden file")
            << QStringList{u".Hidden.ini"_s} << u".hidden.INI"_s << u".Hidden.ini"_s;
        // Matching goes step by step: skins is found as Skins, Gone is not found, and from there
        // on the stored spelling is kept.
        QTest::newRow("missing file keeps the rest as written")
            << QStringList{u"Skins/main.bmp"_s} << u"skins/Gone/X.bmp"_s << u"Skins/Gone/X.bmp"_s;
        // Capitals sort before small letters, so SCORE.nf0 comes before Score.nf0 and score.nf0,
        // whatever the order of writing.
        QTest::newRow("two case variants: the first in name order")
            << QStringList{u"score.nf0"_s, u"SCORE.nf0"_s, u"Score.nf0"_s} << u"sCORE.NF0"_s
            << u"SCORE.nf0"_s;
        // The ".." stays in the result; it is followed, not folded away.
        QTest::newRow("parent folder step")
            << QStringList{u"a/b.txt"_s, u"c/d.txt"_s} << u"c/../A/B.TXT"_s << u"c/../a/b.txt"_s;
    }
    void storedNameFindsTheFileInAnyCase()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const test::ProgramFolder folder;
        for (const QString &file : onDisk)
            folder.write(file, "x");
        // Relative names resolve in the working folder, as the program's do.
        QCOMPARE(resolvePath(stored), expected);
        // With an absolute name the folder's own part must come back unchanged.
        QCOMPARE(resolvePath(folder.path() + u'/' + stored), folder.path() + u'/' + expected);
    }

    void existenceFollowsTheResolvedName()
    {
        const test::ProgramFolder folder;
        folder.write(u"Sets/Hang0.JPG"_s, "x");
        QVERIFY(fileExists(u"sets/hang0.jpg"_s));
        // A folder is no file, although the name resolves to Sets.
        QVERIFY(!fileExists(u"sets"_s));
        QVERIFY(directoryExists(u"SETS"_s));
        QVERIFY(!fileExists(u"sets/hang1.jpg"_s));
        QVERIFY(!fileExists(QString()));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
