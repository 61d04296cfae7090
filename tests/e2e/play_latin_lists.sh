#!/usr/bin/env bash
# Plays a word of each Latin list that ships with a language of its own (French, Spanish,
# Portuguese, Dutch, Polish) in a real X window: the list opens with its letters file naming it
# and holding the language's own letters; then the word drawn is played to its end by typing
# the letters A to Z and the list's extra letters until the won or lost notice shows.
# With VORPEX_SHOTS set, screenshots of each word in play and of its notice go there.
# Usage: play_latin_lists.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

# The letters of the language file's list, one a line after the count line.
extra_letters() { tr -d '\r' <"$1" | tail -n +2 | tr -d '\n'; }

# language stem, skin, a letter its letters file must hold ('' for none)
play() {
  local stem=$1 skin=$2 own=$3 letters letter
  context=$stem
  fresh_folder "$work/$stem"
  printf '[General]\r\nLanguage File=%s.lng\r\n' "$stem" > "$folder/vorpex20.ini"
  sed -i "s/^Current Skin=.*/Current Skin=$skin/" "$folder/Skins/skins.ini"
  launch
  main_window
  main=$win
  wait_until "no letters file for $stem.lst" has_line "$folder/$stem.ini" "^[0-9]+;list=$stem\.lst\$"
  [ -z "$own" ] || has_line "$folder/$stem.ini" "^$own\$" || fail "$stem.ini does not hold $own"
  keys Return                                    # Next Word: the start button has the focus
  settle
  shot_window -o "${stem}_in_play" "$main"
  letters="etaoinsrhldcumfpgwybvkxjqz$(extra_letters "$folder/$stem.ini")"
  letters=${letters,,}
  for ((i = 0; i < ${#letters}; i++)); do
    letter=${letters:i:1}
    type_text "$letter" 60
    if [ -n "$(visible_windows | grep -vxF -e "$main")" ]; then break; fi
  done
  new_window "$main"                             # the won or the lost notice
  shot -o "${stem}_ended"
  keys Return
  window_gone "$win"
  stop TERM
  echo "$stem: $stem.lst opened with its letters file and a word was played to its end"
}

play french Default É
play spanish Parchment Ñ
play portuguese Default Ã
play dutch Parchment ''                      # Dutch needs no letter beyond A to Z
play polish Default Ł
