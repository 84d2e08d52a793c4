# Sourced by the Wayland end-to-end script after session.sh: a weston of
# its own, nested in the private Xvfb that DISPLAY names through weston's
# X11 backend, which gives it a real seat (keys and clicks sent to weston's
# X window go to the client that has its focus).  The program then runs
# with DISPLAY unset and only WAYLAND_DISPLAY set.  The Xvfb is larger than
# weston's window (start_weston_xvfb), so that the pointer can enter it.
#
#   start_weston_xvfb    the Xvfb for weston (2000 x 1640)
#   start_weston SCALE   weston at output scale SCALE in a window of
#                        1280 x 1024 (scale 1) or 1920 x 1536 (scale 2), so
#                        that the main window's 40 lines fit wherever weston
#                        places it; sets weston_width and weston_height (the
#                        output's pixels), weston_pid, weston_xwin (its X window)
#                        and the environment for Wayland clients
#                        (XDG_RUNTIME_DIR, private and mode 0700, and
#                        WAYLAND_DISPLAY); the X focus goes to its window
#   start_weston_mixed   weston with two outputs side by side, X1 at scale
#                        1 (1100 x 760) and X2 at scale 2 (1100 x 800, in
#                        an X window of 2200 x 1600, at 1160 of the screen),
#                        on an Xvfb of its own (3400 x 1700, DISPLAY
#                        exported); weston_scale is 1, mixed_x1 and mixed_x2
#                        are the outputs' X windows, X2 begins at
#                        mixed_x1_width of weston's coordinates and at
#                        mixed_x2_left of the screen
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

start_weston_xvfb() { start_xvfb -screen 0 2000x1640x24; }

point_at() {
  xdotool mousemove 1990 1630
  sleep 0.05
  xdotool mousemove "$1" "$2"
  sleep 0.05
}

stop_weston() {
  [[ -n "$weston_pid" ]] || return 0
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  weston_pid=""
}

# weston's configuration: no animations (a screenshot shows what is there,
# not a fade), no idle time (the screen never fades or locks during a run).
write_weston_ini() {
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
}

# Waits for weston's socket.
wait_weston_socket() {
  for _ in $(seq 100); do [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break; sleep 0.1; done
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || fail "weston did not start: $(cat "$work/weston-$weston_scale.log")"
}

start_weston() {
  weston_scale=$1
  weston_width=$((640 + 640 * weston_scale)) weston_height=$((512 + 512 * weston_scale))
  export XDG_RUNTIME_DIR="$work/runtime-$weston_scale"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="vexlor-e2e"
  write_weston_ini
  # --debug serves the scene graph (view_box).
  weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --debug \
    --socket="$WAYLAND_DISPLAY" --scale="$weston_scale" \
    --width=$((weston_width / weston_scale)) --height=$((weston_height / weston_scale)) >"$work/weston-$weston_scale.log" 2>&1 &
  weston_pid=$!
  wait_weston_socket
  weston_xwin=$(timeout 10 xdotool search --sync --classname '^weston' | head -n1) || fail "weston shows no X window"
  xdotool windowfocus --sync "$weston_xwin" || true
}

start_weston_mixed() {
  weston_scale=mixed
  mixed_x1_width=1100 mixed_x2_left=1160
  xvfb_screen=3400x1700x24 start_xvfb
  export XDG_RUNTIME_DIR="$work/runtime-mixed"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY="vexlor-e2e"
  write_weston_ini
  cat >>"$work/weston.ini" <<'INI'
[output]
name=X1
mode=1100x760
scale=1
[output]
name=X2
mode=1100x800
scale=2
INI
  weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --debug \
    --socket="$WAYLAND_DISPLAY" --output-count=2 >"$work/weston-mixed.log" 2>&1 &
  weston_pid=$!
  wait_weston_socket
  weston_scale=1
  local wins
  for _ in $(seq 50); do
    wins=$(xdotool search --classname '^weston' 2>/dev/null | wc -l)
    ((wins >= 2)) && break
    sleep 0.1
  done
  # The X backend puts both outputs' windows at the corner: X2 goes beside X1.
  for w in $(xdotool search --classname '^weston'); do
    if [[ $(xdotool getwindowgeometry "$w" | awk '/Geometry/ { print $2 }') == 2200x1600 ]]; then mixed_x2=$w; else mixed_x1=$w; fi
  done
  [[ -n "${mixed_x1:-}" && -n "${mixed_x2:-}" ]] || fail "weston shows no two outputs: $(cat "$work/weston-mixed.log")"
  xdotool windowmove --sync "$mixed_x2" "$mixed_x2_left" 0
  xdotool windowfocus --sync "$mixed_x1" || true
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
