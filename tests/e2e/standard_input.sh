#!/usr/bin/env bash
# `printf 'hello' | vexlor -` on its own Xvfb: the window is titled
# "(standard input)" and shows the bytes that came down the pipe (their
# copy as hex is "68 65 6C 6C 6F"); what the pipe sends later shows too.
set -euo pipefail
build=${1:?usage: standard_input.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool xclip
make_scratch stdin
start_xvfb
export XDG_CONFIG_HOME="$work/config"
cd "$work"

copy_all() {
  xdotool key ctrl+Home shift+End ctrl+Insert
  sleep 0.5
  xclip -o -selection clipboard 2>/dev/null || true
}

printf 'hello' | "$binary" - >"$work/app.log" 2>&1 &
app_pid=$!
wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  \(standard input\)$' | head -n1) ||
  fail "no window titled (standard input): $(cat "$work/app.log")"
xdotool windowfocus --sync "$wid" || true
sleep 0.3
[[ "$(copy_all)" == "68 65 6C 6C 6F" ]] || fail "the window does not show hello: copied '$(copy_all)'"
alive
end_with_f3

# A writer that goes on: what it sends later shows without a key pressed.
mkfifo "$work/feed"
"$binary" - <"$work/feed" >"$work/app.log" 2>&1 &
app_pid=$!
exec 4>"$work/feed"
printf 'AB' >&4
wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  \(standard input\)$' | head -n1) || fail "no window for the FIFO"
xdotool windowfocus --sync "$wid" || true
sleep 0.3
[[ "$(copy_all)" == "41 42" ]] || fail "the first bytes do not show: '$(copy_all)'"
printf 'C' >&4
sleep 0.5
[[ "$(copy_all)" == "41 42 43" ]] || fail "the later byte does not show: '$(copy_all)'"
exec 4>&-
alive
end_with_f3
echo "PASS"
