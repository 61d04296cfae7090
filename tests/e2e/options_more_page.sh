#!/usr/bin/env bash
# The options dialog's second page in a real X window, in each shipped skin in English and
# German: More options shows the sound and animation switches in the middle groups' places,
# Back the word options again. Space on the first switch turns sound off; the quit stores it.
# Usage: options_more_page.sh APP_DIR  (run under xvfb-run, or with DISPLAY set)
# shellcheck source=kit/e2e_kit.sh
source "$(dirname "${BASH_SOURCE[0]}")/kit/e2e_kit.sh"

for skin in Default Parchment Seaside; do
  for language in english german; do
    context="$skin, $language"
    fresh_folder "$work/$skin-$language"
    printf 'apple\n' >"$folder/english.lst"
    ini="$folder/vorpex20.ini"
    printf '[General]\r\nLanguage File=%s.lng\r\n' "$language" >"$ini"
    # Seaside ships in its own folder for players to import; listed here as an import lists it.
    printf '\r\n[Seaside]\r\nFilename=Seaside\\seaside.sfn\r\n' >>"$folder/Skins/skins.ini"
    sed -i "s/^Current Skin=.*/Current Skin=$skin/" "$folder/Skins/skins.ini"

    launch
    main_window
    click 456 123
    window '^(Options|Optionen)$'
    ox=$X oy=$Y
    shot_window "options $skin $language"
    # More options, right of the picture sets' title.
    click_at $((ox + 358)) $((oy + 71))
    settle
    shot_window "options $skin $language more"
    # The first switch has the focus: Space turns sound off; Back, then Close.
    keys space
    click_at $((ox + 358)) $((oy + 71))
    settle
    click_at $((ox + 225)) $((oy + 415))
    gone '^(Options|Optionen)$' "Close left the dialog open"

    known=$(visible_windows)
    click 496 10
    new_window "$known"
    keys Return
    ended || fail "Yes did not end the program"
    sed -n '/^\[Options\]/,/^\[/p' "$ini" | tr -d '\r' | grep -qx 'Sound=0' ||
      fail "no Sound=0 in [Options]: $(cat "$ini")"
    sed -n '/^\[Options\]/,/^\[/p' "$ini" | tr -d '\r' | grep -qx 'Animations=1' ||
      fail "no Animations=1 in [Options]: $(cat "$ini")"
  done
done
echo "options second page in a real window: OK"
