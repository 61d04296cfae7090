#pragma once

#include "controls/window_behaviour.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <optional>

namespace vorpex {

class SkinSection;
class TButton3D;
class TPanel3D;

// What the skinned windows share: the skin in force and when the window takes it, and the walk
// over the window's components that gives each its pictures. Each window says only what is
// its own: which picture group its buttons and panels take, and what follows the pictures.
class SkinnedForm : public ShownForm
{
public:
    const QString &skinFile() const { return m_inForce; }
    // The skin in force from now on; the window takes it at its next showing.
    void setSkinInForce(const QString &skinFile) { m_inForce = skinFile; }
    bool skinPending() const { return m_taken != m_inForce; }
    // Takes the skin in force now, whether or not it was taken before. A skin that fails is
    // reported, and the window goes on with what loaded.
    void takeSkinNow();
    // Takes the skin in force unless it is the one taken last.
    void takePendingSkin();

    // The outline, the background and the pictures of every component, from the skin in force.
    // Throws when the outline or the background cannot be read.
    void LoadSkin();

protected:
    // The places of the window's controls from the skin; taking a skin places them first.
    virtual void applySkinLayout();
    virtual QString buttonGroup(const TButton3D &button) const = 0;
    virtual QString panelGroup(const TPanel3D &) const { return {}; }
    // After the pictures; with no section when the window is drawn plain.
    virtual void skinLoaded(const SkinSection *) {}
    // Whether a skin that has no section for this window draws it plain, without pictures.
    virtual bool plainWithoutSection() const { return false; }
    // Whether every showing takes the skin again, also one taken already.
    virtual bool skinAtEveryShowing() const { return false; }

    void readyForShowing() override;

private:
    void applySkin();
    void showPlain();

    QString m_inForce;
    std::optional<QString> m_taken;
};

// A skinned window of the program: a Qt window class joined to its skin and showings.
template <class Window> class SkinnedWindow : public FormWindow<Window, SkinnedForm>
{
public:
    using FormWindow<Window, SkinnedForm>::FormWindow;

    // The skin in force from now on; the window takes it at its next showing.
    virtual void setSkinFile(const QString &skinFile) { this->setSkinInForce(skinFile); }
};

using SkinnedWidget = SkinnedWindow<QWidget>;
using SkinnedDialog = SkinnedWindow<QDialog>;

} // namespace vorpex
