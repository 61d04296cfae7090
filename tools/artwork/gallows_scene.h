#pragma once

#include <QImage>
#include <QString>

namespace vorpex::art {

// The shared picture set: picture 0 is the empty meadow, 1 to 6 build the gallows piece by
// piece, 7 brings the crate and 8 the figure standing on it; then the weather turns until the
// storm of picture 12 tips the crate. The 12-miss set uses all of them, the 2-miss set
// ("hang1*") pictures 10 to 12.
constexpr int kGallowsPictureCount = 13;
// The gallows finished, with its crate and nobody on it yet.
constexpr int kFinishedGallowsStage = 7;
// How many pictures earlier builds drew, so that a new build removes what is left of them.
constexpr int kEarlierGallowsPictureCount = 20;
constexpr int kGallowsWidth = 320;
constexpr int kGallowsHeight = 240;

QImage gallowsPicture(int stage);

// Writes images/hang0.jpg to images/hang12.jpg below the program folder.
void writeGallowsPictures(const QString &appDir);

// The meadow without the gallows, for other artwork in the same world.
QImage meadowScenery();

} // namespace vorpex::art
