#!/usr/bin/env bash
# Plays Vorpex with the keyboard alone in a real X window: Next Word with Enter, the letters,
# the won notice, the high-score window closed with Escape, the about window closed with Enter,
# then Exit, the quit question and the top-ten name prompt. The mouse is never used.
# Usage: keyboard_alone.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

fresh_folder "$work/app"
printf 'apple\n' > "$folder/english.lst"

launch
main_window
# The keyboard's focus goes to the window, as a window manager would give it.
focus "$win"

# The start button has the focus: Enter draws the word, the letters guess it, Enter closes
# the won notice.
keys Return
keys a p l e
shown '^You won!!!'
keys Return
gone '^You won!!!'

# Tab passes the used letters by: word list, new game, high scores. Escape closes that window.
keys Tab Tab Tab Return
shown '^High Scores - Vorpex'
keys Escape
gone '^High Scores - Vorpex'

# On to options and about; Enter closes the about window.
keys Tab Tab Return
shown '^About Vorpex'
keys Return
gone '^About Vorpex'

# Exit, Yes to the quit question, a name for the top ten, Enter.
keys Tab Return
shown '^Quit Vorpex'
keys Return
shown '^You entered the TOP 10'
type_text 'Keys'
keys Return
ended || fail "the program did not end"

printf 'Keys|1/1|50|\r\n' | cmp -s - "$folder/score.nf1" || fail "score.nf1: $(od -c "$folder/score.nf1")"
echo "played with the keyboard alone: OK"
