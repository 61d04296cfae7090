/*
 * Carries the model's current word over to the label in one pass. Each position becomes a cell,
 * and the note of missed letters goes ahead of the word's text.
 */
#include "game/word_strip.h"

#include "controls/spoken_text.h"
#include "controls/word_label.h"
#include "core/game_model.h"
#include "platform/text.h"

namespace vorpex {

void showWordOf(const GameModel &game, TWordLabel &label)
{
    if (!game.hasWord())
        return;
    using Look = GameModel::PositionLook;
    using Cell = TWordLabel::Cell;
    // The loop turns a look into a cell kind by its number alone, so both enums must keep equal
    // values; changing one stops the build here.
    static_assert(int(Look::Open) == Cell::Open && int(Look::Hidden) == Cell::Hidden &&
                  int(Look::Found) == Cell::Found && int(Look::Missed) == Cell::Missed);
    QList<Cell> cells;
    const QList<Look> looks = game.positionLooks();
    for (int i = 0; i < looks.size(); ++i) {
        // A hidden position gets an empty string, so its cell carries no letter.
        const auto kind = Cell::Kind(int(looks[i]));
        cells.append(
            {kind == Cell::Hidden ? QString() : fromCodePoint(game.round().characterAt(i)), kind});
    }
    label.setCells(cells);
    // Before the text, so that a reader told of the new text hears the letters not found.
    label.setMissedNote(spokenMissedLetters(game.missedLetters(), spokenWords().missed));
    label.setText(game.DisplayWord());
}

} // namespace vorpex
