#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need (when missing),
# then configures the build. Run as root on Debian 12; run.sh and test.sh build what they need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools
  libx11-dev libxtst-dev xvfb x11-xkb-utils
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base
  libsqlcipher-dev
  fonts-thai-tlwg
  espeak-ng lame libpulse-dev pulseaudio pulseaudio-utils
  libfreexl-dev
  poppler-utils
  cups printer-driver-cups-pdf ghostscript
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
