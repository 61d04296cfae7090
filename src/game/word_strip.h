#pragma once

namespace vorpex {

class GameModel;
class TWordLabel;

// The word label shows the model's word: each position as a cell (shown from the start,
// hidden, found, or missed in a word that ended unsolved), the word's text, and the letters
// not found for a screen reader. Before the first word the label keeps its caption.
void showWordOf(const GameModel &game, TWordLabel &label);

} // namespace vorpex
