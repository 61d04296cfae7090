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

// A regular file's bytes, looked at where they lie. A large file is mapped from the system's
// file cache instead of being copied: at start, fresh memory for a copy costs more than the
// decoding of a picture. Checked and refused like readRegularFile; the bytes live as long as
// the view.
class FileView
{
public:
    FileView() = default;
    FileView(FileView &&other) noexcept;
    FileView &operator=(FileView &&other) noexcept;
    FileView(const FileView &) = delete;
    FileView &operator=(const FileView &) = delete;
    ~FileView();

    FileContents::Status status = FileContents::Status::Missing;
    QString reason;

    bool isRead() const { return status == FileContents::Status::Read; }
    bool isRefused() const { return status == FileContents::Status::Refused; }
    bool isMapped() const { return m_map != nullptr; }
    QByteArrayView bytes() const;

private:
    friend FileView viewRegularFile(const QString &path, qint64 maxBytes);
    QByteArray m_copy;
    void *m_map = nullptr;
    size_t m_mapSize = 0;
};

// Files from this size on are mapped; smaller ones are read.
constexpr qint64 kMapFromBytes = 64 * 1024;
FileView viewRegularFile(const QString &path, qint64 maxBytes);

// "Cannot read "PATH": REASON", the message for a refused file.
QString cannotReadMessage(const QString &path, const QString &reason);

} // namespace vorpex
