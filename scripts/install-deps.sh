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
  # A Wayland desktop for the e2e tests: sway headless, its screenshots and a virtual keyboard,
  # Qt's Wayland platform, and what builds the tests' virtual pointer.
  sway grim wtype qt6-wayland libwayland-dev libwayland-bin
  desktop-file-utils appstream lintian man-db dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
