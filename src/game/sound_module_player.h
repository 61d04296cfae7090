#pragma once

#include "core/sound_player.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorpex {

// The game's sounds through the sound module, which brings Qt Multimedia: loaded by prepare(),
// so the start loads none of it. Without the module, or without an audio output, the game is
// silent and says nothing.
class SoundModulePlayer : public SoundPlayer
{
public:
    // The folders the module is looked for in, in order, and the sound files in GameSound's
    // order.
    SoundModulePlayer(QStringList moduleFolders, QStringList soundFiles);
    ~SoundModulePlayer() override;

    // Beside the executable when built, in the library folder when installed.
    static QStringList installedModuleFolders();
    // The sound files in the program folder.
    static QStringList programSoundFiles();

    void prepare() override;
    bool hasOutput() const override;
    void play(GameSound sound) override;

    bool moduleLoaded() const { return m_player != nullptr; }

private:
    QStringList m_moduleFolders;
    QStringList m_soundFiles;
    bool m_prepared = false;
    std::unique_ptr<SoundPlayer> m_player;
};

} // namespace vorpex
