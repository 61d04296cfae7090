#pragma once

#include "platform/profile_file.h"

#include <QHash>
#include <QImage>
#include <QString>

class QObject;
class QWidget;

namespace vorpex {

class TButton3D;
class TImage;
class TPanel3D;
class TPlasmaForm;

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

    QString value(const QString &key) const;
    QString fileOf(const QString &key) const;
    bool hasFile(const QString &key) const;
    QImage picture(const QString &key) const; // throws when the file cannot be read

private:
    ProfileFile m_file;
    QString m_section;
    QString m_folder;
    qreal m_devicePixelRatio;
    // One skinning pass reads each file once; the section lives only as long as the pass.
    mutable QHash<QString, QImage> m_pictures;
    mutable QHash<QString, bool> m_existing;
    mutable QHash<QString, QString> m_resolved;
};

// Places and sizes the window's components from the position keys of its section. A missing
// key leaves that value as it is.
void ApplySkinLayout(QWidget *window, const QString &skinFile);

// The three pictures of a button from its group; a missing file keeps the earlier picture, and
// the normal picture gives the button its size.
void LoadButtonPictures(const SkinSection &skin, TButton3D *button, const QString &group);
// The button group of a tag in the options dialog and the high-score window; none for tags
// other than 0 to 3.
QString dialogButtonGroup(int tag);
// The optional looks of a used letter of a letter button: groups "Letter Buttons Hit" and
// "Letter Buttons Missed", each with its ".Button_Default" picture. Unlike the other pictures,
// one that this skin does not name is taken away, so a skin without them shows the disabled
// look rather than another skin's marks.
void LoadUsedLetterPictures(const SkinSection &skin, TButton3D *button);
// A panel's picture from its group; the panel takes the picture's size.
void LoadPanelPicture(const SkinSection &skin, TPanel3D *panel, const QString &group);
// The picture named under a key of the image's window section; throws when it cannot be read.
void LoadSkinImage(TImage *image, const QString &skinFile, const QString &key);

// The steps every window's skin starts with: the outline from "Background Mask" (throws
// "Error Loading Mask"), then the background from "Background" (throws when it cannot be read).
void LoadSkinOutlineAndBackground(const SkinSection &skin, TPlasmaForm *shape);

} // namespace vorpex
