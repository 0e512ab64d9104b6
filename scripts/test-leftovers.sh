#!/usr/bin/env bash
# What test programs leave on the machine: accounts, mounts, loop devices,
# and what they write to the product's machine-wide places (registry hives,
# instance places, polkit actions, boot units).
#
#   test-leftovers.sh BUILD ended   removes what ended test programs left
#                                   (a test program runs it at its start)
#   test-leftovers.sh BUILD clean   that, and every mount and loop device of
#                                   the build's fixtures (before a run)
#   test-leftovers.sh BUILD run COMMAND...
#                                   runs COMMAND (a test run) where the
#                                   machine-wide places are the run's own, and
#                                   fails when it wrote to any of them
#   test-leftovers.sh BUILD check   lists what this build's run left behind,
#                                   removes it and exits 1 when there was any
#
# The tests point the product at places of their own (FM_REGISTRY_ROOT,
# FM_INSTANCE_DIR, ...), so a run must never reach the machine's. Meanwhile
# the machine's own programs (a Veskar that runs there, its updater) may
# write to those places as they please: "run" tells the two apart by giving
# the run, as root, a mount namespace of its own in which every such place
# is a fresh, empty tmpfs. What lies there when the run ends, the run wrote;
# what the machine's programs write goes to the real places, which the run
# neither sees nor is judged by.
#
# Test programs name what they make with the prefix "fmtest-" and their
# process id: accounts "fmtest-<what>-<pid>" (their comment names the build
# folder), temporary folders "<temp>/fmtest-<what>-<pid>-XXXXXX" for mounts
# and loop images, and, in a root run, "/var/lib/fmtest-<what>-<pid>-XXXXXX"
# for what root runs (a place only root can change, wherever the checkout
# lies). A leftover is one whose process has ended, so the runs of other work
# on the machine, still going, are never touched; loop devices and mounts of
# the build's own fixture files are this checkout's alone.
set -uo pipefail

build="$(cd "${1:?build folder}" && pwd -P)"
mode="${2:?ended, clean, run or check}"
temp="${TMPDIR:-/tmp}"
temp="${temp%/}"
# The folders that hold the test programs' run folders (fmtest-*).
run_parents=("$temp" /var/lib)
# The product's machine-wide places, each the run's own in "run"
# (FM_LEFTOVERS_PLACES names others, for the test of this script).
machine_places=(/var/lib/fennmark /run/fennmark "${HOME:-/root}/.config/fennmark" /usr/share/polkit-1/actions
  /etc/systemd/system)
if [ -n "${FM_LEFTOVERS_PLACES:-}" ]; then read -r -a machine_places <<<"$FM_LEFTOVERS_PLACES"; fi

found=0
say() {
  found=1
  echo "test-leftovers: $*" >&2
}

ended() { [ -n "$1" ] && ! kill -0 "$1" 2>/dev/null && [ ! -d "/proc/$1" ]; }

# userdel and groupdel give up at once while another program (a test case
# beside this one) holds the account files' lock: run again after a short
# wait until they could take it, within a bound far above need.
account_tool() {
  local out tries=0
  while :; do
    out="$("$@" 2>&1)" && return 0
    case "$out" in *lock*) ;; *) return 1 ;; esac
    tries=$((tries + 1))
    [ "$tries" -lt 3000 ] || return 1
    sleep 0.1
  done
}

# The pid in "fmtest-<what>-<pid>" or "fmtest-<what>-<pid>-XXXXXX".
pid_of() { sed -nE 's/^fmtest-[a-z0-9]+-([0-9]+)(-[A-Za-z0-9]+)?$/\1/p' <<<"$1"; }

# An ended run's own folder (temporary or root's), or a folder below one.
in_ended_run_folder() {
  local path="$1" parent top
  for parent in "${run_parents[@]}"; do
    case "$path" in "$parent"/fmtest-*) ;; *) continue ;; esac
    top="${path#"$parent"/}"
    top="${top%%/*}"
    ended "$(pid_of "$top")"
    return
  done
  return 1
}

