// The main window for screen readers and the keyboard: what its painted controls are called,
// the order Tab takes and the letters typed. The rest of the window lives in main_window.cpp.
#include "game/main_window.h"

#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/reading_order.h"
#include "controls/spoken_text.h"
#include "core/typed_letter.h"
#include "platform/tag.h"
#include "platform/text.h"

#include <QKeyEvent>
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

void TfMain::orderTabs()
{
    QList<QWidget *> chain;
    for (QObject *c : components()) {
        auto *w = qobject_cast<QWidget *>(c);
        if (w && w != this && w->window() == this && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    setTabOrderByPlace(chain);
}

QList<TButton3D *> TfMain::allLetterButtons() const
{
    return LetterButtons + ExtraButtons;
}

TButton3D *TfMain::letterButtonFor(char32_t typed) const
{
    const char32_t letter = buttonLetterFor(typed, game().extraLetterSet());
    for (TButton3D *b : allLetterButtons()) {
        if (letter && letterOf(b) == letter)
            return b;
    }
    return nullptr;
}

// Buttons are made in the order of the model's letters; the tag counts from 1.
char32_t TfMain::letterOf(const TButton3D *button) const
{
    const std::u32string letters = game().buttonLetters();
    const int index = tagOf(button) - 1;
    return index >= 0 && size_t(index) < letters.size() ? letters[size_t(index)] : 0;
}

void TfMain::keyPressEvent(QKeyEvent *event)
{
    // A function key, so that no letter of any list is taken from the guesses.
    if (event->key() == Qt::Key_F7 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        Q_EMIT statisticsRequested();
        return;
    }
    // A typed letter, with or without Alt, guesses as a click on its button does; Ctrl and
    // Meta combinations are left to the system.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const char32_t typed = typedLetter(event->text(), event->key());
    if (typed && game().isWordOpen()) {
        if (TButton3D *b = letterButtonFor(typed); b && b->isEnabled() && b->isVisible()) {
            b->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace vorpex
