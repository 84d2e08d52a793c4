#!/usr/bin/env bash
# The real vexlor binary on a desktop with only a Wayland compositor: a
# weston of its own, nested in a private Xvfb, and DISPLAY unset for the
# program.  Keys and clicks go through the X server to weston's window.
# The main window's pixels equal those the same file shows on an X server
# of the same size and resolution (with DISPLAY and WAYLAND_DISPLAY both
# set the program takes X11, unless SDL_VIDEODRIVER says wayland).  Alt+F
# opens the File pull-down under its item, inside the main window as X11
# shows it; a click outside it or Esc closes it.  A dialog minimised is
# shown again by a click on its owner.  Ctrl+O
# shows the Open File dialog: a typed name goes to the desktop's clipboard
# and Enter opens it, a double click opens a listed file, a name from the
# clipboard is pasted; F1 shows the help window; the wheel scrolls; a
# colour chosen in Preferences repaints the dump; a file dragged from a
# GTK program and dropped on the window opens; F3 ends with code 0.  At
# output scale 2 the window again equals X11's, now at 192 dpi: the same
# physical size, drawn at the finer resolution, the text twice as wide.
# With two outputs, of scale 1 and 2, the window equals X11's at 96 dpi on
# the first from its first picture on, X11's at 192 dpi once moved to the
# second, and at 96 dpi again moved back.
set -euo pipefail
build=${1:?usage: wayland_window.sh BUILD_DIR}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/session.sh"
need_binary "$build"
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 0; }
need_tools Xvfb xdotool xprop import convert compare weston-debug wl-copy wl-paste
# The drag source is a GTK program of the system's Python.
gtk_python=/usr/bin/python3
"$gtk_python" -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null || { echo "missing GTK 3 for Python"; exit 1; }
make_scratch wayland
# In a sanitizer build: the libraries SDL's Wayland driver calls (libdecor
# and its plugin, libwayland, libxkbcommon) keep allocations for the life
# of the process, and the fast unwinder stops inside them, short of the SDL
# frame that the leak suppressions name; the full unwinder reaches it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
source "$here/lib/weston.sh"
fail() {
  echo "FAIL: $*"
  [[ -f "$work/app.log" ]] && cat "$work/app.log"
  [[ -f "$work/protocol.log" ]] && tail -n 20 "$work/protocol.log"
  exit 1
}
trap 'fail "a command failed at line $LINENO"' ERR
at_exit stop_weston

# Two X servers: one that weston draws into, one for the X11 reference.
start_weston_xvfb
weston_host=$DISPLAY
host_pid=$xvfb_pid
kill_host() { kill "$host_pid" 2>/dev/null || true; }
at_exit kill_host

# The program runs in a folder of its own, holding the two files.
files="$work/files"
mkdir "$files"
data="$files/data.bin"
every_byte=$(for i in $(seq 0 255); do printf '\\%03o' "$i"; done)
for _ in $(seq 8); do printf "$every_byte"; done >"$data"
second="$files/second.bin"
printf 'forty bytes of text for the second file.' >"$second"
main_title="^Vexlor:  "

# A screenshot of the screen once it has settled.
shot() { settled "$1" import -window root; }
# The same with weston's pointer over its panel, which no window covers.
shot_without_pointer() {
  point_at 600 8
  shot "$1"
}
# Crops box "x y w h" out of a screenshot.
crop() {
  local x y w h
  read -r x y w h <<<"$2"
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$3"
}
# The part of box "x y w h" on weston's output, where weston placed it (a
# window as large as the main one may stand partly past the output's
# right or bottom edge): "w h", and "x y w h".
visible_size() {
  local x y w h
  read -r x y w h <<<"$1"
  echo "$((w < weston_width - x ? w : weston_width - x)) $((h < weston_height - y ? h : weston_height - y))"
}
visible() { echo "${1% * *} $(visible_size "$1")"; }
# The colour most pixels of an image have.
# (awk reads the whole list: an early end would break the pipe.)
# The most common colour of the left half of a main window's picture, where
# the dump lies (the value inspector's pane may fill the right).
dominant() { convert "$1" -gravity west -crop 50%x100%+0+0 +repage -format %c histogram:info:- | sort -rn | awk 'NR == 1 { print $3 }'; }
# The width of the offset column ("0000:010-", dark green) in the lower
# half of a main window's picture, where nothing else is green.
offsets_width() {
  convert "$1" -gravity south -crop 100%x50%+0+0 +repage -alpha off -fx 'g-r>0.15 && g-b>0.15 ? 0 : 1' \
    -trim -format '%w' info:
}
# Clicks at (dx, dy) inside the toplevel of box "x y w h".
click_in() {
  local x y w h
  read -r x y w h <<<"$1"
  point_at $((x + $2)) $((y + $3))
  xdotool click "${4:-1}"
}

