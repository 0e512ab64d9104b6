#!/usr/bin/env bash
# scripts/test-leftovers.sh run: a test run meets machine-wide places of its
# own. Here the places are folders of this test's own (FM_LEFTOVERS_PLACES),
# one of them missing at first, and a "program of the machine" writes to one
# of them all along, outside the run:
#  - a run that writes to none passes, whatever that program writes, and
#    the program's files stay where it wrote them;
#  - a run that writes to one fails and names what it wrote; its file never
#    reaches the real place;
#  - the run's own exit code comes through, and a place made for the run is
#    gone again afterwards.
# Needs root (a mount namespace); exits 77 (skipped) without it.
#
# usage: check_test_places.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
[ "$(id -u)" = 0 ] && command -v unshare >/dev/null || { echo "needs root and unshare: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/fmtest-places-$$-XXXXXX")
writer=
cleanup() {
  [ -z "$writer" ] || kill "$writer" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
script="$src/scripts/test-leftovers.sh"
mkdir -p "$work/registry" "$work/units"
export FM_LEFTOVERS_PLACES="$work/registry $work/units $work/missing/instances"

# The machine's own program: writes into the real registry place all along.
(i=0; while :; do echo "$i" >"$work/registry/by-the-machine-$((i % 3)).json"; i=$((i + 1)); sleep 0.05; done) &
writer=$!

# A run that keeps to its own places: passes; the places it sees start
# empty, whatever the machine holds.
out=$("$script" "$build" run sh -c 'sleep 0.5; ls -A "$0" "$1"' "$work/registry" "$work/units" 2>&1) ||
  fail "a run that wrote nothing failed: $out"
case "$out" in *by-the-machine*) fail "the run saw the machine's own files: $out" ;; esac
[ -e "$work/registry/by-the-machine-0.json" ] || fail "the machine's program's file is gone"
[ ! -e "$work/missing" ] || fail "the place made for the run was left behind"

# A run that writes to a machine-wide place: fails and says what it wrote.
rc=0
out=$("$script" "$build" run sh -c 'echo run > "$0/HKLM.json"; mkdir "$1/veskar-0"' \
  "$work/registry" "$work/missing/instances" 2>&1) || rc=$?
[ "$rc" = 1 ] || fail "a run that wrote to the places ended with $rc: $out"
case "$out" in *"$work/registry/HKLM.json"*) ;; *) fail "the registry file is not named: $out" ;; esac
case "$out" in *"$work/missing/instances/veskar-0"*) ;; *) fail "the instance folder is not named: $out" ;; esac
[ ! -e "$work/registry/HKLM.json" ] || fail "the run's file reached the real place"
[ ! -e "$work/missing" ] || fail "the place made for the run was left behind"

# The run's own exit code comes through.
rc=0
"$script" "$build" run sh -c 'exit 3' >/dev/null 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a run that ended with 3 gave $rc"
echo "ok"
