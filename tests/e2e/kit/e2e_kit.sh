# shellcheck shell=bash
# Shared by the real-window scripts in tests/e2e/, which source it first thing:
#   source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"
# It takes the script's APP_DIR argument as $app_dir, makes the scratch folder $work (removed at
# exit, with the program), and gives the program a folder of its own, finds its windows by name,
# clicks, types, takes screenshots, and waits for what can be seen instead of sleeping.
# Needs xdotool and ImageMagick, and an X server (run the script under xvfb-run).

set -euo pipefail

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: $(basename "$0") APP_DIR" >&2
  exit 2
fi
app_dir=$1
script=$(basename "$0" .sh)
work=$(mktemp -d)
shots=${VORPEX_SHOTS:-$work/shots}
mkdir -p "$shots"
pid=
log=
# Said before a failure's message, e.g. the case of a script that runs several.
context=
# How long a wait lasts before it fails, and how long a repaint or a handler with nothing to
# see from outside is given.
e2e_timeout=30
e2e_settle=0.5
e2e_key_delay=40

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8

e2e_cleanups=()
# Runs FUNCTION at exit, after the program is ended and before the scratch folder goes.
on_exit() { e2e_cleanups+=("$1"); }
e2e_cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  local c
  for c in "${e2e_cleanups[@]}"; do "$c" || true; done
  rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $script: ${context:+$context: }$*" >&2
  if [ -n "${VORPEX_SHOTS:-}" ] && import -window root "$shots/failure.png" 2>/dev/null; then
    echo "the screen: $shots/failure.png" >&2
  fi
  if [ -n "$log" ] && [ -s "$log" ]; then
    echo "--- $log" >&2
    cat "$log" >&2
  fi
  exit 1
}

settle() { sleep "$e2e_settle"; }

