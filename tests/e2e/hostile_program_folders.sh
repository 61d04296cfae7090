#!/usr/bin/env bash
# Starts Vorpex for real from program folders that hold hostile files (named pipes, an endless
# device, folders, huge, empty and binary files, lone CR line ends, a ruinously complex mask).
# In each: the main window appears, is visible and takes clicks, the process lives, the error
# that names the file is shown where one is due (once), and the hostile files stay as they were.
# Usage: hostile_program_folders.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

# Every error box's text also goes to the log, where this test reads it.
export QT_LOGGING_RULES="vorpex.errors.info=true"

# The error report is a plain message box titled with the program's name, as the main window
# is; the main window is 520 x 420 and the program's own boxes are 288 x 126.
answer_error_boxes() {
  local w X Y WIDTH HEIGHT
  for w in $(windows_named '^Vorpex$'); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0 HEIGHT=0)"
    if [ "$WIDTH" != 520 ] && { [ "$WIDTH" != 288 ] || [ "$HEIGHT" != 126 ]; }; then
      xdotool key Return
      # Not gone yet: the next look at the boxes answers it again.
      poll -t 2 not is_visible "$w" || true
    fi
  done
}
# Answers error boxes for the settle time: errors that may come, with nothing to wait for.
answer_error_boxes_a_while() {
  local end=$(($(e2e_now) + $(e2e_micros "$e2e_settle")))
  while [ "$(e2e_now)" -lt "$end" ]; do
    answer_error_boxes
    sleep 0.05
  done
}

main_window_up() {
  local w X Y WIDTH HEIGHT
  running || fail "the program ended"
  answer_error_boxes
  for w in $(windows_named '^Vorpex$'); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0)"
    [ "$WIDTH" = 520 ] && { win=$w; return 0; }
  done
  return 1
}

# A fresh copy of the program folder, as the player unpacked it.
fresh() {
  context=$case
  fresh_folder "$work/$case"
  printf 'apple\ncherry\n' >"$folder/english.lst"
}

# What a file is and holds, to tell whether the program changed it.
fingerprint() {
  local f
  for f in "$@"; do
    if [ -p "$folder/$f" ]; then echo "$f pipe"
    elif [ -L "$folder/$f" ]; then echo "$f link $(readlink "$folder/$f")"
    elif [ -d "$folder/$f" ]; then echo "$f folder $(ls -A "$folder/$f" | wc -l)"
    elif [ -f "$folder/$f" ]; then echo "$f file $(md5sum <"$folder/$f")"
    else echo "$f missing"; fi
  done
}

run_case() {
  local expected=$1
  shift
  local before
  before=$(fingerprint "$@")
  launch
  wait_until "no main window appeared" main_window_up
  # Errors of the first showing (the word list) come once the window is up.
  if [ -n "$expected" ]; then
    poll logged "$expected" || true
  fi
  answer_error_boxes_a_while
  geometry "$win"
  wx=$X wy=$Y
  [ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 300 ] || fail "the window is ${WIDTH}x$HEIGHT"

  # Clickable: Next Word (a notice, for a list without words, is answered), then Exit asks
  # the quit question; Escape answers No.
  click 86 180
  answer_error_boxes_a_while
  # The program's own notice is titled by its text; it is known by its size.
  local w
  for w in $(visible_windows); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0 HEIGHT=0)"
    if [ "$WIDTH" = 288 ] && [ "$HEIGHT" = 126 ]; then
      xdotool key Return
      window_gone "$w" "the notice was not answered"
      break
    fi
  done
  local windows
  windows=$(visible_windows)
  click 86 372
  poll not windows_are "$windows" || fail "a click on Exit asked nothing"
  xdotool key Escape
  poll windows_are "$windows" || fail "the quit question stayed open"
  settle
  running || fail "the program ended after the quit question"
  [ "$(visible_windows)" = "$windows" ] || fail "the quit question stayed open"

  if [ -n "$expected" ]; then
    local count
    count=$(grep -cF -- "$expected" "$folder/log.txt" || true)
    [ "$count" = 1 ] || fail "the error \"$expected\" was shown $count times"
  fi
  stop KILL
  [ "$(fingerprint "$@")" = "$before" ] || fail "files changed: $before -> $(fingerprint "$@")"
  echo "$case: OK"
}

