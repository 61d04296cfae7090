/*
 * Reads a skin's description and the files it names, and judges whether the skin can be drawn.
 * SkinSection turns one section's keys into values, paths and decoded pictures, and remembers its
 * file tests and pictures for as long as it lives. The size functions work from picture headers
 * alone. findSkinFault ties these together: it reads the description, compares the total with the
 * budget, and only then decodes backgrounds and tests masks window by window.
 */
#include "localisation/skin_description.h"

#include "controls/mask_data.h"
#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/jpeg_decoder.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/text.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>

namespace vorpex {

QString skinFolderOf(const QString &skinFile)
{
    return folderOf(skinFile);
}

SkinSection::SkinSection(const QString &skinFile, const QString &section, qreal devicePixelRatio)
    : m_file(ProfileFile::readOnce(skinFile)), m_section(section), m_folder(skinFolderOf(skinFile)),
      m_devicePixelRatio(devicePixelRatio)
{
}

SkinSection::SkinSection(ProfileFile description, const QString &skinFile, const QString &section)
    : m_file(std::move(description)), m_section(section), m_folder(skinFolderOf(skinFile))
{
}

// A missing key and an empty value both come back as an empty string.
QString SkinSection::value(const QString &key) const
{
    return m_file.readString(m_section, key, QString());
}

QString SkinSection::fileOf(const QString &key) const
{
    const QString name = value(key);
    return name.isEmpty() ? m_folder : joinPath(m_folder, name);
}

bool SkinSection::hasFile(const QString &key) const
{
    // The letter buttons ask for the same few files again and again in one skinning.
    const QString file = fileOf(key);
    // Kept by path, so two keys that name the same file share one test. A "no" is kept too: a file
    // that appears during the pass is not noticed.
    if (const auto known = m_existing.constFind(file); known != m_existing.constEnd())
        return *known;
    const bool exists = fileExists(file);
    m_existing.insert(file, exists);
    return exists;
}

QImage SkinSection::picture(const QString &key) const
{
    const QString file = fileOf(key);
    // Two steps of lookup: the path gives its resolved form, and that gives the picture. Names
    // that resolve to the same file therefore share one decoded copy, and resolvePath runs once
    // for each path.
    auto resolvedOf = m_resolved.constFind(file);
    if (resolvedOf == m_resolved.constEnd())
        resolvedOf = m_resolved.insert(file, resolvePath(file));
    const QString &resolved = *resolvedOf;
    if (const auto known = m_pictures.constFind(resolved); known != m_pictures.constEnd())
        return *known;
    // A failed load throws before the insert, so nothing is remembered and the next request tries
    // again. The ratio need not be part of the cache key, as it is fixed for the object.
    const QImage picture = loadPicture(file, {}, m_devicePixelRatio);
    m_pictures.insert(resolved, picture);
    return picture;
}

qint64 skinPictureBudget(qreal devicePixelRatio)
{
    // Ratios below 1 count as 1. The budget is 64 MiB at 1, 144 MiB at 1.5 (64 * 2.25) and 256 MiB
    // at 2.
    const qreal ratio = qMax(devicePixelRatio, qreal(1));
    return qint64(qreal(kSkinPictureBudgetBytes) * ratio * ratio);
}

namespace {
// The size a picture's header gives; none when it cannot be read.
QSize headerSizeOf(const QString &file, PictureKind kind)
{
    const FileView view = viewRegularFile(file, kMaxPictureFileBytes);
    // The default QSize is invalid, which pixelsOf turns into 0 pixels.
    if (!view.isRead())
        return {};
    QSize size;
    if (kind == PictureKind::Bitmap) {
        size = bitmapSize(view.bytes());
    } else if (kind == PictureKind::Jpeg) {
        size = jpegOutputSize(view.bytes(), {});
    } else {
        // Whatever is neither bitmap nor JPEG is read as an icon. The byte array and buffer are
        // locals here because the reader works on them until the size is known.
        const QByteArray bytes = view.bytes().toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "ico");
        size = reader.size();
    }
    return size;
}

qint64 pixelsOf(const QString &file, PictureKind kind)
{
    const QSize size = headerSizeOf(file, kind);
    // Widened before multiplying: 50000 by 50000 gives 2500000000 pixels, more than a 32-bit int
    // holds.
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}
} // namespace

std::optional<ProfileFile> readSkinDescription(const QString &skinFile)
{
    const FileContents contents = readRegularFile(resolvePath(skinFile), kMaxProfileFileBytes);
    // The bytes tested here are the very ones parsed below, so the file is not opened a second
    // time.
    if (!contents.isRead() || !looksLikeText(contents.bytes))
        return std::nullopt;
    return ProfileFile::fromBytes(skinFile, contents.bytes);
}

