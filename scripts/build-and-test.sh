#!/usr/bin/env bash
# Installs what is missing, builds everything of build type TYPE into BUILD_DIR and runs every test
# there; the remaining arguments go to ctest (e.g. -R Physics).
#   scripts/build-and-test.sh Debug build/test        # with the address and undefined-behaviour sanitizers
#   scripts/build-and-test.sh Release build/release   # the build the benchmarks use
# A test that leans on the allocator or on undefined behaviour shows in one build or the other.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 Debug|Release BUILD_DIR [ctest arguments...]" >&2
  exit 2
fi
TYPE=$1
BUILD=$2
shift 2
case "$TYPE" in
  Debug) SANITIZE=ON ;;
  Release) SANITIZE=OFF ;;
  *)
    echo "$0: build type must be Debug or Release, not '$TYPE'" >&2
    exit 2
    ;;
esac
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE="$TYPE" -DTHROWDOWN_SANITIZE="$SANITIZE" -DTHROWDOWN_TESTS=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset DISPLAY
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" "$@"
