/*
 * Counts ended words and finished games for each grade and overall, and converts the figures to
 * and from JSON. recordWord and recordGame update the grade's tally and the overall one in the
 * same call. fromJson accepts an object only as a whole: each tally has its types, ranges and sums
 * checked, and the first mismatch gives no statistics at all.
 */
#include "core/play_statistics.h"

#include "core/grade_table.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace vorpex {

namespace {

constexpr int kMaxCount = std::numeric_limits<int>::max();

// Counters stop at the largest int instead of wrapping round.
void addOne(int &counter, int amount = 1)
{
    // The sum is made in 64 bits and cut back before it becomes an int again: 2147483647 plus 1
    // stays 2147483647.
    counter = int(std::min<qint64>(qint64(counter) + amount, kMaxCount));
}

// Applies one ended word to one tally. played goes up together with exactly one of won, lost and
// givenUp, and a won word also adds one to wonByMisses; tallyFromJson checks these same sums when
// a file is read back.
void record(WordTally &tally, WordOutcome outcome, int misses, int hints)
{
    addOne(tally.played);
    addOne(tally.hintsUsed, std::max(hints, 0));
    switch (outcome) {
    case WordOutcome::Won: {
        addOne(tally.won);
        addOne(tally.currentStreak);
        tally.bestStreak = std::max(tally.bestStreak, tally.currentStreak);
        // The list grows only as far as needed: a first win with 3 misses makes it four items
        // long, 0, 0, 0, 1. Misses above kMaxMisses share the last item, so recording never takes
        // it past the 100 items tallyFromJson accepts.
        const qsizetype at = std::clamp(misses, 0, PlayStatistics::kMaxMisses);
        if (tally.wonByMisses.size() <= at)
            tally.wonByMisses.resize(at + 1, 0);
        addOne(tally.wonByMisses[at]);
        break;
    }
    case WordOutcome::Lost:
        addOne(tally.lost);
        tally.currentStreak = 0;
        break;
    case WordOutcome::GivenUp:
        addOne(tally.givenUp);
        tally.currentStreak = 0;
        break;
    }
}

const QString kPlayed = QStringLiteral("played");
const QString kWon = QStringLiteral("won");
const QString kLost = QStringLiteral("lost");
const QString kGivenUp = QStringLiteral("givenUp");
const QString kCurrentStreak = QStringLiteral("currentStreak");
const QString kBestStreak = QStringLiteral("bestStreak");
const QString kWonByMisses = QStringLiteral("wonByMisses");
const QString kHintsUsed = QStringLiteral("hintsUsed");
const QString kBestScore = QStringLiteral("bestScore");
const QString kGrades = QStringLiteral("grades");
const QString kOverall = QStringLiteral("overall");

QJsonObject tallyToJson(const WordTally &t)
{
    QJsonArray misses;
    for (const int n : t.wonByMisses)
        misses.append(n);
    QJsonObject o{{kPlayed, t.played},         {kWon, t.won},
                  {kLost, t.lost},             {kGivenUp, t.givenUp},
                  {kCurrentStreak, t.currentStreak}, {kBestStreak, t.bestStreak},
                  {kWonByMisses, misses},      {kHintsUsed, t.hintsUsed}};
    // Left out while there is no score, because 0 is a real score; on reading, a missing key
    // leaves bestScore empty.
    if (t.bestScore)
        o.insert(kBestScore, *t.bestScore);
    return o;
}

// A whole number in range; a fraction, a text or a number past an int is no count.
std::optional<int> integerOf(const QJsonValue &value, int minimum)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (d != double(qint64(d)) || d < minimum || d > kMaxCount)
        return std::nullopt;
    return int(d);
}

