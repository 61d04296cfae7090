/*
 * Puts a skin description onto live widgets: places and sizes come straight from a ProfileFile,
 * pictures mostly through a SkinSection. ApplySkinLayout walks a form's components, and
 * layoutComponent picks the keys to read by each widget's class, with the object name as the front
 * of the key. Most picture loaders work from the caller's SkinSection, so one skinning can share
 * what it has looked up; LoadSkinImage makes its own. A damaged button picture is replaced and the
 * skinning goes on, while a damaged panel picture throws to the caller.
 */
#include "localisation/skin.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/form.h"
#include "controls/gauge3d.h"
#include "controls/image.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "platform/error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace vorpex {

// The window's object name doubles as its section name in the skin file. The window must not be
// null.
SkinSection::SkinSection(const QString &skinFile, const QWidget *window)
    : SkinSection(skinFile, window->objectName(), window->devicePixelRatioF())
{
}

namespace {

enum Key { Left, Top, Height, Width };

// Each key falls back to the widget's present value, so keys can be applied one at a time without
// disturbing each other. For a widget at (10, 20) and a skin that gives only ".Left" as 40, the
// Left step moves it to (40, 20) and the Top step then reads back 20.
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
    // Measured from the designed size, not the present one, so a width set by an earlier skin does
    // not carry over.
    word->resize(file.readInteger(section, name + QStringLiteral(".Width"), designed.width()),
                 file.readInteger(section, name + QStringLiteral(".Height"), designed.height()));
    TWordLabel::Look look;
    // Keeps the size within what the label allows and 72 at most: 200 becomes 72, and a value
    // below kSmallestFontSize is raised to it.
    look.fontSize = std::clamp(file.readInteger(section, name + QStringLiteral(".FontSize"),
                                                TWordLabel::Look::kDesignedFontSize),
                               TWordLabel::kSmallestFontSize, kLargestFontSize);
    const QString colour = file.readString(section, name + QStringLiteral(".FontColor"), {});
    // A missing or unknown colour leaves the one a fresh Look starts with, not the one the label
    // had before.
    if (QColor::isValidColorName(colour))
        look.colour = QColor::fromString(colour);
    word->setLook(look);
}

// The tests are not exclusive: qobject_cast also accepts derived classes, so one widget can pass
// several and have the keys of each applied. Where a name is asked for, it is because an unnamed
// widget would look up a bare ".Left" that belongs to no control.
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
    // Sets the size and look only; layoutWord does not move the label.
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

// The two coordinates fall back separately: with a designed place of (12, 200) and only ".Left"
// given as 30, the result is (30, 200).
QPoint LetterButtonsOrigin(const QString &skinFile, const QString &section, QPoint designed)
{
    const ProfileFile file = ProfileFile::readOnce(skinFile);
    const QString group = QStringLiteral("Letter Buttons");
    return {file.readInteger(section, group + QStringLiteral(".Left"), designed.x()),
            file.readInteger(section, group + QStringLiteral(".Top"), designed.y())};
}

void ApplySkinLayout(QWidget *window, const QString &skinFile)
{
    // Nothing happens for a null pointer, a widget that is no TForm, or a form embedded in another
    // window.
    TForm *form = window ? dynamic_cast<TForm *>(window) : nullptr;
    if (!form || !window->isWindow())
        return;
    const ProfileFile file = ProfileFile::readOnce(skinFile);
    const QString section = window->objectName();
    // A form's components may include objects that are no widgets; they have no place to set and
    // are passed over.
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
        // Only Error is turned into the damaged picture; other exceptions still reach the caller.
        return skin.picture(key);
    } catch (const Error &) {
        return TButton3D::damagedPicture();
    }
}
} // namespace

// The three states are handled separately, so a skin may replace just one of them. A file that
// exists but is damaged does replace the earlier picture, with the one buttonPicture gives for it.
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

// An empty group means there is nothing to load: SkinnedForm::LoadSkin skips a button whose group
// is empty.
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
    // The null image is set on purpose when the file is absent, as it overwrites the mark left by
    // the skin before.
    button->setButton_Hit(skin.hasFile(hit) ? buttonPicture(skin, hit) : QImage());
    button->setButton_Missed(skin.hasFile(missed) ? buttonPicture(skin, missed) : QImage());
    // A missing key and an unknown colour name both give an invalid QColor, which is passed on
    // too, so that a colour from an earlier skin is not kept.
    auto fill = [&skin](const QString &key) {
        const QString colour = skin.value(key);
        return QColor::isValidColorName(colour) ? QColor::fromString(colour) : QColor();
    };
    button->setMarkFills(fill(QStringLiteral("Letter Buttons Hit.Color")),
                         fill(QStringLiteral("Letter Buttons Missed.Color")));
}

void LoadPanelPicture(const SkinSection &skin, TPanel3D *panel, const QString &group)
{
    const QString key = group + QStringLiteral(".Bitmap");
    // A missing file leaves the panel alone, but one that cannot be decoded throws from here.
    if (skin.hasFile(key))
        panel->setPicture(skin.picture(key));
}

void LoadSkinImage(TImage *image, const QString &skinFile, const QString &key)
{
    if (!image)
        return;
    // The section is that of the form owning the image, and the key is used whole, without the
    // image's own name in front.
    const SkinSection skin(skinFile, OwnerFormName(image), image->devicePixelRatioF());
    // There is no hasFile test here: a missing key gives the skin folder's path, and the load is
    // left to fail on it.
    image->loadFromFile(skin.fileOf(key));
}

void LoadSkinOutlineAndBackground(const SkinSection &skin, TPlasmaForm *shape)
{
    // The mask goes first, so when it throws, the background has not been touched.
    shape->LoadMaskFromFile(skin.fileOf(QStringLiteral("Background Mask")));
    shape->LoadPictureFromFile(skin.fileOf(QStringLiteral("Background")));
}

} // namespace vorpex
