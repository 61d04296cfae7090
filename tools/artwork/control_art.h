#pragma once

#include "skin_style.h"

#include <QImage>
#include <QSize>

namespace vorpex::art {

// The pictures of the skinned controls. Each fills its whole rectangle (the controls stretch
// their pictures and let nothing show through), with the skin's `under` colour in the
// corners so that rounded shapes sit cleanly on the window.
QImage buttonPicture(const SkinStyle &style, const ButtonStyle &look, ButtonState state,
                     QSize size);
// A letter button used in the word in play: a hit is a green raised tile with a tick in its
// corner, a miss a red, pressed-in tile crossed out, so the two differ in shape as well as in
// colour and lightness. The caption in the middle stays clear of the marks' darkest strokes.
QImage usedLetterPicture(const SkinStyle &style, bool hit, QSize size);
// The score and word-count plates of the main window; as buttons (three states) in the
// dialogs.
QImage plaquePicture(const SkinStyle &style, ButtonState state, QSize size);
// A group panel of the options dialog. With a button bay (the skins panel), the strip on the
// right where its two buttons sit keeps the colour `under`.
QImage groupPanelPicture(const SkinStyle &style, QSize size, bool listAndButtonBay);
QImage highScoreTablePicture(const SkinStyle &style);
QImage gaugePicture(const SkinStyle &style, bool full);
QImage checkMarkPicture(const SkinStyle &style, bool checked);
QImage smileyPicture(const SkinStyle &style, bool won);

} // namespace vorpex::art
