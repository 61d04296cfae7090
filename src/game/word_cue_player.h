#pragma once

#include "core/word_cue.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVariantAnimation>

class QWidget;

namespace vorpex {

// Moves a widget along a word cue's path and back to its place; it never holds up a click,
// and the next word stops it where it is, with the widget back in place.
class WordCuePlayer : public QObject
{
    Q_OBJECT
public:
    explicit WordCuePlayer(QObject *parent = nullptr);

    // Does nothing when animations are off.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void play(QWidget *target, WordCue cue);
    void stop();
    bool isRunning() const { return m_running.state() == QAbstractAnimation::Running; }

private:
    QVariantAnimation m_running;
    QPointer<QWidget> m_target;
    QPoint m_home;
    WordCuePath m_path{};
    bool m_enabled = true;
};

} // namespace vorpex
