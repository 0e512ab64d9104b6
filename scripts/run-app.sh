#!/usr/bin/env bash
# Installs what is missing, builds everything, prepares the desktop and starts
# the main application. As an ordinary user Veskar asks for the
# administrator password itself when the build has its polkit action (the
# build folder is root's alone); otherwise it is started with sudo, since no
# polkit action may name a program another account could change.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
"$here/scripts/build.sh"
"$here/scripts/setup-desktop.sh"
build="${FM_BUILD_DIR:-$here/build}"
veskar="$(readlink -f -- "$build/bin/Veskar")"
id="$(sed -n 's/.*<action id="\([^"]*\)".*/\1/p' "$build/bin/org.fennmark.veskar.run.policy")"
if [ "$(id -u)" = 0 ] || [ -f "/usr/share/polkit-1/actions/$id.policy" ]; then
  exec "$veskar" "$@"
fi
# The display and its cookie go along; previews and opened folders are still
# the user's (Veskar finds the user through SUDO_UID).
export XAUTHORITY="${XAUTHORITY:-$HOME/.Xauthority}"
exec sudo --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY "$veskar" "$@"
