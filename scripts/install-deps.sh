#!/usr/bin/env bash
# Installs the Debian 12 packages Quentar needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  fonts-urw-base35 fonts-dejavu-core qt6-translations-l10n
  # Fonts a student's machine often has besides ours: the tests prove they change nothing.
  texlive-fonts-recommended fonts-liberation2
  xvfb icewm xdotool xclip imagemagick x11-utils
  python3 at-spi2-core python3-pyatspi dbus-x11 dbus-daemon
  # A Wayland desktop for the e2e tests: sway headless, its screenshots and a virtual keyboard,
  # Qt's Wayland platform, and what builds the tests' virtual pointer; its X server, and what
  # lets the tests' user in.
  sway grim wtype qt6-wayland libwayland-dev libwayland-bin xwayland x11-xserver-utils
  desktop-file-utils appstream lintian man-db dpkg-dev file
  libreoffice-calc-nogui locales
  texlive-latex-recommended poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

# The Spanish and English locales the spreadsheet test reads CSV under
# (tests/cli/spreadsheet_csv.sh), generated once.
wanted=()
for l in es_ES en_US; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || wanted+=("$l")
done
if [ ${#wanted[@]} -gt 0 ]; then
  for l in "${wanted[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\($l\.UTF-8 UTF-8\)/\1/" /etc/locale.gen
  done
  "${sudo_cmd[@]}" locale-gen
fi
