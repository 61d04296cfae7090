#!/usr/bin/env bash
# The statistics of play in a real window: a word won reaches statistics.json at once, before
# the program ends; F7 opens the high-score window on its statistics page, whose button leads
# to the top-ten lists; an empty list says so. Each shipped skin, at 1x and 2x, with an empty
# and a full history, in English and German.
# Usage: statistics_view.sh APP_DIR  (starts its own X server); screenshots go to
# $VORPEX_SHOTS when it is set.
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

# An X server of its own, large enough for the windows at twice the size.
Xvfb -displayfd 5 -screen 0 2048x1536x24 -noreset 5>"$work/display" 2>/dev/null &
xpid=$!
end_x_server() { kill "$xpid" 2>/dev/null; }
on_exit end_x_server
wait_until "no X server" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# An evening's play: 31 words over two grades, a streak going, a chart with a long bar.
full_history() {
  cat <<'JSON'
{"format": "Vorpex statistics", "version": 1,
 "grades": [
  {"played": 6, "won": 4, "lost": 1, "givenUp": 1, "currentStreak": 2, "bestStreak": 2,
   "wonByMisses": [1, 2, 1], "hintsUsed": 3, "bestScore": 140},
  {"played": 25, "won": 21, "lost": 3, "givenUp": 1, "currentStreak": 5, "bestStreak": 9,
   "wonByMisses": [3, 6, 5, 3, 2, 1, 0, 1], "hintsUsed": 7, "bestScore": 212},
  {"played": 0, "won": 0, "lost": 0, "givenUp": 0, "currentStreak": 0, "bestStreak": 0,
   "wonByMisses": [], "hintsUsed": 0},
  {"played": 0, "won": 0, "lost": 0, "givenUp": 0, "currentStreak": 0, "bestStreak": 0,
   "wonByMisses": [], "hintsUsed": 0}],
 "overall": {"played": 31, "won": 25, "lost": 4, "givenUp": 2, "currentStreak": 5,
   "bestStreak": 9, "wonByMisses": [4, 8, 6, 3, 2, 1, 0, 1], "hintsUsed": 10, "bestScore": 212}}
JSON
}

# The program in FOLDER with SKIN and LANGUAGE; HISTORY "full" writes statistics and scores.
prepare() {
  local skin=$1 language=$2 history=$3
  fresh_folder "$work/app-$skin-$language-$history"
  printf 'apple\n' > "$folder/english.lst"
  printf '[General]\r\nLanguage File=%s\r\n' "$language" > "$folder/vorpex20.ini"
  if [ "$skin" = Seaside ]; then
    printf '[Seaside]\r\nFilename=Seaside\\seaside.sfn\r\n' >> "$folder/Skins/skins.ini"
    sed -i 's/^Current Skin=.*/Current Skin=Seaside\r/' "$folder/Skins/skins.ini"
  fi
  if [ "$history" = full ]; then
    full_history > "$folder/statistics.json"
    printf 'Anna|21/25|212|\r\nBen|9/10|96|\r\nCarla|4/6|40|\r\n' > "$folder/score.nf1"
  fi
}

# Opens the statistics with F7 and takes both pages; SCALE multiplies the window's places.
both_pages() {
  local name=$1 scale=$2 known
  main_window
  focus "$win"
  known=$(visible_windows)
  keys F7
  new_window "$known"
  local scores=$win sx=$X sy=$Y
  shot_window -o "$name-statistics"
  # The page button: right of Close.
  click_at $((sx + 362 * scale)) $((sy + 415 * scale))
  settle
  shot_window -o "$name-highscores" "$scores"
  keys Escape
  window_gone "$scores"
}

# A word won is counted in the file at once, while the program still runs.
context="counting a word:"
prepare default english.lng empty
launch
main_window
focus "$win"
keys Return
settle
type_text "aple"
wait_until "the won word was not counted" has_line "$folder/statistics.json" '"won": 1'
has_line "$folder/statistics.json" '"currentStreak": 1' || fail "the streak did not start"
stop TERM

for skin in default Seaside; do
  for scale in 1 2; do
    for history in empty full; do
      context="$skin at ${scale}x, $history history:"
      prepare "$skin" english.lng "$history"
      QT_SCALE_FACTOR=$scale launch
      both_pages "$skin-${scale}x-$history" "$scale"
      stop TERM
    done
  done
done

context="German:"
prepare default german.lng full
launch
both_pages "german-full" 1
stop TERM
