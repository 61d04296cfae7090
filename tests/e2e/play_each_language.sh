#!/usr/bin/env bash
# Wins a word in each of the six languages in a real X window: the first letter with the mouse,
# the others typed, the letters outside A to Z included; then quits into the top ten.
# Usage: play_each_language.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

# language file, word list, word, the letters typed after the first, score
while read -r language list word typed score; do
  context=$language
  fresh_folder "$work/$language"
  printf '[General]\r\nLanguage File=%s\r\n' "$language" > "$folder/vorpex20.ini"
  printf '%s\n' "$word" > "$folder/$list"

  launch
  main_window
  # The won notice, the quit question and the name prompt are titled in the language: each is
  # known as the one window beside the main window.
  main=$(visible_windows)

  click 86 180                                   # Next Word
  first=$(printf '%s' "$word" | cut -c1 | tr '[:lower:]' '[:upper:]')
  index=$(( $(printf '%d' "'$first") - 65 ))     # A is 0
  row=$(( index < 9 ? 0 : index < 18 ? 1 : 2 ))
  column=$(( index - (row == 0 ? 0 : row == 1 ? 9 : 18) ))
  click $((10 + 25 * column + 12)) $((50 + 25 * row + 12))
  type_text "$typed" 150
  new_window "$main"
  keys Return                                    # the won notice
  window_gone "$win"
  click 86 372                                   # Exit, then Yes
  new_window "$main"
  keys Return
  window_gone "$win"
  new_window "$main"
  type_text 'Winner' 60
  keys Return
  ended || fail "did not end"
  printf 'Winner|1/1|%s|\r\n' "$score" | cmp -s - "$folder/score.nf1" ||
    fail "score.nf1 holds $(od -c "$folder/score.nf1" | head -n 2)"
  echo "$language: won and entered the top ten"
done <<'WORDS'
english.lng english.lst apple ple 50
german.lng german.lst Bär är 30
danish.lng danish.lst bøf øf 30
swedish.lng swedish.lst båt åt 30
noregian.lng noregian.lst kål ål 30
italian.lng italian.lst città ità 50
WORDS
