/*
 * Holds the language files and word lists of the source data folder to the rules the game relies
 * on. One table names each language with its files, letters and grid, and the data functions turn
 * it into rows, so most checks run once per language. Language files are read as profile files and
 * looked up by section and key. Word lists are read as bytes, decoded and split into lines, then
 * run through the game's own alphabet and playability code. The last check compares the source
 * files with the copies in the program folder.
 */
#include "core/alphabet.h"
#include "core/extra_letter_collector.h"
#include "core/word_round.h"
#include "platform/profile_file.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <set>

using vorpex::ProfileFile;
using namespace Qt::Literals::StringLiterals;

namespace {

// VORPEX_SOURCE_DIR must expand to a string literal, because it is joined to "/data" at compile
// time.
const QString kDataDir = QStringLiteral(VORPEX_SOURCE_DIR "/data");

QString dataFile(const QString &name)
{
    return kDataDir + u'/' + name;
}

// A file that cannot be opened gives an empty array, just as an empty file does. A test that must
// not pass on a missing file has to ask for content itself, as the 1500-line minimum of the word
// list check does.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // Opened without the Text flag, so that no line end is translated and the CR LF check sees the
    // bytes as stored.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// One section of a language file with the keys that must stand in it. The spelling counts to the
// letter, since the keys are compared case-sensitively.
struct SectionKeys
{
    QString section;
    QStringList keys;
};

// Every text the windows and the game look up; a missing one would show a built-in German or
// English caption in the middle of another language.
QList<SectionKeys> requiredKeys()
{
    // Keys in Translations mostly name a window, a control and a property, while those in
    // Messages, MsgCaption and Buttons are the English texts themselves. The same text may be a
    // key in two sections: "You lost!" stands in both Messages and MsgCaption, and each needs its
    // own entry.
    return {
        {QStringLiteral("General"),
         {QStringLiteral("Language name"), QStringLiteral("Author"),
          QStringLiteral("Author E-Mail"), QStringLiteral("Default Wordlist"),
          QStringLiteral("Locale")}},
        {QStringLiteral("Translations"),
         {QStringLiteral("fMain.Caption"),
          QStringLiteral("fMain.lCaption.Caption"),
          QStringLiteral("fMain.lWord.Caption"),
          QStringLiteral("fMain.lScore.Caption"),
          QStringLiteral("fMain.bStart.Caption"),
          QStringLiteral("fMain.bHint.Caption"),
          QStringLiteral("fMain.bWordList.Caption"),
          QStringLiteral("fMain.bAbout.Caption"),
          QStringLiteral("fMain.bExit.Caption"),
          QStringLiteral("fMain.bReset.Caption"),
          QStringLiteral("fMain.bHighscore.Caption"),
          QStringLiteral("fMain.bOptions.Caption"),
          QStringLiteral("fOptions.Caption"),
          QStringLiteral("fOptions.lCaption.Caption"),
          QStringLiteral("fOptions.lLanguage.Caption"),
          QStringLiteral("fOptions.lGraphic.Caption"),
          QStringLiteral("fOptions.bImport.Caption"),
          QStringLiteral("fOptions.bExport.Caption"),
          QStringLiteral("fOptions.bDelete.Caption"),
          QStringLiteral("fOptions.cbGradeOfDifficulty.Items"),
          QStringLiteral("fOptions.lPointRight.Caption"),
          QStringLiteral("fOptions.lPointWrong.Caption"),
          QStringLiteral("fOptions.lEnabled.Caption"),
          QStringLiteral("fOptions.lAccentsAsPlain.Caption"),
          QStringLiteral("fOptions.lEverydayWords.Caption"),
          QStringLiteral("fOptions.lReopenWordlist.Caption"),
          QStringLiteral("fOptions.bMore.Caption"),
          QStringLiteral("fOptions.bBack.Caption"),
          QStringLiteral("fOptions.lSound.Caption"),
          QStringLiteral("fOptions.lAnimations.Caption"),
          QStringLiteral("fOptions.lWindowSize.Caption"),
          QStringLiteral("fOptions.cbWindowSize.Items"),
          QStringLiteral("fOptions.lMin.Caption"),
          QStringLiteral("fOptions.lMax.Caption"),
          QStringLiteral("fOptions.bImportSkin.Caption"),
          QStringLiteral("fOptions.bDeleteSkin.Caption"),
          QStringLiteral("fOptions.bClose.Caption"),
          QStringLiteral("fScore.Caption"),
          QStringLiteral("fScore.bClose.Caption"),
          QStringLiteral("fSplash.Caption"),
          QStringLiteral("fSplash.Label4.Caption"),
          QStringLiteral("fSplash.Label5.Caption"),
          QStringLiteral("fSplash.Label6.Caption")}},
        {QStringLiteral("Messages"),
         {QStringLiteral("Do you really want to start a new Game?"),
          QStringLiteral("Do you really want to quit Vorpex?"),
          QStringLiteral("You lost!"),
          QStringLiteral("You won!!!"),
          QStringLiteral("Please enter your name"),
          QStringLiteral("Highscore-List for"),
          QStringLiteral("The word list holds no words."),
          QStringLiteral("No word of the word list fits the word length limits."),
          QStringLiteral("%1 misses left"),
          QStringLiteral("1 miss left"),
          QStringLiteral("blank"),
          QStringLiteral("hit"),
          QStringLiteral("miss"),
          QStringLiteral("of"),
          QStringLiteral("points"),
          QStringLiteral("Words won:"),
          QStringLiteral("Minimize"),
          QStringLiteral("Close"),
          QStringLiteral("Quit without saving the settings?"),
          QStringLiteral("%1 cannot be opened; the language's own word list is played instead."),
          QStringLiteral("The picture set has no pictures."),
          QStringLiteral("Please select an Item first!"),
          QStringLiteral("Do you really want to delete this graphics from your list?"),
          QStringLiteral("graphic has been added."),
          QStringLiteral("graphics have been added."),
          QStringLiteral("has been created!"),
          QStringLiteral("The picture set has been added to %1."),
          QStringLiteral("%1 is not a picture-set exchange file; nothing has been exported."),
          QStringLiteral("Skin has been added."),
          QStringLiteral("The last skin cannot be deleted."),
          QStringLiteral("The title of the skin in %1 cannot be used."),
          QStringLiteral("Loading wordlist"),
          QStringLiteral("Wordlist"),
          QStringLiteral("Text Document"),
          QStringLiteral("Vorpex Graphic Filelist"),
          QStringLiteral("Vorpex Skin Fileinfo")}},
        {QStringLiteral("MsgCaption"),
         {QStringLiteral("New Game"), QStringLiteral("Quit Vorpex"), QStringLiteral("You lost!"),
          QStringLiteral("You won!!!"), QStringLiteral("You entered the TOP 10"),
          QStringLiteral("Error ..."), QStringLiteral("Question")}},
        {QStringLiteral("Buttons"),
         {QStringLiteral("Next Word"), QStringLiteral("Give Up"), QStringLiteral("Yes"),
          QStringLiteral("No"), QStringLiteral("OK"), QStringLiteral("Cancel")}},
    };
}

// The non-empty lines of a word list; a final line end adds no line.
QStringList listLines(const QString &text)
{
    // "ab\r\ncd\r\n" splits into "ab\r", "cd\r" and an empty piece; the empty piece is dropped and
    // the carriage returns are cut off, which leaves "ab" and "cd". An empty text splits into one
    // empty piece and so gives an empty list.
    QStringList lines = text.split(u'\n');
    // Only the single piece after the final line end goes. An empty line elsewhere stays in the
    // result, so the word list check can report it and the line numbers after it remain right.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        // Lines may end in LF or CR LF; a carriage return left in place would count as a character
        // of the word.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

// Qt Test calls a slot X_data first to fill the table, then runs slot X once for each row and
// reports failures under the row's name, here the language. A new language needs a row in
// kShipped, its two files in the data folder, and a file count raised by two in
// programFolderHoldsTheShippedFiles.
class TestShippedData : public QObject
{
    Q_OBJECT

private:
    // One language as the tests expect it. The values are written by hand rather than read from
    // the data files, so that a wrong entry in a file is noticed.
    struct Shipped
    {
        const char *name;
        // Both file names are relative to the data folder.
        const char *languageFile;
        // May be null for a language without a list of its own; addWordListRows then leaves the
        // language out.
        const char *wordList;
        // Every letter the language writes, in lower case.
        const char16_t *alphabet;
        // The grid its list plays with.
        const char *grid;
    };
    // File names are used exactly as they stand, so "noregian" must match the files. An alphabet
    // must be in lower case, because words are lowered before their letters are looked up in it.
    // Greek lists both σ and ς, which are two characters for one letter.
    static constexpr Shipped kShipped[] = {
        {"english", "english.lng", "english.lst", u"abcdefghijklmnopqrstuvwxyz", "latin"},
        {"german", "german.lng", "german.lst", u"abcdefghijklmnopqrstuvwxyzäöüß", "latin"},
        {"danish", "danish.lng", "danish.lst", u"abcdefghijklmnopqrstuvwxyzæøåé", "latin"},
        {"swedish", "swedish.lng", "swedish.lst", u"abcdefghijklmnopqrstuvwxyzåäöé", "latin"},
        {"norwegian", "noregian.lng", "noregian.lst", u"abcdefghijklmnopqrstuvwxyzæøåé", "latin"},
        {"italian", "italian.lng", "italian.lst", u"abcdefghijklmnopqrstuvwxyzàèéìíòóù", "latin"},
        {"french", "french.lng", "french.lst", u"abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
         "latin"},
        {"spanish", "spanish.lng", "spanish.lst", u"abcdefghijklmnopqrstuvwxyzáéíóúñü", "latin"},
        {"portuguese", "portuguese.lng", "portuguese.lst",
         u"abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú", "latin"},
        {"dutch", "dutch.lng", "dutch.lst", u"abcdefghijklmnopqrstuvwxyzáéíóúàèëïöüç", "latin"},
        // Polish writes no q, v or x.
        {"polish", "polish.lng", "polish.lst", u"abcdefghijklmnoprstuwyząćęłńóśźż", "latin"},
        {"ukrainian", "ukrainian.lng", "ukrainian.lst", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя",
         "ukrainian"},
        {"russian", "russian.lng", "russian.lst", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "russian"},
        {"greek", "greek.lng", "greek.lst", u"αβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋΐΰς", "greek"},
    };

    // Every shipped language file.
    static void addLanguageRows()
    {
        // The column name and type must match the QFETCH in each test that uses these rows.
        QTest::addColumn<QString>("languageFile");
        for (const Shipped &s : kShipped)
            QTest::newRow(s.name) << QString::fromLatin1(s.languageFile);
    }

    // The languages that ship their word list.
    static void addWordListRows()
    {
        // The values streamed into a row below must follow the order of these four columns. The
        // tests share the rows and each fetches only the columns it needs.
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("wordList");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<QString>("grid");
        for (const Shipped &s : kShipped) {
            // Without this test a null list name would become an empty string, and the row would
            // look for a file with no name.
            if (s.wordList)
                QTest::newRow(s.name)
                    << QString::fromLatin1(s.languageFile) << QString::fromLatin1(s.wordList)
                    << QString::fromUtf16(s.alphabet) << QString::fromLatin1(s.grid);
        }
    }

private Q_SLOTS:
    void languageFileIsUtf8WithCrLf_data() { addLanguageRows(); }
    // Works on the raw bytes, since a profile reader or a text decoder could hide a wrong encoding
    // or line end.
    void languageFileIsUtf8WithCrLf()
    {
        QFETCH(QString, languageFile);
        const QByteArray bytes = readBytes(dataFile(languageFile));
        QVERIFY2(!bytes.isEmpty(), qPrintable(languageFile + u" is missing or empty"));
        QVERIFY(vorpex::isValidUtf8(bytes));
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts mean that each line feed has a carriage return before it: "a\r\nb\n" holds
        // two line feeds but one CR LF pair, and fails.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    }

    void languageFileHasEveryText_data() { addLanguageRows(); }
    // Goes through requiredKeys and asks two things of each key: that it is present, and that it
    // has a text. The message names section and key, so a failure leads straight to the entry.
    void languageFileHasEveryText()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        for (const SectionKeys &required : requiredKeys()) {
            const QStringList present = file.readKeys(required.section);
            for (const QString &key : required.keys) {
                const QString where = u'[' + required.section + u"] " + key;
                // Presence is read from the key list, because readString with an empty default
                // would give the same result for a missing key and an empty one.
                QVERIFY2(present.contains(key, Qt::CaseSensitive), qPrintable(where + u" missing"));
                QVERIFY2(!file.readString(required.section, key, QString()).isEmpty(),
                         qPrintable(where + u" empty"));
            }
        }
        // The 13 x 13 check boxes show no text: the labels beside them carry it.
        for (const QString &box : {QStringLiteral("fOptions.chbEnabled.Caption"),
                                   QStringLiteral("fOptions.chbAccentsAsPlain.Caption"),
                                   QStringLiteral("fOptions.chbEverydayWords.Caption"),
                                   QStringLiteral("fOptions.chbReopenWordlist.Caption"),
                                   QStringLiteral("fOptions.chbSound.Caption"),
                                   QStringLiteral("fOptions.chbAnimations.Caption")}) {
            // The key has to be there although its text is empty.
            QVERIFY(file.readKeys(QStringLiteral("Translations")).contains(box));
            // The default differs from the expected empty text, so a key that falls back to the
            // default cannot pass as an empty one.
            QCOMPARE(
                file.readString(QStringLiteral("Translations"), box, QStringLiteral("missing")),
                QString());
        }
        // Author and address are the same in each language file, unlike the texts above, which are
        // translated.
        QCOMPARE(file.readString(QStringLiteral("General"), QStringLiteral("Author"), QString()),
                 QStringLiteral("Vorpex Team"));
        QCOMPARE(
            file.readString(QStringLiteral("General"), QStringLiteral("Author E-Mail"), QString()),
            QStringLiteral("team@vorpex.example"));
    }

    // A text that shows a number or a name in place of "%1" keeps the place in every language.
    void placeholdersAreKept_data() { addLanguageRows(); }
    // Goes through the keys found in the file itself, so entries that requiredKeys does not list
    // are covered as well. A key that is an English text shows by its own "%1" that the
    // translation needs one. QString::arg leaves a text without a marker unchanged, and the number
    // or name would be lost.
    void placeholdersAreKept()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        for (const QString &section : file.readSections()) {
            for (const QString &key : file.readKeys(section)) {
                // One marker or more is enough here; the tests further down ask for exactly one in
                // the texts they name.
                if (key.contains(u"%1"))
                    QVERIFY2(file.readString(section, key, QString()).contains(u"%1"),
                             qPrintable(u'[' + section + u"] " + key));
            }
        }
    }

    void gradeListHoldsFourNames_data() { addLanguageRows(); }
    void gradeListHoldsFourNames()
    {
        QFETCH(QString, languageFile);
        const QString value =
            ProfileFile(dataFile(languageFile))
                .readString(QStringLiteral("Translations"),
                            QStringLiteral("fOptions.cbGradeOfDifficulty.Items"), QString());
        // Each entry is followed by a bar; text after the last bar is dropped when the list is
        // split, so a missing final bar would lose the fourth grade.
        QVERIFY2(value.endsWith(u'|'), qPrintable(value));
        // "A|B|C|D|" splits into five pieces, the last of them empty. Dropping that piece leaves
        // the four names.
        QStringList names = value.split(u'|');
        names.removeLast();
        QCOMPARE(names.size(), 4);
        // A name of blanks alone would pass the count, yet show as an empty choice.
        for (const QString &name : names)
            QVERIFY2(!vorpex::trimBlanks(name).isEmpty(), qPrintable(value));
    }

    // The start button's role is told by its caption alone: the first caption must be the
    // "next word" text, and the two texts must differ.
    void startButtonCaptionStartsAWord_data() { addLanguageRows(); }
    // Reads the two button texts and the button's first caption from the same file. A translator
    // who changes "Next Word" must therefore change fMain.bStart.Caption with it.
    void startButtonCaptionStartsAWord()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        const QString nextWord =
            file.readString(QStringLiteral("Buttons"), QStringLiteral("Next Word"), QString());
        const QString giveUp =
            file.readString(QStringLiteral("Buttons"), QStringLiteral("Give Up"), QString());
        QCOMPARE(file.readString(QStringLiteral("Translations"),
                                 QStringLiteral("fMain.bStart.Caption"), QString()),
                 nextWord);
        // If both keys were missing, both would read as empty and the comparison above would pass;
        // this line rules that out.
        QVERIFY(!nextWord.isEmpty());
        QVERIFY2(nextWord != giveUp, qPrintable(nextWord));
    }

