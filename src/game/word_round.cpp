/*
 * Picks a playable line from a word list, then tracks which of its characters show. drawWord
 * answers an index into the list; the line at that index builds a WordRound, which needs the same
 * extra letters so that both agree on what is hidden. A shown position never hides again and the
 * found count rises with it, so the word is solved once the count equals the length.
 */
#include "game/word_round.h"

#include "platform/text.h"

namespace vorpex {

namespace {
bool isAsciiLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
} // namespace

ExtraLetterSet ExtraLetterSet::fromList(const QStringList &extraLetters)
{
    ExtraLetterSet set;
    for (qsizetype i = 1; i < extraLetters.size(); ++i) {
        const std::u32string cps = toCodePoints(extraLetters[i]);
        // An empty item is skipped and takes up none of the eight button places.
        if (!cps.empty())
            set.letters.push_back(upperChar(cps.front()));
    }
    return set;
}

bool ExtraLetterSet::contains(char32_t c) const
{
    for (char32_t l : letters) {
        if (sameLetter(l, c))
            return true;
    }
    return false;
}

bool ExtraLetterSet::hasButton(char32_t c) const
{
    const size_t n = std::min(letters.size(), kButtons);
    for (size_t i = 0; i < n; ++i) {
        if (sameLetter(letters[i], c))
            return true;
    }
    return false;
}

bool isHiddenCharacter(char32_t c, const ExtraLetterSet &extra)
{
    return isAsciiLetter(c) || extra.contains(c);
}

QString buttonCaptionFor(char32_t c)
{
    return u'&' + fromCodePoint(upperChar(c));
}

bool isPlayableLine(const QString &line, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra)
{
    if (line.isEmpty() || line.size() > kMaxWordLength)
        return false;
    const std::u32string cps = toCodePoints(line);
    // Counted in code points before trimming: "  cat" measures 5 here, though the round shows 3. A
    // negative minimum acts as 0, while a negative maximum rejects every line.
    if (limits.enabled && (cps.size() < size_t(std::max(limits.minimum, 0)) ||
                           qint64(cps.size()) > qint64(limits.maximum)))
        return false;
    bool anyHidden = false;
    for (char32_t c : toCodePoints(trimBlanks(line))) {
        if (isAsciiLetter(c)) {
            anyHidden = true;
        } else if (extra.contains(c)) {
            // An extra letter past the eighth has no button: the word could never be solved.
            if (!extra.hasButton(c))
                return false;
            anyHidden = true;
        }
    }
    return anyHidden;
}

DrawResult drawWord(const QStringList &words, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, QRandomGenerator &random)
{
    DrawResult result;
    if (words.isEmpty())
        return result;
    // Random tries find a word at once in any sensible list; only a list where hardly any
    // line fits falls through to the full scan, which settles the question for certain.
    const quint32 n = quint32(words.size());
    // Taking the first fit keeps the draw uniform among fitting lines. Where one line in ten fits,
    // all 64 tries miss about once in 850 draws (0.9 to the power 64).
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int i = int(random.bounded(n));
        if (isPlayableLine(words[i], limits, extra)) {
            result.index = i;
            return result;
        }
    }
    std::vector<int> fitting;
    for (int i = 0; i < words.size(); ++i) {
        if (isPlayableLine(words[i], limits, extra))
            fitting.push_back(i);
    }
    if (fitting.empty()) {
        // Blame the length limits only when lifting them would give a word.
        const WordLengthLimits unlimited;
        bool playableWithoutLimits = false;
        for (const QString &w : words) {
            if (limits.enabled && isPlayableLine(w, unlimited, extra)) {
                playableWithoutLimits = true;
                break;
            }
        }
        // With limits off, EmptyList also stands for a list that has lines but none playable.
        result.failure = playableWithoutLimits ? DrawFailure::NoWordFits : DrawFailure::EmptyList;
        return result;
    }
    result.index = fitting[random.bounded(quint32(fitting.size()))];
    return result;
}

// The members are initialised in the order they are declared, each from the one before, so that
// order must stay.
WordRound::WordRound(const QString &drawnLine, const ExtraLetterSet &extra)
    : m_text(trimBlanks(drawnLine)), m_word(toCodePoints(m_text)), m_shown(m_word.size())
{
    for (size_t i = 0; i < m_word.size(); ++i) {
        m_shown[i] = !isHiddenCharacter(m_word[i], extra);
        if (m_shown[i])
            ++m_foundCount;
    }
}

QString WordRound::DisplayWord() const
{
    QString s;
    for (size_t i = 0; i < m_word.size(); ++i)
        s += (m_shown[i] ? fromCodePoint(m_word[i]) : QStringLiteral("_")) + u' ';
    return s;
}

QString WordRound::WholeWord() const
{
    QString s;
    for (char32_t c : m_word)
        s += fromCodePoint(c) + u' ';
    return s;
}

int WordRound::reveal(const QString &buttonCaption)
{
    int revealed = 0;
    for (size_t i = 0; i < m_word.size(); ++i) {
        // Skipping shown positions keeps the count right when a caption comes twice: in "ball",
        // "&L" reveals 2 the first time and 0 the next.
        if (m_shown[i] || buttonCaptionFor(m_word[i]) != buttonCaption)
            continue;
        m_shown[i] = true;
        ++m_foundCount;
        ++revealed;
    }
    return revealed;
}

std::optional<int> WordRound::randomHiddenPosition(QRandomGenerator &random) const
{
    std::vector<int> hidden;
    for (size_t i = 0; i < m_word.size(); ++i) {
        if (!m_shown[i])
            hidden.push_back(int(i));
    }
    if (hidden.empty())
        return std::nullopt;
    // bounded(n) gives 0 to n - 1, so the empty case has to leave first.
    return hidden[random.bounded(quint32(hidden.size()))];
}

} // namespace vorpex
