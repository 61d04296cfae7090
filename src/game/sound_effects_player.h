#pragma once

#include "core/sound_player.h"

#include <QObject>
#include <QString>

#include <array>

class QSoundEffect;

namespace vorpex {

// Plays the game's sounds through Qt Multimedia from the sound files in a folder. Nothing is
// loaded until prepare(), so the start pays nothing for sound; with no audio output prepare()
// leaves the game silent without a word.
class SoundEffectsPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit SoundEffectsPlayer(QString folder, QObject *parent = nullptr);
    ~SoundEffectsPlayer() override;

    void prepare() override;
    bool hasOutput() const override { return m_ready; }
    void play(GameSound sound) override;

private:
    QString m_folder;
    bool m_prepared = false;
    bool m_ready = false;
    std::array<QSoundEffect *, std::size(kEverySound)> m_effects{};
};

} // namespace vorpex
