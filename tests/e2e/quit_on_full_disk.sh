#!/usr/bin/env bash
# Quits Vorpex when its settings cannot be written: the program folder lies on a small tmpfs
# that is filled up during play (or, where mounting is refused, the settings file is made
# read-only). The write error names the file, then a second question asks whether to quit
# without saving: No keeps the program open, Yes ends it; the top-ten entry made during play
# is on disk.
# Usage: quit_on_full_disk.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

disk="$work/disk"
mounted=0
unmount() { [ "$mounted" = 0 ] || umount "$disk" 2>/dev/null; }
writable_again() { chmod -R u+w "$work" 2>/dev/null; }
on_exit unmount
on_exit writable_again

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
use_folder "$disk"

launch
main_window
# The write error is titled like the main window; told apart by size.
error_box() {
  local w X Y WIDTH HEIGHT
  for w in $(windows_named '^Vorpex$'); do
    geometry "$w"
    [ "$WIDTH" != 288 ] && [ "$WIDTH" != 520 ] && return 0
  done
  return 1
}
question_shown() { is_shown '^Quit Vorpex$'; }

# A won word, then New Game: the top-ten entry is written the moment it is made.
click 86 180
keys a p l e
window '^You won!!!'
keys Return
gone '^You won!!!'
click 264 123
window '^New Game$'
keys Return
window '^You entered the TOP 10'
type_text 'Keeper'
keys Return
gone '^You entered the TOP 10'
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
window '^Quit Vorpex$'
keys Return
poll error_box || fail "no error box for the settings write"
grep -qF "$expected" "$disk/log.txt" || fail "the error does not name the settings file"
keys Return
poll question_shown || fail "no second question after the write error"
keys Escape
poll not question_shown || fail "the second question stayed open"
settle
running || fail "No ended the program"
question_shown && fail "the second question stayed open"

# Again, and Yes: the program ends.
click 86 372
window '^Quit Vorpex$'
keys Return
poll error_box || fail "no error box at the second quit"
keys Return
poll question_shown || fail "no second question at the second quit"
keys Return
ended || fail "Yes did not end the program"
printf 'Keeper|1/1|50|\r\n' | cmp -s - "$disk/score.nf1" || fail "the entry is gone"
echo "quit on a full disk: OK"
