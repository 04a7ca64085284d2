#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libsdl2-image-dev
  libopenal-dev libsndfile1-dev
  libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
  libfreetype-dev fonts-dejavu-core clang-tidy
  xvfb xauth xdotool python3
)
# Remaking the labels' bitmap font (content/tools/make_font.sh) needs a face with Chinese glyphs.
if [[ ${THROWDOWN_FONT_TOOLS:-0} == 1 ]]; then
  PACKAGES+=(fonts-wqy-microhei)
fi
# The libFuzzer targets (scripts/fuzz.sh) need clang and its fuzzer runtime; other builds don't.
if [[ ${THROWDOWN_FUZZ:-0} == 1 ]]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
