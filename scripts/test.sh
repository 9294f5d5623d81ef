#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test, built once by gcc and once by clang (each compiler's
# sanitizers catch faults the other's miss); the threaded parts run once
# more under ThreadSanitizer, in the tests and in a real window.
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
  scripts/tsan-window.sh build-tsan
fi
# The tests in a real window under Xvfb run after the rest, three at a time, and
# up to twice more if a real-time game lagged under load. The whole playthrough
# in a window (about twelve minutes of real time) runs in the gcc build only.
window_tests="InAWindow"
whole_window_way="WholeWay/PlaythroughInAWindow"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs" -E "$window_tests")
(cd build-sanitize && ctest --output-on-failure -j 3 -R "$window_tests" --repeat until-pass:3)
CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-clang -j "$jobs"
(cd build-clang && ctest --output-on-failure -j "$jobs" -E "$window_tests")
(cd build-clang && ctest --output-on-failure -j 3 -R "$window_tests" -E "$whole_window_way" --repeat until-pass:3)
# Every reader of outside data, fuzzed for a bounded time.
scripts/fuzz.sh
