#!/usr/bin/env bash
# The real vexlor binary under a window manager (openbox), as on a user's
# desktop, at 1280x1024, 1920x1080 and 2560x1600 at 192 dpi, and on a bare
# X server: each frame stands whole on the screen, decorations included
# (the main window centred, the help window's bottom row of buttons on the
# screen); the host windows offer only the buttons their frames have
# (_MOTIF_WM_HINTS); a minimised help window gives the keys back to the
# main window and F1 shows it again; Alt+F opens the File pull-down.
set -euo pipefail
build=${1:?usage: window_manager.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool xprop xwininfo openbox import
make_scratch wm

data="$work/data.bin"
for _ in $(seq 200); do printf 'The quick brown fox jumps over the lazy dog. 0123456789\n'; done >"$data"

wm_pid=""
end_wm() { [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true; }
at_exit end_wm

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wait_state() {
  for _ in $(seq 50); do
    [[ "$(wm_state "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  return 1
}
# Gives the main window the keys, and waits until it has them: on a busy
# machine a focus request may come before the window can take it.
focus_main() {
  for _ in $(seq 50); do
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$wid" ]] && return 0
    xdotool windowfocus "$wid" 2>/dev/null || true
    sleep 0.1
  done
}
snapshot() { sleep 0.4; import -window "$1" "rgb:$2"; }

# The window's place (its pixels, inside the decorations) and the
# decorations around it: sets wx wy ww wh and el er et eb.
measure() {
  local info
  info=$(xwininfo -id "$1")
  wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  ww=$(sed -n 's/.*Width: *//p' <<<"$info")
  wh=$(sed -n 's/.*Height: *//p' <<<"$info")
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  if [[ -n "$extents" ]]; then IFS=, read -r el er et eb <<<"$extents"; else el=0 er=0 et=0 eb=0; fi
}

# The whole frame of window $1 on a screen of $2 x $3; echoes its edges.
check_on_screen() {
  measure "$1"
  local left=$((wx - el)) top=$((wy - et)) right=$((wx + ww + er)) bottom=$((wy + wh + eb))
  echo "  $4: frame $left,$top to $right,$bottom (window ${ww}x${wh} at $wx,$wy; decorations $el,$er,$et,$eb)"
  ((left >= 0 && top >= 0 && right <= $2 && bottom <= $3)) || fail "$4 frame $left,$top-$right,$bottom leaves the ${2}x${3} screen"
}

# _MOTIF_WM_HINTS of window $1: functions and decorations.
motif() {
  local hints
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n "$hints" ]] || fail "$2 has no _MOTIF_WM_HINTS"
  IFS=, read -r mflags mfunctions mdecorations _ _ <<<"$hints"
}
# Minimise (functions 8, decorations 32) and maximise (16, 64) offered or not.
expect_buttons() {
  motif "$1" "$2"
  local min=$(((mfunctions & 8) != 0 && (mdecorations & 32) != 0)) max=$(((mfunctions & 16) != 0 && (mdecorations & 64) != 0))
  [[ "$min$max" == "$3" ]] || fail "$2 offers minimise/maximise $min$max, not $3 (hints $mflags,$mfunctions,$mdecorations)"
}

run_desktop() {  # WIDTH HEIGHT DPI with|bare
  local width=$1 height=$2 dpi=$3 mode=$4
  echo "${width}x${height} at $dpi dpi, $mode window manager"
  xvfb_screen="${width}x${height}x24"
  # -noreset: the resolution set below stays when xprop disconnects.
  start_xvfb -noreset
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi: $dpi"
  if [[ $mode == with ]]; then
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$work/openbox.log")"
  fi
  # The display trace names what is asked of each host window.
  VEXLOR_TRACE=display start_vexlor "$data"
  focus_main
  sleep 0.3

  # The main window centred, decorations included: as much room above as
  # below and left as right (a pixel either way).
  check_on_screen "$wid" "$width" "$height" "main window"
  # The first show has the final size: one size and one place asked of
  # the host before the map, and the map at the size the window has.
  local asked map id
  map=$(grep -m1 'RequestMap window=' "$work/app.log" || true)
  id=${map#*window=} id=${id%% *}
  asked=$(sed -n "/RequestMap window=$id /q;p" "$work/app.log" | grep -c "Request\(Size\|Place\) window=$id " || true)
  [[ $asked -eq 2 ]] || fail "main window: $asked sizes and places before it was mapped: $(grep Request "$work/app.log")"
  [[ "$map" == *" width=$ww height=$wh" ]] || fail "main window mapped as '$map', then ${ww}x${wh}"
  local above=$((wy - et)) below=$((height - (wy + wh + eb))) leftRoom=$((wx - el)) rightRoom=$((width - (wx + ww + er)))
  ((above - below <= 1 && below - above <= 1)) || fail "main window not centred: $above above, $below below"
  ((leftRoom - rightRoom <= 1 && rightRoom - leftRoom <= 1)) || fail "main window not centred: $leftRoom left, $rightRoom right"
  expect_buttons "$wid" "main window" 11

  # Without a window manager nobody gives the host focus back to the main
  # window when a pop-up closes.
  refocus() { [[ $mode == with ]] || focus_main; }

  # Alt+F: the File pull-down, a window of its own.
  refocus
  local before
  before=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
  xdotool key alt+f
  local after=0
  for _ in $(seq 30); do
    after=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
    ((after > before)) && break
    sleep 0.1
  done
  ((after == before + 1)) || fail "Alt+F opened no pull-down ($before windows before, $after after; focus $(xdotool getwindowfocus), main $wid)"
  import -window root "$work/alt-f-${width}-${mode}.png"
  xdotool key Escape
  sleep 0.3
  refocus
  xdotool key Escape
  sleep 0.3
  (($(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l) == before)) || fail "Esc left the pull-down open"

  # The Open File dialog: no minimise, no maximise, not resizable.
  refocus
  xdotool key ctrl+o
  local dialog
  dialog=$(wait_for_window "Open File") || fail "Ctrl+O opened no dialog"
  expect_buttons "$dialog" "Open File dialog" 00
  (((mfunctions & 2) == 0)) || fail "the Open File dialog is offered resizing"
  check_on_screen "$dialog" "$width" "$height" "Open File dialog"
  xdotool key Escape
  sleep 0.5
  alive

  # F1: the help window, its bottom row of buttons on the screen.
  refocus
  xdotool key F1
  local help
  help=$(wait_for_window "Vexlor Help") || fail "F1 opened no help window"
  sleep 0.3
  check_on_screen "$help" "$width" "$height" "help window"
  expect_buttons "$help" "help window" 00
  import -window root "$work/help-${width}-${mode}.png"

  if [[ $mode == with ]]; then
    # Minimised, it gives the keys back: Down moves the main window's cursor.
    xdotool windowminimize "$help"
    wait_state "$help" Iconic || fail "the help window was not minimised"
    sleep 0.3
    snapshot "$wid" "$work/main-before.rgb"
    xdotool key Down Down
    snapshot "$wid" "$work/main-after.rgb"
    cmp -s "$work/main-before.rgb" "$work/main-after.rgb" && fail "keys did not reach the main window while the help window was minimised"
    # F1 shows it again, and it takes the keys.
    xdotool key F1
    wait_state "$help" Normal || fail "F1 did not show the minimised help window again"
    [[ -n "$(wait_for_window "Vexlor Help")" ]] || fail "the help window is not shown after F1"
    sleep 0.3
  fi
  # The help window has the keys: Esc closes it.
  xdotool key Escape
  for _ in $(seq 50); do [[ -z "$(window_named "Vexlor Help")" ]] && break; sleep 0.1; done
  [[ -z "$(window_named "Vexlor Help")" ]] || fail "Esc did not close the help window"
  alive
  refocus
  end_with_f3
  end_wm
  wm_pid=""
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

run_desktop 1024 768 96 bare
run_desktop 1280 1024 96 with
run_desktop 1920 1080 96 with
run_desktop 2560 1600 192 with
echo "PASS"
