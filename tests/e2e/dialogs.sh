#!/usr/bin/env bash
# The real vexlor binary on its own Xvfb, driven by xdotool through its
# dialogs: Ctrl+O, a typed file name and Enter open another file (the host
# title names it); Ctrl+C, a click on a colour and Enter repaint the dump in
# that colour (screenshots before and after differ) and F3 leaves the new
# colour record in the profile.
set -euo pipefail
build=${1:?usage: dialogs.sh BUILD_DIR}
source "$(dirname "${BASH_SOURCE[0]}")/lib/session.sh"
need_binary "$build"
need_tools Xvfb xdotool import convert
make_scratch dialogs
fail() { echo "FAIL: $*"; [[ -f "$work/app.log" ]] && cat "$work/app.log"; exit 1; }
start_xvfb

first="$work/first.bin"
second="$work/second.bin"
head -c 4000 /dev/zero >"$first"
printf 'forty bytes of text for the second file.' >"$second"

# The drive form of a host path (C: is the host's "/").
drive_form() { printf 'C:%s' "$1" | tr '/' '\\'; }

# Waits until window $1's name is $2.
wait_title() {
  for _ in $(seq 100); do
    [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == "$2" ]] && return 0
    sleep 0.1
  done
  return 1
}

# The colour of pixel (x, y) of a PNG, as ImageMagick writes it ("#RRGGBB").
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1; }

start_vexlor "$first"
wait_title "$wid" "Vexlor:  $(drive_form "$first")" || fail "title is '$(xdotool getwindowname "$wid")'"
xdotool windowfocus --sync "$wid" || true
sleep 0.3

# ---- Open File: type the name, Enter ----------------------------------------
xdotool key ctrl+o
dlg=$(timeout 10 xdotool search --sync --name '^Open File$' | head -n1) || fail "no Open File dialog after Ctrl+O"
xdotool windowfocus --sync "$dlg" || true
sleep 0.2
xdotool type --delay 15 "$second"
xdotool key Return
wait_title "$wid" "Vexlor:  $(drive_form "$second")" || fail "after Enter the title is '$(xdotool getwindowname "$wid")'"
kill -0 "$app_pid" 2>/dev/null || fail "vexlor ended in the Open File dialog"

# ---- Preferences: click a colour for the background, Enter ------------------
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$wid")"
main_w=$WIDTH main_h=$HEIGHT
# A spot of background below the three dump lines, halfway down the window
# (above the scroll bar and the status line).
px=$((main_w / 2)) py=$((main_h / 2))
# Waits (up to 10 s) until that spot of window $1 has a colour other than $2
# or, with $3 = same, that colour; the shot is left in $4.
wait_pixel() {
  local got=""
  for _ in $(seq 50); do
    import -window "$1" "$4" 2>/dev/null && got=$(pixel "$4" "$px" "$py")
    if [[ "$3" == same ]]; then [[ "$got" == "$2" ]] && break; else [[ -n "$got" && "$got" != "$2" ]] && break; fi
    sleep 0.2
  done
  printf '%s' "$got"
}
before=$(wait_pixel "$wid" "#FFFFFF" same "$work/before.png")
[[ "$before" == "#FFFFFF" ]] || fail "background before the change is $before, not white"

xdotool windowfocus --sync "$wid" || true
xdotool key ctrl+c
dlg=$(timeout 10 xdotool search --sync --name '^Preferred Colors$' | head -n1) || fail "no Preferred Colors dialog after Ctrl+C"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$dlg")"
# The colour list fills the right part of the dialog (dialog units 166-248
# of 259 across, 32-111 of 119 up); its middle shows a colour other than
# the first, White.
xdotool mousemove --window "$dlg" $((WIDTH * 207 / 259)) $((HEIGHT * 48 / 119)) click 1
sleep 0.2
xdotool key Tab Return
for _ in $(seq 50); do xdotool search --name '^Preferred Colors$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --name '^Preferred Colors$' >/dev/null 2>&1 && fail "the Preferences dialog did not end on Enter"
after=$(wait_pixel "$wid" "$before" other "$work/after.png")
[[ -n "$after" && "$after" != "$before" ]] || fail "background did not change: $before then $after"

# ---- F3: the new record is in the profile -----------------------------------
xdotool windowfocus --sync "$wid" || true
end_with_f3

profile="$XDG_CONFIG_HOME/vexlor/profile.ini"
[[ -f "$profile" ]] || fail "no profile written"
line=$(grep '^Preferences = ' "$profile") || fail "no colour record: $(cat "$profile")"
default='Preferences = "\x00\x00\x00\x00\x01\x00\x00\x00\x04\x00\x00\x00\t\x00\x00\x00"'
[[ "$line" != "$default" ]] || fail "the profile still holds the default colours"
[[ "$line" == 'Preferences = "\x00\x00\x00\x00'* ]] && fail "the background field is still White: $line"
echo "PASS"
