#include "sound/sound_effects_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vorpex {

namespace {

// Beside other programs' sounds the game stays in the background.
constexpr float kVolume = 0.7F;

QtMessageHandler g_previousHandler = nullptr;

// The sound system's complaint that there is no sound server is no news to a player who has
// none; other messages go on as before.
void withoutSoundServerComplaints(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message)
{
    if (message.startsWith(u"PulseAudioService:"))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

bool audioOutputPresent()
{
    g_previousHandler = qInstallMessageHandler(withoutSoundServerComplaints);
    const bool present = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    return present;
}

size_t indexOf(GameSound sound)
{
    return size_t(sound);
}

} // namespace

SoundEffectsPlayer::SoundEffectsPlayer(QStringList files, QObject *parent)
    : QObject(parent), m_files(std::move(files))
{
}

SoundEffectsPlayer::~SoundEffectsPlayer() = default;

void SoundEffectsPlayer::prepare()
{
    if (std::exchange(m_prepared, true) || m_files.size() != qsizetype(m_effects.size()) ||
        !audioOutputPresent())
        return;
    for (GameSound sound : kEverySound) {
        auto *effect = new QSoundEffect(this);
        effect->setVolume(kVolume);
        effect->setSource(QUrl::fromLocalFile(m_files.at(qsizetype(indexOf(sound)))));
        m_effects.at(indexOf(sound)) = effect;
    }
    m_ready = true;
}

void SoundEffectsPlayer::play(GameSound sound)
{
    if (!m_ready)
        return;
    // A sound still decoding plays once it is ready; play() never waits.
    QSoundEffect *effect = m_effects.at(indexOf(sound));
    if (effect->isPlaying())
        effect->stop();
    effect->play();
}

} // namespace vorpex

vorpex::SoundPlayer *vorpex_make_sound_player(const QStringList &files)
{
    return new vorpex::SoundEffectsPlayer(files);
}
