#!/usr/bin/env bash
# The keys follow the compositor's focus on a Wayland desktop (a weston of
# its own nested in a private Xvfb, DISPLAY unset for the program): with
# the help window open, a click on the main window's title bar gives the
# main window the keys (Right moves the cursor, Ctrl+O opens Open File),
# one on the help window's gives them back to it (Esc closes it); an open
# pull-down ends when another window takes the focus.
set -euo pipefail
build=${1:?usage: wayland_focus.sh BUILD_DIR}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/session.sh"
need_binary "$build"
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 0; }
need_tools Xvfb xdotool weston-debug
make_scratch wayland-focus
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
source "$here/lib/weston.sh"
at_exit stop_weston
start_weston_xvfb
start_weston 1

for _ in $(seq 64); do printf 'The quick brown fox jumps over the lazy dog. 0123456789\n'; done >"$work/data.bin"
cd "$work"
env -u DISPLAY XDG_CONFIG_HOME="$work/config" "$binary" "$work/data.bin" >"$work/app.log" 2>&1 &
app_pid=$!
main_title='data\.bin$'
main=$(wait_view "$main_title") || fail "no main window on weston"

# A point of the title bar of the toplevel of box $1 that the box $2 leaves
# uncovered, with room for its borders and shadow (40 pixels around it) and
# its title bar above them (70): "x y" of the screen.
title_point() {
  local x y w h ox oy ow oh px
  read -r x y w h <<<"$1"
  read -r ox oy ow oh <<<"$2"
  for ((px = x + 20; px < x + w - 100; px += 20)); do
    if ((px < ox - 40 || px >= ox + ow + 40 || y - 12 < oy - 70 || y - 12 >= oy + oh + 40)); then
      echo "$px $((y - 12))"
      return 0
    fi
  done
  return 1
}
click_at() { point_at "$1" "$2"; xdotool click 1; sleep 0.4; }
shot() { import -window root "$work/shot.png"; }
main_pixels() {
  local x y w h
  read -r x y w h <<<"$(wait_view "$main_title")"
  import -window root -crop "${w}x${h}+${x}+${y}" "rgb:$1"
}
# The main window's pixels in $1 once they hold still (two looks 0.2 s
# apart alike; 5 s at most): what a click led to is drawn by then.
settled_main_pixels() {
  main_pixels "$1"
  for _ in $(seq 25); do
    sleep 0.2
    main_pixels "$work/again.rgb"
    cmp -s "$1" "$work/again.rgb" && return 0
    mv "$work/again.rgb" "$1"
  done
}
# Whether the main window's pixels come to differ from those in $1 (5 s at
# most): a key's effect, however slow the build.
main_pixels_change() {
  for _ in $(seq 25); do
    main_pixels "$work/now.rgb"
    cmp -s "$1" "$work/now.rgb" || return 0
    sleep 0.2
  done
  return 1
}

read -r x y _ _ <<<"$main"
click_at $((x + 200)) $((y + 150))
xdotool key F1
help=$(wait_view '^Vexlor Help$') || fail "F1 showed no help window"
sleep 0.3

# The main window's title bar: the keys are the main window's.
point=$(title_point "$(wait_view "$main_title")" "$help") || fail "the help window covers the main window's title bar"
click_at $point
settled_main_pixels "$work/before.rgb"
xdotool key Right
main_pixels_change "$work/before.rgb" || fail "Right after a click on the main window's title bar did not move the cursor"
xdotool key ctrl+o
wait_view '^Open File$' >/dev/null || fail "Ctrl+O after a click on the main window's title bar showed no Open File"
xdotool key Escape
wait_no_view '^Open File$' || fail "Esc did not close Open File"
alive

# A pull-down ends when another window of the program takes the focus
# (here the help window, by its title bar; on Wayland the pull-down has had
# the focus meanwhile).
toplevels() { timeout 5 weston-debug scene-graph 2>/dev/null | grep -c 'role xdg_toplevel' || true; }
point=$(title_point "$(wait_view "$main_title")" "$(wait_view '^Vexlor Help$')") || fail "the help window covers the main window's title bar"
click_at $point
before=$(toplevels)
xdotool key F10 Down
for _ in $(seq 30); do (($(toplevels) == before + 1)) && break; sleep 0.1; done
(($(toplevels) == before + 1)) || fail "F10 and Down opened no pull-down"
point=$(title_point "$(wait_view '^Vexlor Help$')" "$(wait_view "$main_title")") || fail "no free spot on the help window's title bar"
click_at $point
for _ in $(seq 30); do (($(toplevels) == before)) && break; sleep 0.1; done
(($(toplevels) == before)) || fail "the pull-down stayed open when the help window took the focus"
alive

# The help window has the keys: Esc closes it.
xdotool key Escape
wait_no_view '^Vexlor Help$' || fail "Esc after a click on the help window's title bar did not close it"
alive
end_with_f3
echo "PASS"
