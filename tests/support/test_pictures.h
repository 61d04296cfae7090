#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace vorpex::test {

// The colours of the four quarters of colourQuarters(), clockwise from the top left.
inline const QColor kQuarterColours[4] = {QColor(220, 30, 30), QColor(30, 200, 40),
                                          QColor(30, 40, 210), QColor(240, 240, 240)};

// A picture of four plain quarters: colours a decoder must give back closely.
QImage colourQuarters(int width, int height);

enum class JpegLayout {
    Baseline,
    Progressive, // the library's usual progression of about ten scans
    ManyScans,   // a valid progression of 190 scans: every coefficient in a scan of its own
};

// Encodes with libjpeg, so fixtures are made at run time and no picture is stored.
QByteArray encodeJpeg(const QImage &image, JpegLayout layout = JpegLayout::Baseline,
                      int quality = 95);

// A four-colour JPEG as Adobe's programs write it: ink amounts stored inverted, with the Adobe
// marker that tells so. The picture's colours need no black ink.
QByteArray encodeAdobeCmykJpeg(const QImage &image);

// A copy of a JPEG whose frame header announces another size; the data after it no longer
// matches, which is all a size check needs.
QByteArray withAnnouncedSize(QByteArray jpeg, int width, int height);

QByteArray encodeWithQt(const QImage &image, const char *format);

// A bitmap file of one colour.
QByteArray solidBmp(QSize size, QColor colour);
// The 54 bytes of a bitmap's headers announcing that size, with no pixels: all a check of the
// headers looks at.
QByteArray bitmapHeaderOnly(QSize size);

// How far a picture drawn at twice the size is from the designed one: the mean difference
// per colour channel once the finer picture is reduced by averaging each 2 x 2 block.
double reducedDifference(const QImage &designed, const QImage &doubled);
// The share of the finer picture's pixels that differ clearly from the designed picture
// enlarged pixel by pixel: none for an enlargement, many where edges and detail were redrawn.
double shareUnlikeEnlargement(const QImage &designed, const QImage &doubled);

} // namespace vorpex::test
