#pragma once

// Reading a skin's description file and what it names, without any window: what each window
// asks of its section, and what keeps a skin from being drawn.

#include "platform/profile_file.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace vorpex {

// The skin folder: the description file's path without its last component.
QString skinFolderOf(const QString &skinFile);

// One window's section of a skin description file, read once when the object is made: one
// object serves one skin operation. File names in it resolve against the skin folder and may
// name subfolders; an empty name resolves to the folder itself, which is no file. A picture
// file is decoded once for the operation, and every control that shows it shares the copy.
class SkinSection
{
public:
    // Pictures come as a window of the given device pixel ratio shows them.
    SkinSection(const QString &skinFile, const QString &section, qreal devicePixelRatio = 1);
    // The section of the window, with pictures as the window shows them.
    SkinSection(const QString &skinFile, const QWidget *window);
    // A section of a description file read already, with pictures at designed size.
    SkinSection(ProfileFile description, const QString &skinFile, const QString &section);

    QString value(const QString &key) const;
    QString fileOf(const QString &key) const;
    bool hasFile(const QString &key) const;
    QImage picture(const QString &key) const; // throws when the file cannot be read

private:
    ProfileFile m_file;
    QString m_section;
    QString m_folder;
    qreal m_devicePixelRatio = 1;
    // One skinning pass reads each file once; the section lives only as long as the pass.
    mutable QHash<QString, QImage> m_pictures;
    mutable QHash<QString, bool> m_existing;
    mutable QHash<QString, QString> m_resolved;
};

// What keeps a skin from being drawn, and the file at fault (its path on disk).
struct SkinFault
{
    enum class Kind {
        MissingOrDamaged, // cannot be read, is no text, or is no picture or mask
        NoBackground,     // a description that names no background for a window it skins
        NotABitmap,       // a window background that is no bitmap would show nothing
        TooLarge,         // its pictures decoded would take more memory than a skin may
    };
    Kind kind = Kind::MissingOrDamaged;
    QString file;

    friend bool operator==(const SkinFault &, const SkinFault &) = default;
};

// What a skin's pictures may take decoded: a fixed budget at a device pixel ratio of 1, and
// the square of the ratio times as much above it, where pictures may be that much larger.
constexpr qint64 kSkinPictureBudgetBytes = 64LL * 1024 * 1024;
qint64 skinPictureBudget(qreal devicePixelRatio);
// Whether a skin's pictures fit the budget, from their headers.
bool skinWithinBudget(const ProfileFile &description, const QString &skinFile,
                      qreal devicePixelRatio);
// What the pictures of a skin description take decoded, four bytes a pixel, from their headers
// alone: each picture named in a section once for that section, as each window decodes its
// own, and at a ratio above 1 the double-resolution companion where there is one. A picture
// whose header cannot be read counts nothing here; loading it reports it.
qint64 skinPictureBytes(const ProfileFile &description, const QString &skinFile,
                        qreal devicePixelRatio);

// The designed size of a window of a skin, from its background picture's header alone; none
// when the picture cannot be read.
QSize skinBackgroundSize(const ProfileFile &description, const QString &skinFile,
                         const QString &section);

// A skin's description as the checks here read it: a regular file of text within the size of
// a profile file; none otherwise.
std::optional<ProfileFile> readSkinDescription(const QString &skinFile);

// Looks at a skin as the windows would take it, without touching any window: the description
// file, the memory its pictures take at the ratio, then for the main window and every other
// window the file has a section for, the outline and the background. The main window needs
// its section; the others are drawn plain without theirs. Answers the first fault found.
std::optional<SkinFault> findSkinFault(const QString &skinFile, qreal devicePixelRatio = 1);

} // namespace vorpex
