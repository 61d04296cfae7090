#!/usr/bin/env bash
# Imports the shipped, unlisted third skin in a real X window: the options dialog's Import
# button and file dialog, the notice, ticking the new row (the dialog re-skins at once),
# Close (the main window re-skins); then a restart still shows the skin. Before that, a file
# that is no skin is refused every time it is tried, and the skin list stays as it was.
# Usage: import_skin.sh APP_DIR  (run under xvfb-run, or with DISPLAY set); screenshots go to
# $VORPEX_SHOTS when it is set.
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
shots=${VORPEX_SHOTS:-$work}
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini
printf 'apple\n' > "$work/english.lst"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"
list="$work/Skins/skins.ini"
grep -q '^\[Seaside\]' "$list" && fail "the third skin is listed already"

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
start() {
  "$work/vorpex" >"$work/log.txt" 2>&1 &
  pid=$!
  window '^Vorpex$'
  mx=$X my=$Y
}
# A shot of one window, and the colour of one of its pixels.
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/$1"; }
pixel() { convert "$shots/$1" -crop "1x1+$2+$3" +repage \
  -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:; }
# The sea along the bottom of the third skin's main window is blue, where the default skin has
# a meadow.
seaside_main() {
  local rgb
  read -r -a rgb <<<"$(pixel "$1" 300 414)"
  [ "${rgb[2]}" -gt "${rgb[1]}" ] && [ "${rgb[2]}" -gt "${rgb[0]}" ]
}

start
shot default_main.png
seaside_main default_main.png && fail "the default skin shows the sea"

# Options; the skins group's Import button opens the file dialog on the program folder.
click $mx 456 $my 123
window '^Options$'
ox=$X oy=$Y
shot default_options.png

# Random bytes named like a skin: each try ends in a notice, and nothing is listed.
head -c 4096 /dev/urandom > "$work/noise.sfn"
cp "$list" "$work/list_before.ini"
for attempt in 1 2; do
  click $ox 376 $oy 318
  window '^Import \.\.\.$'
  xdotool type --delay 40 "$work/noise.sfn"
  keys Return
  window '^Import \.\.\.$'
  shot "refused_notice_$attempt.png"
  keys Return
  cmp -s "$list" "$work/list_before.ini" || fail "a file that is no skin changed the list: $(cat "$list")"
done
window '^Options$'
shot options_after_refusals.png
[ "$(pixel options_after_refusals.png 300 446)" = "$(pixel default_options.png 300 446)" ] ||
  fail "the dialog changed its look after a refused import"

click $ox 376 $oy 318
window '^Import \.\.\.$'
xdotool type --delay 40 "$work/Skins/Seaside/seaside.sfn"
keys Return
window '^Import \.\.\.$'
keys Return
grep -q '^\[Seaside\]' "$list" || fail "no Seaside section: $(cat "$list")"
grep -qi '^Filename=seaside\\seaside.sfn' "$list" || fail "Filename: $(cat "$list")"
grep -q '^Current Skin=Default' "$list" || fail "the import changed the current skin"

# Tick the third row: the dialog takes the skin at once.
window '^Options$'
click $ox 30 $oy 328
shot seaside_options.png
[ "$(pixel seaside_options.png 300 446)" != "$(pixel default_options.png 300 446)" ] ||
  fail "ticking did not re-skin the dialog"
click $ox 225 $oy 415
sleep 0.5
xdotool search --onlyvisible --name '^Options$' >/dev/null && fail "Close left the dialog open"
grep -q '^Current Skin=Seaside' "$list" || fail "Close did not store the skin: $(cat "$list")"
window '^Vorpex$'
shot seaside_main.png
seaside_main seaside_main.png || fail "the main window did not take the skin"

# Quit by the third skin's Exit button, which lies where that skin puts it.
click $mx 88 $my 375
keys Return
stopped || fail "Yes did not end the program"

start
shot seaside_main_restarted.png
seaside_main seaside_main_restarted.png || fail "the skin did not survive the restart"
echo "imported skin in a real window: OK"
