#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vorpex {

// The end of a quit whose settings write failed: the failures are reported, then the player is
// asked once more whether to quit without saving the settings, since a full disk or a
// read-only file would otherwise keep the program from ever closing. Answers whether the
// window may close; with no failure it may, and nothing is asked.
bool mayQuitAfterSettingsWrite(const QStringList &failures,
                               const std::function<void(const QString &message)> &report,
                               const std::function<bool()> &askQuitWithoutSaving);

} // namespace vorpex
