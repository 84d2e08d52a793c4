# Sourced by the end-to-end scripts: the setup they share.  A script runs
# the real binary (or a test program) on a private Xvfb, from a scratch
# folder that goes away, with everything started in it, when the script
# ends.
#
#   need_binary BUILD_DIR  sets build (made absolute) and binary; exit 1
#                          when the binary is not there
#   need_tools TOOL...     exit 1 naming the first tool not on the PATH
#   make_scratch TAG       makes the scratch folder $work; at exit the
#                          program and Xvfb are ended, the functions given
#                          to at_exit run, and $work is removed
#   at_exit FUNCTION       one more step for the exit (before $work goes)
#   start_xvfb [ARG...]    a private Xvfb, DISPLAY exported (start_xvfb.sh)
#   start_openbox          openbox on it, once it says it runs (10 s at
#                          most); it ends with the script
#   start_desktop WxH DPI  start_xvfb and start_openbox for a desktop of
#                          DPI (Xft.dpi), its screen WxH at 96 dpi and as
#                          much larger as DPI is (3200x2000 for 1600x1000
#                          at 192); the profile ($work/config) starts afresh
#   end_desktop            openbox and Xvfb ended (the program first)
#   save_shots PNG...      the pictures copied to $VEXLOR_E2E_SHOTS, when set
#   pixels PNG #RRGGBB     how many pixels of the colour the picture holds
#   start_vexlor ARG...    the binary on the arguments (a file) in $work, its
#                          profile in $work/config, its output in
#                          $work/app.log; sets app_pid, and wid to its main
#                          window
#   end_with_f3            F3; the program must end, with exit code 0
#   alive                  fails unless the program still runs
#   window_named TITLE     the id of the shown window with exactly this
#                          title, or nothing
#   wait_for_window TITLE  window_named once there is one (10 s at most)
#   print_default          Ctrl+P in the main window, then Enter in the
#                          Print dialog: the printout to the default printer
#   fail MESSAGE           "FAIL: MESSAGE", exit 1; a script may define its
#                          own after sourcing this file
#   settled FILE CMD...    runs "CMD... FILE" (a screenshot) until two
#                          pictures in a row are the same, the last in FILE

source "$(dirname "${BASH_SOURCE[0]}")/start_xvfb.sh"

fail() { echo "FAIL: $*"; exit 1; }

alive() { kill -0 "$app_pid" 2>/dev/null || fail "vexlor ended: $(cat "$work/app.log")"; }
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }
wait_for_window() {
  for _ in $(seq 100); do
    local id
    id=$(window_named "$1")
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

print_default() {
  xdotool windowfocus --sync "$wid" || true
  sleep 0.3
  xdotool key ctrl+p
  dlg=$(timeout 20 xdotool search --sync --name '^Print$' | head -n1) || fail "no Print dialog: $(cat "$work/app.log")"
  xdotool windowfocus --sync "$dlg" || true
  sleep 0.3
  xdotool key Return
}

need_binary() {
  build=$(cd "$1" && pwd)
  binary="$build/vexlor"
  [[ -x "$binary" ]] || { echo "no binary at $binary"; exit 1; }
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
  done
}

make_scratch() {
  work=$(mktemp -d "/tmp/vexlor-e2e-$1-XXXXXX")
  xvfb_pid=""
  app_pid=""
  exit_steps=()
  trap end_session EXIT
}

at_exit() { exit_steps+=("$1"); }

settled() {
  local file=$1
  shift
  "$@" "$file"
  for _ in $(seq 20); do
    sleep 0.2
    "$@" "$work/again.png"
    [[ $(compare -metric AE "$file" "$work/again.png" null: 2>&1) == 0 ]] && return 0
    mv "$work/again.png" "$file"
  done
}

end_session() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  local step
  for step in "${exit_steps[@]}"; do "$step" || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

start_vexlor() {
  export XDG_CONFIG_HOME="$work/config"
  cd "$work"
  "$binary" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Vexlor:  ' | head -n1) || fail "no main window: $(cat "$work/app.log")"
}

end_with_f3() {
  xdotool key F3
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "vexlor did not end after F3"; fi
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "exit code $status: $(cat "$work/app.log")"
}

stop_openbox() { [[ -n "${openbox_pid:-}" ]] && kill "$openbox_pid" 2>/dev/null || true; }
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  at_exit stop_openbox
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
  local server="Xvfb on $DISPLAY is running"
  kill -0 "${xvfb_pid:-0}" 2>/dev/null || server="Xvfb on $DISPLAY has ended"
  fail "openbox did not start: $(cat "$work/openbox.log") ($server; its log: $(cat "$work/xvfb.log" 2>/dev/null))"
}

start_desktop() {
  local width=${1%x*} height=${1#*x} dpi=$2
  xvfb_screen="$((width * dpi / 96))x$((height * dpi / 96))x24" start_xvfb
  start_openbox
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  rm -rf "$work/config"
}

end_desktop() {
  stop_openbox
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

save_shots() { [[ -z "${VEXLOR_E2E_SHOTS:-}" ]] || cp "$@" "$VEXLOR_E2E_SHOTS"/; }

pixels() {
  convert "$1" -format %c histogram:info:- | awk -v c="$2" 'index($0, c) { n += $1 } END { print n + 0 }'
}
