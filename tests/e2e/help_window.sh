#!/usr/bin/env bash
# The help window of the real vexlor binary on its own Xvfb, driven by
# xdotool: F1 opens it in the lower right corner of the screen, F5 shows the
# index, Enter on an entry that entry's text, the wheel scrolls a long text,
# Esc closes it, F1 in the menu shows the item's text; the main window
# goes on taking input while it is open.
set -euo pipefail
build=${1:?usage: help_window.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool import
make_scratch help
start_xvfb

data="$work/data.bin"
for _ in $(seq 64); do printf 'The quick brown fox jumps over the lazy dog. 0123456789\n'; done >"$data"

start_vexlor "$data"

wait_gone() {
  for _ in $(seq 50); do
    [[ -z "$(window_named "$1")" ]] && return 0
    sleep 0.1
  done
  return 1
}
# The window's pixels, raw, for comparing two moments.
snapshot() { sleep 0.4; import -window "$1" "rgb:$2"; }

xdotool windowfocus --sync "$wid" || true
sleep 0.3

# F1 in the main window: the general help, in the lower right corner.
xdotool key F1
help=$(wait_for_window "Vexlor Help") || fail "F1 opened no help window"
alive
eval "$(xdotool getwindowgeometry --shell "$help")"
# 65 % x 40 % of 1024 x 768 is 665 x 307; 665/65 = 10 pixels from the right
# edge, 307/40 = 7 from the bottom.
[[ $WIDTH -eq 665 && $HEIGHT -eq 307 ]] || fail "help window is ${WIDTH}x${HEIGHT}, not 665x307"
[[ $X -eq $((1024 - 10 - 665)) ]] || fail "help window left edge at $X, not 349"
[[ $((Y + HEIGHT)) -eq $((768 - 7)) ]] || fail "help window bottom edge at $((Y + HEIGHT)), not 761"
snapshot "$help" "$work/general.rgb"

# F9: the keyboard summary, longer than the window; the wheel over it
# scrolls it.
xdotool key F9
snapshot "$help" "$work/keys.rgb"
cmp -s "$work/general.rgb" "$work/keys.rgb" && fail "F9 did not change the help window"
xdotool mousemove --window "$help" 200 100 click 5
snapshot "$help" "$work/keys-scrolled.rgb"
cmp -s "$work/keys.rgb" "$work/keys-scrolled.rgb" && fail "the wheel did not scroll the help text"
alive

# F5: the index.
xdotool key F5
snapshot "$help" "$work/index.rgb"
cmp -s "$work/keys-scrolled.rgb" "$work/index.rgb" && fail "F5 did not change the help window"
alive

# Down selects the first entry ("File menu"), Enter shows its text.
xdotool key Down
snapshot "$help" "$work/selected.rgb"
xdotool key Return
snapshot "$help" "$work/entry.rgb"
cmp -s "$work/selected.rgb" "$work/entry.rgb" && fail "Enter on an index entry did not show its text"
cmp -s "$work/general.rgb" "$work/entry.rgb" && fail "the entry's text looks like the general help"
alive

# Esc closes the help window; the program goes on.
xdotool key Escape
wait_gone "Vexlor Help" || fail "Esc did not close the help window"
alive

# F1 on the action bar with "~File" highlighted (F10): the File menu's
# help, text 10, the same text the index entry "File menu" showed.
# (No window manager runs to give the host focus back to the main window.)
xdotool windowfocus --sync "$wid" || true
sleep 0.2
xdotool key F10
sleep 0.2
xdotool key F1
help=$(wait_for_window "Vexlor Help") || fail "F1 in the menu opened no help window"
snapshot "$help" "$work/menu-help.rgb"
cmp -s "$work/entry.rgb" "$work/menu-help.rgb" || fail "menu help for File is not the text of the index entry File menu"
alive

# Work in the main window beside it: a click gives it the keys, and F3
# there ends the program normally with the help window open.
xdotool mousemove --window "$wid" 200 150 click 1
sleep 0.3
before="$work/main-before.rgb"
snapshot "$wid" "$before"
xdotool key Down Down Right
snapshot "$wid" "$work/main-after.rgb"
cmp -s "$before" "$work/main-after.rgb" && fail "the main window did not take the cursor keys"
[[ -n "$(window_named "Vexlor Help")" ]] || fail "the help window went away"
alive

end_with_f3
echo "PASS"
