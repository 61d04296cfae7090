#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace vorpex {

// Text files are UTF-8 when their bytes are valid UTF-8, else Windows-1252 (files made on
// Windows). A UTF-8 byte-order mark is skipped.
QString decodeText(QByteArrayView bytes);
bool isValidUtf8(QByteArrayView bytes);
QString decodeWindows1252(QByteArrayView bytes);
bool hasUtf8Bom(QByteArrayView bytes);
// Whether bytes can be a text file the player wrote: no control characters but tabs, line
// and page ends and a DOS end-of-file mark. Pictures, archives and random bytes fail at once.
bool looksLikeText(QByteArrayView bytes);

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
