#pragma once

#include "platform/jpeg_decoder.h"

#include <QImage>
#include <QRegion>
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
//
// For a window of a device pixel ratio above 1 the picture comes from the file's
// double-resolution companion where there is one (picture_scale.h), at the window's ratio:
// the picture's device pixel ratio is that ratio, and it covers the designed picture's size
// wherever it is drawn, whatever size the companion has. The designed file is what counts
// for everything else: it must be there and be a picture on every screen alike, and a
// companion that cannot be read gives way to it.
//
// A window's background is cut by the window's outline (a region in designed pixels); given
// it, a picture reduced to a fractional ratio keeps what lies outside the outline from showing
// along its edge.
QImage loadPicture(const QString &storedPath, const JpegSettings &settings = {},
                   qreal devicePixelRatio = 1, const QRegion &outline = {});

// A picture that loadPicture gave, loaded again for a window of another device pixel ratio.
// One that already shows what that ratio chooses, one that came from no file and one whose
// file can no longer be read come back as they are.
QImage reloadPicture(const QImage &picture, const JpegSettings &settings, qreal devicePixelRatio,
                     const QRegion &outline = {});

} // namespace vorpex
