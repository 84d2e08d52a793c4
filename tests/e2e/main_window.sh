#!/usr/bin/env bash
# The real vexlor binary on its own Xvfb, driven by xdotool: it opens a file,
# names it in the host title, takes cursor keys, Page Down, End and a click,
# ends with F3 with exit code 0 and leaves the colour record in the profile;
# it prints nothing and opens nothing of audio on the way.
set -euo pipefail
build=${1:?usage: main_window.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool
make_scratch window

# Without a display the binary says so and ends with code 2.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config" "$binary" /dev/null >"$work/nodisplay.log" 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "without a display the exit code is $status, not 2"
# The message is all it prints: no line of a library before it.
[[ "$(cat "$work/nodisplay.log")" == "vexlor: the window system cannot be reached: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)" ]] ||
  fail "without a display it printed: $(cat "$work/nodisplay.log")"

start_xvfb

# A file of 2000 lines (32000 bytes): every byte value, then text.
data="$work/data.bin"
every_byte=$(for i in $(seq 0 255); do printf '\\%03o' "$i"; done)  # octal escapes, no subshell per byte
for _ in $(seq 125); do printf "$every_byte"; done >"$data"
[[ $(stat -c %s "$data") -eq 32000 ]] || fail "test file has the wrong size"

start_vexlor "$data"
title=$(xdotool getwindowname "$wid")
# The title names the file in drive form: C: is the host's "/".
expected="Vexlor:  C:$(printf '%s' "$data" | tr '/' '\\')"
[[ "$title" == "$expected" ]] || fail "title is '$title', expected '$expected'"

# No window manager runs: give the window the focus directly, then type
# through XTEST like a keyboard.
xdotool windowfocus --sync "$wid" || true
sleep 0.3
for key in Right Right Down Down Left Up Next Next End Home Next; do
  xdotool key "$key"
  sleep 0.05
done
kill -0 "$app_pid" 2>/dev/null || fail "vexlor ended while keys were pressed: $(cat "$work/app.log")"
# A click in the dump area.
xdotool mousemove --window "$wid" 200 150 click 1
sleep 0.2
kill -0 "$app_pid" 2>/dev/null || fail "vexlor ended after the click: $(cat "$work/app.log")"

end_with_f3

# Nothing of audio is opened before a tone: nothing printed, no sound
# server's directory made in the user's configuration.
if grep -qiE 'alsa|pulse|pipewire|jack|audio' "$work/app.log"; then
  fail "audio libraries printed: $(cat "$work/app.log")"
fi
[[ ! -e "$XDG_CONFIG_HOME/pulse" ]] || fail "a pulse/ directory was made in the configuration directory"

profile="$XDG_CONFIG_HOME/vexlor/profile.ini"
[[ -f "$profile" ]] || fail "no profile written"
grep -q '^\[Tarnix\]' "$profile" || fail "no Tarnix section: $(cat "$profile")"
# The defaults 0, 1, 4, 9 as 16 raw bytes (9 is written as the escape \t).
record='Preferences = "\x00\x00\x00\x00\x01\x00\x00\x00\x04\x00\x00\x00\t\x00\x00\x00"'
grep -qF "$record" "$profile" || fail "colour record not the defaults: $(cat "$profile")"
echo "PASS"
