/*
 * Turns a key press into one character, preferring its text and falling back on the key code.
 */
#include "core/typed_letter.h"

#include "core/alphabet.h"
#include "platform/text.h"

#include <Qt>

#include <string>

namespace vorpex {

char32_t typedLetter(const QString &text, int key)
{
    const std::u32string typed = toCodePoints(text);
    // Text of two or more code points gives 0 here and never reaches the key code.
    if (!typed.empty() && typed.front() >= 0x20)
        return typed.size() == 1 ? typed.front() : 0;
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) ||
        (key >= 0xC0 && key <= 0xFF && key != 0xD7 && key != 0xF7) ||
        scriptOf(char32_t(key)) == Script::Greek || scriptOf(char32_t(key)) == Script::Cyrillic)
        return char32_t(key);
    return 0;
}

} // namespace vorpex
