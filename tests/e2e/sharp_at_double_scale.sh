#!/usr/bin/env bash
# The main window at twice the scale (QT_SCALE_FACTOR=2) on a 2048 x 1536 screen, in each
# shipped skin: the gallows picture, a button, a score plate and the window's border show the
# double-resolution pictures, so each crop of the screen is much closer to the @2x picture than
# to the designed picture enlarged, whether pixel by pixel or smoothly.
# Usage: sharp_at_double_scale.sh APP_DIR  (starts its own X server of that size); screenshots
# go to $VORPEX_SHOTS when it is set.
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

# An X server of its own: the suite's screen is too small for the window at twice the size.
Xvfb -displayfd 5 -screen 0 2048x1536x24 -noreset 5>"$work/display" 2>/dev/null &
xpid=$!
end_x_server() { kill "$xpid" 2>/dev/null; }
on_exit end_x_server
wait_until "no X server" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

fresh_folder "$work/app"
printf 'apple\n' > "$work/app/english.lst"
export QT_SCALE_FACTOR=2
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
  convert "$shots/$skin-2x.png" -crop "$geometry+$((left * 2))+$((top * 2))" \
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
  skin_dir=$(dirname "$description")
  launch
  main_window
  [ "$WIDTH" = 1040 ] && [ "$HEIGHT" = 840 ] || fail "$skin: window of ${WIDTH}x$HEIGHT"
  steady_shot_window "$skin-2x"

  # The gallows picture of the first stage, all of it.
  dl=0 dt=0
  check gallows "$(key "$description" pJPEGBack.Left)" "$(key "$description" pJPEGBack.Top)" \
    320 240 "$work/app/images/hang0.jpg" "$work/app/images/hang0@2x.jpg"
  # The left end of the disabled Hint button, clear of its caption.
  check button "$(key "$description" bHint.Left)" "$(key "$description" bHint.Top)" 14 47 \
    "$skin_dir/buttons/big_default.bmp" "$skin_dir/buttons/big_default@2x.bmp"
  # The left end of the score plate, clear of the score.
  check plate "$(key "$description" LabelScore.Left)" "$(key "$description" LabelScore.Top)" \
    14 42 "$skin_dir/panels/score.bmp" "$skin_dir/panels/score@2x.bmp"
  # The window's right border half way down, where no control sits.
  dl=506 dt=300
  check border 506 300 14 40 "$skin_dir/main.bmp" "$skin_dir/main@2x.bmp"

  stop TERM
done
echo "sharp at twice the scale: OK"
