#pragma once

#include "core/compact_word_list.h"
#include "core/draw_history.h"
#include "core/gallows.h"
#include "core/grade_table.h"
#include "core/high_score_list.h"
#include "core/settings.h"
#include "core/used_letters.h"
#include "core/word_round.h"

#include <QObject>
#include <QRandomGenerator>
#include <QStringList>

#include <optional>
#include <string>

namespace vorpex {

// What a game is: the play options in force, the word list, the word being guessed, the score
// and counters of the game, the gallows stage and the picture set, and the rules of a guess,
// a hint, giving up and a new game. The main window shows it and asks the questions; the
// model tells every change by a signal, in the order the rules make the changes.
class GameModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHintCost = 10;
    static constexpr int kLetterButtons = 26;

    enum class WordEnd { Won, Lost, GivenUp };
    Q_ENUM(WordEnd)

    // The loader decodes a gallows picture (and throws when it cannot); the reporter tells
    // of a picture that could not be decoded.
    GameModel(GallowsPictures::Loader loader, GallowsPictures::Reporter reporter,
              QObject *parent = nullptr);

    void seedRandom(quint32 seed) { m_random.seed(seed); }
    void setPictureLoader(GallowsPictures::Loader loader)
    {
        m_pictures.setLoader(std::move(loader));
    }

    // The play options of the settings file. Grade, points and limits are in force at once:
    // a grade changed during a word scores its next letters at the new grade's points, and
    // the game ends in that grade's list. The accents option and the word filter wait for the
    // next word.
    const Settings &settings() const { return m_settings; }
    void setSettings(const Settings &settings);
    int GradeOfDifficulty() const { return m_settings.GradeOfDifficulty; }
    int RightPoints() const { return m_points.right; }
    int WrongPoints() const { return m_points.wrong; }

    // The picture set in use: its settings section and file pattern.
    const QString &GraphicSection() const { return m_settings.DefaultGraphic; }
    const QString &GraphicPattern() const { return m_pictures.pattern(); }
    void setPictureSet(const QString &section, const QString &pattern);
    GallowsPictures &pictures() { return m_pictures; }

    // The word list in play.
    const QString &WordListFile() const { return m_settings.Wordlist; }
    const CompactWordList &WordList() const { return m_words; }
    // Item 0 is the word count of the letters file; items 1 onward the extra letters.
    const QStringList &ExtraLetters() const { return m_extraLetters; }
    const ExtraLetterSet &extraLetterSet() const { return m_extra; }
    // The words of the list that can be drawn with the letters and the word filter in force,
    // whatever the length limits.
    qsizetype playableCount() const { return m_playableCount; }
    bool hasWordList() const { return m_wordListLoaded; }
    void setWordListFile(const QString &path);
    // The alphabet as a letters file names it; without one, the extra letters tell it.
    // Counting a long list's playable words calls keepAnswering (when given) now and then.
    void setWordList(CompactWordList words, const QStringList &extraLetters,
                     const QString &alphabet = QString(),
                     const std::function<void()> &keepAnswering = {});
    void clearWordList();
    // Where the words drawn from each list are remembered, so that none comes again before
    // its list is used up; no file remembers nothing past this run.
    void setDrawHistoryFile(const QString &file);
    // The letters of the letter buttons: A to Z, then the extra letters that have buttons;
    // or the letters of the list's own alphabet.
    std::u32string buttonLetters() const;

    // The word in play, or the last one played.
    bool isWordOpen() const { return m_wordOpen; }
    bool hasWord() const { return m_hasWord; }
    // How the last word ended; none while a word is open or before the first.
    std::optional<WordEnd> wordEnd() const { return m_wordEnd; }
    const WordRound &round() const { return m_round; }
    // What the word label shows: the display word while the word is open, the whole word
    // once it has ended; empty before the first word.
    QString DisplayWord() const;
    LetterUse letterUse(char32_t letter) const { return m_used.useOf(letter); }
    // How each position of that word looks: shown from the start, still hidden, found, or not
    // found in a word that ended unsolved (lost or given up).
    enum class PositionLook { Open, Hidden, Found, Missed };
    QList<PositionLook> positionLooks() const;
    // The letters not found in a word that ended unsolved, upper-cased, each once, in the
    // order of the word.
    QStringList missedLetters() const;

