#pragma once

#include <QString>

namespace vorpex {

// The one character a key press types, as the game takes a guess: the press's text when it is
// a single printable character, else the key of a letter A to Z or of a Latin-1 letter (as a
// press with Alt reports them on some layouts). 0 when the press types no single character.
char32_t typedLetter(const QString &text, int key);

} // namespace vorpex
