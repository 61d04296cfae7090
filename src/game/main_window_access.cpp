// The main window for screen readers and the keyboard: what its painted controls are called
// and the order Tab takes. The rest of the window lives in main_window.cpp.
#include "game/main_window.h"

#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/spoken_text.h"

#include <QLabel>

namespace vorpex {

void TfMain::describeForScreenReaders()
{
    const SpokenWords &words = spokenWords();
    LabelScore->setAccessibleName(lScore->text());
    LabelGame->setAccessibleName(words.wordsWon);
    pbMinimize->setAccessibleName(words.minimize);
    pbClose->setAccessibleName(words.close);

    if (!focusWidget())
        bStart->setFocus();
}

QList<QWidget *> TfMain::keyboardOrder() const
{
    // The word first, then the letters, then everything between words, the exit last.
    QList<QWidget *> order{bStart, bHint};
    for (TButton3D *b : allLetterButtons())
        order.append(b);
    order.append({bWordList, bReset, bHighscore, bOptions, bAbout, bExit});
    return order;
}

// Tab follows the game rather than the order the controls were made in. The order is kept
// here rather than in Qt's focus chain, which setTabOrder can tear on this Qt version.
bool TfMain::focusNextPrevChild(bool next)
{
    const QList<QWidget *> order = keyboardOrder();
    const qsizetype at = order.indexOf(focusWidget());
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    const qsizetype count = order.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget *w = order[(at + (next ? step : count - step)) % count];
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace vorpex
