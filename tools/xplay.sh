#!/usr/bin/env bash
# Plays the real game in a virtual X display with real mouse and keyboard events, as a new player
# would: first launch on an empty folder, the tutorial's first contest, then the Friends tab, a
# picture post with a sticker, the 3:4 crop, a few typed words and Send. It does so at two window
# sizes (a phone-shaped 540 x 960 and a landscape 1280 x 720, where the game is pillar-boxed) and
# keeps a screenshot of every step. At the end it checks that the game server holds the post.
#
#   tools/xplay.sh [OUT_DIR] [WxH ...]      (default: build/xplay, 540x960 1280x720)
#
# Needs a release build, Xvfb, xdotool and ImageMagick (tools/packages.txt). Not run by CI: a play
# takes about two minutes of real time.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-build/xplay}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1280x720)
game=build/release/bin/hemline
assets=build/release/assets
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "xplay: $tool is missing (tools/packages.txt)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "xplay: build the release preset first" >&2; exit 2; }

# The layout is made for a 1080 x 1920 screen and scaled to fit the window, centred. Points below
# are in that frame, measured from its bottom-left corner, as the playtest driver reports them.
REF_W=1080
REF_H=1920

xvfb_pid=""
game_pid=""
stop_all() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  game_pid=""
  xvfb_pid=""
}
trap stop_all EXIT

# Window point of a frame point, for the window size in $win_w x $win_h.
to_window() {
  awk -v rx="$1" -v ry="$2" -v w="$win_w" -v h="$win_h" -v fw=$REF_W -v fh=$REF_H 'BEGIN {
    s = w / fw; if (h / fh < s) s = h / fh
    ox = (w - fw * s) / 2; oy = (h - fh * s) / 2
    printf "%d %d\n", ox + rx * s, oy + (fh - ry) * s }'
}

step=0
log() { printf '  %-28s %s\n' "$1" "${2:-}"; }

# A finger's tap: the pointer moves there, the button goes down, and up again a moment later.
tap() {
  local label=$1 x y
  read -r x y < <(to_window "$2" "$3")
  xdotool mousemove --sync "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.12
  xdotool mouseup 1
  log "$label" "($x, $y)"
  sleep "${4:-1}"
}

# The colour under a frame point, as "r g b".
colour_at() {
  local x y
  read -r x y < <(to_window "$1" "$2")
  import -window root -crop "1x1+$x+$y" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# The game answers at its own pace (the guide types its words out, screens slide in), so a tap on
# one of its mint buttons waits until the button is there and lit, not dimmed under an overlay.
is_mint() {
  local r g b
  read -r r g b < <(colour_at "$1" "$2")
  [ "$g" -gt 140 ] && [ "$r" -lt 110 ] && [ $((g - r)) -gt 90 ]
}

tap_mint() {
  local label=$1 rx=$2 ry=$3 after=${4:-1}
  for _ in $(seq 120); do
    # Looked at left of the centre, where the guide's pointing hand does not cover it.
    if is_mint $((rx - 100)) "$ry"; then
      sleep 0.4
      tap "$label" "$rx" "$ry" "$after"
      return
    fi
    sleep 0.5
  done
  log "$label" "never showed"
  shot "missing"
  echo "xplay: $win_w x $win_h stopped at \"$label\"; see $run_dir" >&2
  exit 1
}

# The guide's Got it: a tap while the guide is still typing its words only finishes them, so
# while the button still stands lit (looked at in its upper half, clear of what lies below the
# guide, but under the light band along its top edge, which is too pale to read as mint) it is
# tapped again.
tap_guide() {
  local label=$1 rx=$2 ry=$3 after=${4:-1}
  tap_mint "$label" "$rx" "$ry" "$after"
  for _ in 1 2 3; do
    is_mint $((rx - 100)) $((ry + 20)) || return 0
    tap "$label (again)" "$rx" "$ry" "$after"
  done
}

shot() {
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$run_dir" "$step" "$1")
  import -window root "$file"
}

play_once() {
  local size=$1
  win_w=${size%x*}
  win_h=${size#*x}
  run_dir=$out/$size
  rm -rf "$run_dir"
  mkdir -p "$run_dir/data"
  step=0
  echo "xplay: $size"

  # A display of exactly the window's size, on a number the server picks itself.
  Xvfb -displayfd 3 -screen 0 "${win_w}x${win_h}x24" -nolisten tcp 3>"$run_dir/display" \
    2>"$run_dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$run_dir/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$run_dir/display")"

  SDL_AUDIODRIVER=dummy "$game" --assets "$assets" --data-dir "$run_dir/data" --lang en \
    >"$run_dir/game.out" 2>&1 &
  game_pid=$!
  local window
  window=$(xdotool search --sync --name Hemline | head -n1)
  xdotool windowsize --sync "$window" "$win_w" "$win_h"
  xdotool windowmove --sync "$window" 0 0
  sleep 6
  shot loading

  # The tutorial's first contest.
  tap_mint "Start" 540 320 2
  tap_guide "Got it (map)" 850 640 2.5
  shot map-tip
  tap "city card" 540 358 3
  tap_guide "Got it (contest start)" 850 540 2
  tap_mint "Start (contest)" 540 1110 3
  tap_guide "Got it (brief)" 850 640 3
  tap "close the brief" 950 1510 2
  tap_guide "Got it (hair)" 850 640 3
  tap "a hair style" 805 1235 1.5
  tap "its colour" 220 110 2
  tap_guide "Got it (dresses)" 850 640 3
  tap "the dresses tab" 975 1400 2
  tap "a dress" 805 1235 2
  tap "its colour" 220 110 2
  tap_guide "Got it (shoes)" 850 640 3
  tap "the shoes tab" 975 1249 2
  tap "a pair of shoes" 805 1235 2
  tap "their colour" 220 110 2
  shot dressed
  tap_guide "Got it (hide)" 850 640 2
  tap_mint "hide the buttons" 844 120 2
  tap_guide "Got it (finish)" 850 640 2
  tap_mint "Finish" 540 180 3
  shot contest
  tap_guide "Got it (prize)" 850 640 3
  tap_mint "Claim" 540 560 3
  shot result
  # Tapped right of the pin, so that the look for mint, 100 points to the left, falls between
  # the pin and the word at every window size.
  tap_mint "Map" 820 330 6
  shot map-after-win

  # A picture post from the Friends tab: the first tap shows the feed, the second starts a post.
  tap "Friends" 972 85 3
  shot feed
  tap "Friends again: new post" 972 85 2
  shot new-post
  tap "Picture post" 540 990 3
  shot post-dress-up
  tap_mint "Next" 844 120 3
  tap "Stickers tab" 428 622 1
  tap "the heart sticker" 159 401 1
  shot composer
  tap_mint "Next (composer)" 910 789 3
  tap "3:4" 570 125 1
  shot crop
  tap_mint "Next (crop)" 900 125 2
  tap "the text field" 540 481 1
  xdotool type --delay 80 "First look from xplay"
  log "typed" "First look from xplay"
  # The send button lights up at the next of its once-a-second checks.
  sleep 2
  shot text
  tap "Send" 880 156 5
  shot published
  tap "Latest tab" 785 1812 3
  shot latest

  stop_all
  if grep -aq "First look from xplay" "$run_dir/data/server/server.db"; then
    echo "xplay: $size published the post; screenshots in $run_dir"
  else
    echo "xplay: $size did not publish the post; see $run_dir" >&2
    return 1
  fi
}

status=0
for size in "${sizes[@]}"; do play_once "$size" || status=1; done
exit $status
