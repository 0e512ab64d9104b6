#!/usr/bin/env bash
# Makes this machine as busy as a shared one is, to run the tests under the
# conditions they must withstand (README, "Tests decide their machine"):
# idle loop devices attached by another process, every processor but half
# working, a loop device attached and detached every 2 s, and, when named, a
# root Veskar of another build running on the machine's own places (on an
# X display of its own).
#
#   busy-host.sh start [VESKAR]   starts all of it (VESKAR: a Veskar program
#                                 of another build, run as root)
#   busy-host.sh stop             ends and removes what start made
#
# BUSY_LOOPS (default 40) sets the number of idle loop devices, BUSY_CPUS
# (default half the processors) the number of stress-ng workers. What it
# makes lies in /var/tmp/fm-busy-host (images, the process ids); it names
# nothing "fmtest-", so the tests' leftovers checks take it for the machine's
# own, as they must.
set -euo pipefail

place=/var/tmp/fm-busy-host
mode="${1:?start [VESKAR] or stop}"

stop_pid() {
  local file="$place/$1.pid" pid
  [ -f "$file" ] || return 0
  pid="$(cat "$file")"
  # Only the process this script started: its group leader, by id.
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  rm -f "$file"
}

detach_ours() {
  local node file
  while read -r node file; do
    case "$file" in "$place"/*) losetup -d "$node" 2>/dev/null || true ;; esac
  done < <(losetup -l -n --raw -O NAME,BACK-FILE 2>/dev/null)
}

case "$mode" in
start)
  [ "$(id -u)" = 0 ] || { echo "busy-host.sh: needs root (loop devices)" >&2; exit 1; }
  mkdir -p "$place"
  loops="${BUSY_LOOPS:-40}"
  for i in $(seq 1 "$loops"); do
    truncate -s 64M "$place/idle-$i.img"
    losetup -f "$place/idle-$i.img"
  done
  truncate -s 64M "$place/churn.img"
  # The churn: one device attached and detached every 2 s.
  setsid bash -c '
    while :; do
      node=$(losetup -f --show "$1") || { sleep 2; continue; }
      sleep 1
      losetup -d "$node"
      sleep 1
    done' churn "$place/churn.img" >/dev/null 2>&1 &
  echo $! >"$place/churn.pid"
  cpus="${BUSY_CPUS:-$(($(nproc) / 2))}"
  setsid stress-ng --cpu "$cpus" --quiet >/dev/null 2>&1 &
  echo $! >"$place/stress.pid"
  if [ -n "${2:-}" ]; then
    # A root Veskar takes no Qt platform from its environment: it gets an X
    # display of its own.
    setsid xvfb-run -a -s "-nolisten tcp" "$2" >"$place/veskar.log" 2>&1 &
    echo $! >"$place/veskar.pid"
  fi
  echo "busy-host: $loops idle loop devices, stress-ng --cpu $cpus, a churning loop device${2:+, Veskar $2}"
  ;;
stop)
  stop_pid veskar
  stop_pid stress
  stop_pid churn
  detach_ours
  rm -f "$place"/idle-*.img "$place"/churn.img "$place/veskar.log"
  rmdir "$place" 2>/dev/null || true
  ;;
*)
  echo "usage: $0 start [VESKAR] | stop" >&2
  exit 2
  ;;
esac
