/*
 * Draws the last gallows picture once for each drawing scale and lists the results in a Qt
 * resource file. The same path serves both passes, because writeJpeg adds @2x to the name when the
 * image's pixel ratio is 2.
 */
#include "options_art.h"

#include "gallows_scene.h"
#include "output_files.h"
#include "paint_kit.h"

namespace vorpex::art {

void writeOptionsPictures(const QString &dir)
{
    for (const int scale : kDrawingScales) {
        const DrawingScale drawing(scale);
        writeJpeg(dir + u"/preview.jpg", gallowsPicture(kGallowsPictureCount - 1), 90);
    }
    writeIniLines(dir + u"/options.qrc",
                  {QStringLiteral("<!DOCTYPE RCC>"), QStringLiteral("<RCC version=\"1.0\">"),
                   QStringLiteral("<qresource prefix=\"/options\">"),
                   QStringLiteral("    <file>preview.jpg</file>"),
                   QStringLiteral("    <file>preview@2x.jpg</file>"),
                   QStringLiteral("</qresource>"), QStringLiteral("</RCC>")});
}

} // namespace vorpex::art
