/*
 * Finds the sound module at run time and passes the sound calls on to the player it makes. Until
 * prepare() has found a module, playing does nothing and no output is reported.
 */
#include "game/sound_module_player.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QLibrary>

namespace vorpex {

namespace {
constexpr char kModuleName[] = "vorpex_sound";
// The module must export this name unmangled and with exactly the Factory signature; the cast
// below can't check it.
constexpr char kFactory[] = "vorpex_make_sound_player";
using Factory = SoundPlayer *(*)(const QStringList &);
} // namespace

SoundModulePlayer::SoundModulePlayer(QStringList moduleFolders, QStringList soundFiles)
    : m_moduleFolders(std::move(moduleFolders)), m_soundFiles(std::move(soundFiles))
{
}

SoundModulePlayer::~SoundModulePlayer() = default;

QStringList SoundModulePlayer::installedModuleFolders()
{
    const QString executable = QCoreApplication::applicationDirPath();
    return {executable, executable + QStringLiteral("/../lib/vorpex")};
}

QStringList SoundModulePlayer::programSoundFiles()
{
    QStringList files;
    const QString folder = joinPath(programFolder(), QString::fromUtf16(kSoundFolder));
    // The module receives bare paths, so their order alone tells which sound each one is.
    for (GameSound sound : kEverySound)
        files.append(joinPath(folder, soundFileName(sound)));
    return files;
}

void SoundModulePlayer::prepare()
{
    // Set before the search, so a failed search isn't repeated by later calls.
    if (std::exchange(m_prepared, true))
        return;
    for (const QString &folder : std::as_const(m_moduleFolders)) {
        // Never unloaded: the player's code lives in it until the program ends.
        QLibrary module(folder + u'/' + QLatin1StringView(kModuleName));
        if (!module.load())
            continue;
        // A module without the factory is passed over and the next folder tried. The player made
        // is owned here.
        if (auto make = reinterpret_cast<Factory>(module.resolve(kFactory))) {
            m_player.reset(make(m_soundFiles));
            m_player->prepare();
            return;
        }
    }
}

bool SoundModulePlayer::hasOutput() const
{
    return m_player && m_player->hasOutput();
}

void SoundModulePlayer::play(GameSound sound)
{
    if (m_player)
        m_player->play(sound);
}

} // namespace vorpex
