#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source tools/jobs.sh
# Tests run with no display and no sound device.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$HEMLINE_JOBS"
ctest --preset release -j "$HEMLINE_JOBS" "$@"
