#!/usr/bin/env bash
# The real binary's command line: --help and --version answer without a
# display and exit 0, an unknown option exits 64, and "--" ends the
# options, so a file named "--help" opens (also as "./--help") on Xvfb.
set -euo pipefail
build=${1:?usage: command_line.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool
make_scratch cmdline

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n "$version" ]] || fail "no project version in $build/CMakeCache.txt"

# Without any display: the answers need none.
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME="$work/config" "$binary" "$@"; }
status=0
bare --help >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "--help exit code $status"
head -n1 "$work/out" | grep -qx 'Usage: vexlor \[OPTION\] \[--\] \[FILE\]' || fail "--help printed: $(cat "$work/out")"
[[ ! -s "$work/err" ]] || fail "--help wrote to stderr: $(cat "$work/err")"
status=0
bare --version >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 0 ]] || fail "--version exit code $status"
[[ "$(cat "$work/out")" == "vexlor $version" ]] || fail "--version printed: $(cat "$work/out")"
status=0
bare --no-such-option >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 64 ]] || fail "an unknown option gave exit code $status, not 64"
grep -q "unknown option '--no-such-option'" "$work/err" || fail "unknown option message: $(cat "$work/err")"

start_xvfb

# A file named "--help", given after "--" and as "./--help".
cd "$work"
printf 'a file named --help' >"$work/--help"
expected="Vexlor:  C:$(printf '%s' "$work/--help" | tr '/' '\\')"
for args in "-- --help" "./--help"; do
  # shellcheck disable=SC2086  # the words are the arguments
  "$binary" $args >"$work/app.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  ' | head -n1) || fail "$args: no window showing the file: $(cat "$work/app.log")"
  title=$(xdotool getwindowname "$wid")
  [[ "$title" == "$expected" ]] || fail "$args: title '$title', expected '$expected'"
  xdotool windowfocus --sync "$wid" || true
  sleep 0.2
  end_with_f3
done
echo "command line: ok"
