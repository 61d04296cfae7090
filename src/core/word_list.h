#pragma once

#include "core/compact_word_list.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace vorpex {

// The letters file kept beside a word list: the list's file name up to and including its first
// full stop, then "ini" ("english.lst" gives "english.ini", "my.words.txt" gives "my.ini", a
// name without a full stop gives "ini").
QString lettersFileName(const QString &wordListPath);

// The bare file name of the default word list named by a language file: its [General]
// "Default Wordlist", or "english.lst" when that is missing or names no file in the working
// directory.
QString defaultWordListName(const QString &languageFile);

// The letters file of a list beside which nothing can be written (a dictionary the system
// installed): it lies in the player's own folder, under the list's file name and a number made
// from its full path, so that no two lists share it.
QString ownLettersFileName(const QString &wordListFullPath);

// The main window's caption while a list is loaded: "Vorpex v2.0 - english.lst [1000]".
QString wordListTitle(const QString &wordListFile, int count);

// The list a name typed in the word-list dialog stands for: the name itself when anything of
// that name exists, else the name with the default extension when that is a file ("english"
// for "english.lst"), else the name as typed.
QString typedWordListPath(const QString &typed, const QString &defaultSuffix);

struct WordListContents
{
    // The non-empty lines of the list in file order, case and blanks as read.
    CompactWordList words;
    // Item 0 is the number of words as decimal text, then the extra letters in order of first
    // appearance: the lines of the letters file.
    QStringList extraLetters;
    // The alphabet of the grid, as Alphabet names it: the script of most of the list's
    // letters, and for Cyrillic the language its letters or its name tell.
    QString alphabet;
};

// Reports a load. begin(), step() and finish() report a load that scans the list for its
// letters: step() runs at most about ten times per load. keepAnswering() runs every few
// milliseconds of any load; both are where the caller lets the user interface handle its
// pending events, so that the window keeps answering.
class WordListProgress
{
public:
    virtual ~WordListProgress() = default;
    virtual void begin(qint64 totalBytes) = 0;
    // Answers false when the player cancelled: reading stops and keeps what it read so far.
    virtual bool step(qint64 bytesConsumed) = 0;
    virtual void finish(qint64 totalBytes) = 0;
    // Answers false when the player cancelled, as step() does.
    virtual bool keepAnswering() { return true; }
};
// The longest a load runs without asking keepAnswering().
constexpr int kAnswerEveryMs = 20;

// Where letters files are looked for and written.
struct LettersFolders
{
    LettersFolders(QString besideList = QString(), QString ownFolder = QString())
        : beside(std::move(besideList)), own(std::move(ownFolder))
    {
    }
    // The folder of the letters file's own name (empty: the working directory).
    QString beside;
    // The player's folder for the letters files that cannot lie there (empty: none).
    QString own;
};

// Reads a word list and its extra letters. A letters file named after the list beside it, or
// else in the own folder, whose count matches the list's non-empty lines saves the scan for
// extra letters; otherwise the list is scanned, reporting to progress (may be null), and the
// letters file is written beside the list; where that cannot be (a folder the player cannot
// write to, or a file that is no letters file, or the list itself, holds the name) it is
// written in the own folder, and where that cannot be either, the letters are kept in memory.
// The list is text in any encoding decodeTextFile reads; lines end at LF, CR LF or a lone CR.
// Throws an Error naming the file when the list cannot be read or is no text. The progress lets
// events run: the caller keeps any of them from starting another load meanwhile.
WordListContents loadWordList(const QString &path, const LettersFolders &folders,
                              WordListProgress *progress);

} // namespace vorpex
