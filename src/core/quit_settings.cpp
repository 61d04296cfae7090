/*
 * Lets a quit go ahead at once when the settings were written, and otherwise reports the failures
 * before asking the player.
 */
#include "core/quit_settings.h"

namespace vorpex {

bool mayQuitAfterSettingsWrite(const QStringList &failures,
                               const std::function<void(const QString &message)> &report,
                               const std::function<bool()> &askQuitWithoutSaving)
{
    if (failures.isEmpty())
        return true;
    report(failures.join(u'\n'));
    return askQuitWithoutSaving();
}

} // namespace vorpex
