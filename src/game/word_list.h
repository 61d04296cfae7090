#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorpex {

// The letters file kept beside a word list: the list's file name up to and including its first
// full stop, then "ini" ("english.lst" gives "english.ini", "my.words.txt" gives "my.ini", a
// name without a full stop gives "ini").
QString lettersFileName(const QString &wordListPath);

// The bare file name of the default word list named by a language file: its [General]
// "Default Wordlist", or "english.lst" when that is missing or names no file in the working
// directory.
QString defaultWordListName(const QString &languageFile);

// The main window's caption while a list is loaded: "Vorpex v2.0 - english.lst [1000]".
QString wordListTitle(const QString &wordListFile, int count);

struct WordListContents
{
    // The non-empty lines of the list in file order, case and blanks as read.
    QStringList words;
    // Item 0 is the number of words as decimal text, then the extra letters in order of first
    // appearance: the lines of the letters file.
    QStringList extraLetters;
};

// Reports a load that reads the list line by line. step() runs at most about ten times per
// load, which is where the caller lets the user interface handle its pending events.
class WordListProgress
{
public:
    virtual ~WordListProgress() = default;
    virtual void begin(qint64 totalBytes) = 0;
    // Answers false when the player cancelled: reading stops and keeps what it read so far.
    virtual bool step(qint64 bytesConsumed) = 0;
    virtual void finish(qint64 totalBytes) = 0;
};

// Reads a word list and its extra letters. A letters file named after the list in
// lettersFolder (empty: the working directory) whose count matches the list's non-empty lines
// saves the scan for extra letters; otherwise the list is scanned, reporting to progress (may
// be null), and the letters file is written, unless a file that is no letters file (or the list
// itself) holds that name, or it cannot be written: then the letters are kept in memory only.
// Lines end at LF, CR LF or a lone CR. Throws an Error naming the file when the list cannot be
// read. Answers nothing, and touches nothing, while another load is running: the progress
// steps let events run, and one of them may ask for a load.
std::optional<WordListContents> loadWordList(const QString &path, const QString &lettersFolder,
                                             WordListProgress *progress);
bool isWordListLoading();

} // namespace vorpex