# The program on the Wayland desktop: DISPLAY unset, a profile for each
# weston.  Its requests and events are logged (WAYLAND_DEBUG) to
# $work/protocol.log.  With a second argument the first show may be resized
# once the window is on its output (outputs of different scales: it shows
# at the largest scale until it enters one).
start_on_wayland() {
  cd "$files"
  env -u DISPLAY WAYLAND_DEBUG=client VEXLOR_TRACE=display XDG_CONFIG_HOME="$work/config-${XDG_RUNTIME_DIR##*/}" "$binary" "$1" \
    >"$work/app.log" 2>"$work/protocol.log" &
  app_pid=$!
  # The first show has the final size: the box first seen is the one that
  # stays.
  local first="" w h fw fh
  for _ in $(seq 200); do
    first=$(view_box "$main_title")
    [[ -n "$first" ]] && break
    sleep 0.05
  done
  main=$(wait_view "$main_title") || fail "no main window on weston at scale $weston_scale"
  read -r _ _ fw fh <<<"$first"
  read -r _ _ w h <<<"$main"
  [[ -n "${2:-}" || "$fw $fh" == "$w $h" ]] || fail "the main window showed ${fw}x${fh}, then ${w}x${h}"
  # One size asked of the host before the map (the display trace; the main
  # window is the first one mapped).
  local map id sizes
  map=$(grep -m1 'RequestMap window=' "$work/protocol.log" || true)
  id=${map#*window=} id=${id%% *}
  sizes=$(sed -n "/RequestMap window=$id /q;p" "$work/protocol.log" | grep -c "RequestSize window=$id " || true)
  [[ $sizes -eq 1 ]] || fail "main window: $sizes sizes before it was mapped on weston"
}

# The same file on the reference X server, whose desktop asks for `dpi`
# (Xft.dpi); its window's pixels.  Weston runs meanwhile: with DISPLAY and
# WAYLAND_DISPLAY both set the program takes X11.
x11_reference() {
  local file=$1 dpi=$2 out=$3 pid wid
  rm -f "$work/display"
  # A screen of the size of weston's output, so the window is as large.
  xvfb_screen=${weston_width}x${weston_height}x24 start_xvfb -noreset  # the resource set below outlives xprop
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  XDG_CONFIG_HOME="$work/config-x11-$dpi" "$binary" "$file" >"$work/x11.log" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --name "$main_title" | head -n1) || fail "no main window on X11: $(cat "$work/x11.log")"
  [[ -z "$(DISPLAY=$weston_host view_box "$main_title")" ]] || fail "with DISPLAY and WAYLAND_DISPLAY set a window showed on weston"
  settled "$out" import -window "$wid"
  # With a fourth argument, the window with its File pull-down open (Alt+F)
  # there, as the screen shows it (the pull-down is a window of its own).
  if [[ -n "${4:-}" ]]; then
    local wx wy
    xdotool windowfocus --sync "$wid"
    xdotool key alt+f
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    wx=$X wy=$Y
    settled "$work/x11-screen.png" import -window root
    crop "$work/x11-screen.png" "$wx $wy $(identify -format '%w %h' "$out")" "$4"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  export DISPLAY=$weston_host
}

# Waits until the main window's background is other than $1; prints it.
wait_other_background() {
  local got=""
  for _ in $(seq 20); do
    shot "$work/colour.png"
    crop "$work/colour.png" "$main" "$work/main-colour.png"
    got=$(dominant "$work/main-colour.png")
    [[ "$got" != "$1" ]] && break
  done
  printf '%s' "$got"
}

