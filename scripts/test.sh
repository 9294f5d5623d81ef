#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test; the threaded parts run once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
if [ -f tests/tsan_filter.txt ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Tsan -DVELMORA_BENCH=OFF >/dev/null
  # Each line: a folder of tests/ (its test binary) and the filter of its
  # tests that run under ThreadSanitizer.
  while read -r folder filter <&3; do
    case "$folder" in '' | '#'*) continue ;; esac
    cmake --build build-tsan -j "$jobs" --target "velmora_${folder}_tests"
    "build-tsan/velmora_${folder}_tests" --gtest_filter="$filter"
  done 3<tests/tsan_filter.txt
fi
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")
