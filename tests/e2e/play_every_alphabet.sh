#!/usr/bin/env bash
# Plays Russian and Greek in a real X window, in each shipped skin, and Ukrainian in one: the language's own list
# opens with its letters file naming the alphabet; then a word of a list of one word is won
# with the keyboard (ё typed, a final sigma typed for σ, a plain α for ά) and lost with the
# "Hangman 2" set, which takes two wrong letters. With VORPEX_SHOTS set, screenshots of the
# shipped list's word in play, of a word half guessed, won and lost go there.
# Usage: play_every_alphabet.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

typed() { type_text "$1" 150; }

# folder name, skin, language file, its list, the one word, letters half of it, the rest, two
# wrong letters
play() {
  local name=$1 skin=$2 language=$3 list=$4 word=$5 half=$6 rest=$7 wrong=$8 stem=${3%.lng}
  context=$name
  fresh_folder "$work/$name"
  printf '[General]\r\nLanguage File=%s\r\nDefault Graphic=Graphic 2\r\n' "$language" \
    > "$folder/vorpex20.ini"
  printf '[Graphic 1]\r\nName=Hangman 1\r\nFilename=images\\hang*.jpg\r\n' >> "$folder/vorpex20.ini"
  printf '[Graphic 2]\r\nName=Hangman 2\r\nFilename=images\\hang1*.jpg\r\n' >> "$folder/vorpex20.ini"
  sed -i "s/^Current Skin=.*/Current Skin=$skin/" "$folder/Skins/skins.ini"

  # The shipped list: its letters file names its list and its alphabet.
  launch
  main_window
  main=$(visible_windows)
  wait_until "no letters file for $list" has_line "$folder/$stem.ini" "^[0-9]+;list=$list;alphabet=$stem\$"
  keys Return                                    # Next Word: the start button has the focus
  shot_window -o "${name}_shipped_list" "$main"
  stop TERM

  # A list of one word: won, then lost.
  printf '%s\n' "$word" > "$folder/$list"
  rm -f "$folder/$stem.ini"
  launch
  main_window
  main=$(visible_windows)
  keys Return
  typed "$half"
  shot_window -o "${name}_in_play" "$main"
  typed "$rest"
  new_window "$main"                             # the won notice
  shot -o "${name}_won"
  keys Return
  window_gone "$win"
  keys Return
  typed "$wrong"
  new_window "$main"                             # the lost notice
  shot -o "${name}_lost"
  keys Return
  window_gone "$win"
  stop TERM
  echo "$name: the shipped list opened with its alphabet; won and lost a word"
}

play russian_default Default russian.lng russian.lst ёжик ёж ик аб
play russian_parchment Parchment russian.lng russian.lst ёжик ёж ик аб
play greek_default Default greek.lng greek.lst θάλασσα θα λς βγ
play greek_parchment Parchment greek.lng greek.lst θάλασσα θα λς βγ
play ukrainian_default Default ukrainian.lng ukrainian.lst їжак їж ак бв