# Decimal SECONDS in microseconds.
e2e_micros() {
  local whole=${1%%.*} fraction=
  [[ $1 != *.* ]] || fraction=${1#*.}
  fraction=${fraction}000000
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}
e2e_now() { echo "${EPOCHREALTIME/./}"; }

# ---- Waiting

# Runs COMMAND until it succeeds; false when the timeout (seconds, default $e2e_timeout)
# passes first.
poll() {
  local limit=$e2e_timeout
  if [ "$1" = -t ]; then limit=$2; shift 2; fi
  local end=$(($(e2e_now) + $(e2e_micros "$limit")))
  until "$@"; do
    [ "$(e2e_now)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
# Fails with MESSAGE unless COMMAND succeeds before the timeout.
wait_until() {
  local message=$1
  shift
  poll "$@" || fail "$message"
}
# True when COMMAND stays false for the settle time: a check that something does not happen.
stays_false() {
  local end=$(($(e2e_now) + $(e2e_micros "$e2e_settle")))
  while [ "$(e2e_now)" -lt "$end" ]; do
    ! "$@" || return 1
    sleep 0.05
  done
}

# FILE holds a line matching the extended regular expression (line ends of CR LF included).
has_line() { [ -f "$1" ] && tr -d '\r' <"$1" | grep -qE -- "$2"; }

# ---- The program

# A fresh copy of the program folder at FOLDER, as the player unpacked it, with no settings,
# scores or letters files; the program started next lives there and logs to its log.txt.
fresh_folder() {
  folder=$1
  mkdir -p "$folder"
  cp -r "$app_dir"/. "$folder"/
  rm -f "$folder"/vorpex20.ini "$folder"/score.nf? "$folder"/*.ini "$folder"/drawnwords.json "$folder"/statistics.json
  use_folder "$folder"
}
# Lets the next program live in FOLDER (already filled) and log to its log.txt.
use_folder() {
  folder=$1
  log=$folder/log.txt
  export VORPEX_HOME=$folder
}

# Starts COMMAND (the folder's program by default) in the background, its output in $log.
launch() {
  [ -n "$log" ] || log=$work/log.txt
  if [ $# -eq 0 ]; then set -- "$folder/vorpex"; fi
  "$@" >"$log" 2>&1 &
  pid=$!
}
running() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }
# Waits for the program to end; false if it still runs after the timeout.
ended() {
  poll not running || return 1
  wait "$pid" 2>/dev/null || true
}
# Ends the program at once with SIGNAL (TERM, KILL) and waits for it.
stop() {
  kill "-$1" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# ---- Windows

# The ids of the visible windows whose title matches PATTERN, oldest first; nothing if none.
windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
is_shown() { [ -n "$(windows_named "$1")" ]; }
is_gone() { [ -z "$(windows_named "$1")" ]; }
# Sets X, Y, WIDTH and HEIGHT from window WIN.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# Waits for a visible window whose title matches PATTERN and sets win, X, Y, WIDTH and HEIGHT
# from it (the oldest such window, or with "newest" the newest); fails with MESSAGE if none
# comes.
window() {
  local pattern=$1 which=${2:-oldest} message=${3:-no window \"$1\" appeared} ids
  e2e_found() { ids=$(windows_named "$pattern"); [ -n "$ids" ]; }
  wait_until "$message" e2e_found
  if [ "$which" = newest ]; then win=$(tail -n 1 <<<"$ids"); else win=$(head -n 1 <<<"$ids"); fi
  geometry "$win"
}
# The main window: win, and its corner in wx and wy (as in the clicks below).
main_window() {
  window '^Vorpex$'
  wx=$X wy=$Y
}
# Window WIN's title matches PATTERN (extended regular expression), e.g. to wait for it to
# change: wait_until MESSAGE title_matches "$win" PATTERN.
title_matches() { xdotool getwindowname "$1" 2>/dev/null | grep -qE -- "$2"; }
# Every visible window with a title, one id a line.
visible_windows() { windows_named '.' | sort; }
# Waits for a visible window that is none of KNOWN (ids as visible_windows gives them), for
# windows whose titles the script does not know; sets win, X, Y, WIDTH and HEIGHT from it.
new_window() {
  local known=$1 fresh
  e2e_new() { fresh=$(visible_windows | grep -vxF -e "${known:-none}" | tail -n 1); [ -n "$fresh" ]; }
  wait_until "no new window appeared" e2e_new
  win=$fresh
  geometry "$win"
}
is_visible() { visible_windows | grep -qxF -e "$1"; }
# Waits for window WIN to go.
window_gone() { wait_until "${2:-window $1 stayed open}" not is_visible "$1"; }
not() { ! "$@"; }

# Wait for a window whose title matches PATTERN to show, or for every such window to go; fail
# with MESSAGE if it does not.
shown() { wait_until "${2:-no window \"$1\" appeared}" is_shown "$1"; }
gone() { wait_until "${2:-the window \"$1\" stayed open}" is_gone "$1"; }

# Gives window WIN the keyboard's focus, as a window manager would, and waits till it has it.
focus() {
  xdotool windowfocus "$1"
  wait_until "window $1 did not take the focus" has_focus "$1"
}
has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# ---- Mouse and keys

# Clicks at DX, DY inside the main window.
click() { click_at $((wx + $1)) $((wy + $2)); }
# Clicks at X, Y of the screen.
click_at() { xdotool mousemove "$1" "$2" click 1; }
# Presses KEYS one after another.
keys() { xdotool key --delay "$e2e_key_delay" "$@"; }
# Types TEXT, letter by letter, DELAY milliseconds apart.
type_text() {
  if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then e2e_map_letters "$1"; fi
  # Text goes into a window just shown (a file dialog, the name prompt); a slow program, such as
  # one built with the sanitizers, gives its field the focus a moment after the window maps.
  settle
  xdotool type --delay "${2:-$e2e_key_delay}" "$1"
}
# Gives each letter of TEXT that no key bears a free key of its own, for good. xdotool would
# map such a letter to a key for a moment only, and a busy program that reads the map after it
# is undone loses the letter.
e2e_map_letters() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
low, high, width = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
count = high.value - low.value + 1
table = x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(width))
keys = [[table[i * width.value + j] for j in range(width.value)] for i in range(count)]
borne = {sym for syms in keys for sym in syms}
free = [low.value + i for i, syms in enumerate(keys) if not any(syms)]
# Latin-1 letters are their own keysyms; the others are Unicode keysyms.
wanted = sorted({ord(c) if ord(c) < 0x100 else 0x1000000 + ord(c) for c in sys.argv[1] if ord(c) > 0x7e})
for sym in wanted:
    if sym not in borne:
        x.XChangeKeyboardMapping(display, free.pop(0), 1, (ctypes.c_ulong * 1)(sym), 1)
x.XSync(display, 0)
PY
}

# ---- Screenshots

# Pictures that only a person looks at are taken when VORPEX_SHOTS asks for them: with -o
# first, shot and shot_window do nothing otherwise.
e2e_skip_shot() { [ "$1" = -o ] && [ -z "${VORPEX_SHOTS:-}" ]; }

# The screen (or the part given as WIDTHxHEIGHT+X+Y) as FILE; the same pixels give the same
# file, with no time stamp in it.
e2e_grab() {
  import -window root ${2:+-crop "$2" +repage} -define png:exclude-chunks=date,time "$1"
}
# The whole screen as $shots/NAME.png, once the last input is painted.
shot() {
  e2e_skip_shot "$1" && return 0
  [ "$1" != -o ] || shift
  settle
  e2e_grab "$shots/$1.png"
}
# Window WIN's part of the screen (the last window waited for by default) as $shots/NAME.png,
# once two shots a settle time apart are the same: for paintings that take long, as of big
# pictures.
steady_shot_window() {
  local X Y WIDTH HEIGHT
  geometry "${2:-$win}"
  local area="${WIDTH}x${HEIGHT}+$X+$Y"
  e2e_grab "$shots/$1.png" "$area"
  wait_until "the screen did not settle for $1" e2e_steady "$1" "$area"
}
e2e_steady() {
  mv "$shots/$1.png" "$work/previous_shot.png"
  settle
  e2e_grab "$shots/$1.png" "$2"
  cmp -s "$shots/$1.png" "$work/previous_shot.png"
}
# Window WIN's part of the screen (the last window waited for by default) as $shots/NAME.png.
shot_window() {
  e2e_skip_shot "$1" && return 0
  [ "$1" != -o ] || shift
  settle
  local X Y WIDTH HEIGHT
  geometry "${2:-$win}"
  e2e_grab "$shots/$1.png" "${WIDTH}x${HEIGHT}+$X+$Y"
}
# The colour "R G B" (0 to 255) of the pixel at X, Y of screenshot NAME.
pixel() {
  convert "$shots/$1.png" -crop "1x1+$2+$3" +repage \
    -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:
}
