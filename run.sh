#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Arguments go to the game:
#   ./run.sh                      the windowed game
#   ./run.sh --headless ...       no window (see ./run.sh --help)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTHROWDOWN_TESTS=OFF -DTHROWDOWN_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target throwdown -j"$(nproc)"
exec "$BUILD/app/throwdown" "$@"
