#!/usr/bin/env bash
# The program built with ThreadSanitizer, in a real window under Xvfb, while
# the pointer is moved from outside (xdotool): the cursor thread redraws the
# cursor on the screen as the main loop draws and presents its frames. Any
# race report fails the run.
#   scripts/tsan-window.sh [BUILD_DIR]   (default build-tsan, a Tsan build)
# VELMORA_TSAN_SECONDS sets how long the pointer moves on the start screen.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tsan}"
seconds="${VELMORA_TSAN_SECONDS:-8}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Tsan -DVELMORA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target velmora velmora-demodata >/dev/null

work="$(mktemp -d)"
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$build/velmora-demodata" "$work/data" >/dev/null

# A free display of its own; -noreset, or the program, connecting just as the
# last client before it leaves, can be dropped while the server resets.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "tsan-window: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"

# The pointer moves over the first intro video (the cursor hidden, its
# thread still keeping what lies under it), clicks skip the three videos,
# then the start screen, with its cursor, stays up while the pointer moves.
{
  echo "wait 2000"
  for _ in 1 2 3; do
    echo "click 320 240"
    echo "wait 600"
  done
  echo "wait $((seconds * 1000))"
  echo "quit"
} >"$work/script.txt"

# Mesa's renderer threads are not instrumented and would be reported
# falsely: SDL's software renderer, straight onto the X window, keeps
# OpenGL out; the program's own frames are the same.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy \
  TSAN_OPTIONS="log_path=$work/tsan exitcode=66 second_deadlock_stack=1" \
  VELMORA_DATA="$work/data" VELMORA_HOME="$work/home" VELMORA_WINDOW=640x480 \
  VELMORA_SCRIPT="$work/script.txt" VELMORA_TRACE="$work/trace.txt" \
  "$build/velmora" &
app=$!

# A sanitizer build on a busy machine may take a while to open its window.
window=""
for _ in $(seq 600); do
  window="$(xdotool search --onlyvisible --name Velmora 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  cat "$work"/tsan.* >&2 2>/dev/null || true
  echo "tsan-window: the program's window did not appear" >&2
  exit 1
fi

# Short steps (the cursor redrawn within its cell) and jumps (redrawn far).
x=320
y=240
step=0
while kill -0 "$app" 2>/dev/null; do
  step=$((step + 1))
  if [ $((step % 8)) -eq 0 ]; then
    x=$((RANDOM % 600 + 20))
    y=$((RANDOM % 440 + 20))
  else
    x=$(((x + RANDOM % 11 - 5 + 640) % 640))
    y=$(((y + RANDOM % 11 - 5 + 480) % 480))
  fi
  xdotool mousemove --window "$window" "$x" "$y" 2>/dev/null || true
  sleep 0.02
done

status=0
wait "$app" || status=$?
app=""
if ls "$work"/tsan.* >/dev/null 2>&1; then
  cat "$work"/tsan.* >&2
  echo "tsan-window: ThreadSanitizer reported races" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "tsan-window: the program ended with status $status" >&2
  exit 1
fi
echo "tsan-window: no races in $step pointer moves over $seconds s on the start screen"
