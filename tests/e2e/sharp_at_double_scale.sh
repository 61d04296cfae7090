#!/usr/bin/env bash
# The main window at twice the scale (QT_SCALE_FACTOR=2) on a 2048 x 1536 screen, in each
# shipped skin: the gallows picture, a button, a score plate and the window's border show the
# double-resolution pictures, so each crop of the screen is much closer to the @2x picture than
# to the designed picture enlarged, whether pixel by pixel or smoothly.
# Usage: sharp_at_double_scale.sh APP_DIR  (starts its own X server of that size); screenshots
# go to $VORPEX_SHOTS when it is set.
set -euo pipefail
app_dir=$1
work=$(mktemp -d)
shots=${VORPEX_SHOTS:-$work}
trap 'kill "${pid:-0}" "${xpid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# An X server of its own: the suite's screen is too small for the window at twice the size.
Xvfb -displayfd 5 -screen 0 2048x1536x24 -noreset 5>"$work/display" 2>/dev/null &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no X server"
export DISPLAY=":$(cat "$work/display")"

cp -r "$app_dir"/. "$work/app"
rm -f "$work/app"/vorpex20.ini "$work/app"/score.nf? "$work/app"/*.ini
printf 'apple\n' > "$work/app/english.lst"
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=C.UTF-8 VORPEX_HOME="$work/app" QT_SCALE_FACTOR=2
list="$work/app/Skins/skins.ini"
# The third skin waits to be imported; listed here, it can be the current one.
printf '[Seaside]\r\nFilename=Seaside\\seaside.sfn\r\n' >> "$list"

# The normalised root-mean-square difference of two pictures of one size, as a number.
difference() {
  { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}
# The value of a key of the main window's section of a skin description file.
key() { tr -d '\r' < "$1" | sed -n "/^\[fMain\]/,/^\[/s/^$2=//p" | head -n 1; }

# The crop at (LEFT, TOP) of WIDTH x HEIGHT designed pixels must be closer to the same part of
# DOUBLED than to DESIGNED enlarged, by far.
check() {
  local name=$1 left=$2 top=$3 width=$4 height=$5 designed=$6 doubled=$7
  local geometry="$((width * 2))x$((height * 2))"
  convert "$shots/$skin-2x.png" -crop "$geometry+$((wx + left * 2))+$((wy + top * 2))" \
    +repage "$work/shown.png"
  convert "$doubled" -crop "$geometry+$((dl * 2))+$((dt * 2))" +repage "$work/fine.png"
  convert "$designed" -crop "${width}x${height}+$dl+$dt" +repage -filter point -resize 200% \
    "$work/blocky.png"
  convert "$designed" -crop "${width}x${height}+$dl+$dt" +repage -filter triangle -resize 200% \
    "$work/smooth.png"
  local fine blocky smooth
  fine=$(difference "$work/shown.png" "$work/fine.png")
  blocky=$(difference "$work/shown.png" "$work/blocky.png")
  smooth=$(difference "$work/shown.png" "$work/smooth.png")
  echo "$skin $name: difference to @2x $fine, to enlarged $blocky (blocky), $smooth (smooth)"
  awk -v f="$fine" -v b="$blocky" -v s="$smooth" 'BEGIN { exit !(f * 2 < b && f * 2 < s) }' ||
    fail "$skin $name is not drawn from its @2x picture"
}

for skin in Default Parchment Seaside; do
  sed -i "s/^Current Skin=.*/Current Skin=$skin\r/" "$list"
  case $skin in
    Default) description="$work/app/Skins/default/skin.ini" ;;
    Parchment) description="$work/app/Skins/Parchment/parchment.sfn" ;;
    Seaside) description="$work/app/Skins/Seaside/seaside.sfn" ;;
  esac
  folder=$(dirname "$description")
  "$work/app/vorpex" >"$work/log.txt" 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorpex$' | head -n 1)
  [ -n "$win" ] || fail "no window: $(cat "$work/log.txt")"
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
  [ "$WIDTH" = 1040 ] && [ "$HEIGHT" = 840 ] || fail "$skin: window of ${WIDTH}x$HEIGHT"
  import -window root "$shots/$skin-2x.png"

  # The gallows picture of the first stage, all of it.
  dl=0 dt=0
  check gallows "$(key "$description" pJPEGBack.Left)" "$(key "$description" pJPEGBack.Top)" \
    320 240 "$work/app/images/hang0.jpg" "$work/app/images/hang0@2x.jpg"
  # The left end of the disabled Hint button, clear of its caption.
  check button "$(key "$description" bHint.Left)" "$(key "$description" bHint.Top)" 14 47 \
    "$folder/buttons/big_default.bmp" "$folder/buttons/big_default@2x.bmp"
  # The left end of the score plate, clear of the score.
  check plate "$(key "$description" LabelScore.Left)" "$(key "$description" LabelScore.Top)" \
    14 42 "$folder/panels/score.bmp" "$folder/panels/score@2x.bmp"
  # The window's right border half way down, where no control sits.
  dl=506 dt=300
  check border 506 300 14 40 "$folder/main.bmp" "$folder/main@2x.bmp"

  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
echo "sharp at twice the scale: OK"
