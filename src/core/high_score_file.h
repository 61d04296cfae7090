#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

// "score.nf0" to "score.nf3": named without a folder, so they live in whatever the working
// directory is when they are read or written.
QString scoreFileName(int grade);

// The entry lines of a score file, first place first. CR, LF and CR LF each end a line; a last
// line without an ending counts; an empty line is an entry (empty name, zeros). Only the first
// ten lines are kept, as a list never holds more. A missing or unreadable file, or anything
// that is not a regular file, gives an empty list.
QStringList readScoreFile(const QString &path);

// Writes UTF-8, every line ended by CR LF, an empty list as an empty file; with a byte-order
// mark only when the first line begins with U+FEFF, which would otherwise be taken for one. The file is
// replaced atomically; when it cannot be written an error naming it is thrown and the old file
// stays as it was.
void writeScoreFile(const QString &path, const QStringList &list);

} // namespace vorpex
