#!/usr/bin/env bash
# Installs what is missing, builds everything in Debug with the address and undefined-behaviour
# sanitizers, and runs every test. Extra arguments go to ctest (e.g. -R Physics).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD=build/test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DTHROWDOWN_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset DISPLAY
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" "$@"
