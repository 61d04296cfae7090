#!/usr/bin/env bash
# Plays a short game with the keyboard and prints, at each step, the accessible tree a screen
# reader gets over AT-SPI: the main window before and during a word, the won notice, the
# high-score window, the about window, the quit question and the name prompt.
# Usage: dump_game.sh APP_DIR [LANGUAGE_FILE]
# Needs xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi; starts its own X server and
# session bus when run without them.
set -euo pipefail
app_dir=$(cd "$1" && pwd)
language=${2:-english.lng}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${VORPEX_DUMP_INNER:-}" ]; then
  export VORPEX_DUMP_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "${pid:-0}" "${bus:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$app_dir"/. "$work"/
rm -f "$work"/vorpex20.ini "$work"/score.nf? "$work"/*.ini
printf 'apple\n' > "$work/english.lst"
printf 'apple\n' > "$work/german.lst"
printf '[General]\r\nLanguage File=%s\r\n' "$language" > "$work/vorpex20.ini"
printf 'Ann|3/4|50|\r\nBob|1/2|10|\r\n' > "$work/score.nf1"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work"

dump() { echo "== $1"; /usr/bin/python3 "$here/atspi_tree.py" vorpex; echo; }
keys() { xdotool key --delay 150 "$@"; sleep 1; }

"$work/vorpex" >"$work/log.txt" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex' | head -n 1)
sleep 1
xdotool windowfocus --sync "$win"
sleep 1
dump "main window at start"
keys Return
keys a p x
dump "main window after A, P and X"
keys l e
dump "won notice"
keys Return
keys Tab Tab Tab Return
dump "high-score window"
keys Escape Tab Tab Return
dump "about window"
keys Return Tab Return
dump "quit question"
keys Return
dump "name prompt"
xdotool type --delay 60 'Reader'
keys Return
