#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build, the tests and the app need.
# Idempotent: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-webengine-dev qt6-tools-dev
  qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev libwayland-dev
  libcmark-gfm-dev libcmark-gfm-extensions-dev cmark-gfm
  libbenchmark-dev
  libenchant-2-dev hunspell-en-us
  aspell-en  # the spelling tests run with Aspell beside Hunspell, as many desktops have it
  pandoc
  clang libclang-rt-14-dev
  xvfb xauth x11-utils xdotool imagemagick poppler-utils
  desktop-file-utils appstream dpkg-dev file
  help2man man-db python3-debian
  weston qt6-wayland
  fonts-dejavu-core
)

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup: this script supports Debian 12 / Ubuntu (apt-get). Install the equivalents of:" >&2
  echo "  ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO=(sudo); else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
