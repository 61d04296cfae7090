// Letters files beside a word list, or in the player's own folder: whatever lies at the name,
// a load gives the list's words, and letters that are either the scan's or those of a letters
// file made for this list with its word count; a file naming another list is never used, and
// one of another list that is there is never written over; a file is either left as it was or
// becomes the letters file a scan writes; a second load agrees with the first.
// The first byte picks the word list (low two bits), whether the file lies in the own folder
// instead (bit 2) and whether a list "other.lst" lies beside (bit 3); the rest is the file.
#include "fuzz_support.h"

#include "core/word_list.h"
#include "platform/error.h"

#include <QDir>

#include <array>

using namespace vorpex;

namespace {
const std::array<QByteArray, 4> kLists = {
    QByteArray("Apfel\r\n\xc3\x84pfel\r\nstra\xc3\x9f"
               "e\r\nFOO\r\n\xc3\xa4rger\r\n"),
    QByteArray("Gro\xdf\r\n\xe9t\xe9\r\n"
               "caf\xe9\r\n"), // Windows-1252
    QByteArray("\xff\xfe"
               "a\0b\0\r\0\n\0\x35\xd8\x38\xdd"
               "c\0\r\0\n\0\xe9\0x\0",
               22), // UTF-16 LE
    QByteArray("cat\ndog\n\nmouse\rO'Neil\n"),
};

struct Reference
{
    QStringList words;
    QStringList letters;
    QByteArray file; // the letters file a scan writes
};

QStringList wordsOf(const WordListContents &contents)
{
    QStringList words;
    for (qsizetype i = 0; i < contents.words.size(); ++i)
        words.append(contents.words.at(i));
    return words;
}

const Reference &reference(int choice)
{
    static std::array<std::optional<Reference>, kLists.size()> references;
    std::optional<Reference> &known = references[size_t(choice)];
    if (!known) {
        const QString folder = fuzz::scratchFile(QStringLiteral("reference-%1").arg(choice));
        QDir().mkpath(folder);
        fuzz::writeFile(folder + QStringLiteral("/words.lst"), kLists[size_t(choice)]);
        const WordListContents contents =
            loadWordList(folder + QStringLiteral("/words.lst"), LettersFolders(folder), nullptr);
        known = Reference{wordsOf(contents), contents.extraLetters,
                          fuzz::readFile(folder + QStringLiteral("/words.ini"))};
    }
    return *known;
}

// The list a letters file says it was made for, from its first line; empty when it names none.
QString ownerNamed(QByteArrayView file)
{
    const QByteArray first = file.first(qMin(file.size(), qsizetype(4096))).toByteArray();
    qsizetype end = first.size();
    for (const char stop : {'\n', '\r'}) {
        const qsizetype at = first.indexOf(stop);
        if (at >= 0)
            end = qMin(end, at);
    }
    const QString line = QString::fromUtf8(first.left(end));
    const qsizetype key = line.indexOf(QStringLiteral(";list="));
    return key < 0 ? QString() : line.mid(key + 6);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int choice = data[0] & 3;
    const bool inOwnFolder = data[0] & 4;
    const bool otherListThere = data[0] & 8;
    const QByteArrayView file(data + 1, qsizetype(size - 1));
    const Reference &expected = reference(choice);

    const QString folder = fuzz::scratchFile(QStringLiteral("lists"));
    const QString own = fuzz::scratchFile(QStringLiteral("own"));
    QDir(folder).removeRecursively();
    QDir(own).removeRecursively();
    QDir().mkpath(folder);
    QDir().mkpath(own);
    const QString list = folder + QStringLiteral("/words.lst");
    fuzz::writeFile(list, kLists[size_t(choice)]);
    if (otherListThere)
        fuzz::writeFile(folder + QStringLiteral("/other.lst"), "other\r\n");
    const QString beside = folder + QStringLiteral("/words.ini");
    const QString ownFile = own + u'/' + ownLettersFileName(list);
    const QString planted = inOwnFolder ? ownFile : beside;
    fuzz::writeFile(planted, file);

    const LettersFolders folders(folder, own);
    const WordListContents first = loadWordList(list, folders, nullptr);
    fuzz::check(wordsOf(first) == expected.words, "the list's words are read");
    const QByteArray after = fuzz::readFile(planted);
    if (first.extraLetters != expected.letters) {
        // Only a letters file made for this list with its word count is taken.
        fuzz::check(after == file, "a letters file taken is left as it was");
        fuzz::check(!first.extraLetters.isEmpty() &&
                        first.extraLetters.first() == expected.letters.first(),
                    "letters taken begin with the word count");
        const QString owner = ownerNamed(file);
        fuzz::check(owner.isEmpty() || owner == u"words.lst",
                    "another list's letters are not used");
    }
    fuzz::check(after == file || after == expected.file,
                "a file is left or becomes the letters file a scan writes");
    const QString owner = ownerNamed(file);
    if (!owner.isEmpty() && owner != u"words.lst" && otherListThere && owner == u"other.lst" &&
        !inOwnFolder)
        fuzz::check(after == file, "another list's letters file is not written over");

    const WordListContents second = loadWordList(list, folders, nullptr);
    fuzz::check(wordsOf(second) == expected.words, "a second load reads the words");
    fuzz::check(second.extraLetters == first.extraLetters, "a second load finds the same letters");
    return 0;
}