# ---- Scale 1 ----------------------------------------------------------------
start_weston 1
x11_reference "$data" 96 "$work/x11-96.png" "$work/x11-96-menu.png"
cp "$work/x11-96.png" "$work/x11-96-whole.png"
# SDL_VIDEODRIVER chooses for the user: Wayland though DISPLAY is set.
SDL_VIDEODRIVER=wayland XDG_CONFIG_HOME="$work/config-driver" "$binary" "$data" >"$work/driver.log" 2>&1 &
app_pid=$!
wait_view "$main_title" >/dev/null || fail "with SDL_VIDEODRIVER=wayland no window showed on weston: $(cat "$work/driver.log")"
end_with_f3
start_on_wayland "$data"
alive
shot_without_pointer "$work/scale1.png"
crop "$work/scale1.png" "$(visible "$main")" "$work/main1.png"
crop "$work/x11-96.png" "0 0 $(visible_size "$main")" "$work/x11-96.png"
[[ $(compare -metric AE "$work/main1.png" "$work/x11-96.png" null: 2>&1) == 0 ]] ||
  fail "the main window on Wayland differs from X11: $(identify -format '%wx%h' "$work/main1.png") against $(identify -format '%wx%h' "$work/x11-96.png")"
text1=$(offsets_width "$work/main1.png")
echo "scale 1: main window $(identify -format '%wx%h' "$work/main1.png") at ${main% * *}, offset column ${text1} wide, equal to X11 at 96 dpi"

# Alt+F: the File pull-down opens directly under "File" inside the main
# window's own surface, where X11 shows it (a window of its own there):
# the main window with it open equals X11's; no other toplevel appears and
# the title bar stays as it was (the main window keeps the activation).  A
# click outside it, on the status line, closes it, and so does Esc (a
# second Esc leaves the action bar).  $1: the screen's picture, $2: the box
# of the main window's pixels compared, $3: that part of $1, $4: X11's
# picture of the window with the pull-down open.
toplevels() { timeout 5 weston-debug scene-graph 2>/dev/null | grep -c "role xdg_toplevel.* of vexlor" || true; }
pull_down_checks() {
  local mx my mw mh top title_bar
  read -r mx my mw mh <<<"$2"
  # The title bar (24 units high) where weston's panel (32) does not cover
  # it: the panel's clock changes.
  top=$((my - 24 * weston_scale))
  ((top >= 32 * weston_scale)) || top=$((32 * weston_scale))
  ((top < my)) || top=$((my - 1))
  title_bar="$mx $top $mw $((my - top))"
  crop "$1" "$title_bar" "$work/title-before.png"
  xdotool key alt+f
  sleep 0.5
  shot_without_pointer "$work/menu.png"
  crop "$work/menu.png" "$2" "$work/main-menu.png"
  crop "$4" "0 0 $mw $mh" "$work/x11-menu.png"
  [[ $(toplevels) == 1 ]] || fail "the File pull-down showed as a toplevel of its own"
  [[ $(compare -metric AE "$work/main-menu.png" "$work/x11-menu.png" null: 2>&1) == 0 ]] ||
    fail "the main window with the File pull-down open differs from X11's at scale $weston_scale"
  crop "$work/menu.png" "$title_bar" "$work/title-menu.png"
  [[ $(compare -metric AE "$work/title-before.png" "$work/title-menu.png" null: 2>&1) == 0 ]] ||
    fail "the main window's title bar changed as the File pull-down opened"
  echo "File pull-down at scale $weston_scale: under its item inside the main window, as on X11; the title bar unchanged"
  click_in "$main" $((200 * weston_scale)) $((mh - 10 * weston_scale))
  shot_without_pointer "$work/menu-closed.png"
  crop "$work/menu-closed.png" "$2" "$work/main-menu-closed.png"
  [[ $(compare -metric AE "$work/main-menu-closed.png" "$3" null: 2>&1) == 0 ]] ||
    fail "a click outside the File pull-down did not close it"
  xdotool key alt+f
  sleep 0.5
  xdotool key Escape Escape
  shot_without_pointer "$work/menu-escaped.png"
  crop "$work/menu-escaped.png" "$2" "$work/main-menu-escaped.png"
  [[ $(compare -metric AE "$work/main-menu-escaped.png" "$3" null: 2>&1) == 0 ]] ||
    fail "Esc and Esc did not close the File pull-down and leave the action bar"
  echo "File pull-down at scale $weston_scale: closed by a click outside it and by Esc"
}
pull_down_checks "$work/scale1.png" "$(visible "$main")" "$work/main1.png" "$work/x11-96-menu.png"
# The pointer's input over the pull-down is its own: a click on "Open..."
# chooses it.
xdotool key alt+f
sleep 0.3
click_in "$main" 60 30
wait_view '^Open File$' >/dev/null || fail "a click on Open... in the File pull-down showed no Open File dialog"
xdotool key Escape
wait_no_view '^Open File$' || fail "Esc did not close the Open File dialog opened from the pull-down"
click_in "$main" 200 150
echo "File pull-down: a click on Open... opened the Open File dialog"