std::optional<WordTally> tallyFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    WordTally t;
    for (const auto &[key, field] :
         {std::pair{kPlayed, &WordTally::played}, std::pair{kWon, &WordTally::won},
          std::pair{kLost, &WordTally::lost}, std::pair{kGivenUp, &WordTally::givenUp},
          std::pair{kCurrentStreak, &WordTally::currentStreak},
          std::pair{kBestStreak, &WordTally::bestStreak},
          std::pair{kHintsUsed, &WordTally::hintsUsed}}) {
        const std::optional<int> n = integerOf(o.value(key), 0);
        if (!n)
            return std::nullopt;
        t.*field = *n;
    }
    const QJsonValue misses = o.value(kWonByMisses);
    if (!misses.isArray() || misses.toArray().size() > PlayStatistics::kMaxMisses + 1)
        return std::nullopt;
    for (const QJsonValue &count : misses.toArray()) {
        const std::optional<int> n = integerOf(count, 0);
        if (!n)
            return std::nullopt;
        t.wonByMisses.append(*n);
    }
    if (o.contains(kBestScore)) {
        // A score may be negative, so this range reaches below zero, unlike that of the counts.
        const std::optional<int> best = integerOf(o.value(kBestScore), -kMaxCount);
        if (!best)
            return std::nullopt;
        t.bestScore = *best;
    }
    // Figures that contradict each other are no record of play.
    qint64 wonCharted = 0;
    for (const int n : t.wonByMisses)
        wonCharted += n;
    // With 10 played, 6 won, 3 lost and 1 given up agree, provided the items of wonByMisses add up
    // to 6. The sums are made in 64 bits so that large counts in a file cannot wrap round into a
    // match.
    if (qint64(t.won) + t.lost + t.givenUp != t.played || wonCharted != t.won ||
        t.currentStreak > t.bestStreak || t.bestStreak > t.won)
        return std::nullopt;
    return t;
}

} // namespace

int WordTally::winPercent() const
{
    if (played <= 0)
        return 0;
    // Rounds half up in whole numbers by doubling both sides of the division: 1 won of 8 gives
    // (200 + 8) / 16 = 13, and 2 of 3 gives (400 + 3) / 6 = 67.
    return int((qint64(won) * 200 + played) / (qint64(played) * 2));
}

int WordTally::wonWith(int misses) const
{
    return misses >= 0 && misses < wonByMisses.size() ? wonByMisses[misses] : 0;
}

const WordTally &PlayStatistics::grade(int grade) const
{
    return m_grades[size_t(normalisedGrade(grade))];
}

void PlayStatistics::recordWord(int grade, WordOutcome outcome, int misses, int hints)
{
    record(m_grades[size_t(normalisedGrade(grade))], outcome, misses, hints);
    record(m_overall, outcome, misses, hints);
}

void PlayStatistics::recordGame(int grade, const GameResult &result)
{
    if (result.wordsPlayed <= 0)
        return;
    // An empty best takes the result itself, so a first score of -30 is kept instead of losing to
    // 0.
    for (WordTally *t : {&m_grades[size_t(normalisedGrade(grade))], &m_overall})
        t->bestScore = std::max(t->bestScore.value_or(result.score), result.score);
}

QJsonObject PlayStatistics::toJson() const
{
    QJsonArray grades;
    for (const WordTally &t : m_grades)
        grades.append(tallyToJson(t));
    return {{kGrades, grades}, {kOverall, tallyToJson(m_overall)}};
}

std::optional<PlayStatistics> PlayStatistics::fromJson(const QJsonObject &object)
{
    const QJsonValue grades = object.value(kGrades);
    // Tallies are stored by position, so a file written with another number of grades is refused.
    if (!grades.isArray() || grades.toArray().size() != kGradeCount)
        return std::nullopt;
    PlayStatistics s;
    for (int g = 0; g < kGradeCount; ++g) {
        const std::optional<WordTally> t = tallyFromJson(grades.toArray().at(g));
        if (!t)
            return std::nullopt;
        s.m_grades[size_t(g)] = *t;
    }
    const std::optional<WordTally> overall = tallyFromJson(object.value(kOverall));
    if (!overall)
        return std::nullopt;
    s.m_overall = *overall;
    return s;
}

} // namespace vorpex
