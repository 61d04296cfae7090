#!/usr/bin/env bash
# Imports the shipped chalkboard picture set in a real X window, from a folder whose name holds
# a "|" (which the list's rows show as a blank): Options, "Import ...", the set's exchange
# file, export it twice into one file (appended, no question to replace it), tick it, close,
# lose a word with its pictures without a restart, quit, and find it stored as the default
# set. With VORPEX_SHOTS set, screenshots land in that folder.
# Usage: import_picture_set.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf?
printf 'apple\n' > "$work/english.lst"
set_dir="$work/sets/chalk|board"
cp -r "$work/sets/chalkboard" "$set_dir"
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

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.8; }
click() { click_at $((wx + $1)) $((wy + $2)); }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
shot() { import -window root "$shots/$1.png"; }
# The top-left corner of the newest visible window with that title.
window_at() {
  local w
  w=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n 1)
  [ -n "$w" ] || fail "no window \"$1\": $(cat "$work/log.txt")"
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$X $Y"
}

# Options: the dialog lists the two built-in sets.
click 456 123
read -r ox oy < <(window_at '^Options')
sleep 0.5
shot options_two_sets

# "Import ...": the file dialog takes the exchange file's path, and the notice counts one set.
click_at $((ox + 64)) $((oy + 158))
window_at '^Import' >/dev/null
sleep 0.5
xdotool type --delay 20 "$set_dir/chalkboard.hgf"
keys Return
sleep 0.5
shot import_notice
keys Return
grep -q '^Name=Chalkboard' "$work/vorpex20.ini" || fail "the set was not imported"
grep -qxF "Filename=$set_dir/chalk*.jpg" <(tr -d '\r' < "$work/vorpex20.ini") ||
  fail "imported pattern: $(grep Filename "$work/vorpex20.ini")"

# Export the selected third set twice into one file: the second time the file is there, and
# the export adds to it without the platform's question whether to replace it (a question
# would be a second window of the export's title, the file dialog still open behind it).
click_at $((ox + 120)) $((oy + 88 + 2 * 13 + 6))
exported="$work/exported.hgf"
for attempt in 1 2; do
  click_at $((ox + 168)) $((oy + 158))
  window_at '^Export' >/dev/null
  sleep 0.5
  xdotool type --delay 20 "$exported"
  keys Return
  sleep 0.5
  shot "export_notice_$attempt"
  count=$(xdotool search --onlyvisible --name '^Export \.\.\.$' | wc -l)
  [ "$count" -eq 1 ] || fail "export $attempt: $count windows titled Export (a question?)"
  keys Return
done
[ "$(grep -c '^\[Graphic [12]\]' "$exported")" -eq 2 ] || fail "exported file: $(cat "$exported")"
[ "$(grep -c '^Name=Chalkboard' "$exported")" -eq 2 ] || fail "exported file: $(cat "$exported")"

# Tick the third row, then close.
click_at $((ox + 22)) $((oy + 88 + 2 * 13 + 6))
sleep 0.5
shot options_three_sets
click_at $((ox + 225)) $((oy + 415))
sleep 0.5
grep -q '^Default Graphic=Graphic 3' "$work/vorpex20.ini" || fail "the close did not store the set"

# Eleven wrong letters lose the word with the chalkboard's last picture.
click 86 180
shot chalk_first_picture
keys b c d f g h i j k m
shot chalk_ten_wrong
keys n
sleep 0.5
shot chalk_lost
keys Return

# The board shows at the gallows place: the slate's green, not the meadow's sky.
import -window root "$work/screen.png"
colour=$(convert "$work/screen.png" -format "%[fx:int(255*p{$((wx + 175 + 160)),$((wy + 157 + 150))}.g)] %[fx:int(255*p{$((wx + 175 + 160)),$((wy + 157 + 150))}.b)]" info:)
read -r green blue <<<"$colour"
[ "$green" -lt 110 ] && [ "$blue" -lt 100 ] || fail "no chalkboard picture at the gallows place ($colour)"

# Quit: the game lost points, so no name prompt; the default set stays stored.
click 86 372
keys Return
for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end"
grep -q '^Default Graphic=Graphic 3' "$work/vorpex20.ini" || fail "Default Graphic lost at quit"
echo "imported the chalkboard set in a real window: OK"
