#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

namespace vorpex {

enum class Script { Other, Latin, Greek, Cyrillic };

// The script of a letter in either case; digits, punctuation and marks are Other.
Script scriptOf(char32_t c);

// The letters the grid offers for a word list. Latin is A to Z with the list's extra letters
// on buttons of their own, as ever; the other alphabets fill the grid with their own letters
// in their own order, and a word of their list is guessed with those alone.
class Alphabet
{
public:
    // The name a letters file records; "cyrillic" is a Cyrillic list of no language known,
    // whose grid holds the letters it uses.
    static const QString kLatin;
    static const QString kRussian;
    static const QString kUkrainian;
    static const QString kBulgarian;
    static const QString kGreek;
    static const QString kCyrillic;

    // As many letters as the grid has buttons.
    static constexpr size_t kMaxLetters = 34;

    Alphabet() = default;
    // The alphabet of that name; an unknown name is Latin. The used letters (upper-cased)
    // fill the grid of "cyrillic".
    static Alphabet named(const QString &name, const std::u32string &usedLetters = {});

    const QString &name() const { return m_name; }
    Script script() const { return m_script; }
    bool isLatin() const { return m_script == Script::Latin; }
    // The grid's letters in order; empty for Latin, whose grid the extra letters complete.
    const std::u32string &letters() const { return m_letters; }
    // The grid letter that guesses a character: the letter itself in either case, a final
    // sigma its Σ, a letter with marks that is no letter of its own its plain letter; 0 when
    // none does. Not for Latin.
    char32_t letterFor(char32_t c) const;
    // A letter of another script than the grid's: no button guesses it.
    bool isForeign(char32_t c) const;

private:
    Alphabet(QString name, Script script, std::u32string letters);

    QString m_name = kLatin;
    Script m_script = Script::Latin;
    std::u32string m_letters;
};

// Counts the letters of each script in a list's lines.
class ScriptCounter
{
public:
    void addUtf8Line(QByteArrayView line);
    qint64 count(Script script) const { return m_counts[size_t(script)]; }
    // The script of most letters; Latin for a list without letters, and on a tie.
    Script majority() const;

private:
    std::array<qint64, 4> m_counts{};
};

// The alphabet of a list written mostly in a script: Latin and Greek have one each. A
// Cyrillic list plays its language's alphabet: a language named in the list's file name when
// its letters fit it, else Ukrainian for Ґ Є І Ї, Russian for Ё Ы Э, else Bulgarian, Russian or
// Ukrainian, the first that holds every letter; else the letters the list uses. The extra
// letters are items 1 onward of a letters file.
QString chooseAlphabet(Script majority, const QStringList &extraLetters,
                       const QString &listFileName);
// The alphabet a letters file's letters tell when it names none: the script of most of its
// Cyrillic and Greek letters, else Latin.
QString alphabetOfLetters(const QStringList &extraLetters, const QString &listFileName);
// Whether items 1 onward of a letters file hold a Cyrillic or Greek letter. A letters file
// that names no alphabet tells it only when they hold none (it is Latin): it never counted
// the letters A to Z.
bool holdsNonLatinLetters(const QStringList &extraLetters);

} // namespace vorpex
