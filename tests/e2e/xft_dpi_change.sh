#!/usr/bin/env bash
# The desktop's Xft.dpi changed while the program runs (an X11 desktop
# changing its scale sets it anew): the main window is drawn again at the
# new resolution as a program started at it draws it (the action bar and
# the first dump lines: the top-left quarter of the smaller of the two
# pictures, equal), twice as large (it keeps its size on the desktop), and
# again as at the start, of its first size, when Xft.dpi goes back.
set -euo pipefail
build=${1:?usage: xft_dpi_change.sh BUILD_DIR}
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib/session.sh"
need_binary "$build"
need_tools Xvfb openbox xdotool xprop import convert compare
make_scratch xft-dpi
xvfb_screen=2400x1800x24 start_xvfb -noreset  # the resources outlive every client
start_openbox
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

for _ in $(seq 16); do printf 'The quick brown fox jumps over the lazy dog. 0123\n'; done >"$work/data.bin"
set_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"; }
picture() { settled "$1" import -window "$wid"; }
# Pictures $1 and $2 are the same in the top-left quarter of the smaller.
same() {
  local w1 h1 w2 h2 box
  read -r w1 h1 <<<"$(identify -format '%w %h' "$1")"
  read -r w2 h2 <<<"$(identify -format '%w %h' "$2")"
  box="$(((w1 < w2 ? w1 : w2) / 2))x$(((h1 < h2 ? h1 : h2) / 2))+0+0"
  convert "$1" -crop "$box" +repage "$work/same-1.png"
  convert "$2" -crop "$box" +repage "$work/same-2.png"
  [[ $(compare -metric AE "$work/same-1.png" "$work/same-2.png" null: 2>&1) == 0 ]]
}

# What a start at 192 dpi shows.
set_dpi 192
start_vexlor "$work/data.bin"
picture "$work/start-192.png"
end_with_f3

set_dpi 96
start_vexlor "$work/data.bin"
picture "$work/start-96.png"
read -r w96 h96 <<<"$(identify -format '%w %h' "$work/start-96.png")"

set_dpi 192
sleep 0.5
picture "$work/changed-192.png"
same "$work/changed-192.png" "$work/start-192.png" || fail "after Xft.dpi 192 the window is not drawn as a start at 192 dpi draws it"
read -r w h <<<"$(identify -format '%w %h' "$work/changed-192.png")"
[[ $w -eq $((2 * w96)) && $h -eq $((2 * h96)) ]] || fail "at 192 dpi the window is ${w}x${h}, not twice ${w96}x${h96}"
echo "Xft.dpi 96 to 192: drawn as at 192 dpi, ${w}x${h}"

set_dpi 96
sleep 0.5
picture "$work/back-96.png"
same "$work/back-96.png" "$work/start-96.png" || fail "after Xft.dpi 96 again the window is not drawn as at the start"
[[ $(identify -format '%w %h' "$work/back-96.png") == "$w96 $h96" ]] ||
  fail "after Xft.dpi 96 again the window is $(identify -format '%wx%h' "$work/back-96.png"), not ${w96}x${h96}"
echo "Xft.dpi back to 96: drawn as at the start"
end_with_f3
echo "PASS"
