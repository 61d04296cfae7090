#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vorpex {

// The words a screen reader hears beside the texts the windows show, in the player's
// language; the program sets them whenever it reads a language file.
struct SpokenWords
{
    QString blank = QStringLiteral("blank");
    QString hit = QStringLiteral("hit");
    QString miss = QStringLiteral("miss");
    QString of = QStringLiteral("of");
    QString points = QStringLiteral("points");
    QString wordsWon = QStringLiteral("Words won:");
    QString minimize = QStringLiteral("Minimize");
    QString close = QStringLiteral("Close");
    QString missed = QStringLiteral("missed:");
};

const SpokenWords &spokenWords();
void setSpokenWords(const SpokenWords &words);

// The word label as it is heard. A word as the label shows it ("_ p p _ e ": each character
// followed by a blank) is read letter by letter in capitals, so that a reader spells it, with
// the blank word for every hidden position and a full stop between the words of a phrase.
// Any other text is read as it is.
QString spokenDisplayWord(QStringView display, const QString &blank);

// The letters a player did not find, as heard after the word: "missed: K, N"; empty for none.
QString spokenMissedLetters(const QStringList &letters, const QString &missed);

// "2/5" or "0 / 0" as "2 of 5"; any other text as it is.
QString spokenRatio(QStringView text, const QString &of);

// One row of a high-score table ("Player|3/4|50|" ranked 1): "1: Player, 3 of 4, 50 points".
QString spokenHighScoreRow(int rank, const QString &item, const SpokenWords &words);

// A letter button as it is heard: its letter, and once used whether it was a hit or a miss.
enum class SpokenMark { None, Hit, Miss };
QString spokenLetterButton(QStringView caption, SpokenMark mark, const SpokenWords &words);

// A caption without its access-key marks: "&A" is "A", "&&" one "&".
QString captionWithoutAccessKey(QStringView caption);

} // namespace vorpex
