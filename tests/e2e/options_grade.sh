#!/usr/bin/env bash
# The options dialog in a real X window: opened from the main window, the grade Profi chosen
# and closed, a word played at 10 points per right and -20 per wrong letter, then quit; the
# grade lands in [Options] and the game in the Profi top ten.
# Usage: options_grade.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"
ini="$folder/vorpex20.ini"

launch
main_window

# Options, then the grade list: one down from Normal is Profi.
click 456 123
window '^Options$'
ox=$X oy=$Y
[ "$WIDTH" = 450 ] && [ "$HEIGHT" = 450 ] || fail "options dialog is ${WIDTH}x$HEIGHT"
click_at $((ox + 115)) $((oy + 211))
settle
keys Down Return
settle
click_at $((ox + 225)) $((oy + 415))
gone '^Options$' "Close left the dialog open"
settle
grep -q 'Options' "$ini" && fail "the options were written before the quit"

# One wrong letter (-20), then a, p, l, e (10 for each of the five letters shown): 30.
click 86 180
keys x
keys a p l e
window '^You won!!!'
keys Return
gone '^You won!!!'

# Quit with Yes; the game enters the Profi list under the typed name.
click 86 372
window '^Quit Vorpex'
keys Return
window '^You entered the TOP 10'
type_text 'Tester'
keys Return
ended || fail "Yes did not end the program"

sed -n '/^\[Options\]/,/^\[/p' "$ini" | grep -q '^GradeOfDifficulty=2' ||
  fail "no Profi grade in [Options]: $(cat "$ini")"
printf 'Tester|1/1|30|\r\n' | cmp -s - "$folder/score.nf2" || fail "score.nf2: $(od -c "$folder/score.nf2" 2>&1)"
echo "options grade in a real window: OK"
