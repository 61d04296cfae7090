#!/usr/bin/env bash
# Loses a word in a real X window with each built-in picture set: "Hangman 1" after exactly
# twelve wrong letters (Meadow skin, English), "Hangman 2" after exactly two (Parchment skin,
# German). Next Word is double-clicked and Enter is pressed after a typed letter: neither
# may give the word up. With VORPEX_SHOTS set, screenshots of the words in play go there.
# Usage: lose_with_each_picture_set.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8

click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
typed() { xdotool type --delay 150 "$1"; sleep 0.8; }
shot() {
  [ -n "${VORPEX_SHOTS:-}" ] || return 0
  mkdir -p "$VORPEX_SHOTS"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "520x420+$wx+$wy" +repage "$VORPEX_SHOTS/$1.png"
}
lost_notice() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# folder, language file, word list, word, skin, picture set
play() {
  folder="$work/$1"
  mkdir -p "$folder"
  cp -r "$app_dir"/. "$folder"/
  rm -f "$folder"/vorpex20.ini "$folder"/score.nf? "$folder"/*.ini
  printf '%s\n' "$4" > "$folder/$3"
  printf '[General]\r\nLanguage File=%s\r\nDefault Graphic=%s\r\n' "$2" "$6" > "$folder/vorpex20.ini"
  printf '[Graphic 1]\r\nName=Hangman 1\r\nFilename=images\\hang*.jpg\r\n' >> "$folder/vorpex20.ini"
  printf '[Graphic 2]\r\nName=Hangman 2\r\nFilename=images\\hang1*.jpg\r\n' >> "$folder/vorpex20.ini"
  sed -i "s/^Current Skin=.*/Current Skin=$5/" "$folder/Skins/skins.ini"
  export VORPEX_HOME="$folder"
  "$folder/vorpex" >"$folder/log.txt" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
  [ -n "$win" ] || fail "$1: no window: $(cat "$folder/log.txt")"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
}
quit() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Hangman 1: twelve wrong letters lose the word "cat", eleven do not.
play meadow english.lng english.lst cat Default 'Graphic 1'
shot meadow_before
xdotool mousemove $((wx + 86)) $((wy + 180)) click --repeat 2 --delay 90 1   # Next Word, twice
sleep 0.8
typed c
typed bdefg
keys Return                                    # a habit after typing: must give nothing up
shot meadow_in_play
typed a
typed hijklm
! lost_notice 'You lost' || fail "lost after eleven wrong letters"
shot meadow_last_chance
typed n
sleep 0.5
lost_notice 'You lost' || fail "not lost after twelve wrong letters: $(cat "$folder/log.txt")"
shot meadow_lost
keys Return
quit
echo "Hangman 1: lost after exactly twelve wrong letters"

# Hangman 2: two wrong letters lose the word "Hut", one does not.
play parchment german.lng german.lst Hut Parchment 'Graphic 2'
xdotool mousemove $((wx + 434)) $((wy + 180)) click --repeat 2 --delay 90 1  # Neues Wort, twice
sleep 0.8
typed h
typed b
keys Return
! lost_notice 'verloren' || fail "lost after one wrong letter"
shot parchment_in_play
typed c
sleep 0.5
lost_notice 'verloren' || fail "not lost after two wrong letters: $(cat "$folder/log.txt")"
shot parchment_lost
keys Return
quit
echo "Hangman 2: lost after exactly two wrong letters"
