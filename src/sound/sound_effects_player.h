#pragma once

#include "core/sound_player.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QSoundEffect;

namespace vorpex {

// Plays the game's sounds through Qt Multimedia, one file for each sound in GameSound's order.
// Nothing is loaded until prepare(); with no audio output prepare() leaves the game silent
// without a word.
class SoundEffectsPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit SoundEffectsPlayer(QStringList files, QObject *parent = nullptr);
    ~SoundEffectsPlayer() override;

    void prepare() override;
    bool hasOutput() const override { return m_ready; }
    void play(GameSound sound) override;

private:
    QStringList m_files;
    bool m_prepared = false;
    bool m_ready = false;
    std::array<QSoundEffect *, std::size(kEverySound)> m_effects{};
};

} // namespace vorpex

// The module's one entry, looked up by name when the game loads the module.
extern "C" Q_DECL_EXPORT vorpex::SoundPlayer *vorpex_make_sound_player(const QStringList &files);
