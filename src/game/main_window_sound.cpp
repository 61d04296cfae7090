/*
 * Turns the game model's signals into play events for m_soundCues, which is also told of each
 * change to the sound setting. The cues and a single delayed preparation use the same player.
 */
#include "core/sound_player.h"
#include "game/main_window.h"

#include <QTimer>

#include <chrono>

namespace vorpex {

namespace {
// Long enough for the window's first paint to come first, short enough that no click comes
// before it.
constexpr std::chrono::milliseconds kPrepareDelay{250};
} // namespace

void TfMain::setSoundPlayer(SoundPlayer *player)
{
    m_soundPlayer = player;
    m_soundCues.setPlayer(player);
}

void TfMain::hear(PlayEvent event)
{
    m_soundCues.take(event);
}

void TfMain::connectSounds()
{
    const GameModel *g = &game();
    // The signal tells only later changes, so the setting already in force is read here.
    m_soundCues.setSoundOn(g->settings().Sound);
    connect(g, &GameModel::settingsChanged, this,
            [this](const Settings &settings) { m_soundCues.setSoundOn(settings.Sound); });
    connect(g, &GameModel::letterUsed, this, [this](char32_t, LetterUse use) {
        hear(use == LetterUse::Hit ? PlayEvent::Hit : PlayEvent::Miss);
    });
    connect(g, &GameModel::wordEnded, this, [this](GameModel::WordEnd how) {
        switch (how) {
        case GameModel::WordEnd::Won:
            hear(PlayEvent::Won);
            break;
        case GameModel::WordEnd::Lost:
            hear(PlayEvent::Lost);
            break;
        case GameModel::WordEnd::GivenUp:
            hear(PlayEvent::GivenUp);
            break;
        }
    });
}

void TfMain::prepareSoundsSoon()
{
    if (std::exchange(m_soundsPrepared, true))
        return;
    QTimer::singleShot(kPrepareDelay, this, [this] {
        // Checked when the timer fires, so a player set within the 250 ms is still prepared. With
        // none by then, nothing is prepared and later calls do not retry.
        if (m_soundPlayer)
            m_soundPlayer->prepare();
    });
}

} // namespace vorpex
