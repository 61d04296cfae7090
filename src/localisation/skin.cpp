#include "localisation/skin.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/form.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/mask_data.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "platform/bmp_decoder.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/jpeg_decoder.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/text.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>

#include <algorithm>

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

SkinSection::SkinSection(const QString &skinFile, const QWidget *window)
    : SkinSection(skinFile, window->objectName(), window->devicePixelRatioF())
{
}

SkinSection::SkinSection(ProfileFile description, const QString &skinFile, const QString &section)
    : m_file(std::move(description)), m_section(section), m_folder(skinFolderOf(skinFile))
{
}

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
    if (const auto known = m_existing.constFind(file); known != m_existing.constEnd())
        return *known;
    const bool exists = fileExists(file);
    m_existing.insert(file, exists);
    return exists;
}

QImage SkinSection::picture(const QString &key) const
{
    const QString file = fileOf(key);
    auto resolvedOf = m_resolved.constFind(file);
    if (resolvedOf == m_resolved.constEnd())
        resolvedOf = m_resolved.insert(file, resolvePath(file));
    const QString &resolved = *resolvedOf;
    if (const auto known = m_pictures.constFind(resolved); known != m_pictures.constEnd())
        return *known;
    const QImage picture = loadPicture(file, {}, m_devicePixelRatio);
    m_pictures.insert(resolved, picture);
    return picture;
}

