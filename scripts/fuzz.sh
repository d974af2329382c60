#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs the save reader's fuzzer for a
# bounded time (seconds, default 60), seeded with real saves. A crash, a leak
# or a sanitizer report fails the run and leaves the input in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target save_reader_fuzz save_reader_seeds
corpus=build/fuzz/corpus/save_reader
rm -rf "$corpus"
mkdir -p "$corpus"
build/fuzz/fuzz/save_reader_seeds "$corpus"
build/fuzz/fuzz/save_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/ "$corpus"
