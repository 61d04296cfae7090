#pragma once

#include "core/high_score_list.h"

#include <QJsonObject>
#include <QList>

#include <array>
#include <optional>

namespace vorpex {

// How a word ended, as the statistics count it.
enum class WordOutcome { Won, Lost, GivenUp };

// The figures of one grade, or of all grades together. A word counts once it has ended: a word
// still open when the program quits is no word played.
struct WordTally
{
    int played = 0;
    int won = 0;
    int lost = 0;
    int givenUp = 0;
    // Won words in a row; a lost or given-up word breaks the streak, a new game does not.
    int currentStreak = 0;
    int bestStreak = 0;
    // Won words by the wrong letters they took: item n counts the words won with n misses.
    QList<int> wonByMisses;
    int hintsUsed = 0;
    // The best score a finished game reached; none before the first game with a word.
    std::optional<int> bestScore;

    // Whole percent of the words played that were won, rounded; 0 before the first word.
    int winPercent() const;
    int wonWith(int misses) const;

    bool operator==(const WordTally &) const = default;
};

// What the player achieved over every session: one tally per grade and one over all grades.
class PlayStatistics
{
public:
    // More misses than any picture set allows; a larger count is someone else's number.
    static constexpr int kMaxMisses = 99;

    const WordTally &grade(int grade) const;
    const WordTally &overall() const { return m_overall; }
    // Grades outside 0 to 3 count as Normal, as the game plays them.
    void recordWord(int grade, WordOutcome outcome, int misses, int hints);
    // A game that ended with at least one word played.
    void recordGame(int grade, const GameResult &result);

    bool isEmpty() const { return *this == PlayStatistics(); }
    bool operator==(const PlayStatistics &) const = default;

    // The file's object; fromJson answers nothing when any figure is missing, of the wrong type
    // or out of range, so a damaged file is never half taken.
    QJsonObject toJson() const;
    static std::optional<PlayStatistics> fromJson(const QJsonObject &object);

private:
    std::array<WordTally, kGradeCount> m_grades;
    WordTally m_overall;
};

} // namespace vorpex
