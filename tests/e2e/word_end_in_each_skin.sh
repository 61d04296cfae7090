#!/usr/bin/env bash
# Ends words in a real X window in each shipped skin: won, lost and given up. The won and lost
# notices stand clear of the gallows picture, and Give Up double-clicked draws no next word.
# With VORPEX_SHOTS set, screenshots of each end go there.
# Usage: word_end_in_each_skin.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

typed() { type_text "$1" 120; }

# The gallows picture's place in the window, as the skin file gives it.
picture_place() {
  local sfn
  sfn=$(find "$folder/Skins" -iname "$1" | head -n 1)
  px=$(tr -d '\r' <"$sfn" | sed -n 's/^pJPEGBack\.Left=//p')
  py=$(tr -d '\r' <"$sfn" | sed -n 's/^pJPEGBack\.Top=//p')
}

# The notice WIN must not cover the gallows picture (320 x 240 at px, py of the main window).
clear_of_picture() {
  local X Y WIDTH HEIGHT
  geometry "$1"
  local left=$((wx + px)) top=$((wy + py))
  [ $((X + WIDTH)) -le "$left" ] || [ "$X" -ge $((left + 320)) ] ||
    [ $((Y + HEIGHT)) -le "$top" ] || [ "$Y" -ge $((top + 240)) ] ||
    fail "the notice at $X,$Y ${WIDTH}x$HEIGHT covers the picture at $left,$top"
}

# name, skin, skin file, language file, word list, word, wrong letters, start button's x,
# won and lost notice titles
play() {
  fresh_folder "$work/$1"
  printf '%s\n' "$6" > "$folder/$5"
  printf '[General]\r\nLanguage File=%s\r\n' "$4" > "$folder/vorpex20.ini"
  sed -i "s/^Current Skin=.*/Current Skin=$2/" "$folder/Skins/skins.ini"
  picture_place "$3"
  context=$1
  launch
  main_window
  local start_x=$8 won=$9 lost=${10}

  # Won: the result and the word's move show in the window; the notice leaves the picture be.
  keys Return
  typed "${6:0:1}"
  shot_window -o "$1_score_move" "$win"
  typed "${6:1}"
  window "^$won"
  clear_of_picture "$win"
  shot -o "$1_won"
  keys Return
  gone "^$won"

  # Lost.
  keys Return
  local i
  for ((i = 0; i < ${#7}; i++)); do
    typed "${7:i:1}"
    ! is_shown "^$lost" || break
  done
  window "^$lost"
  clear_of_picture "$win"
  shot -o "$1_lost"
  keys Return
  gone "^$lost"

  # Given up by a double-click: the word stays given up, with its result in view.
  keys Return
  settle
  xdotool mousemove $((wx + start_x + 70)) $((wy + py + 23)) click --repeat 2 --delay 90 1
  settle
  stays_false is_shown "^$lost" || fail "giving up showed a notice"
  main_window
  shot_window -o "$1_given_up" "$win"
  stop TERM
  echo "$1: won, lost and given up"
}

play default Default skin.ini english.lng english.lst berry acdfghijklmnopqstuvwxz 16 'You won' 'You lost'
play parchment Parchment parchment.sfn english.lng english.lst berry acdfghijklmnopqstuvwxz 363 'You won' 'You lost'
play seaside Seaside seaside.sfn english.lng english.lst berry acdfghijklmnopqstuvwxz 18 'You won' 'You lost'
play seaside_german Seaside seaside.sfn german.lng german.lst beere acdfghijklmnopqstuvwxz 18 'Gewonnen' 'Verloren'
