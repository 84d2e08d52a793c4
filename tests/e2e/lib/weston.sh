# Sourced by the Wayland end-to-end script after session.sh: a weston of
# its own, nested in the private Xvfb that DISPLAY names through weston's
# X11 backend, which gives it a real seat (keys and clicks sent to weston's
# X window go to the client that has its focus).  The program then runs
# with DISPLAY unset and only WAYLAND_DISPLAY set.  The Xvfb is larger than
# weston's window (start_weston_xvfb), so that the pointer can enter it.
#
#   start_weston_xvfb    the Xvfb for weston (1100 x 800)
#   start_weston SCALE   weston filling the 1024 x 768 Xvfb at output scale
#                        SCALE; sets weston_pid, weston_xwin (its X window)
#                        and the environment for Wayland clients
#                        (XDG_RUNTIME_DIR, private and mode 0700, and
#                        WAYLAND_DISPLAY); the X focus goes to its window
#   stop_weston          ends it (at the exit too)
#   view_box TITLE       "x y width height" of the toplevel whose title
#                        matches the regular expression TITLE, in pixels
#                        of the Xvfb screen, from weston's scene graph;
#                        nothing when there is none
#   wait_view TITLE      view_box once the toplevel is there and its box settled (10 s at most)
#   wait_no_view TITLE   until no toplevel matches (10 s at most)
#   point_at X Y         the pointer to (X, Y) of the screen, inside
#                        weston's window: weston's X11 backend follows the
#                        X pointer by its moves from where it entered the
#                        window, so it leaves the window and enters again

weston_pid=""

start_weston_xvfb() { start_xvfb -screen 0 1100x800x24; }

point_at() {
  xdotool mousemove 1060 780
  sleep 0.05
  xdotool mousemove "$1" "$2"
  sleep 0.05
}

stop_weston() {
  [[ -n "$weston_pid" ]] || return 0
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  weston_pid=""

start_weston_xvfb() { start_xvfb -screen 0 1100x800x24; }

point_at() {
  xdotool mousemove 1060 780
  sleep 0.05
  xdotool mousemove "$1" "$2"
  sleep 0.05
}
}

start_weston() {
  weston_scale=$1  # weston's window fills 1024 x 768 of the screen
  export XDG_RUNTIME_DIR="$work/runtime-$weston_scale"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="vexlor-e2e"
  # No animations (a screenshot shows what is there, not a fade), no idle
  # time (the screen never fades or locks during a run); --debug serves the
  # scene graph (view_box).
  cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
startup-animation=none
animation=none
close-animation=none
focus-animation=none
background-color=0xff306090
INI
  weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --debug \
    --socket="$WAYLAND_DISPLAY" --scale="$weston_scale" \
    --width=$((1024 / weston_scale)) --height=$((768 / weston_scale)) >"$work/weston-$weston_scale.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 100); do [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break; sleep 0.1; done
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || fail "weston did not start: $(cat "$work/weston-$weston_scale.log")"
  weston_xwin=$(timeout 10 xdotool search --sync --classname '^weston' | head -n1) || fail "weston shows no X window"
  xdotool windowfocus --sync "$weston_xwin" || true
}

view_box() {
  timeout 5 weston-debug scene-graph 2>/dev/null | awk -v title="$1" -v scale="$weston_scale" '
    found { next }
    /role xdg_toplevel/ { match($0, /top-level window .*'"'"' of /); name = substr($0, RSTART + 18, RLENGTH - 23); want = name ~ title; next }
    want && /position:/ {
      gsub(/[(),>-]/, " "); split($0, f, " ")
      printf "%d %d %d %d\n", f[2] * scale, f[3] * scale, (f[4] - f[2]) * scale, (f[5] - f[3]) * scale
      want = 0; found = 1
    }'
}

# A window may still change its size right after it first shows (the main
# frame grows by its status line), so the box is the same twice in a row,
# 0.1 s apart, before it is taken.
wait_view() {
  local box last=""
  for _ in $(seq 100); do
    box=$(view_box "$1")
    [[ -n "$box" && "$box" == "$last" ]] && { echo "$box"; return 0; }
    last=$box
    sleep 0.1
  done
  return 1
}

wait_no_view() {
  for _ in $(seq 100); do
    [[ -z "$(view_box "$1")" ]] && return 0
    sleep 0.1
  done
  return 1
}
