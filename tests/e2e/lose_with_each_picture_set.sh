#!/usr/bin/env bash
# Loses a word in a real X window with each built-in picture set: "Hangman 1" after exactly
# twelve wrong letters (Meadow skin, English), "Hangman 2" after exactly two (Parchment skin,
# German). Next Word is double-clicked and Enter is pressed after a typed letter: neither
# may give the word up. With VORPEX_SHOTS set, screenshots of the words in play go there.
# Usage: lose_with_each_picture_set.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

typed() { type_text "$1" 150; }
lost_notice() { is_shown "$1"; }

# folder, language file, word list, word, skin, picture set
play() {
  fresh_folder "$work/$1"
  printf '%s\n' "$4" > "$folder/$3"
  printf '[General]\r\nLanguage File=%s\r\nDefault Graphic=%s\r\n' "$2" "$6" > "$folder/vorpex20.ini"
  printf '[Graphic 1]\r\nName=Hangman 1\r\nFilename=images\\hang*.jpg\r\n' >> "$folder/vorpex20.ini"
  printf '[Graphic 2]\r\nName=Hangman 2\r\nFilename=images\\hang1*.jpg\r\n' >> "$folder/vorpex20.ini"
  sed -i "s/^Current Skin=.*/Current Skin=$5/" "$folder/Skins/skins.ini"
  context=$1
  launch
  main_window
}

# Hangman 1: twelve wrong letters lose the word "cat", eleven do not.
play meadow english.lng english.lst cat Default 'Graphic 1'
shot_window -o meadow_before
xdotool mousemove $((wx + 86)) $((wy + 180)) click --repeat 2 --delay 90 1   # Next Word, twice
typed c
typed bdefg
keys Return                                    # a habit after typing: must give nothing up
shot_window -o meadow_in_play
typed a
typed hijklm
stays_false lost_notice 'You lost' || fail "lost after eleven wrong letters"
shot_window -o meadow_last_chance
typed n
poll lost_notice 'You lost' || fail "not lost after twelve wrong letters"
shot_window -o meadow_lost
keys Return
stop TERM
echo "Hangman 1: lost after exactly twelve wrong letters"

# Hangman 2: two wrong letters lose the word "Hut", one does not.
play parchment german.lng german.lst Hut Parchment 'Graphic 2'
xdotool mousemove $((wx + 434)) $((wy + 180)) click --repeat 2 --delay 90 1  # Neues Wort, twice
typed h
typed b
keys Return
stays_false lost_notice 'verloren' || fail "lost after one wrong letter"
shot_window -o parchment_in_play
typed c
poll lost_notice 'verloren' || fail "not lost after two wrong letters"
shot_window -o parchment_lost
keys Return
stop TERM
echo "Hangman 2: lost after exactly two wrong letters"
