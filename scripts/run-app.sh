#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the main application.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
build="${FM_BUILD_DIR:-$here/build}"
exec "$build/bin/Veskar" "$@"
