#pragma once

#include <QByteArray>
#include <QString>

namespace vorpex {

// The most the program reads of each kind of file. A word list may be large (a list of a
// million words is about 10 MB); everything else the program reads is small.
constexpr qint64 kMaxProfileFileBytes = 4LL * 1024 * 1024;
constexpr qint64 kMaxWordListFileBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxLettersFileBytes = 1LL * 1024 * 1024;
constexpr qint64 kMaxScoreFileBytes = 1LL * 1024 * 1024;
constexpr qint64 kMaxMaskFileBytes = 16LL * 1024 * 1024;

// What reading a file came to: its bytes, or that nothing is there, or why it was refused.
struct FileContents
{
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    QByteArray bytes;
    QString reason; // why a file that is there could not be read

    bool isRead() const { return status == Status::Read; }
    bool isRefused() const { return status == Status::Refused; }
};

// Reads a whole file, by its path on disk (stored names are resolved by the caller). Only a
// regular file is read, and that is checked on the opened file: a name that is swapped for a
// named pipe or a device between a check and the opening still never blocks or runs on for
// ever. A file larger than maxBytes, also one that grows past it while being read, is refused,
// unless only its beginning matters (OverLimit::ReadBeginning).
enum class OverLimit { Refuse, ReadBeginning };
FileContents readRegularFile(const QString &path, qint64 maxBytes,
                             OverLimit overLimit = OverLimit::Refuse);

// "Cannot read "PATH": REASON", the message for a refused file.
QString cannotReadMessage(const QString &path, const QString &reason);

} // namespace vorpex