    // The game.
    int score() const { return m_score; }
    int WordsPlayed() const { return m_wordsPlayed; }
    int WordsWon() const { return m_wordsWon; }
    GameResult result() const { return {m_score, m_wordsWon, m_wordsPlayed}; }

    // The gallows: the stage of the word, and the picture showing (one past the stage once a
    // word is lost, or after a hint at the last stage).
    int stage() const { return m_stage; }
    int shownPicture() const { return m_shownPicture; }
    // The wrong letters the word in play can still take; none when no word is open.
    std::optional<int> missesLeft() const;
    // The wrong letters guessed and the hints bought in the word in play, or the last one.
    int wordMisses() const { return m_wordMisses; }
    int wordHints() const { return m_wordHints; }
    // How far the word in play, or the last one, has moved the score so far; a hint that wins
    // the word is paid after the word has ended, and counts.
    int wordScoreMove() const { return m_wordScoreMove; }
    // The points a hint costs, besides one picture.
    int hintCost() const { return kHintCost; }

    // The rules. Each does nothing when its moment has not come (a guess with no word open).
    // Starts a word; false when none could be drawn (drawFailed tells why).
    bool startWord();
    // A guess is the upper-case letter of a button (see buttonLetters).
    void guess(char32_t letter);
    void hint();
    void giveUp();
    // Ends the game (gameEnded) and starts a new one at zero.
    void newGame();
    // Ends the game as the program quits. Asked again after a failed settings write, the same
    // game is not offered twice.
    void quitGame();

Q_SIGNALS:
    void settingsChanged(const Settings &settings);
    void gradeChanged(int grade);
    void wordListChanged();
    void scoreChanged(int score);
    // Each gain or loss on its own, told once the score has moved and before scoreChanged: a
    // hint's letter points and its cost are two moves.
    void scoreMoved(int by);
    void countersChanged(int wordsWon, int wordsPlayed);
    void displayWordChanged(const QString &displayWord);
    // The stage moved or the picture set changed: the picture to show now.
    void stageChanged(int stage, int picture);
    void lettersCleared();
    void letterUsed(char32_t letter, LetterUse use);
    void drawFailed(DrawFailure why);
    // No picture of the set in use exists; told once per set, as a word starts.
    void noPictures(const QString &section, const QString &pattern);
    void wordStarted();
    void wordEnded(GameModel::WordEnd how);
    void gameEnded(int grade, const GameResult &result);

private:
    void addToScore(qint64 points);
    void resetStage();
    bool advanceStage();
    void endWord(WordEnd how);

    Settings m_settings;
    GradePoints m_points;
    GallowsPictures m_pictures;
    QRandomGenerator m_random;

    // The accents option (letters with marks guessed with their plain letter) and the word
    // filter take effect between words.
    void applyListOptions();

    CompactWordList m_words;
    QStringList m_extraLetters;
    QString m_alphabet;
    DrawHistory m_history;
    ExtraLetterSet m_extra;
    WordFilter m_filter;
    qsizetype m_playableCount = 0;
    bool m_wordListLoaded = false;

    WordRound m_round;
    UsedLetters m_used;
    bool m_wordOpen = false;
    bool m_hasWord = false;
    int m_score = 0;
    int m_wordsPlayed = 0;
    int m_wordsWon = 0;
    int m_stage = 0;
    int m_shownPicture = 0;
    int m_wordMisses = 0;
    int m_wordHints = 0;
    int m_wordScoreMove = 0;
    std::optional<WordEnd> m_wordEnd;
    std::optional<GameResult> m_offeredAtQuit;
};

} // namespace vorpex
