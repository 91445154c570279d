#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/jobs.sh
tools/install-packages.sh
cmake --preset release >/dev/null
# Only the game and its assets: the tests and benchmarks wait for ./test.sh.
cmake --build --preset release -j "$HEMLINE_JOBS" --target assets hemline
exec build/release/bin/hemline --assets build/release/assets "$@"
