#!/usr/bin/env bash
# Installs Vorpex as its package does (prefix /usr below a DESTDIR), makes the installation
# read-only and plays it from the menu entry's Exec line with a fresh HOME: the player's folder
# appears below the XDG data home, a word is won, the quit writes the settings and the top-ten
# list there, and nothing in the installation changes. Then a start whose player's folder
# cannot be made says so and ends.
# Usage: installed_game.sh APP_DIR  (the build's program folder; run under xvfb-run)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

build_dir=$(cd "$app_dir/.." && pwd)
writable_again() { chmod -R u+w "$work"; }
on_exit writable_again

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

unset VORPEX_HOME XDG_DATA_HOME
export HOME=$work/home
mkdir -p "$HOME"
log=$work/log.txt

launch "$stage$exec_line"
main_window
own=$HOME/.local/share/vorpex
for f in english.lng english.lst images/hang0.jpg Skins/skins.ini Skins/default/skin.ini; do
  [ -f "$own/$f" ] || fail "the player's folder lacks $f"
done
[ ! -e "$own/vorpex" ] || fail "the executable was copied"
wait_until "no settings in the player's folder" has_line "$own/vorpex20.ini" '^Language File=english.lng'

# Next Word, the word by keyboard, the won notice; then quit with Yes into the top ten.
click 86 180
keys a p l e
window '^You won!!!'
keys Return
gone '^You won!!!'
click 86 372
window '^Quit Vorpex'
keys Return
window '^You entered the TOP 10'
type_text 'Tester'
keys Return
ended || fail "Yes did not end the program"

printf 'Tester|1/1|50|\r\n' | cmp -s - "$own/score.nf1" || fail "score.nf1: $(od -c "$own/score.nf1")"
grep -q '^GradeOfDifficulty=1' "$own/vorpex20.ini" || fail "no options at quit"
grep -q "^Wordlist=$own/english.lst" "$own/vorpex20.ini" || fail "the word list is not the player's"
[ -f "$own/english.ini" ] || fail "no letters file in the player's folder"
listing | diff "$work/before.txt" - >&2 || fail "the installation changed"

# A player's folder that cannot be made: a file lies where the data home should be.
export HOME=$work/blocked
mkdir -p "$HOME/.local"
: >"$HOME/.local/share"
launch "$stage$exec_line"
window '^vorpex$' oldest "no error box appeared"
focus "$win"
keys Return
poll not running || fail "the program did not end after the error"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 1 ] || fail "exit status $rc"
grep -qF "Cannot create the folder \"$HOME/.local/share/vorpex\"" "$log" ||
  fail "the error does not name the folder"
grep -qF "  $data" "$log" || fail "it does not say where it looked"
echo "installed and played: OK"
