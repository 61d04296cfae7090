/*
 * Copies the play options between the window's own fields and a PlayOptions value. Points that
 * change while a word is open are parked in m_pendingPoints, while the other options apply at
 * once; takePendingPoints later puts the parked pair in force.
 */
#include "game/main_window.h"

namespace vorpex {

PlayOptions TfMain::playOptions() const
{
    PlayOptions o;
    o.SetWordLength = SetWordLength;
    o.iMinWordLen = iMinWordLen;
    o.iMaxWordLen = iMaxWordLen;
    o.GradeOfDifficulty = GradeOfDifficulty;
    o.iRightPoints = iRightPoints;
    o.iWrongPoints = iWrongPoints;
    o.AccentsAsPlain = AccentsAsPlain;
    // Waiting points are reported as if in force, so options read during a word and set back
    // unchanged keep them waiting.
    o.RightPoints = m_pendingPoints ? m_pendingPoints->right : RightPoints;
    o.WrongPoints = m_pendingPoints ? m_pendingPoints->wrong : WrongPoints;
    return o;
}

// In force from the next word drawn: the word being played keeps the points it started with.
void TfMain::setPlayOptions(const PlayOptions &o)
{
    // Cleared first, so that going back to the points in force cancels an earlier change: with 10
    // in force and 20 waiting, setting 10 leaves nothing waiting.
    m_pendingPoints.reset();
    if (m_wordOpen && (o.RightPoints != RightPoints || o.WrongPoints != WrongPoints)) {
        m_pendingPoints = GradePoints{o.RightPoints, o.WrongPoints};
        PlayOptions rest = o;
        rest.RightPoints = RightPoints;
        rest.WrongPoints = WrongPoints;
        setPlayOptionsNow(rest);
        return;
    }
    setPlayOptionsNow(o);
}

void TfMain::setPlayOptionsNow(const PlayOptions &o)
{
    SetWordLength = o.SetWordLength;
    iMinWordLen = o.iMinWordLen;
    iMaxWordLen = o.iMaxWordLen;
    GradeOfDifficulty = o.GradeOfDifficulty;
    iRightPoints = o.iRightPoints;
    iWrongPoints = o.iWrongPoints;
    RightPoints = o.RightPoints;
    WrongPoints = o.WrongPoints;
    AccentsAsPlain = o.AccentsAsPlain;
    applyAccentsOption();
}

void TfMain::takePendingPoints()
{
    if (!m_pendingPoints)
        return;
    RightPoints = m_pendingPoints->right;
    WrongPoints = m_pendingPoints->wrong;
    m_pendingPoints.reset();
}

void TfMain::setGraphicSet(const QString &section, const QString &pattern)
{
    GraphicSection = section;
    GraphicPattern = pattern;
}

} // namespace vorpex