# A modal dialog minimised (libdecor gives it a minimise button, the third
# from the right of its title bar) is gone; a click on its owner shows it
# again, and the keys go to it: Esc closes it.
xdotool key ctrl+o
dialog=$(wait_view '^Open File$') || fail "Ctrl+O showed no Open File dialog"
read -r dx dy dw _ <<<"$dialog"
point_at $((dx + dw - 80)) $((dy - 12))
xdotool click 1
wait_no_view '^Open File$' || fail "the minimise button left the Open File dialog shown"
click_in "$main" 200 150
wait_view '^Open File$' >/dev/null || fail "a click on the owner of a minimised dialog did not show it again"
xdotool key Escape
wait_no_view '^Open File$' || fail "Esc did not reach the Open File dialog shown again"
click_in "$main" 200 150
echo "minimised dialog: shown again by a click on its owner, closed by Esc"

# Ctrl+O: the Open File dialog; a typed name is copied to the desktop's
# clipboard (Tab and Shift+Tab select it whole, Ctrl+Insert), and Enter
# opens that file.
xdotool key ctrl+o
dialog=$(wait_view '^Open File$') || fail "Ctrl+O showed no Open File dialog"
shot "$work/open.png"
crop "$work/open.png" "$dialog" "$work/open-dialog.png"
face=$(dominant "$work/open-dialog.png")
[[ "$face" == "#CCCCCC" ]] || fail "the Open File dialog shows $face, not its pale grey face"
echo "Open File dialog: $dialog, mostly $face"
# The dialog's toplevel has the main window's (the first one made) as its
# parent.
main_toplevel=$(grep -o -m1 'get_toplevel(new id xdg_toplevel@[0-9]*' "$work/protocol.log" | grep -o '[0-9]*$') ||
  fail "the protocol log names no toplevel"
grep -q "xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@$main_toplevel)" "$work/protocol.log" ||
  fail "the Open File dialog's toplevel was given no parent: $(grep set_parent "$work/protocol.log")"
xdotool type --delay 15 "$second"
xdotool key Tab shift+Tab ctrl+Insert
sleep 0.3
copied=$(timeout 5 wl-paste --no-newline) || fail "the desktop's clipboard holds nothing after Ctrl+Insert"
[[ "$copied" == "$second" ]] || fail "the desktop's clipboard holds '$copied', not '$second'"
# wl-paste took the keyboard for a moment: a click on the dialog's face
# gives it back.
click_in "$dialog" 20 20
xdotool key Return
wait_view 'second.bin$' >/dev/null ||
  fail "Enter in the Open File dialog did not open $second"
wait_no_view '^Open File$' || fail "the Open File dialog stayed"
alive

# The compositor gives the keys back to nobody when a dialog ends: a click
# in the dump (the first mouse button) gives them to the main window.
main=$(wait_view "$main_title")
click_in "$main" 200 150
sleep 0.3

# F1: the help window; Esc closes it.
xdotool key F1
help=$(wait_view '^Vexlor Help$') || fail "F1 showed no help window"
shot "$work/help.png"
crop "$work/help.png" "$help" "$work/help-window.png"
paper=$(dominant "$work/help-window.png")
[[ "$paper" == "#FFFFFF" ]] || fail "the help window shows $paper, not its white page"
echo "help window: $help, mostly $paper"
xdotool key Escape
wait_no_view '^Vexlor Help$' || fail "Esc did not close the help window"
alive

# A double click on the first entry of the Files list (data.bin, dialog
# units 126-213 across, the list's top 63 down of 157) opens it.
click_in "$main" 200 150
xdotool key ctrl+o
dialog=$(wait_view '^Open File$') || fail "the second Ctrl+O showed no dialog"
read -r _ _ dw dh <<<"$dialog"
click_in "$dialog" $((dw * 160 / 223)) $((dh * 67 / 157))
xdotool click --repeat 2 --delay 80 1
wait_view 'data.bin$' >/dev/null || fail "a double click on data.bin did not open it"
wait_no_view '^Open File$' || fail "the Open File dialog stayed after the double click"

