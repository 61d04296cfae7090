#!/usr/bin/env bash
# Starts Vorpex for real from program folders that hold hostile files (named pipes, an endless
# device, folders, huge, empty and binary files, lone CR line ends, a ruinously complex mask).
# In each: the main window appears, is visible and takes clicks, the process lives, the error
# that names the file is shown where one is due (once), and the hostile files stay as they were.
# Usage: hostile_program_folders.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
pid=0
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $case: $*" >&2; [ -f "${folder:-}/log.txt" ] && cat "$folder/log.txt" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8
# Every error box's text also goes to the log, where this test reads it.
export QT_LOGGING_RULES="vorpex.errors.info=true"

visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort || true; }
# The error report is a plain message box titled with the program's name, as the main window
# is; the main window is 520 x 420 and the program's own boxes are 288 x 126.
answer_error_boxes() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vorpex$' 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0 HEIGHT=0)"
    if [ "$WIDTH" != 520 ] && { [ "$WIDTH" != 288 ] || [ "$HEIGHT" != 126 ]; }; then
      xdotool key Return
      sleep 0.3
    fi
  done
}

main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vorpex$' 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0)"
    [ "$WIDTH" = 520 ] && { echo "$w"; return 0; }
  done
  return 0
}

# A fresh copy of the program folder, as the player unpacked it.
fresh() {
  folder="$work/$case"
  mkdir -p "$folder"
  cp -r "$app_dir"/. "$folder"/
  rm -f "$folder"/vorpex20.ini "$folder"/score.nf? "$folder"/*.ini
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
  VORPEX_HOME="$folder" "$folder/vorpex" >"$folder/log.txt" 2>&1 &
  pid=$!
  win=""
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    answer_error_boxes
    win=$(main_window)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no main window appeared"
  # Errors of the first showing (the word list) come once the window is up.
  for _ in $(seq 15); do answer_error_boxes; sleep 0.1; done
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
  [ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 300 ] || fail "the window is ${WIDTH}x$HEIGHT"

  # Clickable: Next Word (a notice, for a list without words, is answered), then Exit asks
  # the quit question; Escape answers No.
  xdotool mousemove $((wx + 86)) $((wy + 180)) click 1
  sleep 0.8
  answer_error_boxes
  # The program's own notice is titled by its text; it is known by its size.
  local w
  for w in $(visible_windows); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null || echo WIDTH=0 HEIGHT=0)"
    if [ "$WIDTH" = 288 ] && [ "$HEIGHT" = 126 ]; then
      xdotool key Return
      sleep 0.5
      break
    fi
  done
  local windows
  windows=$(visible_windows)
  xdotool mousemove $((wx + 86)) $((wy + 372)) click 1
  sleep 1
  [ "$(visible_windows)" != "$windows" ] || fail "a click on Exit asked nothing"
  xdotool key Escape
  sleep 0.8
  kill -0 "$pid" 2>/dev/null || fail "the program ended after the quit question"
  [ "$(visible_windows)" = "$windows" ] || fail "the quit question stayed open"

  if [ -n "$expected" ]; then
    local count
    count=$(grep -cF -- "$expected" "$folder/log.txt" || true)
    [ "$count" = 1 ] || fail "the error \"$expected\" was shown $count times"
  fi
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  [ "$(fingerprint "$@")" = "$before" ] || fail "files changed: $before -> $(fingerprint "$@")"
  echo "$case: OK"
}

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
