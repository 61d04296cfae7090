#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace vorpex {

// How a text file is encoded. A byte-order mark decides: UTF-8, UTF-16 little or big endian.
// Without one the file is 8-bit: UTF-8 when its bytes are valid UTF-8, else Windows-1252
// (files made on Windows).
enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };

// The byte-order mark a file starts with, or Utf8 (meaning none) when it starts with none.
TextEncoding byteOrderMarkOf(QByteArrayView bytes);
qsizetype byteOrderMarkSize(TextEncoding encoding);

// A file's text, or why its bytes are no text: NUL bytes without a byte-order mark (UTF-16
// saved without one, or no text at all), or damaged UTF-16. Nothing is ever made of such a
// file, and nothing is written over it.
struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QString problem; // empty when the bytes are text

    bool isText() const { return problem.isEmpty(); }
};
DecodedText decodeTextFile(QByteArrayView bytes);
// The reasons decodeTextFile gives.
QString nulBytesProblem();
QString nulCharactersProblem();
QString damagedUtf16Problem();
// UTF-16 code units, with the byte-order mark already taken off: an odd number of bytes, a NUL
// or a lone surrogate is damage.
QString decodeUtf16(QByteArrayView bytes, bool bigEndian, bool *ok);

// The text in that encoding, with its byte-order mark; nothing when the encoding cannot hold
// every character (Windows-1252 holds few).
std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding);

// Writes the UTF-8 form of valid UTF-16 to out, which has room for three bytes per unit;
// answers the number of bytes written.
qsizetype utf16ToUtf8(QStringView text, char *out);

// Decodes as decodeTextFile does, but answers whatever it can make of bytes that are no text.
QString decodeText(QByteArrayView bytes);
bool isValidUtf8(QByteArrayView bytes);
QString decodeWindows1252(QByteArrayView bytes);
// Writes the UTF-8 form of Windows-1252 bytes to out, which has room for three bytes per byte;
// answers the number of bytes written.
qsizetype windows1252ToUtf8(QByteArrayView bytes, char *out);
bool hasUtf8Bom(QByteArrayView bytes);
// Whether bytes can be a text file the player wrote: no control characters but tabs, line
// and page ends and a DOS end-of-file mark. Pictures, archives and random bytes fail at once.
bool looksLikeText(QByteArrayView bytes);

// Steps through valid UTF-8 (text this program made) one code point at a time.
class Utf8Reader
{
public:
    explicit Utf8Reader(QByteArrayView bytes)
        : m_p(reinterpret_cast<const unsigned char *>(bytes.data())), m_end(m_p + bytes.size())
    {
    }
    bool atEnd() const { return m_p >= m_end; }
    char32_t next()
    {
        const unsigned char c = *m_p++;
        if (c < 0x80)
            return c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t cp = c & (0x3F >> extra);
        for (; extra > 0 && m_p < m_end; --extra)
            cp = (cp << 6) | (*m_p++ & 0x3F);
        return cp;
    }

private:
    const unsigned char *m_p;
    const unsigned char *m_end;
};

// A character is one Unicode code point.
std::u32string toCodePoints(QStringView text);
QString fromCodePoints(std::u32string_view text);
QString fromCodePoint(char32_t c);

// Simple one-to-one upper-casing: "ß" stays "ß".
char32_t upperChar(char32_t c);
QString upperText(QStringView text);
// Equal without regard to letter case (case folding of single characters).
bool sameLetter(char32_t a, char32_t b);

// Cuts blanks and control characters (code points up to U+0020) off both ends.
QString trimBlanks(QStringView text);

// Lines ended by LF, CR LF or a lone CR (files from old Macs); a last line without an end
// counts too. endsWithLineEnd, when given, tells whether the text ended with a line end.
QStringList splitLines(QStringView text, bool *endsWithLineEnd = nullptr);

} // namespace vorpex