# A name put on the desktop's clipboard is pasted (Shift+Insert) into the
# Open File dialog and opened.
click_in "$(wait_view "$main_title")" 200 150
timeout 5 wl-copy "$second" 2>>"$work/wl-copy.log" || fail "wl-copy could not set the desktop's clipboard"
click_in "$(wait_view "$main_title")" 200 150
xdotool key ctrl+o
dialog=$(wait_view '^Open File$') || fail "the third Ctrl+O showed no dialog"
xdotool key shift+Insert Return
wait_view 'second.bin$' >/dev/null || fail "the name pasted from the desktop's clipboard did not open"
wait_no_view '^Open File$' || fail "the Open File dialog stayed after the pasted name"

# The wheel over the dump scrolls it (the first file again, longer than
# the window).
click_in "$(wait_view "$main_title")" 200 150
xdotool key ctrl+o
wait_view '^Open File$' >/dev/null || fail "the fourth Ctrl+O showed no dialog"
xdotool type --delay 15 "$data"
xdotool key Return
wait_no_view '^Open File$' || fail "the Open File dialog stayed"
main=$(wait_view "$main_title")
click_in "$main" 200 150
shot "$work/before-wheel.png"
crop "$work/before-wheel.png" "$main" "$work/main-before-wheel.png"
click_in "$main" 200 150 5
shot "$work/after-wheel.png"
crop "$work/after-wheel.png" "$main" "$work/main-after-wheel.png"
[[ $(compare -metric AE "$work/main-before-wheel.png" "$work/main-after-wheel.png" null: 2>&1) != 0 ]] ||
  fail "the wheel did not scroll the dump"

# Ctrl+C: a colour clicked in Preferences and Enter repaint the dump's
# background, the colour most of the window shows.
before=$(dominant "$work/main-after-wheel.png")
[[ "$before" == "#FFFFFF" ]] || fail "the dump's background is $before, not white"
xdotool key ctrl+c
prefs=$(wait_view '^Preferred Colors$') || fail "Ctrl+C showed no Preferences dialog"
read -r _ _ pw ph <<<"$prefs"
click_in "$prefs" $((pw * 207 / 259)) $((ph * 48 / 119))
sleep 0.2
xdotool key Tab Return
wait_no_view '^Preferred Colors$' || fail "the Preferences dialog did not end on Enter"
after=$(wait_other_background "$before")
[[ "$after" != "$before" ]] || fail "the dump's background stayed $before"
echo "colour change: background $before -> $after"

# A file dragged from a native GTK program (as from a file manager) and
# dropped on the dump opens.  SDL's Wayland driver names no window for the
# drop.
env -u DISPLAY "$gtk_python" "$here/lib/gtk_drag_source.py" "Drag source" "$second" >"$work/gtk.log" 2>&1 &
gtk_pid=$!
kill_gtk() { kill "$gtk_pid" 2>/dev/null || true; }
at_exit kill_gtk
source_box=$(wait_view '^Drag source$') || fail "the GTK drag source showed no window: $(cat "$work/gtk.log")"
main=$(wait_view "$main_title")
read -r sx sy sw sh <<<"$source_box"
point_at $((sx + sw / 2)) $((sy + sh / 2))
xdotool mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative 3 3; sleep 0.05; done
read -r mx my _ _ <<<"$main"
xdotool mousemove $((mx + 200)) $((my + 200))
sleep 0.2
xdotool mousemove $((mx + 205)) $((my + 205))
sleep 0.3
xdotool mouseup 1
wait_view 'second.bin$' >/dev/null || fail "a file dropped from a GTK program did not open: $(cat "$work/gtk.log")"
kill_gtk
wait_no_view '^Drag source$' || fail "the GTK drag source did not end"
echo "drop from GTK: opened"

# F3 ends the program with exit code 0.
click_in "$(wait_view "$main_title")" 200 150
end_with_f3
stop_weston

# ---- Scale 2 ----------------------------------------------------------------
start_weston 2
x11_reference "$data" 192 "$work/x11-192.png" "$work/x11-192-menu.png"
cp "$work/x11-192.png" "$work/x11-192-whole.png"
start_on_wayland "$data"
alive
shot_without_pointer "$work/scale2.png"
crop "$work/scale2.png" "$main" "$work/main2.png"
# A surface at scale 2 has an even size: the frame's odd width or height
# gains a column or row beyond what it draws.
read -r ref_w ref_h <<<"$(identify -format '%w %h' "$work/x11-192.png")"
read -r _ _ wl_w wl_h <<<"$main"
(( wl_w - ref_w >= 0 && wl_w - ref_w < 2 && wl_h - ref_h >= 0 && wl_h - ref_h < 2 )) ||
  fail "the main window is ${wl_w}x${wl_h} at scale 2, ${ref_w}x${ref_h} on X11 at 192 dpi"
