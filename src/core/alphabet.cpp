/*
 * Decides which alphabet a word list is played with and maps characters to the letters of that
 * alphabet. The script of the list comes either from ScriptCounter, fed with its lines, or from
 * the extra letters through alphabetOfLetters; chooseAlphabet turns it into a name, and
 * Alphabet::named turns the name into letters. Letters are kept and compared in upper case
 * throughout. letterFor serves both to map a guess and, inside chooseAlphabet, to test whether an
 * alphabet can hold a list's letters, so a change to it also changes which alphabet is chosen.
 */
#include "core/alphabet.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <QChar>

#include <algorithm>
#include <tuple>

namespace vorpex {

const QString Alphabet::kLatin = QStringLiteral("latin");
const QString Alphabet::kRussian = QStringLiteral("russian");
const QString Alphabet::kUkrainian = QStringLiteral("ukrainian");
const QString Alphabet::kBulgarian = QStringLiteral("bulgarian");
const QString Alphabet::kGreek = QStringLiteral("greek");
const QString Alphabet::kCyrillic = QStringLiteral("cyrillic");

namespace {

// The order here is the order in the grid. The letters must be upper case, as letterFor looks up
// upper-cased characters, and no table may exceed kMaxLetters, as named cuts only the "cyrillic"
// letters to that length.
constexpr char32_t kRussianLetters[] = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr char32_t kUkrainianLetters[] = U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";
constexpr char32_t kBulgarianLetters[] = U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ";
constexpr char32_t kGreekLetters[] = U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";

// Letters only one of the three languages writes.
constexpr char32_t kOnlyUkrainian[] = U"ҐЄІЇ";
constexpr char32_t kOnlyRussian[] = U"ЁЫЭ";

// Goes by code ranges alone, so signs inside the Greek and Cyrillic blocks pass here; scriptOf
// drops them. The tests run upward and each relies on those before it.
Script scriptOfLetter(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return Script::Latin;
    if (c < 0xC0)
        return Script::Other;
    // The multiplication and division signs lie in the middle of these Latin letters.
    if (c <= 0x24F)
        return c == 0xD7 || c == 0xF7 ? Script::Other : Script::Latin;
    if (c >= 0x370 && c <= 0x3FF)
        return Script::Greek;
    if (c >= 0x400 && c <= 0x52F)
        return Script::Cyrillic;
    if (c >= 0x1E00 && c <= 0x1EFF)
        return Script::Latin;
    if (c >= 0x1F00 && c <= 0x1FFF)
        return Script::Greek;
    return Script::Other;
}

// The first character of a letter's canonical decomposition, upper-cased: Ё gives Е, ά Α.
char32_t baseLetterOf(char32_t c)
{
    const std::u32string decomposed =
        toCodePoints(fromCodePoint(c).normalized(QString::NormalizationForm_D));
    // A character that does not decompose gives its own upper case, which callers recognise by
    // comparing the result with what they passed.
    return decomposed.empty() ? 0 : upperChar(decomposed.front());
}

// Unicode order, with a letter made of another and a mark right after that letter (Ё after
// Е, Ї after І), where its language puts it.
std::u32string inCyrillicOrder(std::u32string letters)
{
    // Ё has a lower code than А, but its key is (Е, true, Ё): after Е with (Е, false, Е) and
    // before Ж. The last part orders two marked forms of the same letter.
    const auto key = [](char32_t c) {
        const char32_t base = baseLetterOf(c);
        const bool composed = base != c && scriptOf(base) == Script::Cyrillic;
        return std::tuple(composed ? base : c, composed, c);
    };
    std::sort(letters.begin(), letters.end(),
              [&](char32_t a, char32_t b) { return key(a) < key(b); });
    return letters;
}

QString languageNamedIn(const QString &listFileName)
{
    // Part of a name is enough, in either case, and the first match wins; an empty result means
    // that no language is named.
    const QString name = fileNameOf(listFileName).toLower();
    if (name.contains(u"ukrain"))
        return Alphabet::kUkrainian;
    if (name.contains(u"russ"))
        return Alphabet::kRussian;
    if (name.contains(u"bulgar"))
        return Alphabet::kBulgarian;
    return QString();
}

bool holdsAnyOf(const std::u32string &letters, std::u32string_view wanted)
{
    return std::any_of(letters.begin(), letters.end(),
                       [&](char32_t c) { return wanted.find(c) != std::u32string_view::npos; });
}

} // namespace

Script scriptOf(char32_t c)
{
    const Script script = scriptOfLetter(c);
    // The range alone is not enough: the blocks also hold signs and combining marks, which
    // isLetter turns down.
    return script == Script::Other || QChar::isLetter(c) ? script : Script::Other;
}

Alphabet::Alphabet(QString name, Script script, std::u32string letters)
    : m_name(std::move(name)), m_script(script), m_letters(std::move(letters))
{
}

Alphabet Alphabet::named(const QString &name, const std::u32string &usedLetters)
{
    if (name == kRussian)
        return Alphabet(name, Script::Cyrillic, kRussianLetters);
    if (name == kUkrainian)
        return Alphabet(name, Script::Cyrillic, kUkrainianLetters);
    if (name == kBulgarian)
        return Alphabet(name, Script::Cyrillic, kBulgarianLetters);
    if (name == kGreek)
        return Alphabet(name, Script::Greek, kGreekLetters);
    if (name == kCyrillic) {
        std::u32string letters;
        for (const char32_t c : usedLetters) {
            const char32_t upper = upperChar(c);
            // Both cases of a letter become one entry, and letters of other scripts are passed
            // over: "жЖё" gives ЖЁ, sorted below to ЁЖ.
            if (scriptOf(upper) == Script::Cyrillic && letters.find(upper) == std::u32string::npos)
                letters.push_back(upper);
        }
        letters = inCyrillicOrder(std::move(letters));
        // Beyond the last button no letter is guessed, and its words are never drawn.
        letters.resize(std::min(letters.size(), kMaxLetters));
        return Alphabet(name, Script::Cyrillic, std::move(letters));
    }
    return Alphabet();
}

// Looks for the letter itself first and only then for its plain form. In the other order Й would
// be guessed with И, although it has its own button.
char32_t Alphabet::letterFor(char32_t c) const
{
    if (isLatin() || scriptOf(c) != m_script)
        return 0;
    const char32_t upper = upperChar(c);
    if (m_letters.find(upper) != std::u32string::npos)
        return upper;
    // With the Ukrainian letters ё finds no Ё and gives Е. With the Bulgarian ones ї gives 0,
    // since І is not there either.
    const char32_t base = baseLetterOf(upper);
    return base != upper && m_letters.find(base) != std::u32string::npos ? base : 0;
}

bool Alphabet::isForeign(char32_t c) const
{
    // Digits and punctuation are Other and so not foreign, whatever the grid.
    const Script script = scriptOf(c);
    return script != Script::Other && script != m_script;
}

void ScriptCounter::addUtf8Line(QByteArrayView line)
{
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            // Setting bit 0x20 folds upper case onto lower case, so one range test covers both;
            // the signs next to the letters still fall outside it.
            m_counts[size_t(Script::Latin)] += ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') ? 1 : 0;
            continue;
        }
        // The letters of all three scripts take two bytes, but for Latin and Greek letters
        // with marks of their own blocks; those are decoded in full.
        char32_t c = 0;
        // Ж is D0 96: 0x10 shifted by 6 gives 0x400, and 0x16 from the second byte makes 0x416.
        // The length test keeps a sequence cut off at the line's end from being read past it.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < n) {
            c = (char32_t(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
            ++i;
        } else if (b >= 0xE0 && b <= 0xEF && i + 2 < n) {
            c = (char32_t(b & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            i += 2;
        } else {
            // Stray continuation bytes, four-byte sequences and cut-off ones count for no script;
            // the loop passes over them byte by byte.
            continue;
        }
        const Script script = scriptOfLetter(c);
        // The script's value is the index, so m_counts needs one place for each Script, Other
        // included.
        m_counts[size_t(script)] += 1;
    }
}

Script ScriptCounter::majority() const
{
    Script best = Script::Latin;
    for (const Script s : {Script::Greek, Script::Cyrillic}) {
        // Only a strictly larger count takes over, so Latin wins a tie with either, and Greek one
        // with Cyrillic.
        if (count(s) > count(best))
            best = s;
    }
    return best;
}

QString chooseAlphabet(Script majority, const QStringList &extraLetters,
                       const QString &listFileName)
{
    if (majority == Script::Greek)
        return Alphabet::kGreek;
    if (majority != Script::Cyrillic)
        return Alphabet::kLatin;
    std::u32string used;
    // Only the first character of each item counts. An empty list leaves nothing used, and then
    // every alphabet fits.
    for (qsizetype i = 1; i < extraLetters.size(); ++i) {
        const std::u32string cps = toCodePoints(extraLetters[i]);
        if (!cps.empty() && scriptOf(cps.front()) == Script::Cyrillic)
            used.push_back(upperChar(cps.front()));
    }
    // A marked letter also fits through its plain one: Ё fits Bulgarian and Ukrainian as Е.
    const auto fits = [&](const QString &name) {
        const Alphabet alphabet = Alphabet::named(name);
        return std::all_of(used.begin(), used.end(),
                           [&](char32_t c) { return alphabet.letterFor(c) != 0; });
    };
    const QString named = languageNamedIn(listFileName);
    if (!named.isEmpty() && fits(named))
        return named;
    // These telltale letters must be asked before the loop below: a list whose only one is Ё would
    // fit Bulgarian there and lose its Ё button. A list with both І and Ы fits none of the three
    // and ends as "cyrillic".
    if (holdsAnyOf(used, kOnlyUkrainian) && fits(Alphabet::kUkrainian))
        return Alphabet::kUkrainian;
    if (holdsAnyOf(used, kOnlyRussian) && fits(Alphabet::kRussian))
        return Alphabet::kRussian;
    // Bulgarian comes before Russian because the Russian letters include all of its own; the other
    // way round it would never be reached.
    for (const QString &name : {Alphabet::kBulgarian, Alphabet::kRussian, Alphabet::kUkrainian}) {
        if (fits(name))
            return name;
    }
    return Alphabet::kCyrillic;
}

QString alphabetOfLetters(const QStringList &extraLetters, const QString &listFileName)
{
    qsizetype cyrillic = 0;
    qsizetype greek = 0;
    for (qsizetype i = 1; i < extraLetters.size(); ++i) {
        const std::u32string cps = toCodePoints(extraLetters[i]);
        const Script script = cps.empty() ? Script::Other : scriptOf(cps.front());
        cyrillic += script == Script::Cyrillic ? 1 : 0;
        greek += script == Script::Greek ? 1 : 0;
    }
    // Latin letters have no vote here: a single Cyrillic item among many accented Latin ones makes
    // the list Cyrillic. A tie goes to Cyrillic, unlike in ScriptCounter::majority.
    const Script majority = cyrillic == 0 && greek == 0 ? Script::Latin
                            : cyrillic >= greek         ? Script::Cyrillic
                                                        : Script::Greek;
    return chooseAlphabet(majority, extraLetters, listFileName);
}

bool holdsNonLatinLetters(const QStringList &extraLetters)
{
    for (qsizetype i = 1; i < extraLetters.size(); ++i) {
        const std::u32string cps = toCodePoints(extraLetters[i]);
        const Script script = cps.empty() ? Script::Other : scriptOf(cps.front());
        if (script == Script::Greek || script == Script::Cyrillic)
            return true;
    }
    return false;
}

} // namespace vorpex
