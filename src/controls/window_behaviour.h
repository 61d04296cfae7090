#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vorpex {

// Where a window first shows: centred on its screen, or at a place of its own. Later showings
// keep wherever the player left it.
class FirstPlacement
{
public:
    void place(QWidget *window, std::optional<QPoint> at = std::nullopt);

private:
    bool m_placed = false;
};

// The skin a window shows, kept in step with the skin in force. A window made at start waits
// for its first showing before it decodes its pictures; after that, a skin that differs from the
// one it last applied is applied at its next showing. A skin that fails is reported, and the
// window goes on with what loaded.
class WindowSkin
{
public:
    using Apply = std::function<void(const QString &skinFile)>; // throws when it fails

    explicit WindowSkin(Apply apply, QString skinFile = QString());

    const QString &skinFile() const { return m_inForce; }
    // The skin in force from now on; the window takes it at its next showing.
    void setSkinFile(const QString &skinFile) { m_inForce = skinFile; }
    // Applies the skin in force unless it is the one applied last.
    void applyPending();
    // Applies the skin in force now, whether or not it was applied before.
    void applyNow();

private:
    Apply m_apply;
    QString m_inForce;
    std::optional<QString> m_applied;
};

} // namespace vorpex
