#!/usr/bin/env bash
# Builds everything in Release, the build the benchmarks use, and runs every test there as well: a
# test that leans on the allocator or on undefined behaviour shows in this build or in the
# sanitizer one. Extra arguments go to ctest (e.g. -R Physics).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTHROWDOWN_TESTS=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset DISPLAY
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" "$@"