    // The options window's title bar and the title painted in it name the window alike, as
    // the button that opens it does.
    void optionsTitleBarAgreesWithPaintedTitle_data() { addLanguageRows(); }
    // Compares three entries of one file: the title bar text, the painted title, and the caption
    // of the button in the main window.
    void optionsTitleBarAgreesWithPaintedTitle()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        const QString section = QStringLiteral("Translations");
        const QString title = file.readString(section, u"fOptions.Caption"_s, QString());
        const QString painted = file.readString(section, u"fOptions.lCaption.Caption"_s, QString());
        const QString button = file.readString(section, u"fMain.bOptions.Caption"_s, QString());
        QVERIFY(!title.isEmpty());
        // The painted title may go on after the shared part, but only behind a separator: for the
        // title "Options" it must begin with "Options - ".
        QVERIFY2(painted.startsWith(title + u" - "_s), qPrintable(title + u" / "_s + painted));
        // An ampersand in a button text marks the shortcut letter and is not shown, so "&Options"
        // counts as "Options". It is removed from a copy, as button is const.
        QCOMPARE(QString(button).remove(u'&'), title);
    }

    void defaultWordListIsShipped_data() { addWordListRows(); }
    // The language file must name the list as a bare file name, equal to the one in the table, and
    // that file must lie in the data folder beside it.
    void defaultWordListIsShipped()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, wordList);
        const QString named = ProfileFile(dataFile(languageFile))
                                  .readString(QStringLiteral("General"),
                                              QStringLiteral("Default Wordlist"), QString());
        QCOMPARE(named, wordList);
        QVERIFY2(QFileInfo(dataFile(named)).isFile(), qPrintable(named));
    }

    void wordListFollowsTheRules_data() { addWordListRows(); }
    // Needs two passes over the lines. The first collects the extra letters and the script of the
    // whole list, from which the grid and the letter buttons follow. The second judges each word
    // against them. They cannot be merged, since the buttons are settled only after the last line
    // has been seen.
    void wordListFollowsTheRules()
    {
        QFETCH(QString, wordList);
        QFETCH(QString, grid);
        const QByteArray bytes = readBytes(dataFile(wordList));
        QVERIFY2(vorpex::isValidUtf8(bytes), qPrintable(wordList));
        const QStringList lines = listLines(vorpex::decodeText(bytes));
        // The minimum also catches a missing file, which arrives here without any lines.
        QVERIFY2(lines.size() >= 1500, qPrintable(QString::number(lines.size())));

        // Holds the words case-folded, so that two words differing only in capitals count as a
        // repeat.
        QSet<QString> seen;
        // Kept sorted, so the failure message lists the letters in code point order.
        std::set<char32_t> extraLetters;
        vorpex::ExtraLetterCollector collector;
        vorpex::ScriptCounter scripts;
        for (const QString &line : lines) {
            collector.addLine(line);
            // The counter takes UTF-8, so the decoded line is encoded again.
            scripts.addUtf8Line(line.toUtf8());
        }
        QStringList letterItems = collector.letterTexts();
        // The number of words goes in front of the letters; both calls below are given the list in
        // this form.
        letterItems.prepend(QString::number(lines.size()));
        const QString chosen = vorpex::chooseAlphabet(scripts.majority(), letterItems, wordList);
        // The grid that the list's own content leads to must be the one in the table. A list in
        // the wrong script fails here, before any single word is judged.
        QCOMPARE(chosen, grid);
        const vorpex::ExtraLetterSet buttons =
            vorpex::ExtraLetterSet::fromList(letterItems, false, chosen);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &word = lines.at(i);
            // Lines are counted from 1, as editors do, so the message points at the line to
            // correct.
            const QString where = wordList + u':' + QString::number(i + 1) + u" \"" + word + u'"';
            QVERIFY2(!word.isEmpty(), qPrintable(where + u" is empty"));
            QVERIFY2(!seen.contains(word.toCaseFolded()), qPrintable(where + u" repeats"));
            seen.insert(word.toCaseFolded());

            // Uses the buttons made from this very list, so a word passes only if it can be played
            // on the grid the list brings about. The limits are the default ones; the length of 4
            // to 12 is checked separately below and does not depend on them.
            QVERIFY2(vorpex::isPlayableLine(word, vorpex::WordLengthLimits(), buttons),
                     qPrintable(where + u" cannot be played with the " + grid + u" grid"));
            // Length is counted in code points, not UTF-16 units. Accented letters must be stored
            // composed: é as one code point counts once, while e followed by a combining accent
            // counts twice, and the accent fails the letter check below.
            const std::u32string codePoints = vorpex::toCodePoints(word);
            QVERIFY2(codePoints.size() >= 4 && codePoints.size() <= 12,
                     qPrintable(where + u" has a length outside 4 to 12"));
            for (const char32_t c : codePoints) {
                QVERIFY2(QChar::isLetter(c), qPrintable(where + u" holds a non-letter"));
                const char32_t upper = vorpex::upperChar(c);
                // Letters are compared in upper case, so é and É count as one extra letter and a
                // plain e as none. In a Cyrillic or Greek list practically each letter ends up in
                // this set, which is why the limit below is for Latin lists alone.
                if (upper < U'A' || upper > U'Z')
                    extraLetters.insert(upper);
            }
        }
        // Only eight extra letters of a Latin list get a button; a ninth could only be guessed
        // with its plain letter. A grid of its own guesses every letter of its alphabet.
        QString letters;
        for (const char32_t c : extraLetters)
            letters += vorpex::fromCodePoint(c);
        // The limit is on letters the words really use, not on the table's alphabet: the French
        // row names 16 letters beyond a to z, but its list may use at most eight of them.
        if (grid == vorpex::Alphabet::kLatin)
            QVERIFY2(extraLetters.size() <= 8, qPrintable(letters));
    }

    // A letter of a neighbouring language (a Russian ы in a Ukrainian word, a Latin o among
    // Cyrillic letters) looks right and can never be guessed; so can a Greek sigma in the
    // wrong form.
    void wordListUsesItsOwnAlphabet_data() { addWordListRows(); }
    // Checks each character against the alphabet written in the table. This is stricter than the
    // playability check, which takes its extra letters from the list itself and so would accept a
    // foreign letter that the list brought along.
    void wordListUsesItsOwnAlphabet()
    {
        QFETCH(QString, wordList);
        QFETCH(QString, alphabet);
        // An unreadable file gives no lines, and the loop would then check nothing; the next line
        // turns that into a failure.
        const QStringList lines = listLines(vorpex::decodeText(readBytes(dataFile(wordList))));
        QVERIFY(!lines.isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString word = lines.at(i).toLower();
            const QString where = wordList + u':' + QString::number(i + 1) + u" \"" + word + u'"';
            for (const QChar c : word)
                QVERIFY2(alphabet.contains(c), qPrintable(where + u" holds " + c));
            // Greek writes ς only at the end of a word and σ elsewhere. For "λόγος" the part
            // without its last letter, "λόγο", must hold no ς, and the whole word must not end in
            // σ. Words in other alphabets pass both checks, having neither letter.
            QVERIFY2(!word.chopped(1).contains(u'ς'), qPrintable(where + u": ς inside"));
            QVERIFY2(!word.endsWith(u'σ'), qPrintable(where + u": σ at the end"));
        }
    }

    // The misses-left texts show the number where the English ones do.
    void missesLeftTextsShowTheNumber_data() { addLanguageRows(); }
    // The plural text has the number filled in, while the singular one carries its digit as plain
    // text.
    void missesLeftTextsShowTheNumber()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        const QString many =
            file.readString(QStringLiteral("Messages"), QStringLiteral("%1 misses left"), {});
        const QString one =
            file.readString(QStringLiteral("Messages"), QStringLiteral("1 miss left"), {});
        // Exactly one marker, because QString::arg replaces each "%1" it finds and a second one
        // would show the number twice.
        QVERIFY2(many.count(u"%1") == 1, qPrintable(many));
        // "1 miss left" passes; a text that spells the number as a word fails, and so does one
        // with a percent sign left over from the plural.
        QVERIFY2(one.contains(u'1') && !one.contains(u'%'), qPrintable(one));
    }

    // The notices that name a file or a set keep the one place for its name.
    void namingTextsKeepTheirPlaceholder_data() { addLanguageRows(); }
    // Some of these keys are not in requiredKeys, so this test also stands for their presence: a
    // missing key reads as an empty text, which holds no "%1" and fails the count.
    void namingTextsKeepTheirPlaceholder()
    {
        QFETCH(QString, languageFile);
        const ProfileFile file(dataFile(languageFile));
        for (const char *key :
             {"The picture set \"%1\" has no pictures.", "%1 cannot be read.",
              "%1 is not a text file.", "%1 names no background picture.", "%1 is listed already.",
              "The skin %1 cannot be shown:", "%1 is missing or damaged.", "%1 is not a bitmap.",
              "The title of the skin in %1 cannot be used.",
              "The picture set has been added to %1.",
              "%1 is not a picture-set exchange file; nothing has been exported.",
              "A skin titled %1 is listed already.", "The skin list has no room for %1."}) {
            const QString text =
                file.readString(QStringLiteral("Messages"), QString::fromUtf8(key), {});
            QVERIFY2(text.count(u"%1") == 1,
                     qPrintable(languageFile + u": " + QString::fromUtf8(key)));
        }
        // This notice names nothing, so it only has to have a text.
        QVERIFY(!file.readString(QStringLiteral("Messages"),
                                 QStringLiteral("No skin has been added."), {})
                     .isEmpty());
    }

    // One spelling convention: British, with no American twin of a word beside it.
    void englishListSpellsTheBritishWay()
    {
        const QStringList lines =
            listLines(vorpex::decodeText(readBytes(dataFile(u"english.lst"_s))));
        // Whole words are looked up, so a ban on "color" does not touch a longer word that
        // contains it.
        const QSet<QString> words(lines.begin(), lines.end());
        // Some entries, such as "tire" and "license", are also British words in another sense;
        // they are kept out of the list all the same.
        const QStringList american = {
            u"airplane"_s, u"color"_s,   u"honor"_s,    u"favor"_s,    u"neighbor"_s,
            u"harbor"_s,   u"humor"_s,   u"flavor"_s,   u"center"_s,   u"theater"_s,
            u"meter"_s,    u"liter"_s,   u"gray"_s,     u"tire"_s,     u"plow"_s,
            u"aluminum"_s, u"jewelry"_s, u"traveler"_s, u"mustache"_s, u"pajamas"_s,
            u"donut"_s,    u"catalog"_s, u"defense"_s,  u"license"_s,  u"mold"_s};
        for (const QString &word : american)
            QVERIFY2(!words.contains(word), qPrintable(word));
        // An empty or missing list would pass the loop above, so some British spellings must be
        // found as well.
        QVERIFY(words.contains(u"aeroplane"_s));
        QVERIFY(words.contains(u"colour"_s) || words.contains(u"harbour"_s));
    }

    // Compares in one direction, from the source folder to the program folder; further files in
    // the program folder are not looked at.
    void programFolderHoldsTheShippedFiles()
    {
        const QStringList names = QDir(kDataDir).entryList(
            {QStringLiteral("*.lng"), QStringLiteral("*.lst")}, QDir::Files, QDir::Name);
        // Fourteen languages with a language file and a word list each make 28. The fixed number
        // also keeps the loop from passing on an empty folder, and shows when a file was added
        // without its partner.
        QCOMPARE(names.size(), 28);
        for (const QString &name : names) {
            const QString copy = QStringLiteral(VORPEX_APP_DIR "/") + name;
            QVERIFY2(QFileInfo(copy).isFile(), qPrintable(copy + u" missing"));
            // A copy left from an earlier build exists but differs, which only comparing the
            // content can show.
            QVERIFY2(readBytes(copy) == readBytes(dataFile(name)),
                     qPrintable(copy + u" differs from the source"));
        }
    }
};

// The checks read files and show no window, so they run without a display.
QTEST_GUILESS_MAIN(TestShippedData)
#include "tst_shipped_data.moc"
