#!/usr/bin/env bash
# The keys follow the window manager's focus (openbox): with the help
# window open, activating the main window through the window manager gives
# it the keys (Right moves the cursor, Ctrl+O opens Open File), and
# activating the help window gives them back to it (Esc closes it); an open
# pull-down ends when the user activates another program or clicks the
# desktop.
set -euo pipefail
build=${1:?usage: host_focus.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool xprop openbox import xmessage
make_scratch focus

data="$work/data.bin"
for _ in $(seq 64); do printf 'The quick brown fox jumps over the lazy dog. 0123456789\n'; done >"$data"

other_pid=""
end_other() { [[ -n "$other_pid" ]] && kill "$other_pid" 2>/dev/null || true; }
at_exit end_other

start_xvfb
start_openbox

start_vexlor "$data"
# The window manager's own activation, as Alt+Tab or a click on the title
# bar gives it; waits until the host focus is there.
activate() {
  for _ in $(seq 50); do
    xdotool windowactivate "$1" 2>/dev/null || true
    sleep 0.1
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] && { sleep 0.3; return 0; }
  done
  fail "the window manager did not activate window $1"
}
snapshot() { sleep 0.4; import -window "$1" "rgb:$2"; }
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
wait_count() {
  for _ in $(seq 30); do
    (($(shown_windows) == $1)) && return 0
    sleep 0.1
  done
  return 1
}

activate "$wid"
xdotool key F1
help=$(wait_for_window "Vexlor Help") || fail "F1 opened no help window"

# Back to the main window through the window manager: the keys are its.
activate "$wid"
snapshot "$wid" "$work/before.rgb"
xdotool key Right
snapshot "$wid" "$work/after.rgb"
cmp -s "$work/before.rgb" "$work/after.rgb" && fail "Right after activating the main window did not move the cursor"
xdotool key ctrl+o
wait_for_window "Open File" >/dev/null || fail "Ctrl+O after activating the main window opened no Open File dialog"
xdotool key Escape
for _ in $(seq 50); do [[ -z "$(window_named "Open File")" ]] && break; sleep 0.1; done
[[ -z "$(window_named "Open File")" ]] || fail "Esc did not close Open File"
alive

# To the help window again: Esc goes to it and closes it.
activate "$help"
xdotool key Escape
for _ in $(seq 50); do [[ -z "$(window_named "Vexlor Help")" ]] && break; sleep 0.1; done
[[ -z "$(window_named "Vexlor Help")" ]] || fail "Esc after activating the help window did not close it"
alive

# A pull-down ends when another program takes the focus.
xmessage -name other -title other "another program" 2>/dev/null &
other_pid=$!
other=$(wait_for_window other) || fail "xmessage showed no window"
activate "$wid"
before=$(shown_windows)
xdotool key alt+f
wait_count $((before + 1)) || fail "Alt+F opened no pull-down"
activate "$other"
wait_count "$before" || fail "the pull-down stayed open when another program took the focus"
activate "$wid"
snapshot "$wid" "$work/before.rgb"
xdotool key Right
snapshot "$wid" "$work/after.rgb"
cmp -s "$work/before.rgb" "$work/after.rgb" && fail "Right after the menu ended did not move the cursor"

# And when the user clicks the desktop (openbox takes the focus then).
xdotool key alt+f
wait_count $((before + 1)) || fail "Alt+F opened no pull-down again"
xdotool mousemove 1010 755 click 1
wait_count "$before" || fail "the pull-down stayed open after a click on the desktop"
activate "$wid"
end_with_f3
echo "PASS"
