#!/usr/bin/env bash
# Installs what is missing, builds everything, prepares the desktop (the
# polkit action for reading disks) and starts the main application. As an
# ordinary user Veskar then asks for the administrator password itself.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
"$here/scripts/setup-desktop.sh"
build="${FM_BUILD_DIR:-$here/build}"
exec "$build/bin/Veskar" "$@"
