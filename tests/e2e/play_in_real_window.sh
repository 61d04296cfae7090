#!/usr/bin/env bash
# Plays Vorpex in a real X window: first start, a won word by keyboard, the quit question
# answered No and then Yes, the top-ten name prompt, and what lands on disk.
# Usage: play_in_real_window.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini
printf 'apple\n' > "$work/english.lst"
# A real X window, whatever platform the test suite runs its widget tests on.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"

start() {
  "$work/vorpex" >"$work/log.txt" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
  [ -n "$win" ] || fail "no window appeared: $(cat "$work/log.txt")"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
}
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
stopped() { for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

# First start: the language chosen for the locale and the two picture sets; no options yet.
start
ini="$work/vorpex20.ini"
grep -q '^Language File=english.lng' "$ini" || fail "no language file key"
grep -q '^Default Graphic=Graphic 1' "$ini" || fail "no default graphic key"
grep -q '^Filename=images\\hang1\*.jpg' "$ini" || fail "no second picture set"
! grep -q 'Options' "$ini" || fail "options written at start"

# The outline is a real window shape: the rounded corner shows what lies behind.
import -window root "$work/screen.png"
corner=$(convert "$work/screen.png" -format "%[pixel:p{$((wx + 0)),$((wy + 0))}]" info:)
inside=$(convert "$work/screen.png" -format "%[pixel:p{$((wx + 260)),$((wy + 300))}]" info:)
[ "$corner" != "$inside" ] || fail "the window is not shaped ($corner)"

# Next Word, then guess the word by keyboard; the won notice closes with Enter.
click 86 180
keys a p l e
keys Return
grep -q . "$ini"

# The quit question answered No keeps the window and writes nothing.
before=$(md5sum "$ini")
click 86 372
keys Tab Return
kill -0 "$pid" 2>/dev/null || fail "No ended the program"
[ "$before" = "$(md5sum "$ini")" ] || fail "No wrote the settings"

# Yes: the game of 50 points enters the top ten under the typed name.
click 86 372
keys Return
xdotool type --delay 60 'Tester'
keys Return
stopped || fail "Yes did not end the program"

printf 'Tester|1/1|50|\r\n' | cmp -s - "$work/score.nf1" || fail "score.nf1: $(od -c "$work/score.nf1")"
for g in 0 2 3; do [ -f "$work/score.nf$g" ] && [ ! -s "$work/score.nf$g" ] || fail "score.nf$g"; done
grep -q '^GradeOfDifficulty=1' "$ini" || fail "no options at quit"
grep -q "^Wordlist=$work/english.lst" "$ini" || fail "no word list at quit"
echo "played in a real window: OK"
