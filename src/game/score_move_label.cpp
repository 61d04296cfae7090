/*
 * Shows score changes briefly through one restartable animation that serves as both timer and
 * fade. Each new move joins those showing and starts the time again; the animation's natural end
 * clears text and list together.
 */
#include "game/score_move_label.h"

#include "platform/fonts.h"

namespace vorpex {

namespace {
// The share of the showing that stays fully readable before the fade.
constexpr qreal kSteadyPart = 0.6;
} // namespace

ScoreMoveLabel::ScoreMoveLabel(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lScoreMove"));
    setTextFormat(Qt::PlainText);
    setFont(designFont(11, true));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Told by the score panel already; read out again it would only repeat the score.
    setAccessibleName(QString());
    hide();
    m_showing.setStartValue(0.0);
    m_showing.setEndValue(1.0);
    m_showing.setDuration(kShownMs);
    connect(&m_showing, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Without animation the label keeps full opacity, but the clock still runs so that it goes
        // on time.
        if (!m_animated)
            return;
        const qreal at = value.toReal();
        // With 1500 ms in all, the text is steady for 900 ms; at 1200 ms the value is 0.8 and the
        // opacity 1 - 0.2 / 0.4 = 0.5.
        fadeTo(at < kSteadyPart ? 1.0 : 1.0 - (at - kSteadyPart) / (1.0 - kSteadyPart));
    });
    connect(&m_showing, &QVariantAnimation::finished, this, &ScoreMoveLabel::clearMoves);
}

void ScoreMoveLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    fadeTo(1.0);
}

void ScoreMoveLabel::addMove(const QString &move)
{
    if (!isVisible())
        m_moves.clear();
    m_moves.append(move);
    while (m_moves.size() > kMovesShown)
        m_moves.removeFirst();
    setText(m_moves.join(u' '));
    fadeTo(1.0);
    show();
    raise();
    // Starting a running animation does nothing, so it is stopped first; stopping midway emits no
    // finished signal.
    m_showing.stop();
    m_showing.start();
}

void ScoreMoveLabel::clearMoves()
{
    m_showing.stop();
    m_moves.clear();
    clear();
    hide();
}

bool ScoreMoveLabel::isFading() const
{
    return m_animated && m_showing.state() == QAbstractAnimation::Running;
}

void ScoreMoveLabel::fadeTo(qreal opacity)
{
    QColor shown = m_colour;
    shown.setAlphaF(float(opacity));
    QPalette look = palette();
    look.setColor(QPalette::WindowText, shown);
    setPalette(look);
}

} // namespace vorpex
