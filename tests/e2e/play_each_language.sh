#!/usr/bin/env bash
# Wins a word in each of the six languages in a real X window: the first letter with the mouse,
# the others typed, the letters outside A to Z included; then quits into the top ten.
# Usage: play_each_language.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8

click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }

# language file, word list, word, the letters typed after the first, score
while read -r language list word typed score; do
  folder="$work/$language"
  mkdir -p "$folder"
  cp -r "$app_dir"/. "$folder"/
  rm -f "$folder"/vorpex20.ini "$folder"/score.nf? "$folder"/*.ini
  printf '[General]\r\nLanguage File=%s\r\n' "$language" > "$folder/vorpex20.ini"
  printf '%s\n' "$word" > "$folder/$list"
  export VORPEX_HOME="$folder"

  "$folder/vorpex" >"$folder/log.txt" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
  [ -n "$win" ] || fail "$language: no window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y

  click 86 180                                   # Next Word
  first=$(printf '%s' "$word" | cut -c1 | tr '[:lower:]' '[:upper:]')
  index=$(( $(printf '%d' "'$first") - 65 ))     # A is 0
  row=$(( index < 9 ? 0 : index < 18 ? 1 : 2 ))
  column=$(( index - (row == 0 ? 0 : row == 1 ? 9 : 18) ))
  click $((10 + 25 * column + 12)) $((50 + 25 * row + 12))
  xdotool type --delay 150 "$typed"
  sleep 0.8
  keys Return                                    # the won notice
  click 86 372                                   # Exit, then Yes
  keys Return
  xdotool type --delay 60 'Winner'
  keys Return
  for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$pid" 2>/dev/null || fail "$language: did not end"
  printf 'Winner|1/1|%s|\r\n' "$score" | cmp -s - "$folder/score.nf1" ||
    fail "$language: score.nf1 holds $(od -c "$folder/score.nf1" | head -n 2)"
  echo "$language: won and entered the top ten"
done <<'WORDS'
english.lng english.lst apple ple 50
german.lng german.lst Bär är 30
danish.lng danish.lst bøf øf 30
swedish.lng swedish.lst båt åt 30
noregian.lng noregian.lst kål ål 30
italian.lng italian.lst città ità 50
WORDS
