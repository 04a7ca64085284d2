#!/usr/bin/env bash
# Installs what is missing, builds everything in Debug with the address and undefined-behaviour
# sanitizers, and runs every test. Extra arguments go to ctest (e.g. -R Physics).
set -euo pipefail
exec "$(dirname "$0")/scripts/build-and-test.sh" Debug build/test "$@"
