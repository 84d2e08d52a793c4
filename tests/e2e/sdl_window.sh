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

source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
fail() { echo "sdl_window.sh: $*" >&2; exit 1; }
make_scratch sdl
# -noreset keeps Xvfb from refusing clients while it resets after the last
# one left; the tests connect one after another.
start_xvfb -noreset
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
