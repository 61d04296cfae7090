#!/usr/bin/env bash
# Opens word lists in a real X window by typing their full paths in the word-list dialog: a
# dictionary without an extension, as the system's dictionaries are, and a list named without
# its ".lst". A word of each is played and won; the letters files lie beside the lists and the
# top ten counts both words. With VORPEX_SHOTS set, screenshots land in that folder.
# Usage: open_list_without_extension.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"
mkdir -p "$work/dict"
printf 'kiwi\n' > "$work/dict/fruitwords"
printf 'heron\n' > "$work/dict/birds.lst"

launch
main_window

# Open List, then the full path typed into the dialog's name field.
open_list() {
  click 86 276
  window '^Open' oldest "no word-list dialog"
  shot -o "dialog_$2"
  type_text "$1" 20
  keys Return
  poll is_gone '^Open' || { shot "refused_$2"; fail "the dialog did not take $1: see $shots"; }
}
won() {
  window '^You won!!!'
  keys Return
  gone '^You won!!!'
}

# A dictionary without an extension opens as it is.
open_list "$work/dict/fruitwords" fruitwords
wait_until "no letters file beside the dictionary" test -f "$work/dict/ini"
click 86 180
shot -o kiwi_drawn
keys k i w
shot -o kiwi_won
won

# A list typed without its extension: the name with ".lst" is the list.
open_list "$work/dict/birds" birds
wait_until "no letters file beside birds.lst" test -f "$work/dict/birds.ini"
click 86 180
keys h e r o n
won

# Quit: both words won count in the top ten, and the list in play is stored.
click 86 372
window '^Quit Vorpex'
keys Return
window '^You entered the TOP 10'
type_text 'Tester'
keys Return
ended || fail "the program did not end"
printf 'Tester|2/2|90|\r\n' | cmp -s - "$folder/score.nf1" || fail "score.nf1: $(od -c "$folder/score.nf1")"
grep -q "^Wordlist=$work/dict/birds.lst" "$folder/vorpex20.ini" || fail "word list at quit: $(grep Wordlist "$folder/vorpex20.ini")"
echo "opened lists by their typed paths in a real window: OK"
