#pragma once

#include "platform/jpeg_decoder.h"

#include <QImage>
#include <QString>

namespace vorpex {

// A picture's kind follows its file name's extension, letter case ignored.
enum class PictureKind { Bitmap, Jpeg, Icon, Metafile, Unknown };

PictureKind pictureKindOf(const QString &fileName);
// Window backgrounds and check marks must be bitmaps.
bool isBitmapName(const QString &fileName);

// Files larger than this are not read.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// Loads the picture a stored name (resolved like every other stored name) points at. The JPEG
// settings apply to JPEG files only. Throws Error naming the file and the reason when the file
// is missing, unreadable, damaged, too large or of a kind that cannot be shown.
QImage loadPicture(const QString &storedPath, const JpegSettings &settings = {});

} // namespace vorpex
