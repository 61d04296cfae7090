#include "localisation/skinned_window.h"

#include "controls/button3d.h"
#include "controls/gauge3d.h"
#include "controls/highscore3d.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {

// The control that holds the window's outline and background: each skinned window has one.
TPlasmaForm *shapeOf(const TForm &form)
{
    for (QObject *c : form.components()) {
        if (auto *shape = qobject_cast<TPlasmaForm *>(c))
            return shape;
    }
    return nullptr;
}

void loadGaugePictures(const SkinSection &skin, TGauge3D *gauge)
{
    const QString back = gauge->objectName() + QStringLiteral(".BackImg");
    const QString front = gauge->objectName() + QStringLiteral(".FrontImg");
    if (skin.hasFile(back)) {
        const QImage picture = skin.picture(back);
        gauge->setBackImage(picture);
        gauge->resize(designedSizeOf(picture));
    }
    if (skin.hasFile(front))
        gauge->setFrontImage(skin.picture(front));
}

// The table's picture is drawn under its rows, so the table keeps its own size.
void loadTablePicture(const SkinSection &skin, THighScore3D *table)
{
    const QString key = table->objectName() + QStringLiteral(".Bitmap");
    if (skin.hasFile(key))
        table->loadPictureKeepingSize(skin.picture(key));
}

} // namespace

void SkinnedForm::takeSkinNow()
{
    // Recorded before the attempt: a skin that fails is reported once, not at every showing.
    m_taken = m_inForce;
    guarded([this] { applySkin(); });
}

void SkinnedForm::takePendingSkin()
{
    if (skinPending())
        takeSkinNow();
}

void SkinnedForm::readyForShowing()
{
    // Before the window is placed: the skin's background gives the window its size.
    if (skinAtEveryShowing())
        takeSkinNow();
    else
        takePendingSkin();
}

void SkinnedForm::applySkinLayout()
{
    ApplySkinLayout(formWidget(), m_inForce);
}

void SkinnedForm::applySkin()
{
    applySkinLayout();
    if (plainWithoutSection() &&
        !ProfileFile(m_inForce).sectionExists(formWidget()->objectName())) {
        showPlain();
        return;
    }
    LoadSkin();
}

void SkinnedForm::showPlain()
{
    if (TPlasmaForm *shape = shapeOf(*this)) {
        shape->Mask().AssignRegion(QRegion());
        shape->ApplyMask();
        shape->setPicture(QImage());
    }
    skinLoaded(nullptr);
}

void SkinnedForm::LoadSkin()
{
    const SkinSection skin(m_inForce, formWidget());
    if (TPlasmaForm *shape = shapeOf(*this))
        LoadSkinOutlineAndBackground(skin, shape);
    for (QObject *c : components()) {
        if (auto *button = qobject_cast<TButton3D *>(c)) {
            const QString group = buttonGroup(*button);
            if (!group.isEmpty())
                LoadButtonPictures(skin, button, group);
        } else if (auto *table = qobject_cast<THighScore3D *>(c)) {
            loadTablePicture(skin, table);
        } else if (auto *panel = qobject_cast<TPanel3D *>(c)) {
            const QString group = panelGroup(*panel);
            if (!group.isEmpty())
                LoadPanelPicture(skin, panel, group);
        } else if (auto *gauge = qobject_cast<TGauge3D *>(c)) {
            loadGaugePictures(skin, gauge);
        }
    }
    skinLoaded(&skin);
}

} // namespace vorpex
