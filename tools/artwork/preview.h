#pragma once

#include <QString>

namespace vorpex::art {

// Review composites, not shipped: every window of both skins with its pictures at their
// places and sample captions as the program draws them, the about window, and a contact
// sheet of the gallows pictures. Written as PNG files into the folder.
void writePreviews(const QString &dir);

} // namespace vorpex::art
