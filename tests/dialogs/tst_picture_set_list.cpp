/*
 * Checks reading, importing, exporting and showing picture sets against real files in a program
 * folder that is made new for each test and data row. Most tests write a settings file, call one
 * function of sets and read the result back from disk, so they see what was stored and not what an
 * object remembers. Failing calls are also checked for the file their message names and for
 * settings left byte for byte as they were. The sets are numbered sections read from 1 up to the
 * first gap, and that rule decides which sets are listed and which numbers an import gives out.
 * The last tests need no files: they cover the tick after a deletion, the mouse areas of the list,
 * mail links and the preview picture.
 */
#include "core/gallows.h"
#include "core/settings.h"
#include "dialogs/picture_set_list.h"
#include "platform/error.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using vorpex::PictureSet;
using vorpex::ProfileFile;
using vorpex::SettingsFile;
namespace sets = vorpex::picture_sets;
// Test data columns keep their values by metatype; this declares the enum for the outcome column
// of the export tests. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(sets::Export::Outcome)

namespace {

using vorpex::test::kFourSets;
using vorpex::test::kTwoSets;
using vorpex::test::setSection;

// The start of a JPEG file, NUL bytes included.
const QByteArray kPictureStart = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2, '\0') + "JFIF";

// Reduces the rows to their names, for tests in which order and number matter and the other fields
// do not.
QStringList names(const sets::Rows &rows)
{
    QStringList result;
    for (const PictureSet &set : rows.sets)
        result.append(set.name);
    return result;
}

// Gives all four fields of each set in one string. A bar inside a field shows as a blank here, so
// tests about real bars compare the pattern itself.
QStringList rowTexts(const sets::Rows &rows)
{
    QStringList result;
    for (const PictureSet &set : rows.sets)
        result.append(set.rowText());
    return result;
}

} // namespace

class TestPictureSetList : public QObject
{
    Q_OBJECT

private:
    // Owned by the class: init() creates it and cleanup() deletes it, so it is null between tests.
    vorpex::test::ProgramFolder *m_folder = nullptr;

    QString settingsPath() const { return m_folder->file(u"vorpex20.ini"_s); }
    // Opens the settings anew at each call and so sees what an import has just written. The
    // argument is the section of the default set, which decides the ticked row.
    sets::Rows rows(const QString &graphicSection = u"Graphic 1"_s) const
    {
        return sets::read(SettingsFile(settingsPath()), graphicSection);
    }

private Q_SLOTS:
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void readsSetsInNumberOrder_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("graphicSection");
        QTest::addColumn<QStringList>("expectedNames");
        // Row index of the ticked set, one below its section number, or -1 when no row is ticked.
        QTest::addColumn<int>("ticked");