namespace {

enum Key { Left, Top, Height, Width };

void applyKeys(const ProfileFile &file, const QString &section, QWidget *w,
               std::initializer_list<Key> keys)
{
    const QString name = w->objectName();
    for (Key k : keys) {
        switch (k) {
        case Left:
            w->move(file.readInteger(section, name + QStringLiteral(".Left"), w->x()), w->y());
            break;
        case Top:
            w->move(w->x(), file.readInteger(section, name + QStringLiteral(".Top"), w->y()));
            break;
        case Height:
            w->resize(w->width(),
                      file.readInteger(section, name + QStringLiteral(".Height"), w->height()));
            break;
        case Width:
            w->resize(file.readInteger(section, name + QStringLiteral(".Width"), w->width()),
                      w->height());
            break;
        }
    }
}

// The word's optional box and look. Unlike the places, a key a skin leaves out gives the
// designed value, so a skin made without them shows the word as designed whatever came before.
void layoutWord(const ProfileFile &file, const QString &section, TWordLabel *word)
{
    constexpr int kLargestFontSize = 72;
    const QString name = word->objectName();
    const QSize designed = word->designedSize();
    word->resize(file.readInteger(section, name + QStringLiteral(".Width"), designed.width()),
                 file.readInteger(section, name + QStringLiteral(".Height"), designed.height()));
    TWordLabel::Look look;
    look.fontSize = std::clamp(file.readInteger(section, name + QStringLiteral(".FontSize"),
                                                TWordLabel::Look::kDesignedFontSize),
                               TWordLabel::kSmallestFontSize, kLargestFontSize);
    const QString colour = file.readString(section, name + QStringLiteral(".FontColor"), {});
    if (QColor::isValidColorName(colour))
        look.colour = QColor::fromString(colour);
    word->setLook(look);
}

void layoutComponent(const ProfileFile &file, const QString &section, QWidget *w)
{
    const bool named = !w->objectName().isEmpty();
    if (named && qobject_cast<TButton3D *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (named && qobject_cast<TGauge3D *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (named && (qobject_cast<TPanel3D *>(w) || qobject_cast<TPanel *>(w)))
        applyKeys(file, section, w, {Left, Top});
    if (named && qobject_cast<QLabel *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (auto *word = qobject_cast<TWordLabel *>(w); word && named)
        layoutWord(file, section, word);
    if (qobject_cast<TImage *>(w) || qobject_cast<TPlasmaForm *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (qobject_cast<TFEJpeg *>(w))
        applyKeys(file, section, w, {Height, Left, Top, Width});
    if (qobject_cast<TPaintBox *>(w))
        applyKeys(file, section, w, {Height, Left, Top, Width});
    if (qobject_cast<QComboBox *>(w))
        applyKeys(file, section, w, {Left, Top, Width});
    if (qobject_cast<TCheckListBox3D *>(w))
        applyKeys(file, section, w, {Height, Left, Top, Width});
    if (qobject_cast<QLineEdit *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (qobject_cast<QSpinBox *>(w))
        applyKeys(file, section, w, {Left, Top});
    if (qobject_cast<QCheckBox *>(w))
        applyKeys(file, section, w, {Left, Top});
}

} // namespace

QPoint LetterButtonsOrigin(const QString &skinFile, const QString &section, QPoint designed)
{
    const ProfileFile file = ProfileFile::readOnce(skinFile);
    const QString group = QStringLiteral("Letter Buttons");
    return {file.readInteger(section, group + QStringLiteral(".Left"), designed.x()),
            file.readInteger(section, group + QStringLiteral(".Top"), designed.y())};
}

void ApplySkinLayout(QWidget *window, const QString &skinFile)
{
    TForm *form = window ? dynamic_cast<TForm *>(window) : nullptr;
    if (!form || !window->isWindow())
        return;
    const ProfileFile file = ProfileFile::readOnce(skinFile);
    const QString section = window->objectName();
    for (QObject *component : form->components()) {
        if (auto *w = qobject_cast<QWidget *>(component))
            layoutComponent(file, section, w);
    }
}

namespace {
// A button picture that is there but cannot be decoded shows as a plain rectangle; it does
// not stop the window's skin.
QImage buttonPicture(const SkinSection &skin, const QString &key)
{
    try {
        return skin.picture(key);
    } catch (const Error &) {
        return TButton3D::damagedPicture();
    }
}
} // namespace

void LoadButtonPictures(const SkinSection &skin, TButton3D *button, const QString &group)
{
    const QString normal = group + QStringLiteral(".Button_Default");
    const QString selected = group + QStringLiteral(".Button_Selected");
    const QString down = group + QStringLiteral(".Button_Down");
    if (skin.hasFile(normal))
        button->setButton_Default(buttonPicture(skin, normal));
    if (skin.hasFile(selected))
        button->setButton_Selected(buttonPicture(skin, selected));
    if (skin.hasFile(down))
        button->setButton_Down(buttonPicture(skin, down));
}

QString dialogButtonGroup(int tag)
{
    switch (tag) {
    case 0:
        return QStringLiteral("Letter Buttons");
    case 1:
        return QStringLiteral("Big Buttons");
    case 2:
        return QStringLiteral("Small Buttons");
    case 3:
        return QStringLiteral("Labels");
    default:
        return QString();
    }
}

void LoadUsedLetterPictures(const SkinSection &skin, TButton3D *button)
{
    const QString hit = QStringLiteral("Letter Buttons Hit.Button_Default");
    const QString missed = QStringLiteral("Letter Buttons Missed.Button_Default");
    button->setButton_Hit(skin.hasFile(hit) ? buttonPicture(skin, hit) : QImage());
    button->setButton_Missed(skin.hasFile(missed) ? buttonPicture(skin, missed) : QImage());
}

void LoadPanelPicture(const SkinSection &skin, TPanel3D *panel, const QString &group)
{
    const QString key = group + QStringLiteral(".Bitmap");
    if (skin.hasFile(key))
        panel->setPicture(skin.picture(key));
}

void LoadSkinImage(TImage *image, const QString &skinFile, const QString &key)
{
    if (!image)
        return;
    const SkinSection skin(skinFile, OwnerFormName(image), image->devicePixelRatioF());
    image->loadFromFile(skin.fileOf(key));
}

qint64 skinPictureBudget(qreal devicePixelRatio)
{
    const qreal ratio = qMax(devicePixelRatio, qreal(1));
    return qint64(qreal(kSkinPictureBudgetBytes) * ratio * ratio);
}

namespace {
// The pixels a picture's header gives; none when it cannot be read.
qint64 pixelsOf(const QString &file, PictureKind kind)
{
    const FileView view = viewRegularFile(file, kMaxPictureFileBytes);
    if (!view.isRead())
        return 0;
    QSize size;
    if (kind == PictureKind::Bitmap) {
        size = bitmapSize(view.bytes());
    } else if (kind == PictureKind::Jpeg) {
        size = jpegOutputSize(view.bytes(), {});
    } else {
        const QByteArray bytes = view.bytes().toByteArray();
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "ico");
        size = reader.size();
    }
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}
} // namespace

qint64 skinPictureBytes(const ProfileFile &description, const QString &skinFile,
                        qreal devicePixelRatio)
{
    const QString folder = skinFolderOf(skinFile);
    qint64 total = 0;
    for (const ProfileSection &section : description.readAllSections()) {
        QSet<QString> counted;
        for (const auto &entry : section.entries) {
            const QString &name = entry.second;
            const PictureKind kind = pictureKindOf(name);
            if (kind != PictureKind::Bitmap && kind != PictureKind::Jpeg &&
                kind != PictureKind::Icon)
                continue;
            QString file = resolvePath(joinPath(folder, name));
            if (devicePixelRatio > 1) {
                const QString twice = resolvePath(joinPath(folder, doubleResolutionName(name)));
                if (fileExists(twice))
                    file = twice;
            }
            if (counted.contains(file))
                continue;
            counted.insert(file);
            total += 4 * pixelsOf(file, kind);
        }
    }
    return total;
}

std::optional<SkinFault> findSkinFault(const QString &skinFile, qreal devicePixelRatio)
{
    using Kind = SkinFault::Kind;
    const QString described = resolvePath(skinFile);
    const FileContents contents = readRegularFile(described, kMaxProfileFileBytes);
    if (!contents.isRead() || !looksLikeText(contents.bytes))
        return SkinFault{Kind::MissingOrDamaged, described};
    const ProfileFile description = ProfileFile::fromBytes(skinFile, contents.bytes);
    // Checked from the headers before any picture is decoded.
    if (skinPictureBytes(description, skinFile, devicePixelRatio) >
        skinPictureBudget(devicePixelRatio))
        return SkinFault{Kind::TooLarge, described};
    const QString background = QStringLiteral("Background");
    const QString mask = QStringLiteral("Background Mask");
    for (const char16_t *window : {u"fMain", u"fOptions", u"fHighScore", u"fMsgBox"}) {
        const QString section = QString::fromUtf16(window);
        if (section != u"fMain" && !description.sectionExists(section))
            continue;
        const SkinSection skin(description, skinFile, section);
        if (skin.value(background).isEmpty())
            return SkinFault{Kind::NoBackground, described};
        // The window takes its background's size, and its outline must cover enough of it.
        const QString backgroundFile = resolvePath(skin.fileOf(background));
        QImage picture;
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
        if (!isBitmapName(backgroundFile))
            return SkinFault{Kind::NotABitmap, backgroundFile};
        if (!pictureRead)
            return SkinFault{Kind::MissingOrDamaged, backgroundFile};
    }
    return std::nullopt;
}

void LoadSkinOutlineAndBackground(const SkinSection &skin, TPlasmaForm *shape)
{
    shape->LoadMaskFromFile(skin.fileOf(QStringLiteral("Background Mask")));
    shape->LoadPictureFromFile(skin.fileOf(QStringLiteral("Background")));
}

} // namespace vorpex
