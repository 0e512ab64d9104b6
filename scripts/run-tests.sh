#!/usr/bin/env bash
# Installs what is missing (tools for fixtures too), builds everything and runs all tests.
# The tests run where the product's machine-wide places (registry hives,
# instance places, polkit actions, boot units) are the run's own, and the
# run fails when a test wrote to one of them, whatever the machine's own
# programs write to the real ones meanwhile (scripts/test-leftovers.sh run).
# It ends by checking that the run left no account, mount or loop device
# behind (scripts/test-leftovers.sh check), and fails if it did. At the end
# it prints how long each phase took (packages, build, tests, sanitizer
# step); FM_PHASE_LOG=<file> also writes that table to a file.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FM_BUILD_DIR:-$here/build}"

phases=()
phase_start=$(date +%s)
phase_done() {
  local now
  now=$(date +%s)
  phases+=("$(printf '%-10s %6d s' "$1" $((now - phase_start)))")
  phase_start=$now
}

# The test phases, run by the part below through test-leftovers.sh (their
# times go to the file it names).
if [ "${1:-}" = --test-phases ]; then
  times="$2"
  shift 2
  trap 'printf "%s\n" "${phases[@]}" >"$times"' EXIT
  cd "$build"
  leftovers() {
    local rc=0
    "$here/scripts/test-leftovers.sh" "$build" check || rc=1
    phase_done leftovers
    return $rc
  }
  # Test cases run side by side, one per processor unless FM_TEST_JOBS says
  # otherwise. Cases that share fixture images, mounts, loop devices or a fixed
  # port carry the same ctest resource lock, so they still run one at a time.
  tests_rc=0
  ctest --output-on-failure -j"${FM_TEST_JOBS:-$(nproc)}" --timeout 900 "$@" || tests_rc=$?
  phase_done tests
  if [ "$tests_rc" != 0 ]; then
    leftovers || true
    exit "$tests_rc"
  fi

  # The update transport's parsers (RSA blocks, patch varints and streams, zlib
  # and HTTP answers) take bytes from the network, and the updater's skin and
  # layout XML parser reads what an update brings: their tests and the patch and
  # XML corpora run once more under AddressSanitizer and UBSan, in a build folder
  # of their own that holds only these targets. FM_SANITIZE=0 skips this.
  if [ "${FM_SANITIZE:-1}" = 1 ]; then
    asan="${FM_ASAN_BUILD_DIR:-$here/build-asan}"
    if [ ! -f "$asan/build.ninja" ]; then
      cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_ASAN=ON \
        -DFM_WERROR="${FM_WERROR:-ON}"
    fi
    cmake --build "$asan" --target test_upwell_net fuzz_replay_upwell_patch fuzz_replay_upwell_toolkit_xml
    (cd "$asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ctest --output-on-failure --timeout 900 -j"${FM_TEST_JOBS:-$(nproc)}" \
        -R '^(UpwellDatx|UpwellPatch|UpwellSinks|UpwellTransport|fuzz_replay_upwell)')
    phase_done sanitizer
  fi
  # The record parsers' seed corpora run in every ctest run above
  # (fuzz_replay_*). FM_FUZZ_CI=1 also runs the libFuzzer builds of the same
  # targets over their corpora for a bounded time (needs clang).
  if [ "${FM_FUZZ_CI:-0}" = 1 ]; then
    "$here/scripts/fuzz.sh"
    phase_done fuzz
  fi
  leftovers
  exit 0
fi

times="$(mktemp)"
print_phases() {
  {
    echo "== Phase times"
    printf '%s\n' "${phases[@]}"
    cat "$times" 2>/dev/null
  } | tee ${FM_PHASE_LOG:+"$FM_PHASE_LOG"}
  rm -f "$times"
}
trap print_phases EXIT

"$here/scripts/deps.sh" --tests
phase_done packages

# The CI build: warnings are errors (FM_WERROR=OFF in the environment turns
# that off). Debug information is left out: nothing in the run reads it, and
# it is most of what the compiler and linker write (FM_DEBUG_INFO=ON keeps it).
"$here/scripts/build.sh" -DFM_WERROR="${FM_WERROR:-ON}" -DFM_DEBUG_INFO="${FM_DEBUG_INFO:-OFF}"
phase_done build

# What killed earlier runs of this build left on the machine goes first.
"$here/scripts/test-leftovers.sh" "$build" clean
"$here/scripts/test-leftovers.sh" "$build" run bash "$here/scripts/run-tests.sh" --test-phases "$times" "$@"
