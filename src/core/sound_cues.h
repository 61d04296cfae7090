#pragma once

#include "core/game_sounds.h"

#include <QObject>

#include <vector>

namespace vorpex {

class SoundPlayer;

// Gathers the events of one move (the model tells a guess's letter before the word's end it
// brings) and plays the move's one sound once the move is over, when control is back in the
// event loop.
class SoundCues : public QObject
{
    Q_OBJECT
public:
    explicit SoundCues(QObject *parent = nullptr) : QObject(parent) {}

    // None is silence.
    void setPlayer(SoundPlayer *player) { m_player = player; }
    void setSoundOn(bool on) { m_soundOn = on; }
    bool soundOn() const { return m_soundOn; }

    void take(PlayEvent event);

private:
    void endMove();

    SoundPlayer *m_player = nullptr;
    bool m_soundOn = true;
    std::vector<PlayEvent> m_move;
};

} // namespace vorpex