in_build() { case "$1" in "$build"/*) return 0 ;; *) return 1 ;; esac; }

unmount() {
  local point="$1" i
  for i in 1 2 3 4 5; do
    mountpoint -q "$point" || return 0
    umount "$point" 2>/dev/null && return 0
    sleep 0.2
  done
  umount -l "$point" 2>/dev/null
}

accounts() {
  local name pid gecos
  while IFS=: read -r name _ _ _ gecos _; do
    pid="$(pid_of "$name")"
    ended "$pid" || continue
    # In the check, only accounts of this build's test programs count.
    if [ "$mode" = check ]; then
      case "$gecos" in "fennmark test run "*) ;; *) continue ;; esac
      [ "$(realpath -m "${gecos#fennmark test run }")" = "$build" ] || continue
    fi
    say "account $name (test program $pid ended)"
    account_tool userdel "$name" || account_tool userdel -f "$name"
  done < <(getent passwd | grep '^fmtest-')
  while IFS=: read -r name _; do
    pid="$(pid_of "$name")"
    ended "$pid" || continue
    getent passwd "$name" >/dev/null && continue
    [ "$mode" = clean ] || say "group $name (test program $pid ended)"
    account_tool groupdel "$name"
  done < <(getent group | grep '^fmtest-')
  # The product's private folder of a preview account made by a test, and
  # the runtime folder Qt makes for a program of such an account.
  local folder
  for folder in "$temp"/runtime-fmtest-*; do
    [ -d "$folder" ] || continue
    ended "$(pid_of "${folder#"$temp"/runtime-}")" && rm -rf --one-file-system "$folder"
  done
  for folder in /run/fennmark/preview-fmtest-*; do
    [ -e "$folder" ] || continue
    ended "$(pid_of "${folder#/run/fennmark/preview-}")" && rm -rf "$folder"
  done
}

# "node backing-file" of each attached loop device.
loops() { losetup -l -n --raw -O NAME,BACK-FILE 2>/dev/null; }

# Loop devices of this build's fixtures and of ended runs' folders.
leftover_loops() {
  local node file
  while read -r node file; do
    file="${file% (deleted)}"
    if { [ "$mode" != ended ] && in_build "$file"; } || in_ended_run_folder "$file"; then
      echo "$node $file"
    fi
  done < <(loops)
}

mounts_and_loops() {
  local point source node file
  local -A left=()
  while read -r node file; do left[$node]="$file"; done < <(leftover_loops)
  # Mount points are octal-escaped in findmnt's raw output; spaces never
  # appear in the test folders.
  while read -r point source; do
    if { [ "$mode" != ended ] && in_build "$point"; } || in_ended_run_folder "$point" ||
      [ -n "${left[$source]:-}" ]; then
      say "mount $point ($source)"
      unmount "$point"
    fi
  done < <(findmnt -rn -o TARGET,SOURCE | tac)
  while read -r node file; do
    say "loop device $node ($file)"
    losetup -d "$node" 2>/dev/null
  done < <(leftover_loops)
}

# Ended runs' folders, once nothing is mounted below them. A test program
# removes its folders under /var/lib itself: one left there is a killed or
# faulty run's, and the check names it.
folders() {
  local parent folder
  for parent in "${run_parents[@]}"; do
    for folder in "$parent"/fmtest-*; do
      [ -d "$folder" ] && [ ! -L "$folder" ] && in_ended_run_folder "$folder" || continue
      findmnt -rn -o TARGET | grep -q "^$folder/" && continue
      if [ "$parent" != "$temp" ] && [ "$mode" = check ]; then
        say "folder $folder (test program $(pid_of "${folder##*/}") ended)"
      fi
      rm -rf --one-file-system "$folder"
    done
  done
}

