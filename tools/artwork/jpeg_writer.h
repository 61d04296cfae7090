#pragma once

#include <QByteArray>
#include <QImage>

namespace vorpex::art {

// A baseline JPEG of the image at the given quality (0 to 100), colour kept at full
// resolution so that thin outlines keep their colour. Throws when libjpeg fails.
QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace vorpex::art
