#include "core/word_round.h"

#include "core/extra_letter_collector.h"
#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace vorpex {

namespace {
bool isAsciiLetter(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

char32_t asciiUpper(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// Picks uniformly among the words that pass the test: random tries find one at once in any
// sensible list; only a list where hardly any word passes falls through to counting them all,
// which settles the question for certain.
template <class Test>
std::optional<qsizetype> pickWord(qsizetype count, const Test &passes, QRandomGenerator &random)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const qsizetype i = qsizetype(random.bounded(quint32(count)));
        if (passes(i))
            return i;
    }
    qsizetype passing = 0;
    for (qsizetype i = 0; i < count; ++i)
        passing += passes(i) ? 1 : 0;
    if (passing == 0)
        return std::nullopt;
    qsizetype wanted = qsizetype(random.bounded(quint32(passing)));
    for (qsizetype i = 0; i < count; ++i) {
        if (passes(i) && wanted-- == 0)
            return i;
    }
    return std::nullopt;
}
} // namespace

char32_t plainLetterOf(char32_t c)
{
    if (c < 0x80)
        return 0;
    const QString decomposed = fromCodePoint(c).normalized(QString::NormalizationForm_D);
    const char16_t first = decomposed.isEmpty() ? 0 : decomposed.front().unicode();
    return isAsciiLetter(first) ? asciiUpper(first) : 0;
}

bool isOwnLetter(char32_t upperCased)
{
    switch (upperCased) {
    case U'\u00DF': // ß
    case U'\u1E9E': // ẞ
    case U'\u00C6': // Æ
    case U'\u00D8': // Ø
    case U'\u00C5': // Å
    case U'\u0152': // Œ
    case U'\u00DE': // Þ
    case U'\u00C4': // Ä
    case U'\u00D6': // Ö
    case U'\u00D1': // Ñ
        return true;
    default:
        return false;
    }
}

namespace {
// Which letters get the buttons when there are too few: first those no plain letter can
// guess, then the letters of their own, then the ones that would fold to a plain letter. A
// letter of its own counts as one only among the list's first letters: a Polish dictionary
// meets ö late, in a few borrowed words, a Swedish one at once.
int buttonPriority(char32_t letter, size_t position)
{
    const bool plain = plainLetterOf(letter) != 0;
    if (isOwnLetter(letter) && position < ExtraLetterSet::kButtons)
        return plain ? 2 : 1;
    return plain ? 3 : 0;
}
} // namespace

ExtraLetterSet::ExtraLetterSet(std::u32string letters, bool accentsAsPlain, Alphabet alphabet)
    : m_accentsAsPlain(accentsAsPlain), m_alphabet(std::move(alphabet))
{
    std::u32string candidates;
    for (const char32_t letter : letters) {
        const char32_t folded = QChar::toCaseFolded(letter);
        if (!isExtraLetter(letter) || m_buttonFor.contains(folded))
            continue;
        m_letters.push_back(letter);
        if (!m_alphabet.isLatin() || m_alphabet.isForeign(letter)) {
            m_buttonFor.insert(folded, m_alphabet.isLatin() ? 0 : m_alphabet.letterFor(letter));
            continue;
        }
        // A mark is guessed with the letter it sits on.
        m_buttonFor.insert(folded, 0);
        if (!isCombiningMark(letter) && !(accentsAsPlain && plainLetterOf(letter) != 0))
            candidates.push_back(letter);
    }
    std::u32string chosen = candidates;
    if (chosen.size() > kButtons) {
        std::vector<std::pair<int, size_t>> ranked;
        for (size_t i = 0; i < candidates.size(); ++i)
            ranked.emplace_back(buttonPriority(candidates[i], i), i);
        std::stable_sort(ranked.begin(), ranked.end());
        chosen.clear();
        for (size_t i = 0; i < kButtons; ++i)
            chosen.push_back(candidates[ranked[i].second]);
    }
    // The buttons keep the list's order.
    for (const char32_t letter : candidates) {
        if (chosen.find(letter) != std::u32string::npos)
            m_buttonLetters.push_back(letter);
    }
    for (const char32_t letter : m_letters) {
        if (!m_alphabet.isLatin() || m_alphabet.isForeign(letter))
            continue; // told above
        const bool own = m_buttonLetters.find(letter) != std::u32string::npos;
        if (!isCombiningMark(letter))
            m_buttonFor.insert(QChar::toCaseFolded(letter), own ? letter : plainLetterOf(letter));
    }
}

ExtraLetterSet ExtraLetterSet::fromList(const QStringList &extraLetters, bool accentsAsPlain,
                                        const QString &alphabet)
{
    std::u32string letters;
    for (qsizetype i = 1; i < extraLetters.size(); ++i) {
        const std::u32string cps = toCodePoints(extraLetters[i]);
        if (!cps.empty())
            letters.push_back(upperChar(cps.front()));
    }
    Alphabet grid = Alphabet::named(alphabet, letters);
    return ExtraLetterSet(std::move(letters), accentsAsPlain, std::move(grid));
}

std::u32string ExtraLetterSet::gridLetters() const
{
    if (!m_alphabet.isLatin())
        return m_alphabet.letters();
    std::u32string letters;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        letters += c;
    return letters + m_buttonLetters;
}

char32_t ExtraLetterSet::buttonFor(char32_t c) const
{
    if (!m_alphabet.isLatin()) {
        // The list's own letters are worked out once; a typed one may be any.
        const auto known = m_buttonFor.constFind(QChar::toCaseFolded(c));
        return known != m_buttonFor.cend() ? *known : m_alphabet.letterFor(c);
    }
    if (isAsciiLetter(c))
        return asciiUpper(c);
    return m_buttonFor.value(QChar::toCaseFolded(c), 0);
}

