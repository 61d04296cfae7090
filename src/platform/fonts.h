#pragma once

#include <QFont>

namespace vorpex {

// The stand-in for the design's "MS Sans Serif": Liberation Sans, else DejaVu Sans, else the
// default sans serif, at the design's pixel size.
QFont designFont(int pixelSize = 11, bool bold = false);

// The face of a word to guess shown large: one whose capital I has serifs and whose small l
// has a tail, so "Il" never reads as two bars (DejaVu Sans Mono, else Liberation Mono); the
// design font where neither is installed. Its even widths suit a word shown letter by letter.
QFont wordFont(int pixelSize, bool bold);

} // namespace vorpex
