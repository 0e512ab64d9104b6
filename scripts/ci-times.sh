#!/usr/bin/env bash
# Times the README's test command the way CI meets it on a new machine: a
# fresh clone of the committed HEAD, no compile cache, pinned to the given
# processors (default 0,1: a two-core machine). Prints the time of each phase
# (packages, build, tests, sanitizer step) and the whole run.
#   scripts/ci-times.sh            two cores
#   scripts/ci-times.sh 0-7        eight cores
# The clone lies beside this checkout (so ../shared/data is found as in CI)
# and is removed afterwards unless FM_KEEP_CLONE=1.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cpus="${1:-0,1}"
clone="$(cd "$here/.." && pwd)/ci-times-$(date +%Y%m%d-%H%M%S)"
git clone -q "$here" "$clone"
cleanup() {
  if [ "${FM_KEEP_CLONE:-0}" != 1 ]; then
    # Tests unmount what they mount; never delete through a mount left behind.
    if grep -q " $clone/" /proc/self/mountinfo; then
      echo "ci-times: mounts remain under $clone; left in place" >&2
    else
      rm -rf "$clone"
    fi
  fi
}
trap cleanup EXIT
start=$(date +%s)
set +e
CCACHE_DISABLE=1 FM_PHASE_LOG="$clone/phases.txt" taskset -c "$cpus" "$clone/scripts/run-tests.sh" \
  > "$clone.log" 2>&1
status=$?
set -e
end=$(date +%s)
echo "ci-times: processors $cpus ($(taskset -c "$cpus" nproc) cores), exit $status, log $clone.log"
cat "$clone/phases.txt" 2>/dev/null || true
printf '%-10s %6d s\n' total $((end - start))
exit $status