bool isHiddenCharacter(char32_t c, const ExtraLetterSet &extra)
{
    return isAsciiLetter(c) || extra.contains(c);
}

char32_t buttonLetterFor(char32_t c, const ExtraLetterSet &extra)
{
    return extra.buttonFor(c);
}

bool isPlayableLine(QByteArrayView utf8, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, const WordFilter &filter)
{
    // Four bytes at most per character: a longer line cannot be short enough.
    if (utf8.isEmpty() || utf8.size() > 4 * kMaxWordLength)
        return false;
    // Blanks and control characters around the word are no part of it, though they count
    // for its length; they are ASCII, so the bytes can be cut.
    qsizetype begin = 0;
    qsizetype end = utf8.size();
    while (begin < end && uchar(utf8[begin]) <= 0x20)
        ++begin;
    while (end > begin && uchar(utf8[end - 1]) <= 0x20)
        --end;
    qsizetype characters = begin + (utf8.size() - end);
    qsizetype units = characters;
    bool anyHidden = false;
    for (Utf8Reader reader(utf8.sliced(begin, end - begin)); !reader.atEnd();) {
        const char32_t c = reader.next();
        ++characters;
        units += c >= 0x10000 ? 2 : 1;
        if (isAsciiLetter(c)) {
            if (!extra.alphabet().isLatin())
                return false;
            anyHidden = true;
        } else if (isCombiningMark(c)) {
            // Guessed with the character it sits on.
        } else if (extra.contains(c)) {
            // An extra letter no button guesses: the word could never be solved.
            if (!extra.buttonFor(c))
                return false;
            anyHidden = true;
        }
    }
    if (units > kMaxWordLength)
        return false;
    if (limits.enabled &&
        (characters < std::max(limits.minimum, 0) || qint64(characters) > qint64(limits.maximum)))
        return false;
    return anyHidden && (!filter.enabled || isEverydayWord(utf8, filter.keepCapitalised));
}

bool isPlayableLine(const QString &line, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, const WordFilter &filter)
{
    if (line.size() > kMaxWordLength)
        return false;
    return isPlayableLine(QByteArrayView(line.toUtf8()), limits, extra, filter);
}

qsizetype playableCount(const CompactWordList &words, const ExtraLetterSet &extra,
                        const WordFilter &filter, const std::function<void()> &keepAnswering)
{
    constexpr qsizetype kLinesBetweenAnswers = 16'384;
    const WordLengthLimits unlimited;
    qsizetype count = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (keepAnswering && i % kLinesBetweenAnswers == kLinesBetweenAnswers - 1)
            keepAnswering();
        count += isPlayableLine(words.utf8At(i), unlimited, extra, filter) ? 1 : 0;
    }
    return count;
}

DrawResult drawWord(const CompactWordList &words, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, DrawnWords &drawn, QRandomGenerator &random,
                    const WordFilter &filter)
{
    DrawResult result;
    const qsizetype count = words.size();
    if (count == 0)
        return result;
    if (drawn.wordCount() != count)
        drawn.reset(count);
    const auto playable = [&](qsizetype i) {
        return isPlayableLine(words.utf8At(i), limits, extra, filter);
    };
    std::optional<qsizetype> chosen = pickWord(
        count, [&](qsizetype i) { return !drawn.contains(i) && playable(i); }, random);
    if (!chosen) {
        qsizetype fitting = 0;
        for (qsizetype i = 0; i < count && fitting < 2; ++i)
            fitting += playable(i) ? 1 : 0;
        if (fitting == 0) {
            // Blame the length limits only when lifting them would give a word.
            const WordLengthLimits unlimited;
            bool playableWithoutLimits = false;
            for (qsizetype i = 0; limits.enabled && i < count && !playableWithoutLimits; ++i)
                playableWithoutLimits = isPlayableLine(words.utf8At(i), unlimited, extra, filter);
            result.failure =
                playableWithoutLimits ? DrawFailure::NoWordFits : DrawFailure::EmptyList;
            return result;
        }
        // Every fitting word has been drawn: a new round. The word just played does not open it.
        const std::optional<qsizetype> last = drawn.last();
        const bool keepBack = last && fitting > 1 && playable(*last);
        drawn.forget(playable);
        chosen = pickWord(
            count, [&](qsizetype i) { return playable(i) && !(keepBack && i == *last); }, random);
        result.newRound = true;
    }
    drawn.add(*chosen);
    result.index = chosen;
    return result;
}

WordRound::WordRound(const QString &drawnLine, const ExtraLetterSet &extra)
    : m_text(trimBlanks(drawnLine)), m_word(toCodePoints(m_text)), m_shown(m_word.size())
{
    m_buttons.resize(m_word.size(), 0);
    for (size_t i = 0; i < m_word.size(); ++i) {
        if (isCombiningMark(m_word[i])) {
            // A mark shows with the character it sits on and is guessed with its button.
            m_shown[i] = i == 0 || m_shown[i - 1];
            m_buttons[i] = i == 0 ? 0 : m_buttons[i - 1];
        } else {
            m_shown[i] = !isHiddenCharacter(m_word[i], extra);
            if (!m_shown[i])
                m_buttons[i] = extra.buttonFor(m_word[i]);
        }
        if (m_shown[i])
            ++m_foundCount;
    }
    m_openAtStart = m_shown;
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

int WordRound::reveal(char32_t letter)
{
    int revealed = 0;
    for (size_t i = 0; letter && i < m_word.size(); ++i) {
        if (m_shown[i] || m_buttons[i] != letter)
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
    return hidden[random.bounded(quint32(hidden.size()))];
}

} // namespace vorpex
