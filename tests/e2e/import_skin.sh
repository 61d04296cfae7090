#!/usr/bin/env bash
# Imports the shipped, unlisted third skin in a real X window: the options dialog's Import
# button and file dialog, the notice, ticking the new row (the dialog re-skins at once),
# Close (the main window re-skins); then a restart still shows the skin. Before that, a file
# that is no skin is refused every time it is tried, and the skin list stays as it was.
# Usage: import_skin.sh APP_DIR  (run under xvfb-run, or with DISPLAY set); screenshots go to
# $VORPEX_SHOTS when it is set.
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"
list="$folder/Skins/skins.ini"
grep -q '^\[Seaside\]' "$list" && fail "the third skin is listed already"

# The sea along the bottom of the third skin's main window is blue, where the default skin has
# a meadow.
seaside_main() {
  local rgb
  read -r -a rgb <<<"$(pixel "$1" 300 414)"
  [ "${rgb[2]}" -gt "${rgb[1]}" ] && [ "${rgb[2]}" -gt "${rgb[0]}" ]
}
# The Import button's file dialog takes PATH; the notice that follows is answered.
import_file() {
  click_at $((ox + 376)) $((oy + 318))
  window '^Import \.\.\.$'
  type_text "$1"
  keys Return
  # The notice bears the dialog's title; the file dialog, if still open, lies under it.
  poll notice_after "$win" || fail "no notice after importing $1"
  window '^Import \.\.\.$' newest
}
notice_after() { [ "$(windows_named '^Import \.\.\.$' | tail -n 1)" != "$1" ]; }

launch
main_window
shot_window default_main
seaside_main default_main && fail "the default skin shows the sea"

# Options; the skins group's Import button opens the file dialog on the program folder.
click 456 123
window '^Options$'
ox=$X oy=$Y
shot_window default_options

# Random bytes named like a skin: each try ends in a notice, and nothing is listed.
head -c 4096 /dev/urandom > "$folder/noise.sfn"
cp "$list" "$work/list_before.ini"
for attempt in 1 2; do
  import_file "$folder/noise.sfn"
  shot_window "refused_notice_$attempt"
  keys Return
  gone '^Import \.\.\.$'
  cmp -s "$list" "$work/list_before.ini" || fail "a file that is no skin changed the list: $(cat "$list")"
done
window '^Options$'
shot_window options_after_refusals
[ "$(pixel options_after_refusals 300 446)" = "$(pixel default_options 300 446)" ] ||
  fail "the dialog changed its look after a refused import"

import_file "$folder/Skins/Seaside/seaside.sfn"
keys Return
gone '^Import \.\.\.$'
grep -q '^\[Seaside\]' "$list" || fail "no Seaside section: $(cat "$list")"
grep -qi '^Filename=seaside\\seaside.sfn' "$list" || fail "Filename: $(cat "$list")"
grep -q '^Current Skin=Default' "$list" || fail "the import changed the current skin"

# Tick the third row: the dialog takes the skin at once.
window '^Options$'
click_at $((ox + 30)) $((oy + 328))
shot_window seaside_options
[ "$(pixel seaside_options 300 446)" != "$(pixel default_options 300 446)" ] ||
  fail "ticking did not re-skin the dialog"
click_at $((ox + 225)) $((oy + 415))
gone '^Options$' "Close left the dialog open"
grep -q '^Current Skin=Seaside' "$list" || fail "Close did not store the skin: $(cat "$list")"
main_window
shot_window seaside_main
seaside_main seaside_main || fail "the main window did not take the skin"

# Quit by the third skin's Exit button, which lies where that skin puts it.
click 88 375
window '^Quit Vorpex'
keys Return
ended || fail "Yes did not end the program"

launch
main_window
shot_window seaside_main_restarted
seaside_main seaside_main_restarted || fail "the skin did not survive the restart"
echo "imported skin in a real window: OK"
