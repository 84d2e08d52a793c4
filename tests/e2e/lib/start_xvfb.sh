# Sourced by the end-to-end scripts (through session.sh) and the desktop
# launch test: starts a private Xvfb (1024 x 768, 24 bits, or the size in
# $xvfb_screen, e.g. 1920x1080x24) whose display number it learns through
# -displayfd, so that runs side by side never collide; its arguments are
# added to Xvfb's command line, and the screen is of 96 dpi unless they
# hold a -dpi of their own.  Sets xvfb_pid
# for the script's cleanup and exports DISPLAY.  Needs $work (a scratch
# folder) and a fail function.
start_xvfb() {
  # A screen of 96 dpi (Xvfb's own default is 100) unless the caller asks
  # for another with -dpi.
  local dpi=(-dpi 96)
  [[ " $* " == *" -dpi "* ]] && dpi=()
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" "${dpi[@]}" -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}
