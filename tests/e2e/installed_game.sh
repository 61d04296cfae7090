#!/usr/bin/env bash
# Installs Vorpex as its package does (prefix /usr below a DESTDIR), makes the installation
# read-only and plays it from the menu entry's Exec line with a fresh HOME: the player's folder
# appears below the XDG data home, a word is won, the quit writes the settings and the top-ten
# list there, and nothing in the installation changes. Then a start whose player's folder
# cannot be made says so and ends.
# Usage: installed_game.sh APP_DIR  (the build's program folder; run under xvfb-run)
set -euo pipefail
app_dir=$1
build_dir=$(cd "$app_dir/.." && pwd)
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$work/stage
DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "install: $(cat "$work/install.log")"

# Everything lands below the prefix, laid out as the desktop expects.
[ "$(ls -A "$stage")" = usr ] || fail "installed outside the prefix: $(ls -A "$stage")"
usr=$stage/usr
data=$usr/share/vorpex
[ -x "$usr/games/vorpex" ] || fail "no executable in games/"
for f in english.lng german.lng english.lst images/hang0.jpg Skins/skins.ini \
  Skins/default/skin.ini Skins/Parchment/parchment.sfn; do
  [ -f "$data/$f" ] || fail "default file missing: $f"
done
[ ! -e "$data/vorpex" ] || fail "the executable was installed as a default file"
desktop=$(ls "$usr"/share/applications/*.desktop)
id=$(basename "$desktop" .desktop)
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "menu categories"
[ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream data"
for side in 16 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${side}x$side/apps/$id.png
  # A round badge: see-through corners, an opaque middle.
  [ "$(identify -format '%wx%h %[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' "$icon")" = "${side}x$side 0 1" ] ||
    fail "icon $side: $(identify -format '%wx%h %[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' "$icon")"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = /usr/games/vorpex ] || fail "Exec=$exec_line"

# One known word, then the installation becomes read-only; its listing is kept to compare.
printf 'apple\n' >"$data/english.lst"
chmod -R a-w "$usr"
listing() { (cd "$usr" && find . -printf '%p %s %T@ %m\n' | sort); }
listing >"$work/before.txt"

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8
unset VORPEX_HOME XDG_DATA_HOME
export HOME=$work/home
mkdir -p "$HOME"

start() {
  "$stage$exec_line" >"$work/log.txt" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
  [ -n "$win" ] || fail "no window appeared: $(cat "$work/log.txt")"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
}
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
stopped() { for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done; return 1; }

start
own=$HOME/.local/share/vorpex
for f in english.lng english.lst images/hang0.jpg Skins/skins.ini Skins/default/skin.ini; do
  [ -f "$own/$f" ] || fail "the player's folder lacks $f"
done
[ ! -e "$own/vorpex" ] || fail "the executable was copied"
grep -q '^Language File=english.lng' "$own/vorpex20.ini" || fail "no settings in the player's folder"

# Next Word, the word by keyboard, the won notice; then quit with Yes into the top ten.
click 86 180
keys a p l e
keys Return
click 86 372
keys Return
xdotool type --delay 60 'Tester'
keys Return
stopped || fail "Yes did not end the program"

printf 'Tester|1/1|50|\r\n' | cmp -s - "$own/score.nf1" || fail "score.nf1: $(od -c "$own/score.nf1")"
grep -q '^GradeOfDifficulty=1' "$own/vorpex20.ini" || fail "no options at quit"
grep -q "^Wordlist=$own/english.lst" "$own/vorpex20.ini" || fail "the word list is not the player's"
[ -f "$own/english.ini" ] || fail "no letters file in the player's folder"
listing | diff "$work/before.txt" - >&2 || fail "the installation changed"

# A player's folder that cannot be made: a file lies where the data home should be.
export HOME=$work/blocked
mkdir -p "$HOME/.local"
: >"$HOME/.local/share"
"$stage$exec_line" >"$work/log.txt" 2>&1 &
pid=$!
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^vorpex$' | head -n 1)
[ -n "$box" ] || fail "no error box appeared: $(cat "$work/log.txt")"
sleep 0.5
xdotool windowfocus --sync "$box" key Return
stopped || fail "the program did not end after the error"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 1 ] || fail "exit status $rc"
grep -qF "Cannot create the folder \"$HOME/.local/share/vorpex\"" "$work/log.txt" ||
  fail "the error does not name the folder: $(cat "$work/log.txt")"
grep -qF "  $data" "$work/log.txt" ||
  fail "it does not say where it looked: $(cat "$work/log.txt")"
echo "installed and played: OK"
