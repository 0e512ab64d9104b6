#!/usr/bin/env bash
# Prepares this machine's desktop for Veskar: the system account
# "_fennmark-preview" under which previews are made when the desktop is
# root's own, and the polkit action that lets an ordinary user start this
# build's Veskar with the right to read disks (pkexec asks for the
# administrator password and keeps the display).
#
# The action is installed only when every folder of the build's program path
# is root's and writable by nobody else: polkit would otherwise run as root
# whatever another account put there (a build folder in a home is the user's
# account's to change). For such a build, start Veskar with sudo instead
# (scripts/run-app.sh does). Each program path has its own action
# ("org.fennmark.veskar.run.<digits of the path>"), so a development build
# never replaces an installation's action. Safe to run again.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FM_BUILD_DIR:-$here/build}"
policy="$build/bin/org.fennmark.veskar.run.policy"
actions="/usr/share/polkit-1/actions"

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

# Prints the first folder or file of the path that an account other than root
# could change; nothing when the whole path is root's alone.
first_unsafe() {
  local p
  for p in "$1" "$(readlink -f -- "$1")"; do
    while :; do
      local owner mode kind
      read -r owner mode kind < <(stat -c '%u %a %F' -- "$p") || { echo "$p"; return; }
      if [ "$owner" != 0 ]; then echo "$p"; return; fi
      if [ "$kind" != symbolic ] && (( (8#$mode & 8#022) != 0 && (8#$mode & 8#1000) == 0 )); then
        echo "$p"; return
      fi
      [ "$p" = / ] && break
      p="$(dirname -- "$p")"
    done
  done
}

veskar="$(readlink -f -- "$build/bin/Veskar")"
unsafe="$(first_unsafe "$veskar")"
if [ -n "$unsafe" ]; then
  echo "setup-desktop: no polkit action for $veskar: $unsafe can be changed by an account other than root."
  echo "Start this build's Veskar with sudo (scripts/run-app.sh does), or build it in a folder only root can change."
  exit 0
fi
id="$(sed -n 's/.*<action id="\([^"]*\)".*/\1/p' "$policy")"
target="$actions/$id.policy"
if [ -z "$id" ]; then
  echo "setup-desktop: $policy names no action" >&2
  exit 1
fi
if [ -f "$target" ] && cmp -s "$policy" "$target"; then
  exit 0
fi
if ! command -v pkexec >/dev/null 2>&1; then
  echo "Installing pkexec (polkit) so Veskar can ask for the right to read disks"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends pkexec \
    || echo "setup-desktop: pkexec could not be installed; start Veskar with sudo instead" >&2
fi
echo "Installing the polkit action $id for $veskar"
$SUDO install -D -m 0644 "$policy" "$target"
