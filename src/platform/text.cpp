/*
 * Converts between bytes and text in UTF-8, UTF-16 and Windows-1252, and offers small helpers for
 * code points, letter case, blanks and lines. decodeTextFile chooses the encoding from a
 * byte-order mark first and from the bytes themselves second, and reports a problem where it
 * refuses them; decodeText builds on it but always gives some text. encodeText is the way back and
 * gives nothing when Windows-1252 lacks a character. One constant table serves Windows-1252 in
 * both directions, and no function keeps state between calls.
 */
#include "platform/text.h"

#include <QChar>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace vorpex {

namespace {
// Windows-1252 differs from Latin-1 in 0x80..0x9F; its five unassigned bytes map to the C1
// controls of the same value, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// UTF-8 past any byte-order mark: a U+FEFF there is text, where QString::fromUtf8 would drop
// it as a second mark.
QString fromUtf8Body(QByteArrayView body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(body);
}
} // namespace

bool hasUtf8Bom(QByteArrayView bytes)
{
    // The casts matter where char is signed: there a byte 0xEF would compare as a negative number
    // and never match.
    return bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB &&
           uchar(bytes[2]) == 0xBF;
}

// Bytes from 0x80 up pass, since both UTF-8 and Windows-1252 use them. UTF-16 text with Latin
// letters fails because half of each such letter is a NUL byte. Empty input counts as text.
bool looksLikeText(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto u = uchar(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\v' && u != '\f' && u != '\r' &&
             u != 0x1A) ||
            u == 0x7F)
            return false;
    }
    return true;
}

TextEncoding byteOrderMarkOf(QByteArrayView bytes)
{
    if (hasUtf8Bom(bytes))
        return TextEncoding::Utf8Bom;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
        return TextEncoding::Utf16Le;
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF)
        return TextEncoding::Utf16Be;
    // This answer means only that no mark was found; whether the bytes really are UTF-8 is for the
    // caller to check.
    return TextEncoding::Utf8;
}

qsizetype byteOrderMarkSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return 3;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return 2;
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    return 0;
}

QString nulBytesProblem()
{
    return QStringLiteral("it holds NUL bytes and starts with no byte-order mark, so it is no "
                          "text this program can read (UTF-16 text needs a byte-order mark)");
}

QString nulCharactersProblem()
{
    return QStringLiteral("it holds NUL characters, which no text has");
}

QString damagedUtf16Problem()
{
    return QStringLiteral("its UTF-16 text is damaged");
}

// An empty result is also what valid empty input gives, so only `ok` tells a failure. It is
// written without a test and must not be null.
QString decodeUtf16(QByteArrayView bytes, bool bigEndian, bool *ok)
{
    *ok = bytes.size() % 2 == 0;
    if (!*ok)
        return QString();
    const qsizetype n = bytes.size() / 2;
    QString out(n, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < n; ++i) {
        // The little-endian bytes 41 00 give a = 0x41 and b = 0x00, so the unit is 0x0041, "A";
        // big-endian text holds the same letter as 00 41.
        const uchar a = p[2 * i];
        const uchar b = p[2 * i + 1];
        d[i] = bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
    }
    // A NUL or an unpaired surrogate anywhere rejects the whole text. Stepping over the low half
    // of a good pair keeps the next round from taking it for an unpaired one.
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c == 0) {
            *ok = false;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(d[i + 1]))
                ++i;
            else
                *ok = false;
        } else if (QChar::isLowSurrogate(c)) {
            *ok = false;
        }
        if (!*ok)
            return QString();
    }
    return out;
}

DecodedText decodeTextFile(QByteArrayView bytes)
{
    DecodedText result;
    result.encoding = byteOrderMarkOf(bytes);
    // The slice stays in range because a marked encoding is answered only when all bytes of its
    // mark are present.
    const QByteArrayView body = bytes.sliced(byteOrderMarkSize(result.encoding));
    switch (result.encoding) {
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        bool ok = false;
        result.text = decodeUtf16(body, result.encoding == TextEncoding::Utf16Be, &ok);
        if (!ok)
            result.problem = damagedUtf16Problem();
        return result;
    }
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
        break;
    }
    // NUL is valid UTF-8, so the validity test below would let it through; it has to be caught
    // first. Only input without a mark gets the message that hints at UTF-16.
    if (body.contains('\0')) {
        result.problem =
            result.encoding == TextEncoding::Utf8 ? nulBytesProblem() : nulCharactersProblem();
        return result;
    }
    // A mark over bytes that are no UTF-8 is read as the 8-bit text it is.
    if (!isValidUtf8(body))
        result.encoding = TextEncoding::Windows1252;
    result.text =
        result.encoding == TextEncoding::Windows1252 ? decodeWindows1252(body) : fromUtf8Body(body);
    return result;
}

namespace {
// Each UTF-16 unit becomes one byte, so the output size is known beforehand. Surrogates are not in
// the table, so a character above U+FFFF makes the whole conversion fail rather than lose a
// letter.
std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = char(c);
            continue;
        }
        // The 0x80..0x9F row, the five unassigned bytes (C1 controls) included.
        const auto *found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
        if (found == kWindows1252High.end())
            return std::nullopt;
        // The position in the table is the offset from 0x80: U+20AC stands first and becomes 0x80,
        // U+0178 stands last at 31 and becomes 0x9F.
        d[i] = char(0x80 + (found - kWindows1252High.begin()));
    }
    return out;
}

