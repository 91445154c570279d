#!/usr/bin/env bash
# Builds the fuzzers (clang with libFuzzer and the sanitizers) and runs each for SECONDS
# (default 60), keeping its corpus in build/fuzz/corpus/<name>. The saved-state fuzzer reads the
# release build's tables, so build that first (./test.sh does).
#   tools/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/jobs.sh
seconds=${1:-60}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$HEMLINE_JOBS"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do names+=("$(basename "$source" .cpp)"); done
fi
for name in "${names[@]}"; do
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus" build/fuzz/findings
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for $seconds s"
  build/fuzz/bin/"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix=build/fuzz/findings/"$name"- -print_final_stats=1 "$corpus" "${seeds[@]}"
done
