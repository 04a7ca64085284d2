#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over the project's sources, in parallel, every finding
# an error, after checking that no file outside engine/ includes the engine's third-party headers;
# exits non-zero on any finding.
#
#   scripts/clang-tidy.sh                 every source in the build's compile_commands.json
#   scripts/clang-tidy.sh --changed [REF] the sources changed since the merge base with REF (default
#                                         origin/main, else main; on REF itself, since HEAD~1), and
#                                         the sources that include a changed header (from the
#                                         build's depfiles)
#   scripts/clang-tidy.sh FILE...         only those sources
# Settings: BUILD (build dir, default build/test; configured when it has no compile_commands.json),
# JOBS (default 8), CLANG_TIDY (default clang-tidy-14, else clang-tidy).
# The whole tree takes about 45 CPU-minutes, 6 to 9 minutes with JOBS=8 (the path-sensitive
# analyzer checks are two thirds of it), hence --changed in CI.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
BUILD="${BUILD:-build/test}"
JOBS="${JOBS:-8}"
TIDY="${CLANG_TIDY:-$(command -v clang-tidy-14 || command -v clang-tidy || true)}"
if [[ -z "$TIDY" ]]; then
  echo "clang-tidy is not installed (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DTHROWDOWN_SANITIZE=ON >/dev/null
fi

# Every project source in the database (build outputs and the empty placeholder left out).
mapfile -t all < <(grep -o '"file": "[^"]*"' "$BUILD/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
                   grep "^$ROOT/" | grep -v -e "^$ROOT/build" -e "^$ROOT/cmake/empty.cpp$" | sort -u)

files=()
if [[ "${1:-}" == "--changed" ]]; then
  ref="${2:-}"
  if [[ -z "$ref" ]]; then
    for r in origin/main main; do
      if git rev-parse -q --verify "$r^{commit}" >/dev/null; then ref="$r"; break; fi
    done
  fi
  base=""
  if [[ -n "$ref" ]] && git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
    base="$(git merge-base HEAD "$ref")"
  fi
  if [[ -z "$base" || "$base" == "$(git rev-parse HEAD)" ]]; then
    base="$(git rev-parse -q --verify 'HEAD~1^{commit}' || true)"
  fi
  if [[ -z "$base" ]]; then
    files=("${all[@]}")  # a single commit: everything is new
  else
    mapfile -t changed < <({ git diff --name-only "$base" -- '*.cpp' '*.h'
                             git ls-files -o --exclude-standard -- '*.cpp' '*.h'; } | sed "s|^|$ROOT/|" | sort -u)
    declare -A pick=()
    headers="$(mktemp)"
    for c in "${changed[@]}"; do
      [[ "$c" == *.h ]] && echo "$c" >>"$headers"
    done
    for f in "${all[@]}"; do
      for c in "${changed[@]}"; do [[ "$f" == "$c" ]] && pick["$f"]=1; done
    done
    if [[ -s "$headers" ]]; then
      while IFS= read -r dep; do
        src="$(grep -o -m1 "$ROOT/[^ ]*\.cpp" "$dep" || true)"
        [[ -n "$src" ]] && pick["$src"]=1
      done < <(grep -rlF --include='*.o.d' -f "$headers" "$BUILD" || true)
    fi
    rm -f "$headers"
    for f in "${all[@]}"; do [[ -n "${pick[$f]:-}" ]] && files+=("$f"); done
  fi
elif (($# > 0)); then
  files=("$@")
else
  files=("${all[@]}")
fi
if ((${#files[@]} == 0)); then
  echo "clang-tidy: no sources to check"
  exit 0
fi

# Layering: the engine keeps its third-party libraries private (engine/CMakeLists.txt), but a path
# such as <SDL2/SDL.h> or <bullet/...> would still resolve from /usr/include. Outside engine/ (and
# the engine's own white-box tests) they are reached through engine/ only.
layering="$(git grep -n -E '^\s*#\s*include\s*[<"](SDL[^>"]*|SDL2/[^>"]*|bullet/[^>"]*|bt[A-Z][^>"]*|Bullet[A-Za-z]*/[^>"]*|LinearMath/[^>"]*|AL/[^>"]*|sndfile[^>"]*|curl/[^>"]*)[>"]' \
  -- '*.h' '*.cpp' ':!engine/' ':!tests/engine/' || true)"
if [[ -n "$layering" ]]; then
  echo "$layering"
  echo "clang-tidy: third-party engine headers included outside engine/ (call the engine instead)"
  exit 1
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export TIDY BUILD ROOT out
# One log per source, so parallel output never interleaves; a failing source leaves a .fail mark.
# The build uses GCC: its warning flags that clang does not know are not findings.
printf '%s\n' "${files[@]}" | xargs -P "$JOBS" -I{} bash -c '
  log="$out/$(echo "{}" | tr / _).log"
  if ! "$TIDY" -p "$BUILD" --quiet --warnings-as-errors="*" \
       --header-filter="^$ROOT/(app|audio|bench|combat|engine|fatalities|foundation|match|offers|profile|screens|services|tests)/" \
       --extra-arg=-Wno-unknown-warning-option "{}" >"$log" 2>&1; then
    touch "$log.fail"
  fi'

failed=0
for f in "$out"/*.log; do
  if [[ -e "$f.fail" ]]; then
    failed=$((failed + 1))
    grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^[0-9]+ warnings? treated as errors' "$f" || true
  fi
done
echo "clang-tidy: ${#files[@]} sources checked, $failed with findings"
((failed == 0))
