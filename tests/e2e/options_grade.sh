#!/usr/bin/env bash
# The options dialog in a real X window: opened from the main window, the grade Profi chosen
# and closed, a word played at 10 points per right and -20 per wrong letter, then quit; the
# grade lands in [Options] and the game in the Profi top ten.
# Usage: options_grade.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini
printf 'apple\n' > "$work/english.lst"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"

window() {
  local found
  found=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  [ -n "$found" ] || fail "no window $1: $(cat "$work/log.txt")"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$found")"
}
click() { xdotool mousemove $(($1 + $2)) $(($3 + $4)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
stopped() { for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

"$work/vorpex" >"$work/log.txt" 2>&1 &
pid=$!
window '^Vorpex$'
mx=$X my=$Y

# Options, then the grade list: one down from Normal is Profi.
click $mx 456 $my 123
window '^Options$'
ox=$X oy=$Y
[ "$WIDTH" = 450 ] && [ "$HEIGHT" = 450 ] || fail "options dialog is ${WIDTH}x$HEIGHT"
click $ox 115 $oy 211
keys Down Return
click $ox 225 $oy 415
sleep 0.5
xdotool search --onlyvisible --name '^Options$' >/dev/null && fail "Close left the dialog open"
grep -q 'Options' "$work/vorpex20.ini" && fail "the options were written before the quit"

# One wrong letter (-20), then a, p, l, e (10 for each of the five letters shown): 30.
click $mx 86 $my 180
keys x
keys a p l e
keys Return

# Quit with Yes; the game enters the Profi list under the typed name.
click $mx 86 $my 372
keys Return
xdotool type --delay 60 'Tester'
keys Return
stopped || fail "Yes did not end the program"

ini="$work/vorpex20.ini"
sed -n '/^\[Options\]/,/^\[/p' "$ini" | grep -q '^GradeOfDifficulty=2' ||
  fail "no Profi grade in [Options]: $(cat "$ini")"
printf 'Tester|1/1|30|\r\n' | cmp -s - "$work/score.nf2" || fail "score.nf2: $(od -c "$work/score.nf2" 2>&1)"
echo "options grade in a real window: OK"