QByteArray encodeUtf16(QStringView text, bool bigEndian)
{
    QByteArray out(2 + 2 * text.size(), Qt::Uninitialized);
    char *d = out.data();
    auto put = [&](char16_t c) {
        *d++ = char(bigEndian ? c >> 8 : c & 0xFF);
        *d++ = char(bigEndian ? c & 0xFF : c >> 8);
    };
    // Writing U+FEFF through the same lambda puts the mark in the chosen byte order, FF FE or FE
    // FF, which is what byteOrderMarkOf looks for. The two extra bytes in the size are for it.
    put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}
} // namespace

std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16Le:
        return encodeUtf16(text, false);
    case TextEncoding::Utf16Be:
        return encodeUtf16(text, true);
    case TextEncoding::Windows1252:
        return encodeWindows1252(text);
    }
    return std::nullopt;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII runs are by far the most common: skip them eight bytes at a time.
        while (i + 8 <= n) {
            // memcpy is used because p + i need not be aligned for a 64-bit read. The mask tests
            // the top bit of all eight bytes at once, so the machine's byte order does not matter.
            quint64 chunk;
            std::memcpy(&chunk, p + i, 8);
            if (chunk & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        // Lead bytes C0 and C1 could only encode values below 0x80, which belong in one byte.
        // Starting at C2 gives at least 2 << 6 = 0x80, so two-byte forms need no range test later.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input fails here, before the missing byte is read.
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Rejects values written longer than needed, surrogates, and values past U+10FFFF. E0 80
        // AF decodes to 0x2F, below 0x800, and fails; F4 90 80 80 decodes to 0x110000 and fails
        // too.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = uchar(bytes[i]);
        d[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kWindows1252High[c - 0x80]) : QChar(char16_t(c));
    }
    return out;
}

// The caller provides the buffer: three bytes per input byte always suffice. No terminating NUL is
// written; the answer is the number of bytes used.
qsizetype windows1252ToUtf8(QByteArrayView bytes, char *out)
{
    char *d = out;
    for (const char b : bytes) {
        const auto c = uchar(b);
        if (c < 0x80) {
            *d++ = char(c);
            continue;
        }
        // Byte 0x80 becomes U+20AC and is written as E2 82 AC, the longest form needed here; 0xE9
        // stays U+00E9 and takes two bytes, C3 A9.
        const char16_t u = c <= 0x9F ? kWindows1252High[c - 0x80] : char16_t(c);
        if (u < 0x800) {
            *d++ = char(0xC0 | (u >> 6));
        } else {
            *d++ = char(0xE0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
        }
        *d++ = char(0x80 | (u & 0x3F));
    }
    return d - out;
}

// Three bytes of room per UTF-16 unit are enough, since a surrogate pair takes four bytes for its
// two units. As in windows1252ToUtf8, no terminator is added.
qsizetype utf16ToUtf8(QStringView text, char *out)
{
    char *d = out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *d++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            // The pair D83D DE00 joins to U+1F600 and is written below as F0 9F 98 80.
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        if (c < 0x800) {
            *d++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *d++ = char(0xE0 | (c >> 12));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *d++ = char(0xF0 | (c >> 18));
            *d++ = char(0x80 | ((c >> 12) & 0x3F));
            *d++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *d++ = char(0x80 | (c & 0x3F));
    }
    return d - out;
}

QString decodeText(QByteArrayView bytes)
{
    DecodedText decoded = decodeTextFile(bytes);
    if (decoded.isText())
        return std::move(decoded.text);
    // What a reader that asks for no refusal gets: the 8-bit reading of the bytes.
    bytes = bytes.sliced(byteOrderMarkSize(byteOrderMarkOf(bytes)));
    // Input refused only for its NULs can still be valid UTF-8; its other letters then read
    // correctly and the NULs stay in the text.
    if (isValidUtf8(bytes))
        return fromUtf8Body(bytes);
    return decodeWindows1252(bytes);
}

std::u32string toCodePoints(QStringView text)
{
    std::u32string out;
    // The number of UTF-16 units is an upper bound, as a surrogate pair shrinks to one code point.
    // An unpaired surrogate is kept as an element of its own.
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

QString fromCodePoints(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

QString fromCodePoint(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

char32_t upperChar(char32_t c)
{
    return QChar::toUpper(c);
}

// Letters are mapped one code point to one, so the count of code points never changes: "ß" stays
// as it is, where QString::toUpper would give "SS". Going through code points also maps letters
// above U+FFFF, which are two units in a QString.
QString upperText(QStringView text)
{
    std::u32string cps = toCodePoints(text);
    for (char32_t &c : cps)
        c = upperChar(c);
    return fromCodePoints(cps);
}

bool sameLetter(char32_t a, char32_t b)
{
    // Case folding also matches letters that differ without being upper and lower case of each
    // other, such as the two small sigmas "σ" and "ς".
    return a == b || QChar::toCaseFolded(a) == QChar::toCaseFolded(b);
}

// Strips control characters as well as spaces, but not wider blanks such as U+00A0, which
// QString::trimmed would remove. Text of nothing but blanks gives an empty string.
QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin).toString();
}

// CR LF, a lone CR and a lone LF each end one line. "a\r\nb\r" gives "a" and "b" with the flag
// true, and no empty line follows the last line end. Empty text gives no lines and also sets the
// flag to true.
QStringList splitLines(QStringView text, bool *endsWithLineEnd)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The flag is optional. `start` equals the size exactly when no text follows the last line
    // end.
    if (endsWithLineEnd)
        *endsWithLineEnd = start == text.size();
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

} // namespace vorpex
