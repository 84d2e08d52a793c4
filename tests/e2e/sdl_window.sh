#!/usr/bin/env bash
# The SDL backend on a real X server: starts a private Xvfb, runs the SDL
# display tests on it (a window with a title, keys typed by xdotool, the
# title read back), and stops the server.  Usage: sdl_window.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: sdl_window.sh BUILD_DIR}
test_bin="$build/tests/test_display"

for tool in Xvfb xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "sdl_window.sh: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done
if [[ ! -x "$test_bin" ]]; then
  echo "sdl_window.sh: $test_bin is missing; build the project first" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe; -noreset
# keeps it from refusing clients while it resets after the last one left.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 20 number <"$work/displayfd"; then
  echo "sdl_window.sh: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

"$test_bin" --gtest_filter='SdlDisplay*' 2>&1 | tee "$work/test.log"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]]; then
  echo "sdl_window.sh: the SDL display tests failed" >&2
  exit 1
fi
# On a running X server nothing may be skipped.
if grep -q '^\[  SKIPPED \]' "$work/test.log"; then
  echo "sdl_window.sh: SDL display tests were skipped on Xvfb" >&2
  exit 1
fi
if ! grep -q '^\[  PASSED  \]' "$work/test.log"; then
  echo "sdl_window.sh: no test ran" >&2
  exit 1
fi
echo "sdl_window.sh: passed on DISPLAY=$DISPLAY"
