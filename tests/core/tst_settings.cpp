/*
 * Runs the settings file through what a start, a quit and the picture set list do with it: reading
 * with defaults, writing key by key, choosing language, picture set and skin, and adding or
 * deleting numbered picture sets. Most tests write raw bytes into a program folder, call
 * SettingsFile or one of the choose functions, then read the result back through SettingsFile,
 * ProfileFile or the bytes themselves. A SettingsFile made without a path finds the vorpex20.ini
 * of the program folder, so that folder has to exist first. Failures are provoked with a directory
 * in the file's place or a limit on file size.
 */
#include "core/settings.h"
#include "core/start_choices.h"
#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

#include <array>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

using test::kFourSets;
using test::kTwoSets;
using test::setSection;

// Lists the sets as readPictureSets sees them, so a set behind a gap in the numbering is absent
// from the names. The add and delete tests rely on this to show that the numbering has no hole.
QStringList setNames(const QString &settingsFile)
{
    QStringList names;
    for (const PictureSetEntry &set : SettingsFile(settingsFile).readPictureSets())
        names.append(set.name);
    return names;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The ids are Windows language identifiers: the low ten bits give the language, the bits above
    // them the regional variant. For 0x0C07 that is language 0x07 and variant 3.
    void languageChoice_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("file");
        QTest::newRow("Danish") << 0x0406 << "danish.lng";
        QTest::newRow("German Germany") << 0x0407 << "german.lng";
        QTest::newRow("German Switzerland") << 0x0807 << "german.lng";
        QTest::newRow("German Austria") << 0x0C07 << "german.lng";
        // Variants decide as well as the language: 0x1C07 and 0x1007 share language 0x07, yet the
        // first gives german.lng and the second english.lng. Swedish for Finland goes to English
        // in the same way, while the French and Spanish rows all keep their own file. A lookup by
        // the low bits alone would fail these rows.
        QTest::newRow("German 0x1C07") << 0x1C07 << "german.lng";
        QTest::newRow("German Luxembourg") << 0x1007 << "english.lng";
        QTest::newRow("US English") << 0x0409 << "english.lng";
        QTest::newRow("Italian") << 0x0410 << "italian.lng";
        QTest::newRow("Italian Switzerland") << 0x0810 << "italian.lng";
        QTest::newRow("Bokmal") << 0x0414 << "noregian.lng";
        QTest::newRow("Nynorsk") << 0x0814 << "noregian.lng";
        QTest::newRow("Swedish") << 0x041D << "swedish.lng";
        QTest::newRow("Swedish Finland") << 0x081D << "english.lng";
        QTest::newRow("French") << 0x040C << "french.lng";
        QTest::newRow("French Canada") << 0x0C0C << "french.lng";
        QTest::newRow("French Senegal") << 0x280C << "french.lng";
        QTest::newRow("Spanish Spain") << 0x0C0A << "spanish.lng";
        QTest::newRow("Spanish traditional sort") << 0x040A << "spanish.lng";
        QTest::newRow("Spanish Mexico") << 0x080A << "spanish.lng";
        QTest::newRow("Spanish Latin America") << 0x580A << "spanish.lng";
        QTest::newRow("Portuguese Portugal") << 0x0816 << "portuguese.lng";
        QTest::newRow("Portuguese Brazil") << 0x0416 << "portuguese.lng";
        QTest::newRow("Dutch") << 0x0413 << "dutch.lng";
        QTest::newRow("Dutch Belgium") << 0x0813 << "dutch.lng";
        QTest::newRow("Polish") << 0x0415 << "polish.lng";
        QTest::newRow("Ukrainian") << 0x0422 << "ukrainian.lng";
        QTest::newRow("Russian") << 0x0419 << "russian.lng";
        QTest::newRow("Russian Moldova") << 0x0819 << "russian.lng";
        QTest::newRow("Greek") << 0x0408 << "greek.lng";
        // A language with no match in the table ends at english.lng, so the choice gives a file
        // name for these ids too.
        QTest::newRow("Belarusian") << 0x0423 << "english.lng";
        QTest::newRow("Bulgarian") << 0x0402 << "english.lng";
        QTest::newRow("Catalan") << 0x0403 << "english.lng";
    }
    void languageChoice()
    {
        QFETCH(int, id);
        QFETCH(QString, file);
        QCOMPARE(automaticLanguageFile(id), file);
    }

    // The stored grade may be out of range, since the file can be edited by hand; 4 and -1 both
    // count as grade 1 and get its points.
    void grades_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::newRow("Beginner") << 0 << 0 << 20 << 10;
        QTest::newRow("Normal") << 1 << 1 << 10 << 10;
        QTest::newRow("Profi") << 2 << 2 << 10 << 20;
        QTest::newRow("User defined") << 3 << 3 << 15 << 7;
        QTest::newRow("4 becomes Normal") << 4 << 1 << 10 << 10;
        QTest::newRow("-1 becomes Normal") << -1 << 1 << 10 << 10;
    }
    void grades()
    {
        QFETCH(int, stored);
        QFETCH(int, grade);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QCOMPARE(normalisedGrade(stored), grade);
        // 15 and 7 are the player's own points. They differ from the 10 and 20 of the fixed
        // grades, so a row shows at once whether they were used; that happens for grade 3 alone.
        const GradePoints p = pointsForGrade(stored, 15, 7);
        QCOMPARE(p.right, right);
        QCOMPARE(p.wrong, wrong);
    }

    // Each value takes its own way through the reader: 0x0F is hexadecimal for 15, "huge" is no
    // number and 99999999999 is beyond a 32-bit int. The last two give the defaults 5 and 3, as a
    // missing key does for iWrongPoints. One bad value leaves its neighbours readable.
    void optionsReadWithDefaultsAndHexadecimal()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"),
                     "[Options]\nGradeOfDifficulty=3\niRightPoints=0x0F\niMaxWordLen=huge\n"
                     "iMinWordLen=99999999999\n");
        const Settings o = SettingsFile().read();
        QCOMPARE(o.GradeOfDifficulty, 3);
        QCOMPARE(o.iRightPoints, 15);
        QCOMPARE(o.iWrongPoints, 10);
        QCOMPARE(o.iMaxWordLen, 5);
        QCOMPARE(o.iMinWordLen, 3);
        QCOMPARE(o.SetWordLength, false);
    }

    // A stored size counts when it is one of the sizes on offer. 140 is not rounded to a neighbour
    // and 250 is not cut down to 200; both read as 0, the automatic size.
    void windowSizeReadsAsAChoice_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("read");
        // The empty line leaves a file with the [Options] header and no key.
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("automatic") << QByteArray("WindowSize=0\n") << 0;
        QTest::newRow("100") << QByteArray("WindowSize=100\n") << 100;
        QTest::newRow("175") << QByteArray("WindowSize=175\n") << 175;
        QTest::newRow("200") << QByteArray("WindowSize=200\n") << 200;
        QTest::newRow("between choices") << QByteArray("WindowSize=140\n") << 0;
        QTest::newRow("above the largest") << QByteArray("WindowSize=250\n") << 0;
        QTest::newRow("negative") << QByteArray("WindowSize=-100\n") << 0;
        QTest::newRow("no number") << QByteArray("WindowSize=big\n") << 0;
    }

    void windowSizeReadsAsAChoice()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, read);
        test::ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"), "[Options]\n" + line);
        QCOMPARE(SettingsFile().read().WindowSize, read);
    }

    void optionsWrittenAsTheyAre()
    {
        test::ProgramFolder folder;
        // Every key but the list in play, which leads the keys of a quit.
        QVERIFY(
            SettingsFile().writeEach(Settings{}, SettingsFile::quitKeys().subspan(1)).isEmpty());
        // Comparing bytes pins down what reading back would hide: the order of the keys, CRLF line
        // ends, booleans as 0 and 1, and that defaults are written out instead of being left away.
        QCOMPARE(folder.read(QStringLiteral("vorpex20.ini")),
                 QByteArray("[Options]\r\nSetWordLength=0\r\niMinWordLen=3\r\niMaxWordLen=5\r\n"
                            "GradeOfDifficulty=1\r\niRightPoints=10\r\niWrongPoints=10\r\n"
                            "AccentsAsPlain=0\r\nEverydayWords=0\r\nReopenWordlist=1\r\n"
                            "Animations=1\r\nSound=1\r\n"
                            "WindowSize=0\r\n"));
    }

    // A quit rewrites the settings file: every value it held reads back the same, in whatever
    // encoding the file came, also where the bytes left behind would read in another encoding.
    void quitKeepsEveryValueInEveryEncoding_data()
    {
        QTest::addColumn<QByteArray>("before");
        // Builds UTF-16 by hand so that the byte order does not depend on the machine. The mark
        // U+FEFF goes through the same loop as the text: it becomes FF FE in little endian and FE
        // FF in big endian, which is what tells the two apart.
        const auto utf16 = [](const QString &text, bool bigEndian) {
            QByteArray bytes;
            const QString marked = QChar(0xFEFF) + text;
            for (const QChar c : marked) {
                const char16_t u = c.unicode();
                bytes += char(bigEndian ? u >> 8 : u & 0xFF);
                bytes += char(bigEndian ? u & 0xFF : u >> 8);
            }
            return bytes;
        };
        // The text mixes letters that Latin-1 has with the euro sign and curly quotes, which lie
        // at 0x80 to 0x9F in Windows-1252. In the 8-bit copy the "a" after 0xD1 is spelled \x61,
        // because a hexadecimal escape takes in every hex digit that follows and would swallow a
        // plain "a".
        const QString text = u"[General]\r\nLanguage File=deutsch.lng\r\nWordlist=Wörter.lst\r\n"
                             u"[Options]\r\niMinWordLen=4\r\n[Graphic 1]\r\n"
                             u"Name=Groß€ Galgen\r\nFilename=Bilder\\Gärten*.jpg\r\n"
                             u"Author Name=Zoë „Ñandú“\r\n"_s;
        // Windows-1252 for the same text.
        const QByteArray cp1252 = "[General]\r\nLanguage File=deutsch.lng\r\nWordlist=W\xF6rter"
                                  ".lst\r\n[Options]\r\niMinWordLen=4\r\n[Graphic 1]\r\n"
                                  "Name=Gro\xDF\x80 Galgen\r\nFilename=Bilder\\G\xE4rten*.jpg\r\n"
                                  "Author Name=Zo\xEB \x84\xD1\x61nd\xFA\x93\r\n";
        // The rows down to Windows-1252 hold the same text, so a difference between them comes
        // from the encoding. In the row after them, the bytes DF 80 stand for two characters in
        // Windows-1252 but form the single character U+07C0 in UTF-8.
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF" + text.toUtf8());
        QTest::newRow("UTF-16 LE") << utf16(text, false);
        QTest::newRow("UTF-16 BE") << utf16(text, true);
        QTest::newRow("Windows-1252") << cp1252;
        // The quit replaces the list's name, the one value with bytes that are no UTF-8: what
        // is left ("Gro\xDF\x80") is valid UTF-8 and would read as "Gro߀".
        QTest::newRow("Windows-1252, only one value no UTF-8")
            << QByteArray("[General]\r\nWordlist=W\xF6rter.lst\r\n[Graphic 1]\r\n"
                          "Name=Gro\xDF\x80 Galgen\r\n");
        // The mark stands over 8-bit text that starts with the UTF-16 mark's bytes; written
        // without the UTF-8 mark, the file would read as UTF-16.
        QTest::newRow("UTF-8 mark followed by FF FE")
            << QByteArray("\xEF\xBB\xBF\xFF\xFE\r\n" + cp1252);
    }
    void quitKeepsEveryValueInEveryEncoding()
    {
        QFETCH(QByteArray, before);
        test::ProgramFolder folder;
        test::RecordedErrors errors;
        const QString name = QStringLiteral("vorpex20.ini");
        folder.write(name, before);
        const SettingsFile file;
        // Taken before the quit writes, because this is the record the rewritten file is measured
        // against. It holds decoded values, so the file may change its encoding as long as the
        // text stays the same.
        const QList<ProfileSection> read = ProfileFile(file.path()).readAllSections();
        // The fixture itself reads right: its non-ASCII values are there.
        QCOMPARE(ProfileFile(file.path()).readString(u"Graphic 1"_s, u"Name"_s, {}),
                 u"Groß€ Galgen"_s);

        // Starting from the values in the file keeps the quit from overwriting iMinWordLen=4 with
        // a default; the two assignments below are the only changes.
        Settings values = file.read();
        values.Wordlist = u"english.lst"_s;
        values.iMaxWordLen = 9;
        QCOMPARE(file.writeEach(values, SettingsFile::quitKeys()), QStringList());
        // Shows that the file really was rewritten. Without this, a write that did nothing would
        // pass the loop below.
        QVERIFY(folder.read(name) != before);

        const ProfileFile after(file.path());
        for (const ProfileSection &section : read) {
            // Wordlist is left out because the quit changed it; the comparison of the whole
            // Settings further down covers it. The fallback "(missing)" tells a lost key from one
            // with an empty value.
            for (const auto &[key, value] : section.entries) {
                if (key != u"Wordlist")
                    QCOMPARE(after.readString(section.name, key, u"(missing)"_s), value);
            }
        }
        QCOMPARE(file.read(), values);
        QVERIFY(errors.messages().isEmpty());
    }

    void missingLanguageFileTriggersTheChoiceAgain()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("vorpex20.ini"), "[General]\nLanguage File=gone.lng\n");
        const SettingsFile file;
        Settings values = file.read();
        // gone.lng is not in the folder, so the id decides again: 0x0C07 gives german.lng. The
        // test puts no german.lng there either, which shows that the chosen name is returned
        // without a second look at the disk.
        const QString path = chooseLanguageFile(values, file, folder.path(), 0x0C07);
        QCOMPARE(path, folder.file(QStringLiteral("german.lng")));
        QCOMPARE(values.LanguageFile, QStringLiteral("german.lng"));
        // The new choice has to reach both the values in memory and the file; otherwise the next
        // start would meet gone.lng again.
        QCOMPARE(file.read().LanguageFile, QStringLiteral("german.lng"));
    }

    void existingLanguageFileIsKept()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("italian.lng"), "[General]\n");
        folder.write(QStringLiteral("vorpex20.ini"), "[General]\nLanguage File=italian.lng\n");
        const SettingsFile file;
        Settings values = file.read();
        // The id 0x0406 alone would give danish.lng, so the Italian path proves that an existing
        // file wins over the language of the system.
        QCOMPARE(chooseLanguageFile(values, file, folder.path(), 0x0406),
                 folder.file(QStringLiteral("italian.lng")));
    }

    void firstStartWritesBothPictureSets()
    {
        test::ProgramFolder folder;
        const SettingsFile file;
        // No settings file has been written yet, so these are the defaults, as on a first start.
        Settings values = file.read();
        const PictureSetChoice first = choosePictureSet(values, file);
        QCOMPARE(first.section, QStringLiteral("Graphic 1"));
        QCOMPARE(first.pattern, QStringLiteral("images\\hang*.jpg"));
        // The returned choice could be right without anything being stored, so the patterns of
        // both sets and the default are read back from the file.
        QCOMPARE(file.picturePattern(QStringLiteral("Graphic 1")),
                 QStringLiteral("images\\hang*.jpg"));
        QCOMPARE(file.picturePattern(QStringLiteral("Graphic 2")),
                 QStringLiteral("images\\hang1*.jpg"));
        QCOMPARE(ProfileFile(file.path())
                     .readString(QStringLiteral("Graphic 2"), QStringLiteral("Author Name"), {}),
                 QStringLiteral("Vorpex Team"));
        QCOMPARE(file.read().DefaultGraphic, QStringLiteral("Graphic 1"));
        // A later start keeps the choice and writes nothing.
        values.DefaultGraphic = QStringLiteral("Graphic 7");
        // Stores this one key, named by a pointer to the member, and leaves the rest of the file
        // to the earlier writes.
        file.write(values, &Settings::DefaultGraphic);
        // The copy is taken after the write above, so a difference later on can come only from
        // choosePictureSet.
        const QByteArray before = folder.read(QStringLiteral("vorpex20.ini"));
        Settings later = file.read();
        const PictureSetChoice laterChoice = choosePictureSet(later, file);
        QCOMPARE(folder.read(QStringLiteral("vorpex20.ini")), before);
        QCOMPARE(laterChoice.section, QStringLiteral("Graphic 7"));
        // No section exists for Graphic 7. The name is kept all the same and the pattern comes
        // back empty; the built-in sets are not put in its place.
        QCOMPARE(laterChoice.pattern, QString());
    }

    void readOnlyProgramFolderStillChooses()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        QDir().mkpath(folder.file(QStringLiteral("vorpex20.ini"))); // refuses every write
        const SettingsFile file;
        Settings values = file.read();
        QCOMPARE(chooseLanguageFile(values, file, folder.path(), 0x0407),
                 folder.file(QStringLiteral("german.lng")));
        const PictureSetChoice set = choosePictureSet(values, file);
        QCOMPARE(set.section, QStringLiteral("Graphic 1"));
        QCOMPARE(set.pattern, QStringLiteral("images\\hang*.jpg"));
        // Two messages cover both choices, although choosePictureSet has several keys to store.
        // The choices themselves come out as on a writable folder, so a start does not depend on
        // being able to save.
        QCOMPARE(errors.messages().size(), 2);
    }

    void skinFileChoice()
    {
        test::ProgramFolder folder;
        const QString fallback = folder.file(QStringLiteral("skins/default/skin.ini"));
        // Without a skins.ini the default skin's path is returned, though the test has created no
        // file there.
        QCOMPARE(chooseSkinFile(folder.path()), fallback);
        folder.write(QStringLiteral("Skins/Blue/Blue.sfn"), "[fMain]\n");
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\nCurrent Skin=Blue Sky\n[Blue Sky]\nFilename=blue\\blue.sfn\n");
        // Three steps lead to this path: Current Skin names the section, its Filename is taken
        // relative to the Skins folder, and the backslash becomes a slash. The file on disk is
        // spelled Blue/Blue.sfn, so finding it must not depend on letter case.
        QCOMPARE(chooseSkinFile(folder.path()), folder.file(QStringLiteral("Skins/blue/blue.sfn")));
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\nCurrent Skin=Nowhere\n[Nowhere]\nFilename=no\\such.sfn\n");
        // A section that names a file which does not exist counts like no skin at all.
        QCOMPARE(chooseSkinFile(folder.path()), fallback);
    }

    // A current skin the check turns down gives way to the default skin, and is named once.
    void skinTurnedDownAtStart()
    {
        test::ProgramFolder folder;
        folder.write(QStringLiteral("Skins/Huge/huge.sfn"), "[fMain]\n");
        folder.write(QStringLiteral("Skins/skins.ini"),
                     "[General]\nCurrent Skin=Huge\n[Huge]\nFilename=huge\\huge.sfn\n");
        const QString huge = folder.file(QStringLiteral("Skins/huge/huge.sfn"));
        // Records what the check is asked about, to show later that it was called once and not for
        // the default skin.
        QStringList asked;
        QString refused;
        const QString chosen = chooseSkinFile(
            folder.path(),
            [&](const QString &file) {
                asked.append(file);
                // Turns down this one file and would accept the default skin if it were asked.
                return file != huge;
            },
            &refused);
        QCOMPARE(chosen, folder.file(QStringLiteral("skins/default/skin.ini")));
        // The refused skin is reported by its name in skins.ini, not by its path.
        QCOMPARE(refused, QStringLiteral("Huge"));
        QCOMPARE(asked, QStringList{huge});
        // Emptied so that the last check can tell that an accepted skin leaves the name untouched.
        refused.clear();
        QCOMPARE(chooseSkinFile(folder.path(), [](const QString &) { return true; }, &refused),
                 huge);
        QVERIFY(refused.isEmpty());
    }

    void skinFileAsFullPath()
    {
        test::ProgramFolder folder;
        test::ProgramFolder elsewhere;
        // The skin lies in one folder and skins.ini in another, so the file can be found only if a
        // full path is used as it stands instead of being joined to Skins.
        elsewhere.write(QStringLiteral("mine.sfn"), "[fMain]\n");
        test::ProgramFolder current; // the program folder of this test
        current.write(QStringLiteral("Skins/skins.ini"),
                      "[General]\nCurrent Skin=Mine\n[Mine]\nFilename=" +
                          elsewhere.file(QStringLiteral("mine.sfn")).toUtf8() + "\n");
        QCOMPARE(chooseSkinFile(current.path()), elsewhere.file(QStringLiteral("mine.sfn")));
    }

    // The sets are read as every reader of the file sees them: numbered from 1 to the first gap,
    // section names in any letter case, the first value of a key winning.
    void pictureSetsAreReadUpToTheFirstGap()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        // Section 3 is absent, so D in section 4 is out of reach and two sets remain. Number 2
        // occurs twice, first as [graphic 2] with the name B, then as [Graphic 2] with Later; the
        // first one counts.
        folder.write(u"vorpex20.ini"_s, setSection(1, "A") + "[graphic 2]\r\nName=B\r\n" +
                                            "[Graphic 2]\r\nName=Later\r\n" + setSection(4, "D"));
        const QList<PictureSetEntry> sets = SettingsFile(path).readPictureSets(u"?"_s);
        QCOMPARE(sets.size(), 2);
        // The section comes back in its regular spelling, although the file has it in lower case.
        QCOMPARE(sets[1].section, u"Graphic 2"_s);
        QCOMPARE(sets[1].name, u"B"_s);
        // Set 2 has no Filename, so the fallback passed to readPictureSets takes its place.
        QCOMPARE(sets[1].pattern, u"?"_s);
        QCOMPARE(sets[0].authorMail, u"ann@example.org"_s);
    }

    void addedSetsAreNumberedOnAndReplaceAHiddenSection()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        // Section 4 stands behind the gap at 3 and does not show in the list. Two added sets take
        // the numbers 3 and 4, so the second one lands on it.
        folder.write(u"vorpex20.ini"_s, kTwoSets + "[Graphic 4]\r\nName=Hidden\r\nNote=old\r\n");
        // The first member, the section, stays empty: addPictureSets gives out the numbers.
        const std::array<PictureSetEntry, 2> added{{{{}, u"C"_s, u"c*.jpg"_s, u"Cy"_s, u"c@x"_s},
                                                    {{}, u"D"_s, u"d*.jpg"_s, u"Di"_s, u"d@x"_s}}};
        SettingsFile(path).addPictureSets(added);
        QCOMPARE(setNames(path), (QStringList{u"Hangman 1"_s, u"Hangman 2"_s, u"C"_s, u"D"_s}));
        const ProfileFile settings(path);
        QCOMPARE(settings.readString(u"Graphic 4"_s, u"Filename"_s, {}), u"d*.jpg"_s);
        // Note belonged to the hidden section. If the new keys were merged into it, the old one
        // would turn up as part of D.
        QVERIFY(!settings.readKeys(u"Graphic 4"_s).contains(u"Note"_s));
        // The default is still the first set; adding does not select a new one.
        QCOMPARE(settings.readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 1"_s);
    }

    // Positions count from 0 and sections from 1, so position 1 removes Graphic 2 and C and D move
    // from 3 and 4 to 2 and 3.
    void deleteMovesLaterSetsDown_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("second of four") << 1 << QStringList{u"A"_s, u"C"_s, u"D"_s};
        QTest::newRow("first of four") << 0 << QStringList{u"B"_s, u"C"_s, u"D"_s};
        QTest::newRow("last of four") << 3 << QStringList{u"A"_s, u"B"_s, u"C"_s};
    }

    void deleteMovesLaterSetsDown()
    {
        QFETCH(int, position);
        QFETCH(QStringList, remaining);
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        folder.write(u"vorpex20.ini"_s, kFourSets);
        SettingsFile(path).deletePictureSet(position);
        const ProfileFile settings(path);

        QCOMPARE(setNames(path), remaining);
        // After the move the last number must be free. A leftover section 4 would follow 3 without
        // a gap and show D a second time.
        QVERIFY(!settings.sectionExists(u"Graphic 4"_s));
        QCOMPARE(settings.readKeys(u"Graphic 3"_s),
                 (QStringList{u"Name"_s, u"Filename"_s, u"Author Name"_s, u"Author E-Mail"_s}));
        // The same default is expected whichever set goes, so the stored name does not follow a
        // set to its new number.
        QCOMPARE(settings.readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 2"_s);
        // The renumbering rewrites part of a shared file; an option outside the picture sets has
        // to survive it.
        QCOMPARE(settings.readInteger(u"Options"_s, u"iMinWordLen"_s, 0), 3);
    }

    // Moving a set means moving its whole section, with keys the program has no field for, such as
    // Note. The lower-case [graphic 2] must be found as number 2, turned into number 1 and then be
    // gone, or B would be listed twice.
    void deleteKeepsEveryKeyOfAMovedSet()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        folder.write(u"vorpex20.ini"_s,
                     setSection(1, "A") + "[graphic 2]\r\nName=B\r\nNote=mine\r\n");
        SettingsFile(path).deletePictureSet(0);
        const ProfileFile settings(path);
        QCOMPARE(setNames(path), QStringList{u"B"_s});
        QCOMPARE(settings.readString(u"Graphic 1"_s, u"Note"_s, {}), u"mine"_s);
        QVERIFY(!settings.sectionExists(u"Graphic 2"_s));
    }

    // The default is emptied along with the last set. If it still named Graphic 1, the next start
    // would keep that choice and write nothing, as the first-start test shows with Graphic 7.
    void deletingTheLastSetLetsTheNextStartWriteTheBuiltInSets()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        folder.write(u"vorpex20.ini"_s,
                     "[General]\r\nDefault Graphic=Graphic 1\r\n\r\n" + setSection(1, "A"));
        SettingsFile(path).deletePictureSet(0);
        const ProfileFile settings(path);
        QCOMPARE(SettingsFile(path).readPictureSets().size(), 0);
        // The fallback "?" separates the two cases: an empty result means that the key is there
        // without a value.
        QCOMPARE(settings.readString(u"General"_s, u"Default Graphic"_s, u"?"_s), QString());
    }

    void deleteOutsideTheListIsRefused()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        folder.write(u"vorpex20.ini"_s, kTwoSets);
        const SettingsFile settings(path);
        // Two sets have the positions 0 and 1, so 2 is the first one outside. The refusal has to
        // come before any write, which the comparison of the bytes below confirms.
        QCOMPARE(test::errorMessageOf([&] { settings.deletePictureSet(2); }), u"Out of Range"_s);
        QCOMPARE(folder.read(u"vorpex20.ini"_s), kTwoSets);
    }

    void deleteThatCannotWriteLeavesNoHalfRenumberedFile()
    {
        test::ProgramFolder folder;
        const QString path = folder.file(u"vorpex20.ini"_s);
        folder.write(u"vorpex20.ini"_s, kFourSets);
        const SettingsFile settings(path);
        QString message;
        {
            // A limit of 64 is too small for the three sets that would remain, so the write fails
            // while it is under way. The block ends the limit before the checks run, and the
            // message is declared outside so that it outlives it.
            const test::FileSizeLimit limit(64);
            message = test::errorMessageOf([&] { settings.deletePictureSet(1); });
        }
        QVERIFY2(message.contains(u"vorpex20.ini"_s), qPrintable(message));
        // Renumbering touches several sections. Either all of it reaches the file or the old
        // content stays, byte for byte.
        QCOMPARE(folder.read(u"vorpex20.ini"_s), kFourSets);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
