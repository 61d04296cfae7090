#pragma once

#include <QLabel>
#include <QVariantAnimation>

namespace vorpex {

// The score's moves beside the score panel, each as "+20" or "−10", for a moment: the last two
// moves that come while it shows line up, so that a hint's letter points and its price read
// as two. It
// fades out when animations are on and simply goes when they are off.
class ScoreMoveLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kShownMs = 1500;
    static constexpr int kMovesShown = 2;

    explicit ScoreMoveLabel(QWidget *parent = nullptr);

    void setAnimated(bool animated) { m_animated = animated; }
    // The colour of the score's caption in the skin in force.
    void setColour(const QColor &colour);
    void addMove(const QString &move);
    // Gone at once: the moves of a word no longer wanted (a new game).
    void clearMoves();
    // Whether the moves are fading (rather than shown plainly or gone).
    bool isFading() const;

private:
    void fadeTo(qreal opacity);

    QVariantAnimation m_showing;
    bool m_animated = true;
    QColor m_colour;
    QStringList m_moves;
};

} // namespace vorpex
