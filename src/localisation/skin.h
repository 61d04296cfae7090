#pragma once

#include "localisation/skin_description.h"

#include <QPoint>
#include <QString>

class QObject;
class QWidget;

namespace vorpex {

class TButton3D;
class TImage;
class TPanel3D;
class TPlasmaForm;

// Places and sizes the window's components from the position keys of its section. A missing
// key leaves that value as it is.
void ApplySkinLayout(QWidget *window, const QString &skinFile);

// Where the main window's letter buttons begin: the optional keys "Letter Buttons.Left" and
// "Letter Buttons.Top" of its section, else the designed place.
QPoint LetterButtonsOrigin(const QString &skinFile, const QString &section, QPoint designed);

// The three pictures of a button from its group; a missing file keeps the earlier picture, and
// the normal picture gives the button its size.
void LoadButtonPictures(const SkinSection &skin, TButton3D *button, const QString &group);
// The button group of a tag in the options dialog and the high-score window; none for tags
// other than 0 to 3.
QString dialogButtonGroup(int tag);
// The optional looks of a used letter of a letter button: groups "Letter Buttons Hit" and
// "Letter Buttons Missed", each with its ".Button_Default" picture. Unlike the other pictures,
// one that this skin does not name is taken away, so a skin without them shows its own painted
// fill rather than another skin's marks: the colours of the optional keys
// "Letter Buttons Hit.Color" and "Letter Buttons Missed.Color", else the defaults.
void LoadUsedLetterPictures(const SkinSection &skin, TButton3D *button);
// A panel's picture from its group; the panel takes the picture's size.
void LoadPanelPicture(const SkinSection &skin, TPanel3D *panel, const QString &group);
// The picture named under a key of the image's window section; throws when it cannot be read.
void LoadSkinImage(TImage *image, const QString &skinFile, const QString &key);

// The steps every window's skin starts with: the outline from "Background Mask" (throws
// "Error Loading Mask"), then the background from "Background" (throws when it cannot be read).
void LoadSkinOutlineAndBackground(const SkinSection &skin, TPlasmaForm *shape);

} // namespace vorpex
