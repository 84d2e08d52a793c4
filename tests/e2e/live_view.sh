#!/usr/bin/env bash
# The live view on the real binary, under openbox on Xvfb: a file that
# grows, shrinks or is deleted while shown appears as it is now within half
# a second with no key pressed (screenshots of the window), and while
# nothing changes the program sleeps (no wake-ups of its threads).
set -euo pipefail
build=${1:?usage: live_view.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool import convert openbox xprop
make_scratch live

start_xvfb
start_openbox
# VEXLOR_KEEP_SHOTS=DIR keeps the screenshots there.
keep_shots() { [[ -z "${VEXLOR_KEEP_SHOTS:-}" ]] || cp "$work"/*.png "$VEXLOR_KEEP_SHOTS"/; }
at_exit keep_shots

data="$work/growing.bin"
head -c 64 /dev/zero | tr '\0' 'A' >"$data"  # 4 lines
start_vexlor "$data"
sleep 1

# The mean brightness (0 to 1) of a band of the window: from 45 % to 65 %
# of its height, the left 300 pixels (the addresses and hex cells of the
# dump lines that stand there).
band_mean() {
  import -window "$wid" "$work/$1.png" 2>/dev/null
  local geometry height
  geometry=$(convert "$work/$1.png" -format '%w %h' info:)
  height=${geometry#* }
  convert "$work/$1.png" -crop "300x$((height / 5))+0+$((height * 45 / 100))" -colorspace gray -format '%[fx:mean]' info:
}
is_blank() { awk -v m="$1" 'BEGIN { exit !(m > 0.999) }'; }

before=$(band_mean before)
is_blank "$before" || fail "the band is not blank before the file grows (mean $before)"

# Threads' voluntary sleeps and wake-ups, summed over the process.
switches() { cat /proc/"$app_pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
idle_start=$(switches)
sleep 2
idle_end=$(switches)
# ThreadSanitizer's runtime has a thread of its own that wakes ten times a
# second: in such a build (./test.sh --tsan) the wake-ups are not the
# program's to count.
if ldd "$binary" | grep -q libtsan; then
  echo "live view: idle wake-ups not counted under ThreadSanitizer"
else
  (( idle_end - idle_start <= 6 )) || fail "the program woke $((idle_end - idle_start)) times in 2 s with nothing changing"
fi

# Growth, with no key pressed.
head -c 960 /dev/zero | tr '\0' 'B' >>"$data"  # 64 lines in all
sleep 0.5
grown=$(band_mean grown)
is_blank "$grown" && fail "half a second after the file grew the new lines are not shown"
kill -0 "$app_pid" 2>/dev/null || fail "vexlor ended: $(cat "$work/app.log")"

# Shrinking back to one line.
head -c 16 /dev/zero | tr '\0' 'C' >"$data"
sleep 0.5
shrunk=$(band_mean shrunk)
is_blank "$shrunk" || fail "half a second after the file shrank old lines are still shown (mean $shrunk)"

# Grown again, then deleted: the file stays shown as the open file it is.
head -c 960 /dev/zero | tr '\0' 'D' >>"$data"
sleep 0.5
rm "$data"
sleep 0.5
deleted=$(band_mean deleted)
is_blank "$deleted" && fail "the deleted file's lines went away"

xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid" || true
sleep 0.2
end_with_f3
echo "live view: ok (band means $before $grown $shrunk $deleted)"
