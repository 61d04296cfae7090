#!/usr/bin/env bash
# Plays Vorpex with the keyboard alone in a real X window: Next Word with Enter, the letters,
# the won notice, the high-score window closed with Escape, the about window closed with Enter,
# then Exit, the quit question and the top-ten name prompt. The mouse is never used.
# Usage: keyboard_alone.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini
printf 'apple\n' > "$work/english.lst"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"

keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
shown() { timeout 20 xdotool search --sync --onlyvisible --name "$1" >/dev/null || fail "no window named $1"; }
gone() {
  for _ in $(seq 100); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "window $1 stayed open"
}
stopped() { for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

"$work/vorpex" >"$work/log.txt" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
[ -n "$win" ] || fail "no window appeared: $(cat "$work/log.txt")"
sleep 0.5
# The keyboard's focus goes to the window, as a window manager would give it.
xdotool windowfocus --sync "$win"
sleep 0.5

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
xdotool type --delay 60 'Keys'
keys Return
stopped || fail "the program did not end"

printf 'Keys|1/1|50|\r\n' | cmp -s - "$work/score.nf1" || fail "score.nf1: $(od -c "$work/score.nf1")"
echo "played with the keyboard alone: OK"
