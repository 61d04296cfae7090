#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace vorpex::art {

// Every file the generator writes goes through these, so each run leaves complete files and
// the build can rely on every listed output being rewritten.
void writeBytes(const QString &path, const QByteArray &bytes);
// A picture is written under its designed name when drawn at scale 1, and beside it as
// NAME@2x.EXT when drawn at twice the size, as Qt and the game look for it.
QString scaledFileName(const QString &designedName, int scale);
void writeBmp(const QString &path, const QImage &image);
void writeJpeg(const QString &path, const QImage &image, int quality = 90);
void writePng(const QString &path, const QImage &image);
// INI text as files made on Windows have it: one line per entry, CR LF endings.
void writeIniLines(const QString &path, const QStringList &lines);

} // namespace vorpex::art
