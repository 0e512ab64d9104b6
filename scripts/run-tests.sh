#!/usr/bin/env bash
# Installs what is missing (tools for fixtures too), builds everything and runs all tests.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --tests
"$here/scripts/build.sh"
build="${FM_BUILD_DIR:-$here/build}"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 900 "$@"
