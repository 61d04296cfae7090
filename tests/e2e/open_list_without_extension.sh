#!/usr/bin/env bash
# Opens word lists in a real X window by typing their full paths in the word-list dialog: a
# dictionary without an extension, as the system's dictionaries are, and a list named without
# its ".lst". A word of each is played and won; the letters files lie beside the lists and the
# top ten counts both words. With VORPEX_SHOTS set, screenshots land in that folder.
# Usage: open_list_without_extension.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini "$work"/drawnwords.json
printf 'apple\n' > "$work/english.lst"
mkdir -p "$work/dict"
printf 'kiwi\n' > "$work/dict/fruitwords"
printf 'heron\n' > "$work/dict/birds.lst"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"
shots=${VORPEX_SHOTS:-$work/shots}
mkdir -p "$shots"

"$work/vorpex" >"$work/log.txt" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
[ -n "$win" ] || fail "no window appeared: $(cat "$work/log.txt")"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y

click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
shot() { import -window root "$shots/$1.png"; }

# Open List, then the full path typed into the dialog's name field.
open_list() {
  click 86 276
  timeout 20 xdotool search --sync --onlyvisible --name '^Open' >/dev/null ||
    fail "no word-list dialog: $(cat "$work/log.txt")"
  sleep 0.5
  shot "dialog_$2"
  xdotool type --delay 20 "$1"
  keys Return
  sleep 0.5
  ! xdotool search --onlyvisible --name '^Open' >/dev/null ||
    fail "the dialog did not take $1: $(shot "refused_$2"; echo "see $shots")"
}

# A dictionary without an extension opens as it is.
open_list "$work/dict/fruitwords" fruitwords
[ -f "$work/dict/ini" ] || fail "no letters file beside the dictionary"
click 86 180
shot kiwi_drawn
keys k i w
shot kiwi_won
keys Return

# A list typed without its extension: the name with ".lst" is the list.
open_list "$work/dict/birds" birds
[ -f "$work/dict/birds.ini" ] || fail "no letters file beside birds.lst"
click 86 180
keys h e r o n
keys Return

# Quit: both words won count in the top ten, and the list in play is stored.
click 86 372
keys Return
xdotool type --delay 60 'Tester'
keys Return
for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end"
printf 'Tester|2/2|90|\r\n' | cmp -s - "$work/score.nf1" || fail "score.nf1: $(od -c "$work/score.nf1")"
grep -q "^Wordlist=$work/dict/birds.lst" "$work/vorpex20.ini" || fail "word list at quit: $(grep Wordlist "$work/vorpex20.ini")"
echo "opened lists by their typed paths in a real window: OK"
