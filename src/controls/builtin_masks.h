#pragma once

#include "controls/mask_data.h"

#include <QByteArray>

namespace vorpex {

// The outlines built into the main window (520 x 421) and the about window (386 x 287).
MaskData mainWindowMask();
MaskData splashMask();

// A mask as a window definition stores it: a signed 32-bit little-endian byte count, then the
// record; what TPlasmaRegion::ReadMaskData reads.
QByteArray storedMaskData(const MaskData &mask);

} // namespace vorpex
