#!/usr/bin/env bash
# Shoots every screen and pop-up of the game, the social ones too, in several languages, by
# playing the tours in tools/screens/ through the playtest driver, and puts a contact sheet of each
# language beside the pictures, to look over text and art after a change.
#
#   tools/shoot-screens.sh [OUT_DIR] [LANG ...]   (default: build/screens, en de ru ja)
#
# Each tour starts on an empty data folder with the same seed and clock, so two runs on the same
# tree give the same pictures. A tour goes on past a step that fails (a control that a language
# or a change moved), and the failures are listed at the end, with the tour's answers in
# OUT_DIR/LANG/TOUR.log.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

out=${1:-build/screens}
shift || true
langs=("$@")
[ ${#langs[@]} -gt 0 ] || langs=(en de ru ja)
playtest=${PLAYTEST:-$root/build/release/bin/playtest}
assets=${ASSETS:-$root/build/release/assets}
[ -x "$playtest" ] || { echo "shoot-screens: build the release preset first" >&2; exit 2; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

failures=0
for lang in "${langs[@]}"; do
  mkdir -p "$out/$lang"
  for tour in "$root"/tools/screens/*.play; do
    name=$(basename "$tour" .play)
    data=$(mktemp -d)
    # Fed on standard input, the driver answers every line and keeps going after a failure.
    (cd "$out/$lang" && "$playtest" --data-dir "$data" --seed 7 --lang "$lang" \
      --clock "2027-03-01 12:00:00" --assets "$assets" <"$tour" >"$name.log" 2>&1)
    bad=$(grep -c '"ok":false' "$out/$lang/$name.log")
    if [ "$bad" -gt 0 ]; then
      failures=$((failures + bad))
      echo "$lang/$name: $bad step(s) failed"
      grep -n '"ok":false' "$out/$lang/$name.log" | head -5 | sed 's/^/    /'
    fi
    rm -rf "$data"
  done
  if command -v montage >/dev/null; then
    montage "$out/$lang"/*.png -tile 10x -geometry 216x384+4+4 -background '#3b2140' \
      "$out/$lang-sheet.jpg" 2>/dev/null
  fi
  echo "$lang: $(ls "$out/$lang"/*.png 2>/dev/null | wc -l) pictures in $out/$lang"
done
[ "$failures" -eq 0 ]
