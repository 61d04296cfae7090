#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

class ProfileFile;

// The main window's questions, notices and start-button captions, from the language file;
// each key is its English text, which is also the default.
struct MessageTexts
{
    QString MsgNewGame = QStringLiteral("Do you really want to start a new Game?");
    QString MsgQuit = QStringLiteral("Do you really want to quit Vorpex?");
    QString MsgLost = QStringLiteral("You lost!");
    QString MsgWon = QStringLiteral("You won!!!");
    QString MsgEnterName = QStringLiteral("Please enter your name");
    QString MsgEmptyList = QStringLiteral("The word list holds no words.");
    QString MsgNoWordFits = QStringLiteral("No word of the word list fits the word length limits.");
    QString MsgQuitUnsaved = QStringLiteral("Quit without saving the settings?");
    // The list last played cannot be opened at the start: %1 names it.
    QString MsgListNotReopened =
        QStringLiteral("%1 cannot be opened; the language's own word list is played instead.");
    QString CapNewGame = QStringLiteral("New Game");
    QString CapQuit = QStringLiteral("Quit Vorpex");
    QString CapLost = QStringLiteral("You lost!");
    QString CapWon = QStringLiteral("You won!!!");
    QString CapTop10 = QStringLiteral("You entered the TOP 10");
    QString TextNextWord = QStringLiteral("Next Word");
    QString TextGiveUp = QStringLiteral("Give Up");
    QString MsgMissesLeft = QStringLiteral("%1 misses left");
    QString MsgOneMissLeft = QStringLiteral("1 miss left");
    QString MsgLoadingWordList = QStringLiteral("Loading wordlist");
    // The names of the word-list dialog's file types.
    QString FilterWordList = QStringLiteral("Wordlist");
    QString FilterTextDocument = QStringLiteral("Text Document");
    QString FilterAllFiles = QStringLiteral("All files");
    // The line under a won or lost word's main line: %1 is the word.
    QString MsgResultWon = QStringLiteral("You found %1");
    QString MsgResultLost = QStringLiteral("The word was %1");
    // What a hint costs: %1 is its points.
    QString MsgHintCost = QStringLiteral("Hint: one letter for %1 points and one picture");

    // The texts of a language file; a missing file or key gives the English text.
    static MessageTexts read(const ProfileFile &languageFile);
    static MessageTexts read(const QString &languageFile);
    // The misses-left line for a number of wrong letters still allowed.
    QString missesLeft(int left) const;
    // The notice of a list not reopened.
    QString listNotReopened(const QString &list) const;
    // The main line of a word's end: the designed notice's text. Giving up reads as a loss.
    QString resultTitle(bool won) const { return won ? MsgWon : MsgLost; }
    // What happened to the word and how the word moved the score: "The word was BERRY · −40".
    QString resultLine(bool won, const QString &word, int scoreMove) const;
    QString hintCost(int points) const;
    // A move of the score as the score panel shows it: "+20", "−10", "±0".
    static QString scoreMove(int by);
    // The file types of the word-list dialog: each name with its pattern.
    QStringList wordListFilters() const;
};

} // namespace vorpex
