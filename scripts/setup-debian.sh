#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, only when missing.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build ccache mold pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6opengl6-dev libqcustomplot-dev
  libgl-dev libxkbcommon-dev
  libpugixml-dev libzip-dev zipcmp zipmerge ziptool libdeflate-dev libminizip-dev zlib1g-dev
  libftdi1-dev libsdl2-dev libjpeg62-turbo-dev libpng-dev
  python3
  dbus-daemon dbus-session-bus-common
  libbenchmark-dev
  clang libclang-rt-14-dev libfuzzer-14-dev llvm-14
  fonts-noto-cjk xvfb xauth x11-apps imagemagick
  qt6-qpa-plugins qt6-translations-l10n
)
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
