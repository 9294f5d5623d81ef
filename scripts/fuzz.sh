#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang (build-fuzz/) and
# runs each for a bounded time on its seeds in tests/fuzz_seeds/<reader>/
# (the inputs that once failed are kept there too, so they run first).
# Any crash, leak, timeout or sanitizer report fails the script.
#
#   scripts/fuzz.sh                  every target, FUZZ_SECONDS (30) each
#   scripts/fuzz.sh wav_fuzz bmp_fuzz     only these
#   FUZZ_RUNS=1000000 scripts/fuzz.sh     a number of inputs instead of a time
#   FUZZ_PARALLEL=3                   targets run side by side (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
parallel="${FUZZ_PARALLEL:-3}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DVELMORA_FUZZ=ON -DBUILD_TESTING=OFF -DVELMORA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^ *\([a-z0-9_]*_fuzz\):.*/\1/p' fuzz/CMakeLists.txt)
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# The readers that open files by name get a scratch file of their own, in
# memory where there is a memory file system (ten times the inputs a second).
scratch="$PWD/$build/scratch"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch="/dev/shm/velmora-fuzz-$$"
mkdir -p "$scratch"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

run_one() {
  local target="$1" reader="${1%_fuzz}"
  local corpus="$build/corpus/$reader" artifacts="$build/artifacts/$reader/" log="$build/logs/$target.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local limit=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
  # New inputs go to the working corpus; the kept seeds stay as they are.
  if "$build/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" "tests/fuzz_seeds/$reader" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs, no report"
  else
    echo "fuzz $target FAILED; the end of $log:" >&2
    grep -v '^\(INFO\|#\)' "$log" | tail -40 >&2
    return 1
  fi
}
export -f run_one
export build seconds
[ -n "${FUZZ_RUNS:-}" ] && export FUZZ_RUNS
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'