crop "$work/scale2.png" "$(visible "${main% * *} $ref_w $ref_h")" "$work/main2.png"
crop "$work/x11-192.png" "0 0 $(visible_size "${main% * *} $ref_w $ref_h")" "$work/x11-192.png"
[[ $(compare -metric AE "$work/main2.png" "$work/x11-192.png" null: 2>&1) == 0 ]] ||
  fail "the main window at scale 2 differs from X11 at 192 dpi"
text2=$(offsets_width "$work/main2.png")
echo "scale 2: main window ${wl_w}x${wl_h} at ${main% * *}, offset column ${text2} wide, equal to X11 at 192 dpi"
pull_down_checks "$work/scale2.png" "$(visible "${main% * *} $ref_w $ref_h")" "$work/main2.png" "$work/x11-192-menu.png"
# Twice as wide, but for the rounding of the cells to whole pixels (a
# cell is 0.6 em rounded up: 7 pixels at 96 dpi, 13 at 192).
(( text2 * 10 >= text1 * 18 && text2 * 10 <= text1 * 22 )) ||
  fail "the offset column is ${text2} wide at scale 2, ${text1} at scale 1"

xdotool key F1
help=$(wait_view '^Vexlor Help$') || fail "F1 showed no help window at scale 2"
echo "help window at scale 2: $help"
xdotool key Escape
wait_no_view '^Vexlor Help$' || fail "Esc did not close the help window at scale 2"
main=$(wait_view "$main_title")
click_in "$main" 200 150
end_with_f3
stop_weston

