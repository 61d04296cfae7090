#!/usr/bin/env bash
# Quits Vorpex when its settings cannot be written: the program folder lies on a small tmpfs
# that is filled up during play (or, where mounting is refused, the settings file is made
# read-only). The write error names the file, then a second question asks whether to quit
# without saving: No keeps the program open, Yes ends it; the top-ten entry made during play
# is on disk.
# Usage: quit_on_full_disk.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
disk="$work/disk"
pid=0
mounted=0
cleanup() {
  kill -9 "$pid" 2>/dev/null || true
  [ "$mounted" = 1 ] && umount "$disk" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$disk/log.txt" >&2 2>/dev/null || true; exit 1; }

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8
export QT_LOGGING_RULES="vorpex.errors.info=true"

mkdir -p "$disk"
if mount -t tmpfs -o size=512k tmpfs "$disk" 2>/dev/null; then
  mounted=1
elif [ "$(id -u)" = 0 ]; then
  echo "SKIP: no tmpfs may be mounted here, and root writes read-only files"
  exit 0
fi

# The program folder: the shipped files linked in, the files it writes really there.
for entry in "$app_dir"/*; do
  name=$(basename "$entry")
  case "$name" in vorpex20.ini | score.nf? | *.ini | *.lst) continue ;; esac
  ln -s "$entry" "$disk/$name"
done
printf 'apple\n' >"$disk/english.lst"
export VORPEX_HOME="$disk"

"$disk/vorpex" >"$disk/log.txt" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
[ -n "$win" ] || fail "no window appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.8; }
keys() { xdotool key --delay 120 "$@"; sleep 0.8; }
error_box() {
  local w
  for _ in $(seq 50); do
    # Titled like the main window; told apart by size.
    for w in $(xdotool search --onlyvisible --name '^Vorpex$' 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      [ "$WIDTH" != 288 ] && [ "$WIDTH" != 520 ] && return 0
    done
    sleep 0.1
  done
  return 1
}
question_shown() { xdotool search --onlyvisible --name '^Quit Vorpex$' >/dev/null 2>&1; }

# A won word, then New Game: the top-ten entry is written the moment it is made.
click 86 180
keys a p l e
keys Return
click 264 123
keys Return
xdotool type --delay 60 'Keeper'
keys Return
printf 'Keeper|1/1|50|\r\n' | cmp -s - "$disk/score.nf1" || fail "no entry: $(od -c "$disk/score.nf1")"

if [ "$mounted" = 1 ]; then
  dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
  expected="Cannot write \"$disk/vorpex20.ini\""
else
  chmod a-w "$disk/vorpex20.ini"
  expected="Cannot write \"$disk/vorpex20.ini\""
fi

# Quit: Yes, the write error naming the file, then the second question answered No.
click 86 372
keys Return
error_box || fail "no error box for the settings write"
grep -qF "$expected" "$disk/log.txt" || fail "the error does not name the settings file"
keys Return
question_shown || fail "no second question after the write error"
keys Escape
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "No ended the program"
question_shown && fail "the second question stayed open"

# Again, and Yes: the program ends.
click 86 372
keys Return
error_box || fail "no error box at the second quit"
keys Return
question_shown || fail "no second question at the second quit"
keys Return
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$pid" 2>/dev/null || fail "Yes did not end the program"
wait "$pid" 2>/dev/null || true
printf 'Keeper|1/1|50|\r\n' | cmp -s - "$disk/score.nf1" || fail "the entry is gone"
echo "quit on a full disk: OK"
