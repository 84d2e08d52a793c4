#!/usr/bin/env bash
# A storm of user input on the real binary, for a sanitizer build: on its
# own Xvfb with openbox, for MINUTES minutes, random keys and commands over
# files of 1, 6 and 16 MiB (paging, selecting, copies of the whole file,
# the value inspector, the help window, Find with a pattern built to be
# slow, the character sets' dialog), drops with odd uri-lists from a small
# X client, and resizes; then F3.  Fails when the program ended before F3,
# ended with another code than 0, or a sanitizer said anything.
#
#   scripts/gui-storm.sh BUILD_DIR [MINUTES (15)]
set -euo pipefail
build=$(cd "${1:?usage: gui-storm.sh BUILD_DIR [MINUTES]}" && pwd)
minutes=${2:-15}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tests/e2e/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool openbox
drop="$build/tests/x11_drop"
make_scratch storm
for mib in 1 6 16; do head -c $((mib << 20)) /dev/urandom >"$work/data$mib.bin"; done
xvfb_screen=1600x1200x24 start_xvfb
start_openbox
start_vexlor "$work/data1.bin"
pick() { local a=("$@"); echo "${a[RANDOM % ${#a[@]}]}"; }
end=$((SECONDS + minutes * 60))
actions=0
# The program must still run; when it does not, how it ended and the last
# actions.
still_running() {
  kill -0 "$app_pid" 2>/dev/null && return 0
  local status=0
  wait "$app_pid" || status=$?
  tail -n 5 "$work/actions.log"
  fail "vexlor ended with code $status after $actions actions: $(cat "$work/app.log")"
}
while ((SECONDS < end)); do
  still_running
  action=$((RANDOM % 12))
  echo "$actions: $action" >>"$work/actions.log"
  case $action in
    0 | 1) xdotool key --delay 5 $(pick Next Prior Down Up Left Right Home End ctrl+Home ctrl+End shift+Right shift+Next Tab F8) ;;
    2) xdotool key ctrl+Home shift+ctrl+End ctrl+Insert ;;                     # the whole file on the clipboard
    3) xdotool key ctrl+o; sleep 0.3; xdotool type --delay 2 "$work/data$(pick 1 6 16).bin"; xdotool key Return ;;
    4) xdotool key ctrl+f; sleep 0.3; xdotool key alt+h 2>/dev/null || true
       xdotool type --delay 1 "$(printf '00 %.0s' $(seq 60))01 00"; xdotool key Return; sleep 0.5; xdotool key Escape Escape ;;
    5) "$drop" --list "$wid" "$(pick 'file:small.bin' $'# a comment\r\nfile:///nonexistent\r\n' 'file:///tmp/a%00.evil' "file://$work/data6.bin")" 500 || true ;;
    6) xdotool windowsize "$wid" $((400 + RANDOM % 1100)) $((300 + RANDOM % 800)) ;;
    7) xdotool key F1; sleep 0.3; xdotool key F5 Down Return Escape ;;
    8) xdotool key alt+v; sleep 0.2; xdotool key Escape ;;
    9) xdotool key ctrl+j; sleep 0.2; xdotool type --delay 2 "$(pick 50% '#1000000000000000000000' +10 1F3E0)"; xdotool key Return; sleep 0.2; xdotool key Return ;;
    10) xdotool key shift+Down shift+Down ctrl+Insert ;;
    11) xdotool key --delay 1 $(for _ in $(seq 40); do pick Next Down Right; done) ;;
  esac
  # Whatever box an action left open closes before the next one.
  sleep 0.05
  for _ in 1 2; do
    w=$(xdotool getactivewindow 2>/dev/null || true)
    [[ -n "$w" && "$w" != "$wid" ]] && xdotool key Escape
  done
  xdotool windowactivate "$wid" 2>/dev/null || true
  actions=$((actions + 1))
done
still_running
end_with_f3
if grep -qE 'ERROR: AddressSanitizer|runtime error|LeakSanitizer' "$work/app.log"; then
  cat "$work/app.log"
  fail "a sanitizer reported"
fi
echo "PASS: $actions actions in $minutes minutes"