# ---- Two outputs, of scale 1 and 2 ---------------------------------------
# The program draws at the resolution of the outputs its main window is
# on, read as the window enters and leaves them: on the scale-1 output
# equal to X11's at 96 dpi from the first picture on (whole: every commit
# gives the buffer's scale again, whatever SDL set meanwhile), moved to the
# scale-2 output drawn anew, sharp, equal to X11's at 192 dpi, and back.
start_weston_mixed
# The toplevel's output and its box in the pixels of that output's X
# window: "X1 x y w h" or "X2 x y w h".
mixed_box() {
  timeout 5 weston-debug scene-graph 2>/dev/null | awk -v title="$1" -v x1="$mixed_x1_width" '
    found { next }
    /role xdg_toplevel/ { match($0, /top-level window .*'"'"' of /); name = substr($0, RSTART + 18, RLENGTH - 23); want = name ~ title; next }
    want && /position:/ { gsub(/[(),>-]/, " "); split($0, f, " "); next }
    want && /outputs:/ {
      if ($0 ~ /outputs: 0 \(X1\) \(primary\)$/) printf "X1 %d %d %d %d\n", f[2], f[3], f[4] - f[2], f[5] - f[3]
      else if ($0 ~ /outputs: 1 \(X2\) \(primary\)$/) printf "X2 %d %d %d %d\n", (f[2] - x1) * 2, f[3] * 2, (f[4] - f[2]) * 2, (f[5] - f[3]) * 2
      else print "both"
      want = 0; found = 1
    }'
}
# Drags the toplevel under (x, y) of the screen to (x2, y2) with Super and
# the first button, weston's binding for a move.  The X server holds the
# pointer in the output window where the button went down, so a window
# goes from one output to the other in two drags.
super_drag() {
  point_at "$1" "$2"
  xdotool keydown super mousedown 1
  local i
  for i in $(seq 10); do
    xdotool mousemove $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10))
    sleep 0.05
  done
  xdotool mouseup 1 keyup super
  sleep 0.5
}
# The main window's picture on the output it is wholly on ($1: X1 or X2),
# in $2.
# A window that stands on both outputs (it grew as it came to the scale-1
# one) is dragged onto X1 alone when that is the output wanted; the box must
# stay the same twice in a row (the program may still be changing its size).
mixed_picture() {
  local box last="" out
  for _ in $(seq 40); do
    box=$(mixed_box "$main_title")
    [[ "$box" == "$1 "* && "$box" == "$last" ]] && break
    [[ "$box" == both && $1 == X1 ]] && onto_x1_alone
    last=$box
    sleep 0.2
  done
  [[ "$box" == "$1 "* ]] || fail "the main window is not on output $1 alone: $box"
  sleep 0.5  # its picture drawn at that output's scale
  # The pointer goes to the other output's panel, out of the picture.
  out=$mixed_x1
  point_at 2400 8
  if [[ $1 == X2 ]]; then
    out=$mixed_x2
    point_at 600 8
  fi
  settled "$work/output.png" import -window "$out"
  crop "$work/output.png" "${box#* }" "$2"
}
# The picture $1 is drawn as X11 draws the window at $3 dpi (96 on the
# scale-1 output, 192 on the scale-2 one): its top-left quarter (the action
# bar and the dump's first lines, left of the value inspector), equal to
# X11's; $2 says what it is of.  (The frame keeps its size on the desktop
# from one output to the other, so the rest lies elsewhere.)
mixed_equal() {
  local reference=$work/x11-$3-whole.png ref_w ref_h
  read -r ref_w ref_h <<<"$(identify -format '%w %h' "$reference")"
  crop "$1" "0 0 $((ref_w / 2)) $((ref_h / 2))" "$work/mixed-cut.png"
  crop "$reference" "0 0 $((ref_w / 2)) $((ref_h / 2))" "$work/mixed-ref.png"
  [[ $(identify -format '%w %h' "$work/mixed-cut.png") == "$((ref_w / 2)) $((ref_h / 2))" ]] ||
    fail "$2: the main window is $(identify -format '%wx%h' "$1"), smaller than half of X11's at $3 dpi"
  [[ $(compare -metric AE "$work/mixed-cut.png" "$work/mixed-ref.png" null: 2>&1) == 0 ]] ||
    fail "$2: the main window differs from X11's at $3 dpi"
  echo "$2: drawn as on X11 at $3 dpi"
}
# The main window's box in weston's coordinates: "x y w h".
logical_box() { weston_scale=1 view_box "$main_title"; }
# A point of weston's coordinates as a point of the screen.
screen_point() {
  if (($1 < mixed_x1_width)); then
    echo "$1 $2"
  else
    echo "$((mixed_x2_left + ($1 - mixed_x1_width) * 2)) $(($2 * 2))"
  fi
}
# Drags the main window with the point (x, y) of it, in weston's
# coordinates, to (x2, y2).
drag_main() { super_drag $(screen_point "$1" "$2") $(screen_point "$3" "$4"); }
# The main window from where it is to the middle of X2 or X1, 60 from the
# top: first to the edge of the output it is on, then on the other one.
move_to_x2() {
  local x y w
  read -r x y w _ <<<"$(logical_box)"
  drag_main $((x + 50)) $((y + 50)) $((mixed_x1_width - 10)) 110
  read -r x y w _ <<<"$(logical_box)"
  drag_main $((mixed_x1_width + 20)) $((y + 50)) $((mixed_x1_width + 20 + mixed_x1_width + (1100 - w) / 2 - x)) 110
}
# The main window onto X1 alone, where it stands partly on X2.
onto_x1_alone() {
  local x y w
  read -r x y w _ <<<"$(logical_box)"
  ((x + w > mixed_x1_width - 10)) || return 0
  drag_main $((x + 50)) $((y + 50)) $((mixed_x1_width - 10 - w + 50)) $((y + 50))
}
move_to_x1() {
  local x y w
  read -r x y w _ <<<"$(logical_box)"
  drag_main $((x + 50)) $((y + 50)) $((mixed_x1_width + 10)) 110
  read -r x y w _ <<<"$(logical_box)"
  drag_main $((mixed_x1_width - 20)) $((y + 50)) $((mixed_x1_width - 20 + (mixed_x1_width - w) / 2 - x)) 110
}
xdotool mousemove 350 400  # weston places a new window on the pointer's output
start_on_wayland "$data" resized-on-its-output
mixed_picture X1 "$work/mixed-start.png"
mixed_equal "$work/mixed-start.png" "first picture on the scale-1 output" 96
move_to_x2
mixed_picture X2 "$work/mixed-x2.png"
mixed_equal "$work/mixed-x2.png" "moved to the scale-2 output" 192
move_to_x1
mixed_picture X1 "$work/mixed-back.png"
mixed_equal "$work/mixed-back.png" "moved back to the scale-1 output" 96
click_in "$(logical_box)" 200 150
end_with_f3
echo "PASS"
