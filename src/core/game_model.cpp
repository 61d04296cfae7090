/*
 * Runs the game: it holds the settings, the word list, the score, the drawing's stage and the word
 * in play, and announces changes by signals. setWordList() brings the list, startWord() draws from
 * it, guess() and hint() work on the word, and endWord() closes it. m_wordOpen governs this:
 * guesses, hints and giving up do nothing without an open word, and changed list options wait
 * until none is open. setWordListFile() belongs before setWordList(), which uses the path for the
 * alphabet and the draw history.
 */
#include "core/game_model.h"

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <utility>

namespace vorpex {

namespace {
// Scores are signed 32-bit; user-defined points could otherwise run them past the end.
int boundedSum(qint64 a, qint64 b)
{
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

GradePoints pointsOf(const Settings &s)
{
    return pointsForGrade(s.GradeOfDifficulty, s.iRightPoints, s.iWrongPoints);
}
} // namespace

GameModel::GameModel(GallowsPictures::Loader loader, GallowsPictures::Reporter reporter,
                     QObject *parent)
    : QObject(parent), m_pictures(std::move(loader), std::move(reporter)),
      m_random(quint32(QDateTime::currentMSecsSinceEpoch()))
{
}

void GameModel::setSettings(const Settings &settings)
{
    Settings next = settings;
    // The picture set and the list in play change through their own calls.
    next.DefaultGraphic = m_settings.DefaultGraphic;
    next.Wordlist = m_settings.Wordlist;
    next.GradeOfDifficulty = normalisedGrade(next.GradeOfDifficulty);
    // Compared now, because the next line overwrites the old grade.
    const bool gradeMoved = next.GradeOfDifficulty != m_settings.GradeOfDifficulty;
    m_settings = next;
    // Reads the new m_settings, so it must follow the assignment. With a word open it does
    // nothing, and startWord() calls it again.
    applyListOptions();

    m_points = pointsOf(m_settings);
    Q_EMIT settingsChanged(m_settings);
    if (gradeMoved)
        Q_EMIT gradeChanged(m_settings.GradeOfDifficulty);
}

void GameModel::setPictureSet(const QString &section, const QString &pattern)
{
    m_settings.DefaultGraphic = section;
    m_pictures.setPattern(pattern);
    // Another set shows its own picture of the stage, and allows another number of misses.
    Q_EMIT stageChanged(m_stage, m_shownPicture);
}

void GameModel::setWordListFile(const QString &path)
{
    m_settings.Wordlist = path;
}

void GameModel::setWordList(CompactWordList words, const QStringList &extraLetters,
                            const QString &alphabet,
                            const std::function<void()> &keepAnswering)
{
    m_words = std::move(words);
    m_extraLetters = extraLetters;
    // An alphabet handed in wins; only without one is it worked out from the extra letters and the
    // list's path.
    m_alphabet =
        alphabet.isEmpty() ? alphabetOfLetters(m_extraLetters, m_settings.Wordlist) : alphabet;
    m_extra = ExtraLetterSet::fromList(m_extraLetters, m_settings.AccentsAsPlain, m_alphabet);
    m_filter = WordFilter{m_settings.EverydayWords, capitalisesNouns(m_words)};
    m_playableCount = vorpex::playableCount(m_words, m_extra, m_filter, keepAnswering);
    m_wordListLoaded = true;
    // The word count is part of the identity, so the words must be in place by now. Opening also
    // takes up what was drawn from this list in earlier sessions.
    m_history.open(WordListIdentity::of(resolvePath(m_settings.Wordlist), m_words.size()));
    Q_EMIT wordListChanged();
}

void GameModel::setDrawHistoryFile(const QString &file)
{
    // The new history has no list open: until the next setWordList() it takes in no words and its
    // save() writes nothing.
    m_history = DrawHistory(file);
}

void GameModel::applyListOptions()
{
    // While a word is open the letter set stays, so that the buttons do not change under the
    // player. Without a list, or with both options as before, there is nothing to rebuild.
    if (m_wordOpen || !m_wordListLoaded ||
        (m_extra.accentsAsPlain() == m_settings.AccentsAsPlain &&
         m_filter.enabled == m_settings.EverydayWords))
        return;
    m_extra = ExtraLetterSet::fromList(m_extraLetters, m_settings.AccentsAsPlain, m_alphabet);
    m_filter.enabled = m_settings.EverydayWords;
    m_playableCount = vorpex::playableCount(m_words, m_extra, m_filter);
    Q_EMIT wordListChanged();
}

void GameModel::clearWordList()
{
    m_words.clear();
    m_extraLetters.clear();
    m_alphabet.clear();
    m_extra = {};
    m_playableCount = 0;
    m_wordListLoaded = false;
    Q_EMIT wordListChanged();
}

std::u32string GameModel::buttonLetters() const
{
    return m_extra.gridLetters();
}

QString GameModel::DisplayWord() const
{
    if (!m_hasWord)
        return QString();
    return m_wordOpen ? m_round.DisplayWord() : m_round.WholeWord();
}

QList<GameModel::PositionLook> GameModel::positionLooks() const
{
    QList<PositionLook> looks;
    if (!m_hasWord)
        return looks;
    for (int i = 0; i < m_round.length(); ++i) {
        // Asked first, so that a position open from the start is not credited to the player as
        // found.
        if (m_round.isOpenAtStart(i))
            looks.append(PositionLook::Open);
        else if (m_round.isShown(i))
            looks.append(PositionLook::Found);
        else
            looks.append(m_wordOpen ? PositionLook::Hidden : PositionLook::Missed);
    }
    return looks;
}

QStringList GameModel::missedLetters() const
{
    QStringList letters;
    const QList<PositionLook> looks = positionLooks();
    for (int i = 0; i < looks.size(); ++i) {
        // Missed appears only once the word has ended, so during play the result is empty.
        if (looks[i] != PositionLook::Missed)
            continue;
        const QString letter = fromCodePoint(upperChar(m_round.characterAt(i)));
        if (!letters.contains(letter))
            letters.append(letter);
    }
    return letters;
}

std::optional<int> GameModel::missesLeft() const
{
    if (!m_wordOpen)
        return std::nullopt;
    return m_pictures.missesLeft(m_stage);
}

void GameModel::addToScore(qint64 points)
{
    const int before = m_score;
    m_score = boundedSum(m_score, points);
    // The move that really took place, which the limit can make smaller than the points: from
    // 2147483640, adding 100 moves the score by 7.
    const int by = boundedSum(m_score, -qint64(before));
    m_wordScoreMove = boundedSum(m_wordScoreMove, by);
    if (by != 0)
        Q_EMIT scoreMoved(by);
    Q_EMIT scoreChanged(m_score);
}

void GameModel::resetStage()
{
    m_stage = 0;
    m_shownPicture = 0;
    Q_EMIT stageChanged(m_stage, m_shownPicture);
}

bool GameModel::advanceStage()
{
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    const StageAdvance step =
        vorpex::advanceStage(m_stage, [this](int n) { return m_pictures.exists(n); });
    m_stage = step.stage;
    m_shownPicture = step.shown;
    Q_EMIT stageChanged(m_stage, m_shownPicture);
    return !step.complete;
}

bool GameModel::startWord()
{
    // Catches up on options that changed while the last word was open.
    applyListOptions();
    resetStage();
    m_used.clear();
    Q_EMIT lettersCleared();
    const WordLengthLimits limits{m_settings.SetWordLength, m_settings.iMinWordLen,
                                  m_settings.iMaxWordLen};
    const DrawResult drawn =
        drawWord(m_words, limits, m_extra, m_history.drawn(), m_random, m_filter);
    // A draw that fails counts no word as played and leaves the score alone.
    if (!drawn.index) {
        Q_EMIT drawFailed(drawn.failure);
        return false;
    }
    if (m_pictures.takeNoPicturesNotice())
        Q_EMIT noPictures(GraphicSection(), GraphicPattern());
    // Remembering the word only spares the player a repeat; a failed write costs no game.
    try {
        // Saved as the word starts, not when it ends, so a word broken off by leaving the program
        // is remembered too.
        m_history.save();
    } catch (const Error &) {
    }
    m_round = WordRound(m_words.at(*drawn.index), m_extra);
    m_wordMisses = 0;
    m_wordHints = 0;
    m_wordScoreMove = 0;
    m_wordEnd.reset();
    // Both flags must be set before DisplayWord() is called below: without m_hasWord it gives an
    // empty text, and without m_wordOpen it would give the whole word away.
    m_wordOpen = true;
    m_hasWord = true;
    Q_EMIT displayWordChanged(DisplayWord());
    ++m_wordsPlayed;
    Q_EMIT countersChanged(m_wordsWon, m_wordsPlayed);
    Q_EMIT wordStarted();
    return true;
}

void GameModel::guess(char32_t letter)
{
    // A letter already used is ignored, so pressing it twice costs neither points nor a stage.
    if (!m_wordOpen || !letter || m_used.useOf(letter) != LetterUse::Unused)
        return;
    const int revealed = m_round.reveal(letter);
    Q_EMIT letterUsed(letter, m_used.record(letter, revealed));
    if (revealed > 0) {
        // Points count for each position revealed: a letter found twice at 5 points adds 10. The
        // product is taken in 64 bits, so large points do not overflow before the sum is bounded.
        addToScore(qint64(revealed) * m_points.right);
        Q_EMIT displayWordChanged(DisplayWord());
    } else {
        ++m_wordMisses;
        addToScore(-qint64(m_points.wrong));
        if (!advanceStage()) {
            endWord(WordEnd::Lost);
            return;
        }
    }
    if (m_round.isSolved()) {
        // Counted before endWord(), so that whoever hears wordEnded finds the win included.
        ++m_wordsWon;
        Q_EMIT countersChanged(m_wordsWon, m_wordsPlayed);
        endWord(WordEnd::Won);
    }
}

void GameModel::hint()
{
    if (!m_wordOpen)
        return;
    const std::optional<int> position = m_round.randomHiddenPosition(m_random);
    // With nothing left to reveal, the hint is neither counted nor charged.
    if (!position)
        return;
    // Counted before the guess, which may end the word, so that the count is right when wordEnded
    // goes out.
    ++m_wordHints;
    // As a click on the letter's button: it may win the word before the hint is paid for.
    const char32_t letter = m_round.buttonLetterAt(*position);
    if (buttonLetters().find(letter) != std::u32string::npos)
        guess(letter);
    addToScore(-kHintCost);
    // A hint never loses the word: at the last stage it only shows the last picture.
    advanceStage();
}

void GameModel::giveUp()
{
    if (m_wordOpen)
        endWord(WordEnd::GivenUp);
}

void GameModel::endWord(WordEnd how)
{
    // Closed before the signals, so that DisplayWord() gives the whole word and listeners find no
    // word open. A won word is already fully shown and needs no new text.
    m_wordOpen = false;
    m_wordEnd = how;
    if (how != WordEnd::Won)
        Q_EMIT displayWordChanged(DisplayWord());
    Q_EMIT wordEnded(how);
}

void GameModel::newGame()
{
    // Sent before the counters are cleared, since result() is to describe the game that ends.
    Q_EMIT gameEnded(m_settings.GradeOfDifficulty, result());
    // Forgotten so that the next game is offered at quitting even if it ends with the same
    // figures.
    m_offeredAtQuit.reset();
    m_score = 0;
    m_wordsPlayed = 0;
    m_wordsWon = 0;
    Q_EMIT scoreChanged(m_score);
    Q_EMIT countersChanged(m_wordsWon, m_wordsPlayed);
}

void GameModel::quitGame()
{
    const GameResult now = result();
    // Quitting again with the same score and counts announces nothing; any change in one of the
    // three makes it a new result.
    if (m_offeredAtQuit && m_offeredAtQuit->score == now.score &&
        m_offeredAtQuit->wordsWon == now.wordsWon &&
        m_offeredAtQuit->wordsPlayed == now.wordsPlayed)
        return;
    // Stored before the signal, so that a listener leading back here does not announce the same
    // result twice.
    m_offeredAtQuit = now;
    Q_EMIT gameEnded(m_settings.GradeOfDifficulty, now);
}

} // namespace vorpex
