#!/usr/bin/env bash
# Imports the shipped chalkboard picture set in a real X window, from a folder whose name holds
# a "|" (which the list's rows show as a blank): Options, "Import ...", the set's exchange
# file, export it twice into one file (appended, no question to replace it), tick it, close,
# lose a word with its pictures without a restart, quit, and find it stored as the default
# set. With VORPEX_SHOTS set, screenshots land in that folder.
# Usage: import_picture_set.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"
set_dir="$folder/sets/chalk|board"
cp -r "$folder/sets/chalkboard" "$set_dir"
ini="$folder/vorpex20.ini"

launch
main_window

# Waits for the newest window named PATTERN that is not window OLD (a notice that follows a
# file dialog of the same title).
window_after() {
  poll newest_is_not "$1" "$2" || fail "no window \"$1\" after window $2"
  window "$1" newest
}
newest_is_not() { [ "$(windows_named "$1" | tail -n 1)" != "$2" ]; }

# Options: the dialog lists the two built-in sets.
click 456 123
window '^Options' newest
ox=$X oy=$Y
shot -o options_two_sets

# "Import ...": the file dialog takes the exchange file's path, and the notice counts one set.
click_at $((ox + 64)) $((oy + 158))
window '^Import' newest
type_text "$set_dir/chalkboard.hgf" 20
keys Return
window_after '^Import' "$win"
shot -o import_notice
keys Return
gone '^Import'
wait_until "the set was not imported" has_line "$ini" '^Name=Chalkboard'
grep -qxF "Filename=$set_dir/chalk*.jpg" <(tr -d '\r' < "$ini") ||
  fail "imported pattern: $(grep Filename "$ini")"

# Export the selected third set twice into one file: the second time the file is there, and
# the export adds to it without the platform's question whether to replace it (a question
# would be a second window of the export's title, the file dialog still open behind it).
click_at $((ox + 120)) $((oy + 88 + 2 * 13 + 6))
exported="$work/exported.hgf"
for attempt in 1 2; do
  click_at $((ox + 168)) $((oy + 158))
  window '^Export' newest
  type_text "$exported" 20
  keys Return
  window_after '^Export' "$win"
  shot -o "export_notice_$attempt"
  count=$(windows_named '^Export \.\.\.$' | wc -l)
  [ "$count" -eq 1 ] || fail "export $attempt: $count windows titled Export (a question?)"
  keys Return
  gone '^Export'
done
[ "$(grep -c '^\[Graphic [12]\]' "$exported")" -eq 2 ] || fail "exported file: $(cat "$exported")"
[ "$(grep -c '^Name=Chalkboard' "$exported")" -eq 2 ] || fail "exported file: $(cat "$exported")"

# Tick the third row, then close.
click_at $((ox + 22)) $((oy + 88 + 2 * 13 + 6))
shot -o options_three_sets
click_at $((ox + 225)) $((oy + 415))
gone '^Options'
wait_until "the close did not store the set" has_line "$ini" '^Default Graphic=Graphic 3'

# Eleven wrong letters lose the word with the chalkboard's last picture.
click 86 180
shot -o chalk_first_picture
keys b c d f g h i j k m
shot -o chalk_ten_wrong
keys n
window 'You lost'
shot -o chalk_lost
keys Return
gone 'You lost'

# The board shows at the gallows place: the slate's green, not the meadow's sky.
shot screen
colour=$(convert "$shots/screen.png" -format "%[fx:int(255*p{$((wx + 175 + 160)),$((wy + 157 + 150))}.g)] %[fx:int(255*p{$((wx + 175 + 160)),$((wy + 157 + 150))}.b)]" info:)
read -r green blue <<<"$colour"
[ "$green" -lt 110 ] && [ "$blue" -lt 100 ] || fail "no chalkboard picture at the gallows place ($colour)"

# Quit: the game lost points, so no name prompt; the default set stays stored.
click 86 372
window '^Quit Vorpex'
keys Return
ended || fail "the program did not end"
grep -q '^Default Graphic=Graphic 3' "$ini" || fail "Default Graphic lost at quit"
echo "imported the chalkboard set in a real window: OK"