windows_are() { [ "$(visible_windows)" = "$1" ]; }
logged() { grep -qF -- "$1" "$log"; }

not_regular() { echo "Cannot read \"$folder/$1\": it is not a regular file"; }
list_not_regular() { echo "Cannot read word list \"$folder/$1\": it is not a regular file"; }

case=pipe_settings; fresh
mkfifo "$folder/vorpex20.ini"
run_case "$(not_regular vorpex20.ini)" vorpex20.ini

case=pipe_word_list; fresh
rm "$folder/english.lst"; mkfifo "$folder/english.lst"
run_case "$(list_not_regular english.lst)" english.lst

case=pipe_letters_file; fresh
mkfifo "$folder/english.ini"
run_case "$(not_regular english.ini)" english.ini english.lst

case=endless_device; fresh
rm "$folder/english.lst"; ln -s /dev/zero "$folder/english.lst"
run_case "$(list_not_regular english.lst)" english.lst

case=folder_settings; fresh
mkdir "$folder/vorpex20.ini"
run_case "Cannot read \"$folder/vorpex20.ini\": it is a folder" vorpex20.ini

case=folder_skin_list; fresh
rm "$folder/Skins/skins.ini"; mkdir "$folder/Skins/skins.ini"
run_case "Cannot read \"$folder/Skins/skins.ini\": it is a folder" Skins/skins.ini

case=huge_settings; fresh
{ printf '[General]\r\nLanguage File=german.lng\r\n'; head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' ';'; } >"$folder/vorpex20.ini"
run_case "Cannot read \"$folder/vorpex20.ini\": the file is larger than 4 MB" vorpex20.ini

case=huge_word; fresh
{ printf 'apple\n'; head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 'x'; printf '\n'; } >"$folder/english.lst"
run_case "" english.lst

case=empty_files; fresh
: >"$folder/english.lst"
: >"$folder/Skins/skins.ini"
run_case "" english.lst Skins/skins.ini

case=binary_files; fresh
head -c 65536 /dev/urandom >"$folder/english.lst"
head -c 4096 /dev/urandom >"$folder/Skins/skins.ini"
run_case "" english.lst Skins/skins.ini

case=lone_cr; fresh
printf '[General]\rLanguage File=german.lng\rDefault Graphic=Graphic 1\r\r[Graphic 1]\rName=Hangman 1\rFilename=images\\hang*.jpg\r' >"$folder/vorpex20.ini"
run_case "" vorpex20.ini
# Kept as the file says: German, so nothing had to be written back.

case=complex_mask; fresh
mask=$(sed -n 's/^Background Mask=//p' "$folder/Skins/default/skin.ini" | head -n 1 | tr -d '\r' | tr '\\' '/')
[ -n "$mask" ] || fail "the default skin names no mask"
python3 - "$folder/Skins/default/$mask" <<'PY'
import struct, sys
# Thousands of one-pixel strips each way: millions of rectangles once banded.
rects = [(x, 0, x + 1, 421) for x in range(0, 520, 2)] * 6 + [(0, y, 520, y + 1) for y in range(0, 421, 2)] * 6
head = struct.pack('<IIII', 32, 1, len(rects), 16 * len(rects)) + struct.pack('<iiii', 0, 0, 520, 421)
open(sys.argv[1], 'wb').write(head + b''.join(struct.pack('<iiii', *r) for r in rects))
PY
run_case "Error Loading Mask: $folder/Skins/default/$mask" "Skins/default/$mask"

echo "hostile program folders: OK"
