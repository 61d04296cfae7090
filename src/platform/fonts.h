#pragma once

#include <QFont>

namespace vorpex {

// The stand-in for the design's "MS Sans Serif": Liberation Sans, else DejaVu Sans, else the
// default sans serif, at the design's pixel size.
QFont designFont(int pixelSize = 11, bool bold = false);

} // namespace vorpex
