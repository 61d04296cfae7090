#pragma once

#include <QString>

namespace vorpex::art {

// The options dialog's built-in picture: the preview shown before a picture set is selected,
// the finished gallows of the built-in set. Writes preview.jpg and options.qrc (prefix
// "/options") into the folder.
void writeOptionsPictures(const QString &dir);

} // namespace vorpex::art