        QTest::newRow("the default set ticked")
            << kTwoSets << u"Graphic 1"_s << QStringList{u"Hangman 1"_s, u"Hangman 2"_s} << 0;
        QTest::newRow("the second set ticked")
            << kTwoSets << u"Graphic 2"_s << QStringList{u"Hangman 1"_s, u"Hangman 2"_s} << 1;
        // The sets are still listed, but "graphic 1" does not equal "Graphic 1". Finding a section
        // ignores letter case, as the lower-case row further down shows; matching the default does
        // not.
        QTest::newRow("the tick compares letter case")
            << kTwoSets << u"graphic 1"_s << QStringList{u"Hangman 1"_s, u"Hangman 2"_s} << -1;
        QTest::newRow("a default that is not listed ticks nothing")
            << kTwoSets << u"Graphic 7"_s << QStringList{u"Hangman 1"_s, u"Hangman 2"_s} << -1;
        // Set 2 stands first in the file and another section lies between, yet the rows follow the
        // numbers.
        QTest::newRow("sections in any order")
            << (setSection(2, "Two") + "[Options]\r\nx=1\r\n" + setSection(1, "One"))
            << u"Graphic 2"_s << QStringList{u"One"_s, u"Two"_s} << 1;
        // Reading stops at the missing number 2, so sets 3 and 4 stay hidden, and a default
        // pointing at one of them ticks nothing.
        QTest::newRow("a gap hides every later set")
            << (setSection(1, "One") + setSection(3, "Three") + setSection(4, "Four"))
            << u"Graphic 3"_s << QStringList{u"One"_s} << -1;
        QTest::newRow("lower-case section name is the second set")
            << ("[Graphic 1]\r\nName=One\r\n[graphic 2]\r\nName=Two\r\n"_ba) << u"Graphic 2"_s
            << QStringList{u"One"_s, u"Two"_s} << 1;
        // A lone set 2 is already behind a gap, so the list is empty.
        QTest::newRow("numbers start at 1")
            << setSection(2, "Two") << u"Graphic 2"_s << QStringList{} << -1;
        // The null array means that no file is written at all, which is a different case from an
        // empty file.
        QTest::newRow("no settings file") << QByteArray() << u"Graphic 1"_s << QStringList{} << -1;
    }

    void readsSetsInNumberOrder()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, graphicSection);
        QFETCH(QStringList, expectedNames);
        QFETCH(int, ticked);
        if (!ini.isNull())
            m_folder->write(u"vorpex20.ini"_s, ini);
        const sets::Rows read = rows(graphicSection);
        QCOMPARE(names(read), expectedNames);
        QCOMPARE(read.ticked, ticked);
    }

    void rowHoldsTheFourKeysMissingOnesEmpty()
    {
        // The keys stand in another order and another letter case than usual; both must be found
        // and land in their own fields.
        m_folder->write(u"vorpex20.ini"_s, "[Graphic 1]\r\nfilename=x\\g*.jpg\r\nNAME=Chalk\r\n");
        const sets::Rows read = rows();
        QCOMPARE(read.sets.size(), 1);
        QCOMPARE(read.sets[0], (PictureSet{u"Chalk"_s, u"x\\g*.jpg"_s, {}, {}}));
        // Each field is followed by a bar, the last one too, so two empty fields at the end leave
        // three bars in a row.
        QCOMPARE(read.sets[0].rowText(), u"Chalk|x\\g*.jpg|||"_s);
    }

    void rowText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("mail");
        QTest::newRow("four fields")
            << u"N|p*.jpg|Ann|a@b|"_s << u"N"_s << u"p*.jpg"_s << u"Ann"_s << u"a@b"_s;
        // Two of the four fields are present. Written back, the row becomes N|p*.jpg||| and reads
        // as the same set.
        QTest::newRow("missing fields read as empty")
            << u"N|p*.jpg|"_s << u"N"_s << u"p*.jpg"_s << QString() << QString();
        QTest::newRow("empty row") << QString() << QString() << QString() << QString() << QString();
    }

    void rowText()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, author);
        QFETCH(QString, mail);
        const PictureSet set = PictureSet::fromRowText(text);
        QCOMPARE(set, (PictureSet{name, pattern, author, mail}));
        // Compares the sets and not the texts, because a shortened row gains its missing bars on
        // the way back.
        QCOMPARE(PictureSet::fromRowText(set.rowText()), set);
    }

    void barInsideAFieldBecomesASpaceInTheRow()
    {
        // The bar separates the fields of a row. Left in the name, it would split "a|b" in two and
        // push the pattern into the author's place.
        const PictureSet set{u"a|b"_s, u"p*.jpg"_s, u"Ann"_s, u"x@y"_s};
        QCOMPARE(set.rowText(), u"a b|p*.jpg|Ann|x@y|"_s);
    }

    // %F stands for the folder of the exchange file.
    void importAddsEverySetBehindTheList_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("exchange");
        QTest::addColumn<int>("added");
        QTest::addColumn<QStringList>("expectedRows");

        // The rows of kTwoSets. They must come through each import unchanged and in front of the
        // new sets.
        const QStringList builtIn = {u"Hangman 1|images\\hang*.jpg|Ann|ann@example.org|"_s,
                                     u"Hangman 2|images\\hang1*.jpg|Ann|ann@example.org|"_s};
        // The section numbers of the exchange file do not count: its sets 1 to 3 become 3 to 5.
        // File names get the exchange file's folder in front, and missing fields are filled with
        // "not entered".
        QTest::newRow("three sets into two")
            << kTwoSets
            << "[Graphic 1]\r\nName=Chalk\r\nFilename=chalk*.jpg\r\nAuthor Name=Bo\r\n"
               "Author E-Mail=bo@x.org\r\n[Graphic 2]\r\nName=Ink\r\nFilename=ink*.jpg\r\n"
               "[Graphic 3]\r\nName=Snow\r\nFilename=snow*.jpg\r\n"_ba
            << 3
            << builtIn + QStringList{u"Chalk|%F/chalk*.jpg|Bo|bo@x.org|"_s,
                                     u"Ink|%F/ink*.jpg|not entered|not entered|"_s,
                                     u"Snow|%F/snow*.jpg|not entered|not entered|"_s};
        QTest::newRow("an empty file adds nothing") << kTwoSets << QByteArray() << 0 << builtIn;
        // A section counts as a set even without a key. The placeholder for its file name is
        // joined to the folder like any other name.
        QTest::newRow("a section without keys")
            << kTwoSets << "[Anything]\r\n"_ba << 1
            << builtIn + QStringList{u"not entered|%F/not entered|not entered|not entered|"_s};
        // The sections carry no numbers and are not in alphabetical order, so just their place in
        // the file can give this result.
        QTest::newRow("any section names, in file order")
            << kTwoSets << "[zeta]\nName=Z\nFilename=z*.jpg\n[alpha]\nName=A\nFilename=a*.jpg\n"_ba
            << 2
            << builtIn + QStringList{u"Z|%F/z*.jpg|not entered|not entered|"_s,
                                     u"A|%F/a*.jpg|not entered|not entered|"_s};
        // Looking sections up by name would find the first [S] twice; the import has to go through
        // them one by one.
        QTest::newRow("two sections of one name are two sets")
            << kTwoSets << "[S]\nName=One\nFilename=1*.jpg\n[S]\nName=Two\nFilename=2*.jpg\n"_ba
            << 2
            << builtIn + QStringList{u"One|%F/1*.jpg|not entered|not entered|"_s,
                                     u"Two|%F/2*.jpg|not entered|not entered|"_s};
        // The author key is present, so its value ends up empty and is not replaced by "not
        // entered".
        QTest::newRow("bars in values become spaces")
            << kTwoSets << "[S]\nName=a|b\nFilename=g|*.jpg\nAuthor Name=|\n"_ba
            << 1
            // A value of only a bar reads back empty: values lose their outer blanks.
            << builtIn + QStringList{u"a b|%F/g *.jpg||not entered|"_s};
        // A folder from another machine means nothing here, so just g*.jpg is kept and placed in
        // the exchange file's folder. Backslashes and slashes both count as separators, as the
        // next row shows.
        QTest::newRow("a folder in the pattern is dropped")
            << kTwoSets << "[S]\nName=N\nFilename=c:\\sets\\gallows\\g*.jpg\n"_ba << 1
            << builtIn + QStringList{u"N|%F/g*.jpg|not entered|not entered|"_s};
        QTest::newRow("a pattern climbing out of the folder stays in it")
            << kTwoSets << "[S]\nName=N\nFilename=..\\..\\..\\etc/x*.jpg\n"_ba << 1
            << builtIn + QStringList{u"N|%F/x*.jpg|not entered|not entered|"_s};
        // Nothing is left once the parent folder is dropped, so the pattern is the folder with its
        // slash and no file name.
        QTest::newRow("a pattern of only a parent folder names no file")
            << kTwoSets << "[S]\nName=N\nFilename=..\n"_ba << 1
            << builtIn + QStringList{u"N|%F/|not entered|not entered|"_s};
        QTest::newRow("a pattern without asterisk is kept")
            << kTwoSets << "[S]\nName=N\nFilename=pic.jpg\n"_ba << 1
            << builtIn + QStringList{u"N|%F/pic.jpg|not entered|not entered|"_s};
        // The null array leaves the program folder without settings, so the import has to create
        // the file and begin at number 1.
        QTest::newRow("into an empty list")
            << QByteArray() << "[S]\nName=N\nFilename=g*.jpg\n"_ba << 1
            << QStringList{u"N|%F/g*.jpg|not entered|not entered|"_s};
        // The new set takes the free number 2. That closes the gap, and set 3, not listed until
        // then, appears behind it.
        QTest::newRow("into a list with a gap")
            << (setSection(1, "One") + setSection(3, "Hidden"))
            << "[S]\nName=New\nFilename=n*.jpg\n"_ba << 1
            << QStringList{u"One|p*.jpg|Ann|ann@example.org|"_s,
                           u"New|%F/n*.jpg|not entered|not entered|"_s,
                           u"Hidden|p*.jpg|Ann|ann@example.org|"_s};
    }

    void importAddsEverySetBehindTheList()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, exchange);
        QFETCH(int, added);
        QFETCH(QStringList, expectedRows);
        if (!ini.isNull())
            m_folder->write(u"vorpex20.ini"_s, ini);
        // The exchange file lies in a folder of its own, away from the settings, so a pattern
        // joined to the wrong folder would be noticed.
        m_folder->write(u"sets/new/sets.hgf"_s, exchange);
        const QString folder = m_folder->file(u"sets/new"_s);

        const SettingsFile settings(settingsPath());
        QCOMPARE(sets::importFile(settings, folder + u"/sets.hgf"_s), added);
        // The folder's path differs from run to run, so the data rows hold a placeholder that is
        // filled in here. The rows are read back from the file and not taken from the import.
        QCOMPARE(rowTexts(rows()), expectedRows.replaceInStrings(u"%F"_s, folder));
    }

    void importReplacesASetHiddenBehindTheNewNumbers()
    {
        m_folder->write(u"vorpex20.ini"_s,
                        setSection(1, "One") + "[Graphic 2]\r\nName=Old\r\nExtra=1\r\n");
        m_folder->write(u"a.hgf"_s, "[S]\nName=N\n[T]\nName=M\n");
        const SettingsFile settings(settingsPath());
        // "Graphic 2" is listed, so the new sets become 3 and 4; then the gap case.
        QCOMPARE(sets::importFile(settings, m_folder->file(u"a.hgf"_s)), 2);
        QCOMPARE(names(rows()), (QStringList{u"One"_s, u"Old"_s, u"N"_s, u"M"_s}));

        // Set 3 is hidden behind the gap at 2. The two new sets take 2 and 3, so the second one
        // lands on the hidden section.
        m_folder->write(u"vorpex20.ini"_s,
                        setSection(1, "One") + "[Graphic 3]\r\nName=Old\r\nExtra=1\r\n");
        QCOMPARE(sets::importFile(settings, m_folder->file(u"a.hgf"_s)), 2);
        QCOMPARE(names(rows()), (QStringList{u"One"_s, u"N"_s, u"M"_s}));
        // The old section is replaced, not merged: its Extra key is gone and just the four keys of
        // a set remain, in the order they are written.
        QCOMPARE(ProfileFile(settingsPath()).readKeys(u"Graphic 3"_s),
                 (QStringList{u"Name"_s, u"Filename"_s, u"Author Name"_s, u"Author E-Mail"_s}));
    }

    void importRefusesWhatIsNoExchangeFile_data()
    {
        QTest::addColumn<QByteArray>("exchange");
        QTest::addColumn<QString>("reason");

        // A readable section follows the picture bytes, so the refusal has to come from the binary
        // start and not from a lack of sets.
        QTest::newRow("binary") << kPictureStart + "\n[Graphic 1]\nName=x\n"
                                << u"not a picture-set exchange file"_s;
        QByteArray many;
        // Counting up to and including the limit makes one section more than an import accepts.
        for (int i = 0; i <= sets::kMaxImportSets; ++i)
            many += "[S" + QByteArray::number(i) + "]\nName=x\n";
        QTest::newRow("one set too many") << many << u"an import takes at most"_s;
        QByteArray huge;
        // These sections have no keys and together come to about 629,000 bytes, well below the 2
        // MiB of the next row, so their number is what gets them refused.
        for (int i = 0; i < 40000; ++i)
            huge += "[Graphic " + QByteArray::number(i) + "]\n";
        QTest::newRow("tens of thousands of sections") << huge << u"an import takes at most"_s;
        // One valid set and then a comment of 2 MiB: everything except the size would be
        // acceptable.
        QTest::newRow("larger than any exchange file")
            << QByteArray("[S]\nName=x\n") + QByteArray(2 * 1024 * 1024, ';') << u"too large"_s;
    }

    void importRefusesWhatIsNoExchangeFile()
    {
        QFETCH(QByteArray, exchange);
        QFETCH(QString, reason);
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        m_folder->write(u"bad.hgf"_s, exchange);
        const SettingsFile settings(settingsPath());
        const QString message = vorpex::test::errorMessageOf(
            [&] { sets::importFile(settings, m_folder->file(u"bad.hgf"_s)); });
        // The message has to name the exchange file as well as the reason, since the user sees
        // nothing else of the failed import.
        QVERIFY2(message.contains(u"bad.hgf"_s), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    // The first "*" of a pattern is the picture number: a folder holding one would hide every
    // picture of its sets.
    void importFromAFolderWithAStarIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("star in the exchange file's folder") << u"sets/best*/"_s;
        // The whole path counts, not just the last folder, because the number goes to the first
        // star found anywhere in the pattern. With a*b/sets/x*.jpg it would change the folder's
        // name and leave the star of the file name standing.
        QTest::newRow("star further up") << u"a*b/sets/"_s;
    }

    void importFromAFolderWithAStarIsRefused()
    {
        QFETCH(QString, folder);
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        m_folder->write(folder + u"x.hgf"_s, "[Graphic 1]\r\nName=X\r\nFilename=x*.jpg\r\n");
        const SettingsFile settings(settingsPath());
        const QString file = m_folder->file(folder + u"x.hgf"_s);
        const QString message =
            vorpex::test::errorMessageOf([&] { sets::importFile(settings, file); });
        QVERIFY2(message.contains(u'"' + file + u'"'), qPrintable(message));
        QVERIFY2(message.contains(u"picture number"_s), qPrintable(message));
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    // The row shows a blank for the bar; the settings file and the sets read from it keep the
    // pattern that finds the pictures.
    void barInTheFolderStaysInThePattern()
    {
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        // Here the bar comes from the folder's name on disk and not from a value in the exchange
        // file. Replacing it would make the path point to a folder that does not exist.
        m_folder->write(u"chalk|board/x.hgf"_s, "[Graphic 1]\r\nName=Chalk\r\nFilename=c*.jpg\r\n");
        const SettingsFile settings(settingsPath());
        QCOMPARE(sets::importFile(settings, m_folder->file(u"chalk|board/x.hgf"_s)), 1);
        const QString pattern = m_folder->file(u"chalk|board/c*.jpg"_s);
        QCOMPARE(ProfileFile(settingsPath()).readString(u"Graphic 3"_s, u"Filename"_s, {}), pattern);
        const sets::Rows read = rows();
        // Index 2 is the imported set, behind the two that were there before.
        QCOMPARE(read.sets.value(2).pattern, pattern);
        // Going through the row text loses the bar for good, so code that opens the pictures must
        // take the pattern from the set and not from its row.
        QCOMPARE(PictureSet::fromRowText(read.sets.value(2).rowText()).pattern,
                 QString(pattern).replace(u'|', u' '));
    }

    void importOfAMissingFileNamesIt()
    {
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        const SettingsFile settings(settingsPath());
        const QString message = vorpex::test::errorMessageOf(
            [&] { sets::importFile(settings, m_folder->file(u"gone.hgf"_s)); });
        QVERIFY2(message.contains(u"gone.hgf"_s), qPrintable(message));
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    void importThatCannotWriteLeavesTheSettingsAsTheyWere()
    {
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        m_folder->write(u"a.hgf"_s, "[S]\nName=N\n[T]\nName=M\n[U]\nName=O\n");
        const SettingsFile settings(settingsPath());
        QString message;
        {
            // The limit ends with this block, before the settings are read again. The message is
            // declared outside so that it outlives the block.
            const vorpex::test::FileSizeLimit limit(64);
            message = vorpex::test::errorMessageOf(
                [&] { sets::importFile(settings, m_folder->file(u"a.hgf"_s)); });
        }
        QVERIFY2(message.contains(u"vorpex20.ini"_s), qPrintable(message));
        // Three sets were to be added; a failed write must not leave one or two of them behind.
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    void exportWritesTheFilePartOfThePattern_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("written");

        // With no author given, setSection() fills in the name and mail address that the expected
        // values repeat.
        const QByteArray gallows = setSection(1, "Gallows", "c:\\sets\\gallows\\g*.jpg");
        QTest::newRow("folder pattern into a new file")
            << gallows << QByteArray() << u"Graphic 1"_s
            << QStringList{u"Gallows"_s, u"g*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        QTest::newRow("relative pattern")
            << setSection(1, "Hangman 1", "images\\hang*.jpg") << QByteArray() << u"Graphic 1"_s
            << QStringList{u"Hangman 1"_s, u"hang*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        QTest::newRow("pattern of a set imported on this machine")
            << setSection(1, "Chalk", "/home/p/sets/chalk/chalk*.jpg") << QByteArray()
            << u"Graphic 1"_s
            << QStringList{u"Chalk"_s, u"chalk*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        // Values lose their outer blanks when read, so a name that starts with one gets ".\" in
        // front. An import drops that folder part again and has the blank back.
        QTest::newRow("a file name beginning with a blank keeps it")
            << setSection(1, "Blank", "/home/p/sets/ b*.jpg") << QByteArray() << u"Graphic 1"_s
            << QStringList{u"Blank"_s, u".\\ b*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        QTest::newRow("missing keys written as not entered")
            << "[Graphic 1]\r\nName=Bare\r\n"_ba << QByteArray() << u"Graphic 1"_s
            << QStringList{u"Bare"_s, u"not entered"_s, u"not entered"_s, u"not entered"_s};
        // The numbers 2 to 4 are free, but an export goes one above the highest, 5, and does not
        // fill the gap. An import, in contrast, takes the first free number.
        QTest::newRow("appended one above the highest number")
            << gallows << "[Graphic 1]\nName=a\n[Graphic 5]\nName=b\n[Notes]\nx=1\n"_ba
            << u"Graphic 6"_s
            << QStringList{u"Gallows"_s, u"g*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        QTest::newRow("a lower-case number section counts")
            << gallows << "[graphic 2]\nName=a\n"_ba << u"Graphic 3"_s
            << QStringList{u"Gallows"_s, u"g*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
        // Neither a word in place of a number nor the number 0 makes a set, so the numbering
        // starts at 1 and the three sections stay beside it.
        QTest::newRow("other section names do not count")
            << gallows << "[Graphic x]\nName=a\n[Mine]\nName=b\n[Graphic 0]\nName=c\n"_ba
            << u"Graphic 1"_s
            << QStringList{u"Gallows"_s, u"g*.jpg"_s, u"Ann"_s, u"ann@example.org"_s};
    }

    void exportWritesTheFilePartOfThePattern()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, existing);
        QFETCH(QString, section);
        QFETCH(QStringList, written);
        m_folder->write(u"vorpex20.ini"_s, source);
        const QString target = m_folder->file(u"out/sets.hgf"_s);
        // An export does not create folders, and where the target is to be new no other step would
        // make this one.
        QDir().mkpath(m_folder->file(u"out"_s));
        if (!existing.isNull())
            m_folder->write(u"out/sets.hgf"_s, existing);
        // Taken before the export for the comparison below. A target that does not exist yet gives
        // an empty list.
        const QList<vorpex::ProfileSection> before = ProfileFile(target).readAllSections();

        // The 0 is the row of the set in the list, counted from 0, and not its section number.
        const sets::Export done = sets::exportSet(SettingsFile(settingsPath()), 0, target);
        QCOMPARE(done.section, section);
        QCOMPARE(done.outcome, existing.isNull() ? sets::Export::Outcome::Created
                                                 : sets::Export::Outcome::AddedTo);
        const ProfileFile exchange(target);
        QStringList values;
        // A key that was not written reads as "?", which cannot be confused with an empty value or
        // with "not entered".
        for (const QString &key : {u"Name"_s, u"Filename"_s, u"Author Name"_s, u"Author E-Mail"_s})
            values.append(exchange.readString(section, key, u"?"_s));
        QCOMPARE(values, written);
        // Nothing already in the file is lost.
        const QList<vorpex::ProfileSection> after = exchange.readAllSections();
        // Exactly one section is added, and it stands last: the earlier ones are compared by
        // position, so they must also keep their order.
        QCOMPARE(after.size(), before.size() + 1);
        for (qsizetype i = 0; i < before.size(); ++i)
            QCOMPARE(after[i].entries, before[i].entries);
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), source);
    }

    void exportedSetImportsWithTheExchangeFilesFolder()
    {
        m_folder->write(u"vorpex20.ini"_s,
                        kTwoSets + setSection(3, "Gallows", "c:\\sets\\gallows\\g*.jpg"));
        const SettingsFile settings(settingsPath());
        QDir().mkpath(m_folder->file(u"d/x"_s));
        const QString target = m_folder->file(u"d/x/mine.hgf"_s);
        // Row 2 is exported before row 0, and the import follows the order of the file. Gallows
        // therefore becomes row 3 and the first built-in set row 4.
        sets::exportSet(settings, 2, target);
        sets::exportSet(settings, 0, target);

        QCOMPARE(sets::importFile(settings, target), 2);
        const sets::Rows read = rows();
        QCOMPARE(read.sets.size(), 5);
        // The Windows folder of the original pattern is gone; both sets now look for their
        // pictures beside the exchange file.
        QCOMPARE(read.sets[3].pattern, m_folder->file(u"d/x"_s) + u"/g*.jpg"_s);
        QCOMPARE(read.sets[4].pattern, m_folder->file(u"d/x"_s) + u"/hang*.jpg"_s);
    }

    void exportedFileNameBeginningWithABlankImportsAsItWas()
    {
        m_folder->write(u"vorpex20.ini"_s, kTwoSets + setSection(3, "Blank", "/sets/ b*.jpg"));
        const SettingsFile settings(settingsPath());
        const QString target = m_folder->file(u"blank.hgf"_s);
        sets::exportSet(settings, 2, target);
        QCOMPARE(sets::importFile(settings, target), 1);
        QCOMPARE(rows().sets[3].pattern, QFileInfo(target).absolutePath() + u"/ b*.jpg"_s);
    }

    // A set travels as its exchange file with the pictures beside it, @2x pictures included:
    // imported elsewhere, its pattern finds both, and a screen of twice the scale shows the
    // finer ones.
    void exportedSetCarriesItsDoubleResolutionPictures()
    {
        const QImage designed = vorpex::test::colourQuarters(32, 24);
        const QImage doubled = vorpex::test::colourQuarters(64, 48);
        for (int stage = 0; stage < 3; ++stage) {
            const QString name = u"made/g"_s + QString::number(stage);
            m_folder->write(name + u".jpg"_s, vorpex::test::encodeJpeg(designed));
            m_folder->write(name + u"@2x.jpg"_s, vorpex::test::encodeJpeg(doubled));
        }
        m_folder->write(
            u"vorpex20.ini"_s,
            kTwoSets + setSection(3, "Quarters", qPrintable(m_folder->file(u"made/g*.jpg"_s))));
        const SettingsFile settings(settingsPath());
        // The exchange file goes into the folder of the pictures, so copying that one folder takes
        // everything along.
        sets::exportSet(settings, 2, m_folder->file(u"made/quarters.hgf"_s));

        // What a player sends on: the folder with the exchange file and every picture.
        QDir().mkpath(m_folder->file(u"received"_s));
        const QDir made(m_folder->file(u"made"_s));
        for (const QString &file : made.entryList(QDir::Files))
            QVERIFY(QFile::copy(made.filePath(file), m_folder->file(u"received/"_s + file)));
        QCOMPARE(sets::importFile(settings, m_folder->file(u"received/quarters.hgf"_s)), 1);
        const QString pattern = rows().sets[3].pattern;
        // The originals still exist in made, so the pictures would load from there too. This check
        // makes sure that the imported set uses the copies.
        QCOMPARE(pattern, m_folder->file(u"received/g*.jpg"_s));

        for (int stage = 0; stage < 3; ++stage) {
            // The stage takes the place of the star, so stage 0 gives g0.jpg in the received
            // folder.
            const QString file = vorpex::GraphicFileName(pattern, stage);
            const QImage atOne = vorpex::loadPicture(file, {}, 1);
            QCOMPARE(atOne.size(), designed.size());
            // At scale 2 the loader picks the 64 x 48 file and gives it a pixel ratio of 2.
            // Divided by that, it still measures 32 x 24, so the layout does not change with the
            // screen.
            const QImage atTwo = vorpex::loadPicture(file, {}, 2);
            QCOMPARE(atTwo.size(), doubled.size());
            QCOMPARE(atTwo.devicePixelRatio(), 2.0);
            QCOMPARE(vorpex::designedSizeOf(atTwo), designed.size());
        }
    }

    void exportThatCannotWriteNamesTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("existing");
        // The export must fail here and not create the folders on its way. The null array means
        // that no target exists before or after.
        QTest::newRow("missing folder") << u"no/such/folder/out.hgf"_s << QByteArray();
    }

    void exportThatCannotWriteNamesTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, existing);
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        if (!existing.isNull())
            m_folder->write(target, existing);
        const QString message = vorpex::test::errorMessageOf(
            [&] { sets::exportSet(SettingsFile(settingsPath()), 1, m_folder->file(target)); });
        // Just the file name is looked for, as the full path depends on where the program folder
        // lies.
        QVERIFY2(message.contains(QFileInfo(target).fileName()), qPrintable(message));
        QCOMPARE(m_folder->read(target), existing);
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    // An export adds to a file only when it holds picture sets already, or nothing at all; any
    // other file is left as it is, whatever its name.
    void exportOnlyWhereAnExchangeFileBelongs_data()
    {
        using Outcome = sets::Export::Outcome;
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("a word list") << "apple\r\nbanana\r\n"_ba << Outcome::NotExchangeFile;
        QTest::newRow("a picture chosen by mistake") << kPictureStart << Outcome::NotExchangeFile;
        // The form is that of a settings file, but no section is a numbered set, and adding one
        // would change a file of another program.
        QTest::newRow("another program's settings")
            << "[core]\nname=Ann\n"_ba << Outcome::NotExchangeFile;
        // Sets are present, yet a key stands before the first section, which does not occur in an
        // exchange file.
        QTest::newRow("a key before the sets")
            << "x=1\n[Graphic 1]\nName=a\n"_ba << Outcome::NotExchangeFile;
        QTest::newRow("a line that is no key")
            << "[Graphic 1]\nName=a\nplain words\n"_ba << Outcome::NotExchangeFile;
        // The start is a valid set. The comment behind it alone has the length of the limit, so
        // the file as a whole is just over it.
        QTest::newRow("too large for an exchange file")
            << QByteArray("[Graphic 1]\nName=a\n;" +
                          QByteArray(int(sets::kMaxExchangeFileBytes), 'x'))
            << Outcome::NotExchangeFile;
        // The byte FC is a letter in Windows-1252 but not valid UTF-8. Such a file must still pass
        // as text.
        QTest::newRow("Windows-1252 exchange file") << "[Graphic 1]\r\nName=Gr\xFC"
                                                       "n\r\n"_ba
                                                    << Outcome::AddedTo;
        // Comments and other sections do no harm as long as one numbered set is present.
        QTest::newRow("exchange file with notes")
            << "; mine\n[Graphic 2]\nName=a\n[Notes]\nx=1\n"_ba << Outcome::AddedTo;
        // The file exists but holds nothing, and the outcome is still Created: it tells that no
        // sets were there before, not that the file was missing.
        QTest::newRow("empty file") << ""_ba << Outcome::Created;
        QTest::newRow("comments only") << "; sets to come\n\n"_ba << Outcome::Created;
    }
    void exportOnlyWhereAnExchangeFileBelongs()
    {
        QFETCH(QByteArray, existing);
        QFETCH(sets::Export::Outcome, outcome);
        m_folder->write(u"vorpex20.ini"_s, kTwoSets);
        // The ending is not that of an exchange file, so the decision has to rest on the content.
        m_folder->write(u"target.lst"_s, existing);
        const sets::Export done =
            sets::exportSet(SettingsFile(settingsPath()), 1, m_folder->file(u"target.lst"_s));
        QCOMPARE(done.outcome, outcome);
        // A refusal comes back as an outcome and not as an error. The section name is then empty
        // and the file keeps its bytes.
        if (outcome == sets::Export::Outcome::NotExchangeFile) {
            QCOMPARE(done.section, QString());
            QCOMPARE(m_folder->read(u"target.lst"_s), existing);
        } else {
            QVERIFY(ProfileFile(m_folder->file(u"target.lst"_s)).sectionExists(done.section));
        }
        QCOMPARE(m_folder->read(u"vorpex20.ini"_s), kTwoSets);
    }

    void tickAfterDelete_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("removed");
        // The number of rows before the deletion, so 1 means that the list becomes empty.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("tick above stays") << 0 << 2 << 4 << 0;
        // Deleting row 1 moves the rows behind it up by one, so the tick on row 3 has to go to row
        // 2 to stay with its set.
        QTest::newRow("tick below moves up with its set") << 3 << 1 << 4 << 2;
        // When the ticked set itself goes, the tick jumps to the first row and not to a neighbour.
        QTest::newRow("ticked set deleted: first remaining") << 2 << 2 << 4 << 0;
        QTest::newRow("ticked first set deleted: the next is first") << 0 << 0 << 2 << 0;
        QTest::newRow("the only set deleted: none") << 0 << 0 << 1 << -1;
        QTest::newRow("no tick stays none") << -1 << 1 << 4 << -1;
    }

    void tickAfterDelete()
    {
        QFETCH(int, ticked);
        QFETCH(int, removed);
        QFETCH(int, count);
        QFETCH(int, expected);
        QCOMPARE(sets::tickAfterDelete(ticked, removed, count), expected);
    }

    // The list of the options dialog: a tick column of 16, then 289 pixels of text, so each
    // column is 96 wide and one pixel at the right belongs to none; three rows of 13.
    void hotAreasAndPointer_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("lastRowBottom");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("hand");

        QTest::newRow("tick column") << QPoint(5, 5) << 39 << 0 << false;
        // The text begins at 16, so the columns run from 16 to 111, 112 to 207 and 208 to 303. The
        // points in these rows sit on such borders.
        QTest::newRow("name column") << QPoint(16, 5) << 39 << 1 << false;
        QTest::newRow("pattern column") << QPoint(112, 20) << 39 << 2 << false;
        // The author column is the one that shows the hand, from its first pixel on.
        QTest::newRow("author of the first row") << QPoint(208, 0) << 39 << 3 << true;
        // The last pixel inside in both directions: three rows of 13 end at 39, and neither 39 nor
        // x 304 belongs to the area any more.
        QTest::newRow("author of the last row") << QPoint(303, 38) << 39 << 3 << true;
        QTest::newRow("right of the columns") << QPoint(304, 20) << 39 << -1 << false;
        QTest::newRow("author column below the last row") << QPoint(250, 39) << 39 << -1 << false;
        QTest::newRow("far below the last row") << QPoint(250, 48) << 39 << -1 << false;
        // A list whose last row reaches lower than the rows it holds, as a stale area may.
        QTest::newRow("row count above the number of rows") << QPoint(250, 40) << 52 << 3 << false;
    }

    void hotAreasAndPointer()
    {
        QFETCH(QPoint, point);
        QFETCH(int, lastRowBottom);
        QFETCH(int, area);
        QFETCH(bool, hand);
        const sets::HotAreas hot = sets::HotAreas::of({16, 305}, 0, lastRowBottom);
        QCOMPARE(hot.areaAt(point), area);
        QCOMPARE(hot.showsHand(point, 13, 3), hand);
    }

    void emptyListHasNoHandAnywhere()
    {
        // With the bottom of the last row at 0, no point lies above it, so even the tick column
        // answers -1.
        const sets::HotAreas hot = sets::HotAreas::of({16, 305}, 0, 0);
        for (const QPoint &p : {QPoint(250, 0), QPoint(250, 10), QPoint(5, 0)}) {
            QCOMPARE(hot.areaAt(p), -1);
            QVERIFY(!hot.showsHand(p, 13, 0));
        }
    }

    void columnsAreAThirdOfTheTextArea()
    {
        const sets::RowLayout row{16, 305};
        // 305 less 16 leaves 289 pixels; a third, rounded down, is 96.
        QCOMPARE(row.columnWidth(), 96);
        QCOMPARE(row.columnLeft(1), 16);
        QCOMPARE(row.columnLeft(2), 112);
        QCOMPARE(row.columnLeft(3), 208);
        // The right edge is exclusive: 208 plus 96 is 304, the first pixel outside the column.
        QCOMPARE(row.columnRight(3), 304);
    }

    void mailLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("link");
        QTest::newRow("plain") << u"team@vorpex.example"_s << "mailto:team@vorpex.example"_ba;
        QTest::newRow("plus and dots")
            << u"first.last+tag@x.org"_s << "mailto:first.last%2Btag@x.org"_ba;
        // Left as they are, a hash would begin the fragment of the link and a percent sign an
        // escape, and the rest of the address would be lost or misread.
        QTest::newRow("hash and percent encoded")
            << u"a#b%c@x.org"_s << "mailto:a%23b%25c@x.org"_ba;
        // The letter is encoded as its two UTF-8 bytes.
        QTest::newRow("letters outside ASCII") << u"jörg@x.de"_s << "mailto:j%C3%B6rg@x.de"_ba;
        QTest::newRow("blank") << u"a b@x.org"_s << QByteArray();
        QTest::newRow("not entered") << u"not entered"_s << QByteArray();
        // In a mail link everything behind a question mark is read as header fields. Such an
        // address is refused as a whole, not encoded or cut.
        QTest::newRow("question mark adds headers") << u"a@x.org?cc=evil@y"_s << QByteArray();
        QTest::newRow("ampersand") << u"a@x.org&body=hi"_s << QByteArray();
        QTest::newRow("line break") << u"a@x.org\r\nBcc: b@y"_s << QByteArray();
        // The tab at the end is not trimmed away; the address is refused like one with a blank
        // inside.
        QTest::newRow("tab") << u"a@x.org\t"_s << QByteArray();
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void mailLink()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, link);
        const QUrl url = sets::mailLink(address);
        // A refused address gives an invalid URL, which encodes to nothing. The empty link in the
        // data therefore stands for both checks.
        QCOMPARE(url.isValid(), !link.isEmpty());
        QCOMPARE(url.toEncoded(), link);
    }

    void previewFile_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("file");
        // The preview puts an 8 in place of the star, so it shows one fixed picture of the set.
        QTest::newRow("relative") << u"images\\hang*.jpg"_s << u"images\\hang8.jpg"_s;
        QTest::newRow("second set") << u"images\\hang1*.jpg"_s << u"images\\hang18.jpg"_s;
        // Just the first star is replaced; the second stays part of the file name.
        QTest::newRow("first asterisk only") << u"a*b*.jpg"_s << u"a8b*.jpg"_s;
        // Without a star there is no place for the number, so the answer is empty and not the
        // pattern itself.
        QTest::newRow("no asterisk") << u"pic.jpg"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void previewFile()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, file);
        QCOMPARE(sets::previewFile(pattern), file);
    }
};

// No window is shown here. Pictures are handled as QImage, which works without a GUI application,
// so the tests run where there is no display.
QTEST_GUILESS_MAIN(TestPictureSetList)
#include "tst_picture_set_list.moc"
