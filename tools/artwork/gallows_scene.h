#pragma once

#include <QImage>
#include <QString>

namespace vorpex::art {

// The shared picture set: picture 0 is the empty meadow, 1 to 10 build the gallows piece by
// piece, 11 to 19 add the figure. The 19-miss set uses all of them, the classic 9-miss set
// ("hang1*") starts at the finished gallows of picture 10.
constexpr int kGallowsPictureCount = 20;
constexpr int kGallowsWidth = 320;
constexpr int kGallowsHeight = 240;

QImage gallowsPicture(int stage);

// Writes images/hang0.jpg to images/hang19.jpg below the program folder.
void writeGallowsPictures(const QString &appDir);

// The meadow without the gallows, for other artwork in the same world.
QImage meadowScenery();

} // namespace vorpex::art
