#!/usr/bin/env bash
# Prepares this machine's desktop for Veskar: installs the polkit action that
# lets an ordinary user start it with the right to read disks (pkexec asks
# for the administrator password and keeps the display), and the system
# account "_fennmark-preview" under which previews are made when the desktop
# is root's own. Run after a build; safe to run again: it installs only what
# is missing or changed.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FM_BUILD_DIR:-$here/build}"
policy="$build/bin/org.fennmark.veskar.run.policy"
actions="/usr/share/polkit-1/actions"
target="$actions/org.fennmark.veskar.run.policy"

if [ ! -f "$policy" ]; then
  echo "setup-desktop: $policy is missing; build first (scripts/build.sh)" >&2
  exit 1
fi
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
# Found files are never parsed as root: without a desktop user the preview
# worker runs as this account, which owns nothing and cannot log in.
if ! getent passwd _fennmark-preview >/dev/null; then
  echo "Creating the system account _fennmark-preview for previews on a root desktop"
  $SUDO useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin _fennmark-preview \
    || echo "setup-desktop: the account _fennmark-preview could not be made; previews on a root desktop stay off" >&2
fi
if [ -f "$target" ] && cmp -s "$policy" "$target"; then
  exit 0
fi
if ! command -v pkexec >/dev/null 2>&1; then
  echo "Installing pkexec (polkit) so Veskar can ask for the right to read disks"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends pkexec \
    || echo "setup-desktop: pkexec could not be installed; start Veskar with sudo instead" >&2
fi
echo "Installing the polkit action org.fennmark.veskar.run for $build/bin/Veskar"
$SUDO install -D -m 0644 "$policy" "$target"
