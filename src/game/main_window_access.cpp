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

    // The word first, then the letters, then everything between words, the exit last.
    QList<QWidget *> order{bStart, bHint};
    for (TButton3D *b : allLetterButtons())
        order.append(b);
    order.append({bWordList, bReset, bHighscore, bOptions, bAbout, bExit});
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (!focusWidget())
        bStart->setFocus();
}

} // namespace vorpex
