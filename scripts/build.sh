#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or $FM_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FM_BUILD_DIR:-$here/build}"
type="${FM_BUILD_TYPE:-RelWithDebInfo}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
elif [ "$#" -gt 0 ]; then
  # Options given to a configured tree (e.g. -DFM_WERROR=ON) still apply.
  cmake -S "$here" -B "$build" "$@"
fi
cmake --build "$build" -j"$(nproc)"
