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
  # The file is emptied here, before Xvfb starts: the redirection below
  # happens in the background job, maybe only after the wait has looked,
  # and a server started earlier by the same script left its number there.
  # The number counts once its line is whole.
  local told="$work/display"
  : >"$told"
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" "${dpi[@]}" -nolisten tcp "$@" 3>>"$told" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local number=""
  for _ in $(seq 200); do
    [[ $(wc -l <"$told") -ge 1 ]] && number=$(head -n1 "$told") && [[ "$number" =~ ^[0-9]+$ ]] && break
    number=""
    sleep 0.1
  done
  [[ -n "$number" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$number"
}