# Inside "run"'s namespace: the mounts of other programs' disks and FUSE
# file systems came along into it; held here they would keep those programs'
# loop devices and FUSE servers from going away, so they are let go (in this
# namespace only). Mounts that hold the build, the checkout or the temporary
# folders stay.
let_go_of_other_mounts() {
  local target source fstype keep held
  while read -r target source fstype; do
    case "$fstype" in fuse | fuse.* | fuseblk) ;; *) case "$source" in /dev/loop*) ;; *) continue ;; esac ;; esac
    keep=0
    for held in "$build" "$temp" /var/lib /tmp; do
      case "$held/" in "$target"/*) keep=1 ;; esac
    done
    [ "$keep" = 1 ] || umount -l "$target" 2>/dev/null
  done < <(findmnt -rn -o TARGET,SOURCE,FSTYPE | tac)
}

# What the run wrote to the machine-wide places (each a fresh tmpfs of its
# own). The product keeps the folder of a preview account in /run/fennmark
# whoever runs it: those of the tests' own accounts ("preview-fmtest-*") are
# theirs (an account left behind is named by check). Anything else there is
# a test that reached a machine-wide place.
places_written() {
  local place entry
  for place in "${machine_places[@]}"; do
    while read -r entry; do
      case "$entry" in /run/fennmark/preview-fmtest-*) continue ;; esac
      say "the run wrote to the machine-wide place $place: $entry"
    done < <(find "$place" -mindepth 1 -maxdepth 1 2>/dev/null | sort)
  done
}

case "$mode" in
ended | clean)
  # At the start of a run no test of this build runs: every mount and loop
  # device of its fixtures is left from an earlier, ended run.
  accounts
  mounts_and_loops
  folders
  # What an earlier run's listings learnt of its devices (the tests'
  # FM_DEVICE_MEMORY_DIR): after a restart a device's numbers may name
  # another medium.
  if [ "$mode" = clean ]; then
    rm -rf --one-file-system "$build"/test-machine/*/device-memory
  fi
  exit 0
  ;;
run)
  shift 2
  if [ "$(id -u)" != 0 ] || ! unshare --mount --propagation slave true 2>/dev/null; then
    echo "test-leftovers: no mount namespace of its own (not root?): the run is not kept from the machine-wide places" >&2
    exec "$@"
  fi
  # A missing place (and its missing parents) is made, empty, to be mounted
  # over, and removed again afterwards when still empty (rmdir removes
  # nothing else), deepest first.
  made=()
  for place in "${machine_places[@]}"; do
    dir="$place"
    missing=()
    while [ ! -d "$dir" ]; do
      missing=("$dir" "${missing[@]}")
      dir="$(dirname "$dir")"
    done
    [ ${#missing[@]} = 0 ] || { mkdir -p "$place" && made+=("${missing[@]}"); }
  done
  rc=0
  unshare --mount --propagation slave -- "$0" "$build" inside "$@" || rc=$?
  for ((i = ${#made[@]} - 1; i >= 0; i--)); do rmdir "${made[$i]}" 2>/dev/null; done
  exit "$rc"
  ;;
inside)
  shift 2
  let_go_of_other_mounts
  for place in "${machine_places[@]}"; do
    if ! mount -t tmpfs -o mode=0755,size=64m fmtest-places "$place"; then
      echo "test-leftovers: cannot give the run its own $place" >&2
      exit 2
    fi
  done
  rc=0
  "$@" || rc=$?
  places_written
  if [ "$found" = 1 ]; then
    echo "test-leftovers: the run wrote to the machine-wide places above" >&2
    [ "$rc" != 0 ] || rc=1
  else
    echo "test-leftovers: the run wrote to no machine-wide place"
  fi
  exit "$rc"
  ;;
check)
  accounts
  mounts_and_loops
  folders
  if [ "$found" = 1 ]; then
    echo "test-leftovers: the run left the above behind (accounts, mounts and loop devices are removed now)" >&2
    exit 1
  fi
  echo "test-leftovers: no account, mount or loop device left"
  ;;
*)
  echo "usage: $0 BUILD ended|clean|check | $0 BUILD run COMMAND..." >&2
  exit 2
  ;;
esac
