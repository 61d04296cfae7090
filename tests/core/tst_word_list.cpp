/*
 * Loads word lists from a temporary folder and checks the words, the extra letters and the small
 * letters file kept for the next load. Most functions write a list, load it with a recorder and
 * look at what the recorder saw: a begin call means the list was scanned, none means the letters
 * came from the file. Many load twice for that reason, the first load leaving the file that the
 * second reads. The rest cover file names, encodings, progress and cancelling, and what happens
 * when a list cannot be read or a letters file cannot be written.
 */
#include "core/word_list.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using vorpex::WordListContents;

namespace {

// Stands in for the progress display and keeps what the loader reports. The value -1 in begun or
// finished means that call did not come, which differs from a call with 0 for an empty list.
class RecordingProgress : public vorpex::WordListProgress
{
public:
    void begin(qint64 totalBytes) override { begun = totalBytes; }
    bool step(qint64 bytesConsumed) override
    {
        steps.append(bytesConsumed);
        // Without a callback the load goes on; a callback that returns false cancels it at this
        // step.
        return onStep ? onStep() : true;
    }
    void finish(qint64 totalBytes) override { finished = totalBytes; }

    qint64 begun = -1;
    QList<qint64> steps;
    qint64 finished = -1;
    std::function<bool()> onStep;
};

// Three words in 24 bytes of UTF-8. The literal is split before the e because a hex escape takes
// in every hex digit that follows, so \x9Fe would be read as one number.
const QByteArray kGermanList = "\xC3\x84pfel\nStra\xC3\x9F"
                               "e\n\xC3\x96lkanne\n";
// The letters file the program writes names its list after the count.
const QByteArray kGermanLetters = "3;list=german.lst\r\n\xC3\x84\r\n\xC3\x9F\r\n\xC3\x96\r\n";

// The text as UTF-16 in that byte order, with its byte-order mark unless told otherwise.
QByteArray utf16(const QString &text, bool bigEndian, bool mark = true)
{
    // Writes one code unit after another, so a surrogate pair becomes two units and a lone
    // surrogate goes through unchanged, which the damaged UTF-16 row needs. With bigEndian false
    // the mark 0xFEFF comes out as the bytes FF FE.
    QByteArray bytes;
    const auto put = [&](char16_t c) {
        bytes += char(bigEndian ? c >> 8 : c & 0xFF);
        bytes += char(bigEndian ? c & 0xFF : c >> 8);
    };
    if (mark)
        put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return bytes;
}

} // namespace

class TestWordList : public QObject
{
    Q_OBJECT

private:
    // Made anew by init and deleted by cleanup, which Qt Test runs around each row of a table too,
    // so no letters file from one row can be found by the next.
    vorpex::test::ProgramFolder *m_folder = nullptr;

    WordListContents load(const QString &name, RecordingProgress *progress = nullptr)
    {
        // The empty letters folder passed below makes the loader keep the letters file beside the
        // list, where the checks look for it. A caller that gives no recorder gets this throwaway
        // one.
        RecordingProgress unused;
        return vorpex::loadWordList(m_folder->file(name), QString(), progress ? progress : &unused);
    }

private Q_SLOTS:
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void lettersFileName_data()
    {
        QTest::addColumn<QString>("wordList");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one full stop") << "english.lst"
                                       << "english.ini";
        // The cut is at the first full stop, not the last, so "words" is lost along with the
        // extension and my.words.txt shares my.ini with any other list whose name starts with
        // "my.".
        QTest::newRow("first full stop counts") << "my.words.txt"
                                                << "my.ini";
        // With no full stop there is no stem to keep, and the whole name gives way to "ini".
        // Extensionless lists in one folder therefore all get the same letters file name.
        QTest::newRow("no full stop") << "words"
                                      << "ini";
        QTest::newRow("full stop first") << ".hidden"
                                         << ".ini";
        QTest::newRow("full stop last") << "list."
                                        << "list.ini";
        QTest::newRow("folder is left out") << "/home/a.b/german.lst"
                                            << "german.ini";
        QTest::newRow("folder without full stop in the name") << "/home/a.b/words"
                                                              << "ini";
        // The backslash has to count as a folder separator here as well; otherwise the first full
        // stop would be the one in lists.v2.
        QTest::newRow("Windows folder") << "C:\\lists.v2\\german.lst"
                                        << "german.ini";
    }
    void lettersFileName()
    {
        QFETCH(QString, wordList);
        QFETCH(QString, expected);
        QCOMPARE(vorpex::lettersFileName(wordList), expected);
    }

    void wordListTitleNamesFileAndCount()
    {
        // Unlike the letters file name, the title keeps the full file name after the last
        // separator of either kind. A count of 0 is still shown.
        QCOMPARE(vorpex::wordListTitle(QStringLiteral("/opt/vorpex/english.lst"), 1000),
                 QStringLiteral("Vorpex v2.0 - english.lst [1000]"));
        QCOMPARE(vorpex::wordListTitle(QStringLiteral("C:\\Games\\my.words.txt"), 0),
                 QStringLiteral("Vorpex v2.0 - my.words.txt [0]"));
    }

    void defaultWordListName_data()
    {
        QTest::addColumn<QByteArray>("languageFile");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        const QByteArray german = "[General]\r\nDefault Wordlist=german.lst\r\n";
        QTest::newRow("named list exists")
            << german << QStringList{u"german.lst"_qs} << "german.lst";
        // Letter case is ignored when looking for the file, yet the name comes back as the
        // language file spells it, not as the folder does.
        QTest::newRow("named list exists in other letter case")
            << german << QStringList{u"German.LST"_qs} << "german.lst";
        // The fallback name is given without a check that it exists: no row writes an english.lst.
        QTest::newRow("named list missing") << german << QStringList{} << "english.lst";
        QTest::newRow("no key") << QByteArray("[General]\r\nName=Deutsch\r\n")
                                << QStringList{u"german.lst"_qs} << "english.lst";
        QTest::newRow("empty value")
            << QByteArray("[General]\r\nDefault Wordlist=\r\n") << QStringList{} << "english.lst";
        QTest::newRow("no language file") << QByteArray() << QStringList{} << "english.lst";
    }
    void defaultWordListName()
    {
        QFETCH(QByteArray, languageFile);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        // The row with empty content stands for a language file that is not there, so none is
        // written.
        if (!languageFile.isEmpty())
            m_folder->write(QStringLiteral("deutsch.lng"), languageFile);
        for (const QString &file : std::as_const(files))
            m_folder->write(file, "Wort\r\n");
        // The way the settings name it: the program folder, a backslash and the file name.
        const QString path = m_folder->path() + u"\\deutsch.lng";
        QCOMPARE(vorpex::defaultWordListName(path), expected);
    }

