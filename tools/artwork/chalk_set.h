#pragma once

#include <QImage>
#include <QString>

namespace vorpex::art {

// The third picture set, shipped beside the built-in ones for players to import: a hangman
// sketched in chalk on a school blackboard. Picture 0 is the clean board, 1 to 11 add one
// chalk stroke group each, so the eleventh wrong letter loses the word.
constexpr int kChalkPictureCount = 12;

QImage chalkPicture(int stage);

// Writes sets/chalkboard/chalk0.jpg to chalk11.jpg and the exchange file chalkboard.hgf
// below the program folder.
void writeChalkSet(const QString &appDir);

} // namespace vorpex::art