QSize skinBackgroundSize(const ProfileFile &description, const QString &skinFile,
                         const QString &section)
{
    const SkinSection skin(description, skinFile, section);
    // An empty name has to be caught here, since fileOf would turn it into the skin folder's path.
    const QString name = skin.value(QStringLiteral("Background"));
    if (name.isEmpty())
        return {};
    const QString file = resolvePath(skin.fileOf(QStringLiteral("Background")));
    return headerSizeOf(file, pictureKindOf(name));
}

qint64 skinPictureBytes(const ProfileFile &description, const QString &skinFile,
                        qreal devicePixelRatio)
{
    const QString folder = skinFolderOf(skinFile);
    qint64 total = 0;
    for (const ProfileSection &section : description.readAllSections()) {
        // A fresh set for each section, so a file shared by two windows is counted for both.
        QSet<QString> counted;
        for (const auto &entry : section.entries) {
            // The key plays no part: an entry counts when its value names a bitmap, JPEG or icon,
            // and other values are passed over.
            const QString &name = entry.second;
            const PictureKind kind = pictureKindOf(name);
            if (kind != PictureKind::Bitmap && kind != PictureKind::Jpeg &&
                kind != PictureKind::Icon)
                continue;
            QString file = resolvePath(joinPath(folder, name));
            // The double-resolution file takes the place of the plain one in the sum; the two are
            // not added together.
            if (devicePixelRatio > 1) {
                const QString twice = resolvePath(joinPath(folder, doubleResolutionName(name)));
                if (fileExists(twice))
                    file = twice;
            }
            // Compared after resolving and after the companion is chosen, so different names that
            // lead to one path count once.
            if (counted.contains(file))
                continue;
            counted.insert(file);
            // An 800 by 600 picture adds 4 * 480000 = 1920000 bytes.
            total += 4 * pixelsOf(file, kind);
        }
    }
    return total;
}

bool skinWithinBudget(const ProfileFile &description, const QString &skinFile,
                      qreal devicePixelRatio)
{
    return skinPictureBytes(description, skinFile, devicePixelRatio) <=
           skinPictureBudget(devicePixelRatio);
}

std::optional<SkinFault> findSkinFault(const QString &skinFile, qreal devicePixelRatio)
{
    using Kind = SkinFault::Kind;
    const QString described = resolvePath(skinFile);
    // The description is read once, and the budget check and every window below work from this
    // reading.
    const std::optional<ProfileFile> read = readSkinDescription(skinFile);
    if (!read)
        return SkinFault{Kind::MissingOrDamaged, described};
    const ProfileFile &description = *read;
    // Checked from the headers before any picture is decoded.
    if (skinPictureBytes(description, skinFile, devicePixelRatio) >
        skinPictureBudget(devicePixelRatio))
        return SkinFault{Kind::TooLarge, described};
    const QString background = QStringLiteral("Background");
    const QString mask = QStringLiteral("Background Mask");
    for (const char16_t *window : {u"fMain", u"fOptions", u"fHighScore", u"fMsgBox"}) {
        const QString section = QString::fromUtf16(window);
        // The main window is checked even without a section: its background then reads as empty
        // and the answer is NoBackground.
        if (section != u"fMain" && !description.sectionExists(section))
            continue;
        const SkinSection skin(description, skinFile, section);
        if (skin.value(background).isEmpty())
            return SkinFault{Kind::NoBackground, described};
        // The window takes its background's size, and its outline must cover enough of it.
        const QString backgroundFile = resolvePath(skin.fileOf(background));
        QImage picture;
        // The mask test needs the picture's size, so the background is decoded first. A failure is
        // only noted here and reported further down, which lets a fault in the mask be answered
        // ahead of one in the background.
        bool pictureRead = isBitmapName(backgroundFile);
        if (pictureRead) {
            try {
                picture = skin.picture(background);
            } catch (const Error &) {
                pictureRead = false;
            }
        }
        const QString maskFile = resolvePath(skin.fileOf(mask));
        const FileContents maskBytes = readRegularFile(maskFile, kMaxMaskFileBytes);
        if (!maskBytes.isRead() || !windowOutline(maskBytes.bytes, QRect(QPoint(), picture.size())))
            return SkinFault{Kind::MissingOrDamaged, maskFile};
        // Tested before pictureRead, which is also false for a file that is no bitmap; the other
        // way round, such a file would be reported as damaged.
        if (!isBitmapName(backgroundFile))
            return SkinFault{Kind::NotABitmap, backgroundFile};
        if (!pictureRead)
            return SkinFault{Kind::MissingOrDamaged, backgroundFile};
    }
    return std::nullopt;
}

} // namespace vorpex
