#!/usr/bin/env bash
# Installs what the build and the tests need from Debian; does nothing when all is there.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake pkg-config ca-certificates clang-format-14
  libjsoncpp-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev libtinyxml2-dev zlib1g-dev libminizip-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev
  fonts-nanum fonts-noto-cjk xvfb xauth tiled
  clang libclang-rt-14-dev
  ccache mold ninja-build
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
