#!/usr/bin/env bash
# Plays Vorpex in a real X window: first start, a won word by keyboard, the quit question
# answered No and then Yes, the top-ten name prompt, and what lands on disk.
# Usage: play_in_real_window.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"
ini="$folder/vorpex20.ini"

# First start: the language chosen for the locale and the two picture sets; no options yet.
launch
main_window
wait_until "no language file key" has_line "$ini" '^Language File=english.lng'
wait_until "no default graphic key" has_line "$ini" '^Default Graphic=Graphic 1'
wait_until "no second picture set" has_line "$ini" '^Filename=images\\hang1\*.jpg'
! grep -q 'Options' "$ini" || fail "options written at start"

# The outline is a real window shape: the rounded corner shows what lies behind.
shot screen
corner=$(convert "$shots/screen.png" -format "%[pixel:p{$((wx + 0)),$((wy + 0))}]" info:)
inside=$(convert "$shots/screen.png" -format "%[pixel:p{$((wx + 260)),$((wy + 300))}]" info:)
[ "$corner" != "$inside" ] || fail "the window is not shaped ($corner)"

# Next Word, then guess the word by keyboard; the won notice closes with Enter.
click 86 180
keys a p l e
window '^You won!!!'
keys Return
gone '^You won!!!'
grep -q . "$ini"

# The quit question answered No keeps the window and writes nothing.
before=$(md5sum "$ini")
click 86 372
window '^Quit Vorpex'
keys Tab Return
gone '^Quit Vorpex'
settle
running || fail "No ended the program"
[ "$before" = "$(md5sum "$ini")" ] || fail "No wrote the settings"

# Yes: the game of 50 points enters the top ten under the typed name.
click 86 372
window '^Quit Vorpex'
keys Return
window '^You entered the TOP 10'
type_text 'Tester'
keys Return
ended || fail "Yes did not end the program"

printf 'Tester|1/1|50|\r\n' | cmp -s - "$folder/score.nf1" || fail "score.nf1: $(od -c "$folder/score.nf1")"
for g in 0 2 3; do [ -f "$folder/score.nf$g" ] && [ ! -s "$folder/score.nf$g" ] || fail "score.nf$g"; done
grep -q '^GradeOfDifficulty=1' "$ini" || fail "no options at quit"
grep -q "^Wordlist=$folder/english.lst" "$ini" || fail "no word list at quit"
echo "played in a real window: OK"
