#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vexlor need.
# Quiet, and quick when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libwayland-dev
  # descriptions of the Wayland protocols beyond the core (xdg-activation)
  wayland-protocols
  # the title bar and borders of windows on a Wayland desktop (SDL's libdecor)
  libdecor-0-plugin-1-cairo
  libfontconfig-dev libfreetype-dev libx11-dev fonts-liberation fonts-urw-base35 fonts-dejavu-core
  libcups2-dev
  libpng-dev
  # screen readers: ATK and its bridge to AT-SPI, the session bus's client
  libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the keys benchmark presses keys itself (XTest); the start-up benchmark
  # looks at the whole screen through MIT-SHM (Xext)
  libxtst-dev libxext-dev
  xvfb xdotool x11-utils imagemagick cups cups-bsd cups-client python3
  # end-to-end tests: a window manager, the clipboard, a Wayland compositor
  # nested in Xvfb and its clipboard
  openbox xclip weston wl-clipboard
  # the screen reader's test: the accessibility bus and registry, pyatspi
  at-spi2-core python3-pyatspi dbus
  # a native GTK program that drags a file onto the window on Wayland
  python3-gi gir1.2-gtk-3.0
  # a file whose middle cannot be read: a FUSE file system in Python
  python3-fusepy fuse3
  # the start-up benchmark: a session bus, as every desktop session has
  dbus-daemon
  # installing and packaging: desktop entry, manual page, icons, .deb, launch test
  desktop-file-utils groff man-db file dpkg-dev binutils libglib2.0-bin
  # the second compiler, its sanitizer and fuzzer runtimes
  clang libclang-rt-14-dev
)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Another package manager (unattended upgrades on a fresh machine, a
# software centre) may hold apt's locks for a while: wait for it, up to
# VEXLOR_APT_LOCK_WAIT seconds (five minutes), saying so once, instead of
# failing at once.
lock_wait=${VEXLOR_APT_LOCK_WAIT:-300}
apt_waiting() {
  local waited=0 said="" errors status
  errors=$(mktemp)
  while :; do
    status=0
    $sudo apt-get "$@" 2>"$errors" || status=$?
    if ((status == 0)) || ! grep -q "Could not get lock" "$errors" || ((waited >= lock_wait)); then
      cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if [[ -z $said ]]; then
      echo "another package manager holds apt's lock; waiting for it (at most ${lock_wait} s)"
      said=yes
    fi
    sleep 1
    waited=$((waited + 1))
  done
}
apt_waiting update -qq
apt_waiting install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
