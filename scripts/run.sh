#!/usr/bin/env bash
# Builds the program, writes the placeholder data tree and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build --target velmora velmora-demodata
tree="${VELMORA_DATA:-$PWD/out/data}"
build/velmora-demodata "$tree"
VELMORA_DATA="$tree" exec build/velmora