    void bothLoadPathsGiveTheSameList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("letters");

        // Empty lines at the start, in the middle and at the end are neither words nor part of the
        // count: six lines here give two words.
        QTest::newRow("empty lines are left out")
            << QByteArray("\nalpha\n\n\nbeta\n\n") << QStringList{u"alpha"_qs, u"beta"_qs}
            << QStringList{};
        // CR LF has to be taken as one line end. The letter list holds capitals, so the ä in Mäuse
        // is expected as Ä.
        QTest::newRow("CR LF") << QByteArray("Haus\r\nM\xC3\xA4use\r\n\r\nTier\r\n")
                               << QStringList{u"Haus"_qs, u"Mäuse"_qs, u"Tier"_qs}
                               << QStringList{u"Ä"_qs};
        QTest::newRow("lone CR ends a line")
            << QByteArray("one\rtwo\r\rthree") << QStringList{u"one"_qs, u"two"_qs, u"three"_qs}
            << QStringList{};
        QTest::newRow("mixed line ends")
            << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}
            << QStringList{};
        QTest::newRow("no line end after the last line")
            << QByteArray("first\nlast") << QStringList{u"first"_qs, u"last"_qs} << QStringList{};
        QTest::newRow("case and blanks kept")
            << QByteArray("  New York \n\tTab\n") << QStringList{u"  New York "_qs, u"\tTab"_qs}
            << QStringList{};
        // The three mark bytes must not become part of the first word. É is listed once although
        // the word has it twice.
        QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n")
                                                 << QStringList{u"été"_qs} << QStringList{u"É"_qs};
        // The byte DF followed by e is not valid UTF-8, so the whole file is read as Windows-1252.
        // ß has no capital of its own there and stays as it is; the euro sign is no letter and is
        // left out of the letters.
        QTest::newRow("Windows-1252")
            << QByteArray("Stra\xDF"
                          "e\r\n\xC4pfel\r\n\x80uro\r\n")
            << QStringList{u"Straße"_qs, u"Äpfel"_qs, u"€uro"_qs} << QStringList{u"ß"_qs, u"Ä"_qs};
        // Lines are not trimmed, so a single blank is content and counts as a word.
        QTest::newRow("blank-only line is a word")
            << QByteArray("a\n \nb\n") << QStringList{u"a"_qs, u" "_qs, u"b"_qs} << QStringList{};
    }
    // The letters file only saves the scan: a list read with it must come out exactly as a
    // list read without it.
    void bothLoadPathsGiveTheSameList()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, words);
        QFETCH(QStringList, letters);
        m_folder->write(QStringLiteral("list.lst"), content);
        // The loader puts the word count in front of the letters, as the letters file does on its
        // first line. For Haus, Mäuse and Tier that gives "3", "Ä".
        const QStringList items = QStringList{QString::number(words.size())} + letters;

        RecordingProgress scanning;
        const WordListContents scanned = load(QStringLiteral("list.lst"), &scanning);
        // The first load finds no letters file, so it must scan and announce the full size in
        // bytes. It leaves list.ini behind, which the second load depends on.
        QCOMPARE(scanning.begun, qint64(content.size()));
        QCOMPARE(scanned.words.toStringList(), words);
        QCOMPARE(scanned.extraLetters, items);
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("list.ini"))));

        RecordingProgress stored;
        const WordListContents fromLetters = load(QStringLiteral("list.lst"), &stored);
        // No begin call means no scan: the letters came from list.ini while the words were still
        // read from the list.
        QCOMPARE(stored.begun, qint64(-1));
        QCOMPARE(fromLetters.words.toStringList(), words);
        QCOMPARE(fromLetters.extraLetters, items);
    }

    void lettersFileHoldsCountAndLetters()
    {
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        const WordListContents contents = load(QStringLiteral("german.lst"));
        QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Ä"_qs, u"ß"_qs, u"Ö"_qs}));
        QCOMPARE(m_folder->read(QStringLiteral("german.ini")), kGermanLetters);
    }

    // Seven lines, three of them with content. The count compared on the next load must be the 3,
    // and the file must match that of the list without empty lines byte for byte.
    void lettersFileCountsNonEmptyLines()
    {
        m_folder->write(QStringLiteral("german.lst"), "\n\xC3\x84pfel\n\nStra\xC3\x9F"
                                                      "e\n\n"
                                                      "\xC3\x96lkanne\n\n");
        QCOMPARE(load(QStringLiteral("german.lst")).words.size(), 3);
        QCOMPARE(m_folder->read(QStringLiteral("german.ini")), kGermanLetters);
    }

    // "words.lst" and "words.txt" both have "words.ini" for their letters: the file names the
    // list it was made for, and a list never takes another list's letters, not even at the
    // same count.
    void listsOfOneStemNeverShareLetters()
    {
        m_folder->write(QStringLiteral("words.lst"), "Stra\xC3\x9F"
                                                     "e\nHaus\n");
        m_folder->write(QStringLiteral("words.txt"), "\xC3\x84rger\nBaum\n");
        // The second folder is the other place for letters files. words.lst is loaded first and
        // takes words.ini, so the letters of words.txt have to go there to be found again in the
        // second pass.
        const vorpex::LettersFolders folders(m_folder->path(), m_folder->file(u"own"_qs));
        const auto loadFrom = [&](const QString &name, RecordingProgress *progress) {
            return vorpex::loadWordList(m_folder->file(name), folders, progress);
        };
        for (int pass = 0; pass < 2; ++pass) {
            RecordingProgress lst;
            // Both lists have two words, so the count cannot tell them apart; a mix-up would show
            // as Ä here or ß below.
            QCOMPARE(loadFrom(u"words.lst"_qs, &lst).extraLetters, (QStringList{u"2"_qs, u"ß"_qs}));
            RecordingProgress txt;
            QCOMPARE(loadFrom(u"words.txt"_qs, &txt).extraLetters, (QStringList{u"2"_qs, u"Ä"_qs}));
            // Each keeps its own letters: the second load of each is no scan.
            QCOMPARE(lst.begun == -1, pass == 1);
            QCOMPARE(txt.begun == -1, pass == 1);
        }
        // After four loads the shared name still holds the letters of the list that wrote it
        // first.
        QCOMPARE(m_folder->read(u"words.ini"_qs), QByteArray("2;list=words.lst\r\n\xC3\x9F\r\n"));
    }

    // Letters files written before they named their list, or by another program, still count,
    // and so does a file whose list is gone; only another list's file that is there is left.
    void lettersFileNamingItsList_data()
    {
        // Q occurs in none of the words, so finding it among the letters proves they came from the
        // file and not from a scan.
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("no list named") << QByteArray("3\r\nQ\r\n") << true << false;
        QTest::newRow("this list") << QByteArray("3;list=german.lst\r\nQ\r\n") << true << false;
        // The letters belong to a list still in the folder, so they are neither used nor
        // overwritten.
        QTest::newRow("another list that is there")
            << QByteArray("3;list=german.txt\r\nQ\r\n") << false << false;
        // With gone.lst missing nobody else needs this file. It is not used for german.lst, but it
        // may be replaced with the letters of the new scan.
        QTest::newRow("another list that is gone")
            << QByteArray("3;list=gone.lst\r\nQ\r\n") << false << true;
        // The list name is compared with its letter case, so GERMAN.LST is another list. No file
        // of that name is there, hence the rewrite.
        QTest::newRow("the same name in other case")
            << QByteArray("3;list=GERMAN.LST\r\nQ\r\n") << false << true;
    }
    void lettersFileNamingItsList()
    {
        QFETCH(QByteArray, letters);
        QFETCH(bool, used);
        QFETCH(bool, rewritten);
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        // Puts the list named in the third row on disk; that is all that separates this row from
        // the one with gone.lst.
        m_folder->write(QStringLiteral("german.txt"), kGermanList);
        m_folder->write(QStringLiteral("german.ini"), letters);
        RecordingProgress progress;
        const WordListContents contents = load(QStringLiteral("german.lst"), &progress);
        QCOMPARE(progress.begun == -1, used);
        QCOMPARE(contents.extraLetters, used ? (QStringList{u"3"_qs, u"Q"_qs})
                                             : (QStringList{u"3"_qs, u"Ä"_qs, u"ß"_qs, u"Ö"_qs}));
        QCOMPARE(m_folder->read(QStringLiteral("german.ini")),
                 rewritten ? kGermanLetters : letters);
    }

    // A Cyrillic or Greek list's letters file names its grid's alphabet last on its first
    // line; a letters file without the key, as every Latin list's and those made for the
    // design, still counts, except where its letters cannot tell the alphabet.
    void lettersFileAndItsAlphabet_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("letters"); // empty: none there
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<QByteArray>("written");
        const QByteArray ukrainian = "\xD0\xBC\xD0\xB0\xD0\xBC\xD0\xB0\n"  // мама
                                     "\xD0\xBA\xD1\x96\xD1\x82\n"          // кіт
                                     "\xD1\x85\xD0\xBB\xD1\x96\xD0\xB1\n"; // хліб
        // The letters stand in order of first appearance, each once and as a capital: мама gives М
        // and А, кіт adds К, І and Т, хліб adds Х, Л and Б. The letter І is what sets this list
        // apart from a Russian one.
        const QByteArray ukrainianLetters =
            "3;list=words.lst;alphabet=ukrainian\r\n\xD0\x9C\r\n\xD0\x90\r\n\xD0\x9A\r\n"
            "\xD0\x86\r\n\xD0\xA2\r\n\xD0\xA5\r\n\xD0\x9B\r\n\xD0\x91\r\n";
        QTest::newRow("scanned: the key written")
            << ukrainian << QByteArray() << false << u"ukrainian"_qs << ukrainianLetters;
        // The key wins over the words themselves: the list is Ukrainian, but the file says russian
        // and is taken at its word.
        QTest::newRow("with the key: used as it says")
            << ukrainian << QByteArray("3;list=words.lst;alphabet=russian\r\nQ\r\n") << true
            << u"russian"_qs << QByteArray("3;list=words.lst;alphabet=russian\r\nQ\r\n");
        QTest::newRow("with the key and no list named")
            << ukrainian << QByteArray("3;alphabet=greek\r\nQ\r\n") << true << u"greek"_qs
            << QByteArray("3;alphabet=greek\r\nQ\r\n");
        // М occurs in several Cyrillic alphabets, so without the key the file cannot say which
        // grid to use. The matching count of 3 is not enough, and the scan replaces the file with
        // one that has the key.
        QTest::newRow("cyrillic letters without the key: scanned again")
            << ukrainian << QByteArray("3\r\n\xD0\x9C\r\n") << false << u"ukrainian"_qs
            << ukrainianLetters;
        // An unknown name is treated like a missing key, so the file is scanned again and
        // overwritten, not reported.
        QTest::newRow("an alphabet of no name known: scanned again")
            << ukrainian << QByteArray("3;list=words.lst;alphabet=klingon\r\n\xD0\x9C\r\n") << false
            << u"ukrainian"_qs << ukrainianLetters;
        QTest::newRow("latin without the key: used")
            << kGermanList << QByteArray("3\r\nQ\r\n") << true << u"latin"_qs
            << QByteArray("3\r\nQ\r\n");
        QTest::newRow("latin scanned: no key written")
            << kGermanList << QByteArray() << false << u"latin"_qs
            << QByteArray("3;list=words.lst\r\n\xC3\x84\r\n\xC3\x9F\r\n\xC3\x96\r\n");
    }
    void lettersFileAndItsAlphabet()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, letters);
        QFETCH(bool, used);
        QFETCH(QString, alphabet);
        QFETCH(QByteArray, written);
        m_folder->write(u"words.lst"_qs, list);
        // An empty column means no letters file at all, which is not the same as an empty file:
        // that one would be left alone.
        if (!letters.isEmpty())
            m_folder->write(u"words.ini"_qs, letters);
        RecordingProgress progress;
        const WordListContents contents = load(u"words.lst"_qs, &progress);
        QCOMPARE(progress.begun == -1, used);
        QCOMPARE(contents.alphabet, alphabet);
        QCOMPARE(m_folder->read(u"words.ini"_qs), written);
        // What was written reads back the same, without a scan.
        RecordingProgress again;
        // Runs for every row, so the answer must be stable whether the file was just written or
        // was there before.
        QCOMPARE(load(u"words.lst"_qs, &again).alphabet, alphabet);
        QCOMPARE(again.begun, qint64(-1));
    }

    void lettersFileWithMatchingCountIsTrusted()
    {
        // Found by name alone: a letters file made for another list of the same size is used.
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        // The count of 3 fits and no list is named, so nothing contradicts the file: Q is used as
        // it stands and the file keeps its bytes.
        m_folder->write(QStringLiteral("german.ini"), "3\r\nQ\r\n");
        RecordingProgress progress;
        const WordListContents contents = load(QStringLiteral("german.lst"), &progress);
        QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Q"_qs}));
        QCOMPARE(progress.begun, qint64(-1));
        QCOMPARE(m_folder->read(QStringLiteral("german.ini")), QByteArray("3\r\nQ\r\n"));
    }

    void staleLettersFileIsRescannedAndRewritten_data()
    {
        QTest::addColumn<QByteArray>("letters");
        // Each of these rows has the form of a letters file with a count that does not fit three
        // words. That form is what allows the overwrite; files of another form are left alone.
        QTest::newRow("count too small") << QByteArray("2\r\nQ\r\n");
        QTest::newRow("count too large") << QByteArray("4\r\n\xC3\x84\r\n\xC3\x9F\r\n");
        // Too large for a 64-bit number, yet still all digits. It has to count as a wrong count,
        // not as a foreign file, or it would stay there and force a scan on every load.
        QTest::newRow("count beyond any number") << QByteArray("99999999999999999999999\n");
        QTest::newRow("LF line ends, count only") << QByteArray("7\n");
    }
    void staleLettersFileIsRescannedAndRewritten()
    {
        QFETCH(QByteArray, letters);
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        m_folder->write(QStringLiteral("german.ini"), letters);
        RecordingProgress progress;
        const WordListContents contents = load(QStringLiteral("german.lst"), &progress);
        QCOMPARE(progress.begun, qint64(kGermanList.size()));
        QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Ä"_qs, u"ß"_qs, u"Ö"_qs}));
        QCOMPARE(m_folder->read(QStringLiteral("german.ini")), kGermanLetters);
    }

    void foreignFileAtLettersNameIsLeftAlone_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QByteArray>("existing");

        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QByteArray binary(4096, '\0');
        QRandomGenerator random(7);
        for (char &c : binary)
            c = char(random.bounded(256));
        // Cutting vorpex20.txt at its full stop gives vorpex20.ini, the name of the settings file.
        // Overwriting it would cost the player the settings.
        QTest::newRow("settings file beside vorpex20.txt")
            << "vorpex20.txt" << QByteArray("[General]\r\nLanguage File=deutsch.lng\r\n");
        QTest::newRow("binary garbage") << "german.lst" << binary;
        // One line with more than one letter is enough to make the file foreign, even though its
        // count is right and Q alone would be accepted.
        QTest::newRow("count then a word") << "german.lst" << QByteArray("3\r\nQ\r\nword\r\n");
        QTest::newRow("count then an empty line") << "german.lst" << QByteArray("3\r\n\r\nQ\r\n");
        // The count must be digits alone; a number parser that takes the sign would see a valid 3
        // here.
        QTest::newRow("count with a sign") << "german.lst" << QByteArray("+3\r\n");
        // An empty file has no count, so it is not a letters file and stays empty.
        QTest::newRow("empty file") << "german.lst" << QByteArray();
    }
    void foreignFileAtLettersNameIsLeftAlone()
    {
        QFETCH(QString, listName);
        QFETCH(QByteArray, existing);
        const QString lettersName = vorpex::lettersFileName(listName);
        m_folder->write(listName, kGermanList);
        m_folder->write(lettersName, existing);
        RecordingProgress progress;
        const WordListContents contents = load(listName, &progress);
        // The list is scanned in full and its letters are right although they cannot be stored
        // under that name.
        QCOMPARE(progress.begun, qint64(kGermanList.size()));
        QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Ä"_qs, u"ß"_qs, u"Ö"_qs}));
        QCOMPARE(m_folder->read(lettersName), existing);
    }

    void listNamedLikeItsLettersFileIsNeitherUsedNorOverwritten()
    {
        // "x.ini" is its own letters file name, and its lines even look like a letters file.
        const QByteArray list = "1\r\n\xC3\xA4\r\n";
        // Read as a letters file this says one word and the letter ä; read as a list it has two
        // words, "1" and "ä". The size passed to begin shows the second reading was taken.
        m_folder->write(QStringLiteral("x.ini"), list);
        RecordingProgress progress;
        const WordListContents contents = load(QStringLiteral("x.ini"), &progress);
        QCOMPARE(progress.begun, qint64(list.size()));
        QCOMPARE(contents.words.toStringList(), (QStringList{u"1"_qs, u"ä"_qs}));
        QCOMPARE(contents.extraLetters, (QStringList{u"2"_qs, u"Ä"_qs}));
        // Writing the letters under their usual name would have replaced the player's list.
        QCOMPARE(m_folder->read(QStringLiteral("x.ini")), list);
    }

    void unwritableLettersFileStillLoads()
    {
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        // The letters folder does not exist, so the write fails while the list itself can be read.
        // The load must carry on without creating that folder. The null progress shows that a
        // display is optional.
        const WordListContents contents =
            vorpex::loadWordList(m_folder->file(QStringLiteral("german.lst")),
                                 m_folder->file(QStringLiteral("no such folder")), nullptr);
        QCOMPARE(contents.words.size(), 3);
        // The count and the three letters, the same result as with a letters file.
        QCOMPARE(contents.extraLetters.size(), 4);
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("no such folder"))));
    }

    void readOnlyFolderStillLoads()
    {
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        const QString folder = m_folder->file(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Some users, root among them, can write in spite of the permissions. The probe finds that
        // out first, as the load would then put a letters file there and the last check would
        // fail.
        QFile probe(folder + u"/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user can write into read-only folders");
        }
        const WordListContents contents =
            vorpex::loadWordList(m_folder->file(QStringLiteral("german.lst")), folder, nullptr);
        // The rights are given back before the comparisons, because a failing QCOMPARE leaves the
        // function at once and would skip this line.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(contents.words.size(), 3);
        QVERIFY(!QFile::exists(folder + u"/german.ini"));
    }

    void emptyList()
    {
        m_folder->write(QStringLiteral("empty.lst"), QByteArray());
        RecordingProgress progress;
        const WordListContents contents = load(QStringLiteral("empty.lst"), &progress);
        QVERIFY(contents.words.isEmpty());
        // An empty list is valid: the count "0" is still there, begin and finish both come with 0
        // bytes, and with no line end there is nothing to step on.
        QCOMPARE(contents.extraLetters, QStringList{u"0"_qs});
        QCOMPARE(progress.begun, qint64(0));
        QVERIFY(progress.steps.isEmpty());
        QCOMPARE(progress.finished, qint64(0));
        QCOMPARE(m_folder->read(QStringLiteral("empty.ini")), QByteArray("0;list=empty.lst\r\n"));
    }

    void missingListThrowsAndWritesNothing()
    {
        RecordingProgress progress;
        try {
            vorpex::loadWordList(m_folder->file(QStringLiteral("gone.lst")), QString(), &progress);
            // Reached if the load returns normally; it ends the function as failed, so a load that
            // silently gives an empty list does not pass.
            QFAIL("no error for a missing list");
        } catch (const vorpex::Error &e) {
            QVERIFY2(e.message().contains(u"gone.lst"), qPrintable(e.message()));
        }
        // The error has to come before progress begins, or a display would be opened for a list
        // that is not there.
        QCOMPARE(progress.begun, qint64(-1));
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("gone.ini"))));
    }

    void folderAsListThrows()
    {
        // The name exists, so a check for existence alone would let the folder through; it has to
        // be refused as a list and leave no letters file.
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("words.lst"))));
        QVERIFY_THROWS_EXCEPTION(
            vorpex::Error,
            vorpex::loadWordList(m_folder->file(QStringLiteral("words.lst")), QString(), nullptr));
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("words.ini"))));
    }

    // A pipe blocked the start for ever; a link to an endless device ate the memory.
    void specialFileAsListThrowsNamingIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void specialFileAsListThrowsNamingIt()
    {
        QFETCH(QString, kind);
        const QString path = m_folder->file(QStringLiteral("words.lst"));
        const QByteArray name = QFile::encodeName(path);
        // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so the kind of
        // file must be checked before any reading. The second case is a link, so the check has to
        // look at its target.
        if (kind == u"pipe")
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(symlink("/dev/zero", name.constData()), 0);
        // The exact text is compared because the player needs the full path to find the file at
        // fault.
        const QString message =
            vorpex::test::errorMessageOf([&] { vorpex::loadWordList(path, QString(), nullptr); });
        QCOMPARE(message, u"Cannot read word list \"%1\": it is not a regular file"_qs.arg(path));
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("words.ini"))));
    }

    void specialLettersFileIsReportedAndLeftAlone()
    {
        m_folder->write(QStringLiteral("german.lst"), kGermanList);
        const QString letters = m_folder->file(QStringLiteral("german.ini"));
        QCOMPARE(mkfifo(QFile::encodeName(letters).constData(), 0600), 0);
        // Collects reported errors in place of a thrown one: trouble with the letters file does
        // not stop the load.
        vorpex::test::RecordedErrors errors;
        const WordListContents contents = load(QStringLiteral("german.lst"));
        QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Ä"_qs, u"ß"_qs, u"Ö"_qs}));
        // Exactly one message is expected, although the letters file is both looked for and due to
        // be written during one load.
        QCOMPARE(errors.messages(),
                 QStringList{u"Cannot read \"%1\": it is not a regular file"_qs.arg(letters)});
        // The pipe is still there and was not replaced by a regular file.
        QVERIFY(!QFileInfo(letters).isFile());
    }

    void progressStepsAtEachTenthCrossed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<qint64>>("steps");
        // 25 lines of 4 bytes: a tenth is 10 bytes; the first line end past each tenth reports.
        QTest::newRow("line ends pass the tenths")
            << QByteArray("abc\n").repeated(25)
            << QList<qint64>{12, 20, 32, 40, 52, 60, 72, 80, 92, 100};
        // Lines longer than a tenth report once each, however many tenths they pass.
        QTest::newRow("long lines") << QByteArray("abcdefghijklmnopqrstuvwxy\n").repeated(4)
                                    << QList<qint64>{26, 52, 78, 104};
        QTest::newRow("line ends meet every tenth")
            << QByteArray("abcdefghi\n").repeated(10)
            << QList<qint64>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        // Below ten bytes the step is one byte, so every line end reports.
        QTest::newRow("tiny file") << QByteArray("a\r\nb\nc") << QList<qint64>{3, 5, 6};
        // Steps follow bytes, not words, so each empty line moves the display on as well.
        QTest::newRow("empty lines count")
            << QByteArray("\n\n\nab\n\n") << QList<qint64>{1, 2, 3, 6, 7};
        QTest::newRow("bytes of UTF-8 letters, not characters")
            << QByteArray("\xC3\xA4\n\xC3\xB6\n") << QList<qint64>{3, 6};
        QTest::newRow("Windows-1252 letters") << QByteArray("\xE4\n\xF6\n") << QList<qint64>{2, 4};
        // The three bytes of the mark are part of the first step, 3 + 3 = 6; without them the last
        // step would stop short of the size given to begin.
        QTest::newRow("byte-order mark counts") << QByteArray("\xEF\xBB\xBF"
                                                              "ab\ncd\n")
                                                << QList<qint64>{6, 9};
        // All ten tenths are passed inside one line, and a single step reports them at its end.
        QTest::newRow("one long line") << QByteArray(1000, 'x') << QList<qint64>{1000};
        // The mark takes two bytes and each line six, so the steps are 8 and 14, counted in the
        // file and not in the decoded text.
        QTest::newRow("bytes of UTF-16, mark included")
            << utf16(u"ab\ncd\n"_qs, false) << QList<qint64>{8, 14};
    }
    void progressStepsAtEachTenthCrossed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<qint64>, steps);
        m_folder->write(QStringLiteral("list.lst"), content);
        RecordingProgress progress;
        load(QStringLiteral("list.lst"), &progress);
        // The steps are measured against this size, and in each row the last of them equals it.
        QCOMPARE(progress.begun, qint64(content.size()));
        QCOMPARE(progress.steps, steps);
        QCOMPARE(progress.finished, qint64(content.size()));
    }

    void cancellingKeepsWhatWasRead()
    {
        // 20 lines of 5 bytes ("ä" takes two): the first step comes after the second line.
        QByteArray list = "\xC3\xA4"
                          "bc\nwxyz\n\xC3\xB6"
                          "ab\n";
        list += QByteArray("qrst\n").repeated(17);
        m_folder->write(QStringLiteral("list.lst"), list);
        RecordingProgress progress;
        // Cancels at the first step. A tenth of 100 bytes is 10, the end of the second line, so
        // two words are read by then.
        progress.onStep = [] { return false; };
        const WordListContents contents = load(QStringLiteral("list.lst"), &progress);
        QCOMPARE(progress.steps, QList<qint64>{10});
        // A cancelled load still calls finish with the full size, so a display can close as usual.
        QCOMPARE(progress.finished, qint64(100));
        QCOMPARE(contents.words.toStringList(), (QStringList{u"äbc"_qs, u"wxyz"_qs}));
        // The ö of the third line is not among the letters: count and letters describe what was
        // read, not the whole list.
        QCOMPARE(contents.extraLetters, (QStringList{u"2"_qs, u"Ä"_qs}));
        QCOMPARE(m_folder->read(QStringLiteral("list.ini")),
                 QByteArray("2;list=list.lst\r\n\xC3\x84\r\n"));
    }

    void allExtraLettersAreKeptBeyondEight()
    {
        m_folder->write(QStringLiteral("nine.lst"),
                        QStringLiteral(u"bär\nöl\nüber\nmaß\nété\nmère\nça\nniño\nål\n").toUtf8());
        // The order is that of first appearance, not of the alphabet, and the ninth letter must
        // not be cut off.
        const QStringList expected{u"9"_qs, u"Ä"_qs, u"Ö"_qs, u"Ü"_qs, u"ß"_qs,
                                   u"É"_qs, u"È"_qs, u"Ç"_qs, u"Ñ"_qs, u"Å"_qs};
        QCOMPARE(load(QStringLiteral("nine.lst")).extraLetters, expected);
        QCOMPARE(m_folder->read(QStringLiteral("nine.ini")),
                 QString(expected.join(u"\r\n") + u"\r\n")
                     .replace(0, 1, u"9;list=nine.lst"_qs)
                     .toUtf8());
        // This load takes the letters from the file, so all nine must survive reading as well as
        // writing.
        QCOMPARE(load(QStringLiteral("nine.lst")).extraLetters, expected);
    }

    void longLine()
    {
        // 100,000 letters of one byte and an ø of two give a word of 100,001 characters. It must
        // not be split at a buffer's edge, and an extra letter at the very end must still be
        // found.
        QByteArray line(100'000, 'a');
        line += "\xC3\xB8";
        m_folder->write(QStringLiteral("long.lst"), "short\n" + line + "\nend\n");
        // The first pass scans, the second reads with the letters file, and both must give the
        // same.
        for (int pass = 0; pass < 2; ++pass) {
            const WordListContents contents = load(QStringLiteral("long.lst"));
            QCOMPARE(contents.words.size(), 3);
            QCOMPARE(contents.words.at(1).size(), 100'001);
            QCOMPARE(contents.extraLetters, (QStringList{u"3"_qs, u"Ø"_qs}));
        }
    }

    void binaryFileLoadsTheSameBothWays()
    {
        // Bytes of every value but NUL, which no text holds.
        QByteArray binary(200'000, '\0');
        QRandomGenerator random(11);
        // Gives values from 1 to 255. A NUL would have the file refused, and this function is
        // about files that load.
        for (char &c : binary)
            c = char(1 + random.bounded(255));
        m_folder->write(QStringLiteral("binary.lst"), binary);
        const WordListContents scanned = load(QStringLiteral("binary.lst"));
        // CR and LF are two of 255 possible values, so 200,000 bytes hold about 1,570 line ends
        // and the limit leaves plenty of room.
        QVERIFY(scanned.words.size() > 100);
        for (const QString &word : scanned.words.toStringList())
            QVERIFY(!word.contains(u'\n') && !word.contains(u'\r') && !word.isEmpty());
        // The letters among the bytes, read as Windows-1252.
        QVERIFY(scanned.extraLetters.size() > 30);
        RecordingProgress progress;
        const WordListContents stored = load(QStringLiteral("binary.lst"), &progress);
        QCOMPARE(progress.begun, qint64(-1));
        // Compares the complete lists, so one word split differently on the second way would show.
        QCOMPARE(stored.words, scanned.words);
        QCOMPARE(stored.extraLetters, scanned.extraLetters);
    }

    void everyCommonEncoding_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("refusal"); // empty when the list is read

        const QString text = u"Straße\r\nÄpfel\r\n€uro\r\n"_qs;
        const QStringList words{u"Straße"_qs, u"Äpfel"_qs, u"€uro"_qs};
        // The euro sign is no letter.
        const QStringList letters{u"ß"_qs, u"Ä"_qs};
        QTest::newRow("UTF-8") << text.toUtf8() << words << letters << QString();
        QTest::newRow("UTF-8 with a mark")
            << QByteArray("\xEF\xBB\xBF" + text.toUtf8()) << words << letters << QString();
        QTest::newRow("UTF-16 LE with a mark")
            << utf16(text, false) << words << letters << QString();
        QTest::newRow("UTF-16 BE with a mark")
            << utf16(text, true) << words << letters << QString();
        // This letter takes two code units in UTF-16. It must be kept whole and listed as one
        // letter, not as two halves.
        QTest::newRow("UTF-16 beyond the Basic Multilingual Plane")
            << utf16(u"\U00010400x\n"_qs, false) << QStringList{u"\U00010400x"_qs}
            << QStringList{u"\U00010400"_qs} << QString();
        QTest::newRow("Latin-1") << QByteArray("Stra\xDF"
                                               "e\n\xC4pfel\n\xE9t\xE9\n")
                                 << QStringList{u"Straße"_qs, u"Äpfel"_qs, u"été"_qs}
                                 << QStringList{u"ß"_qs, u"Ä"_qs, u"É"_qs} << QString();
        // Neither the euro sign nor typographic quotation marks are letters.
        QTest::newRow("Windows-1252")
            << QByteArray("\x80uro\r\n\x84Zitat\x93\r\n\xC6\r\n")
            << QStringList{u"€uro"_qs, u"„Zitat“"_qs, u"Æ"_qs} << QStringList{u"Æ"_qs} << QString();
        // Without the mark each Latin character brings a zero byte. The file is refused for those
        // bytes; its encoding is not guessed.
        QTest::newRow("UTF-16 without a mark") << utf16(text, false, false) << QStringList{}
                                               << QStringList{} << vorpex::nulBytesProblem();
        // The length is given because QByteArray would otherwise end the text at the first NUL and
        // the row would hold "ab\ncd".
        QTest::newRow("NUL in 8-bit text") << QByteArray("ab\ncd\0e\n", 8) << QStringList{}
                                           << QStringList{} << vorpex::nulBytesProblem();
        // After a mark the encoding is known, so the message speaks of NUL characters, not of NUL
        // bytes as in the rows without one.
        QTest::newRow("NUL after a UTF-8 mark")
            << QByteArray("\xEF\xBB\xBF"
                          "ab\0\n",
                          7)
            << QStringList{} << QStringList{} << vorpex::nulCharactersProblem();
        // Two bytes of mark, six of text and one more make nine, which cannot be split into whole
        // code units.
        QTest::newRow("UTF-16 with an odd number of bytes")
            << QByteArray(utf16(u"ab\n"_qs, false) + 'x') << QStringList{} << QStringList{}
            << vorpex::damagedUtf16Problem();
        QTest::newRow("UTF-16 with a lone surrogate")
            << utf16(u"ab\n"_qs + QChar(0xD800) + u"c\n"_qs, true) << QStringList{} << QStringList{}
            << vorpex::damagedUtf16Problem();
        // The first two bytes are the little-endian UTF-16 mark, so the rest is read as NUL, a,
        // NUL. This is reported as damaged UTF-16 and not with either NUL message.
        QTest::newRow("UTF-32 read as UTF-16 holds NUL")
            << QByteArray("\xFF\xFE\0\0a\0\0\0", 8) << QStringList{} << QStringList{}
            << vorpex::damagedUtf16Problem();
    }
    void everyCommonEncoding()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, words);
        QFETCH(QStringList, letters);
        QFETCH(QString, refusal);
        m_folder->write(QStringLiteral("list.lst"), content);
        // Rows with a refusal end here: the error names the path and the reason, and no letters
        // file may be left for a list that was not read.
        if (!refusal.isEmpty()) {
            const QString path = m_folder->file(QStringLiteral("list.lst"));
            const QString message = vorpex::test::errorMessageOf(
                [&] { vorpex::loadWordList(path, QString(), nullptr); });
            QCOMPARE(message, u"Cannot read word list \"%1\": %2"_qs.arg(path, refusal));
            QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("list.ini"))));
            return;
        }
        const QStringList items = QStringList{QString::number(words.size())} + letters;
        RecordingProgress scanning;
        const WordListContents scanned = load(QStringLiteral("list.lst"), &scanning);
        QCOMPARE(scanning.begun, qint64(content.size()));
        QCOMPARE(scanned.words.toStringList(), words);
        QCOMPARE(scanned.extraLetters, items);
        RecordingProgress stored;
        const WordListContents fromLetters = load(QStringLiteral("list.lst"), &stored);
        QCOMPARE(stored.begun, qint64(-1));
        QCOMPARE(fromLetters.words.toStringList(), words);
        QCOMPARE(fromLetters.extraLetters, items);
    }

    void typedWordListPath_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a dictionary without extension") << "american-english"
                                                        << "american-english";
        QTest::newRow("a list without its extension") << "english"
                                                      << "english.lst";
        // Both words and words.lst are there, so this row shows the order: the extension is tried
        // after the name as typed.
        QTest::newRow("the name as typed comes first") << "words"
                                                       << "words";
        QTest::newRow("the extension typed") << "english.lst"
                                             << "english.lst";
        // If neither exists, the typed path comes back unchanged, so a later error can name what
        // the player entered.
        QTest::newRow("nothing of either name") << "nothing"
                                                << "nothing";
        // folder.lst exists too, but a folder under the typed name already settles the matter and
        // no extension is added.
        QTest::newRow("a folder is no list to add to") << "folder"
                                                       << "folder";
        // The extension is put after the whole name and does not replace .txt.
        QTest::newRow("another extension typed") << "german.txt"
                                                 << "german.txt.lst";
    }
    void typedWordListPath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        for (const char16_t *name : {u"american-english", u"english.lst", u"words", u"words.lst",
                                     u"folder.lst", u"german.txt.lst"})
            m_folder->write(QString::fromUtf16(name), "Wort\n");
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("folder"))));
        QCOMPARE(vorpex::typedWordListPath(m_folder->file(typed), QStringLiteral("lst")),
                 m_folder->file(expected));
    }

    void ownLettersFileNamesNeverMeet()
    {
        // The two paths ending in words differ in their folder alone, so the folder must play a
        // part in the name, as all letters files in the own folder lie side by side.
        const QStringList paths{u"/usr/share/dict/french"_qs, u"/usr/share/dict/portuguese"_qs,
                                u"/usr/share/dict/words"_qs, u"/home/me/words"_qs,
                                u"/usr/share/dict/french.lst"_qs};
        QStringList names;
        for (const QString &path : paths) {
            const QString name = vorpex::ownLettersFileName(path);
            QVERIFY2(name.startsWith(vorpex::fileNameOf(path) + u'-'), qPrintable(name));
            QVERIFY(name.endsWith(u".ini"_qs) && !name.contains(u'/'));
            // The name has to be the same on each call, or letters stored once would not be found
            // on the next load.
            QCOMPARE(vorpex::ownLettersFileName(path), name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.append(name);
        }
        // File systems limit the length of a name, commonly to 255 bytes, so a list name of 300
        // characters must be shortened.
        const QString longName = vorpex::ownLettersFileName(u"/lists/"_qs + QString(300, u'x'));
        QVERIFY(longName.size() < 100);
    }

    // A folder the player cannot write to is stood for by one that is not there: writing the
    // letters file beside the list fails either way, whoever runs the test.
    void unwritableListFolderKeepsItsLettersInTheOwnFolder()
    {
        m_folder->write(QStringLiteral("dict/french"), "\xC3\xA7"
                                                       "a\nl\xC3\xA0\n");
        m_folder->write(QStringLiteral("dict/portuguese"), "p\xC3\xA3o\nav\xC3\xB3\nbem\n");
        const QString own = m_folder->file(QStringLiteral("own"));
        // Neither folder exists yet. The first must stay unusable, while the loader has to create
        // the second when it stores letters there.
        const vorpex::LettersFolders folders(m_folder->file(QStringLiteral("locked")), own);
        const auto loadFrom = [&](const QString &name, RecordingProgress *progress) {
            return vorpex::loadWordList(m_folder->file(u"dict/"_qs + name), folders, progress);
        };
        // Both lists lack an extension and would share the name "ini". Their different letters and
        // counts would show if one got the other's file.
        const QStringList french{u"2"_qs, u"Ç"_qs, u"À"_qs};
        const QStringList portuguese{u"3"_qs, u"Ã"_qs, u"Ó"_qs};
        for (int pass = 0; pass < 2; ++pass) {
            RecordingProgress first;
            QCOMPARE(loadFrom(QStringLiteral("french"), &first).extraLetters, french);
            RecordingProgress second;
            QCOMPARE(loadFrom(QStringLiteral("portuguese"), &second).extraLetters, portuguese);
            // Both are scanned once only: each finds its own letters file the next time.
            QCOMPARE(first.begun == -1, pass == 1);
            QCOMPARE(second.begun == -1, pass == 1);
        }
        QFile frenchLetters(own + u'/' +
                            vorpex::ownLettersFileName(m_folder->file(u"dict/french"_qs)));
        QVERIFY(frenchLetters.open(QIODevice::ReadOnly));
        // The first line names the list without its folder; the path is reflected in the name of
        // the letters file.
        QCOMPARE(frenchLetters.readAll(), QByteArray("2;list=french\r\n\xC3\x87\r\n\xC3\x80\r\n"));
        QCOMPARE(QDir(own).entryList(QDir::Files).size(), 2);
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("dict/ini"))));
    }

    void writableListFolderKeepsTheLettersFileName()
    {
        m_folder->write(QStringLiteral("dict/french"), "\xC3\xA7"
                                                       "a\n");
        const QString own = m_folder->file(QStringLiteral("own"));
        vorpex::loadWordList(m_folder->file(QStringLiteral("dict/french")),
                             vorpex::LettersFolders(m_folder->file(QStringLiteral("dict")), own),
                             nullptr);
        // If the list's folder can be written to, the letters stay there under the usual name and
        // the own folder is not even created.
        QCOMPARE(m_folder->read(QStringLiteral("dict/ini")),
                 QByteArray("1;list=french\r\n\xC3\x87\r\n"));
        QVERIFY(!QFile::exists(own));
    }

    void foreignFileAtLettersNameSendsTheLettersToTheOwnFolder()
    {
        const QByteArray settings = "[General]\r\nLanguage File=deutsch.lng\r\n";
        m_folder->write(QStringLiteral("vorpex20.txt"), kGermanList);
        m_folder->write(QStringLiteral("vorpex20.ini"), settings);
        const vorpex::LettersFolders folders(m_folder->path(),
                                             m_folder->file(QStringLiteral("own")));
        // The first pass scans and has to store the letters elsewhere, as the settings file holds
        // their usual name; the second must find them there without a scan.
        for (int pass = 0; pass < 2; ++pass) {
            RecordingProgress progress;
            const WordListContents contents = vorpex::loadWordList(
                m_folder->file(QStringLiteral("vorpex20.txt")), folders, &progress);
            QCOMPARE(contents.extraLetters.size(), 4);
            QCOMPARE(progress.begun == -1, pass == 1);
        }
        QCOMPARE(m_folder->read(QStringLiteral("vorpex20.ini")), settings);
    }
};

// No window is needed, so a core application without a display is enough. The moc output is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestWordList)
#include "tst_word_list.moc"
