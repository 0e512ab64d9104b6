#!/usr/bin/env bash
# Installs what is missing (tools for fixtures too), builds everything and runs all tests.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --tests
# The CI build: warnings are errors (FM_WERROR=OFF in the environment turns that off).
"$here/scripts/build.sh" -DFM_WERROR="${FM_WERROR:-ON}"
build="${FM_BUILD_DIR:-$here/build}"
cd "$build"
# Fixture images, mounts and loop devices are shared machine state: the cases
# run one at a time unless FM_TEST_JOBS asks for more.
ctest --output-on-failure -j"${FM_TEST_JOBS:-1}" --timeout 900 "$@"
# The update transport's parsers (RSA blocks, patch varints and streams, zlib
# and HTTP answers) take bytes from the network: their tests and the patch
# corpus run once more under AddressSanitizer and UBSan, in a build folder of
# their own that holds only these targets. FM_SANITIZE=0 skips this.
if [ "${FM_SANITIZE:-1}" = 1 ]; then
  asan="${FM_ASAN_BUILD_DIR:-$here/build-asan}"
  if [ ! -f "$asan/build.ninja" ]; then
    cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_ASAN=ON \
      -DFM_WERROR="${FM_WERROR:-ON}"
  fi
  cmake --build "$asan" --target test_upwell_net fuzz_replay_upwell_patch
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure --timeout 900 -R '^(UpwellDatx|UpwellPatch|UpwellSinks|UpwellTransport|fuzz_replay_upwell)')
fi
# The record parsers' seed corpora run in every ctest run above
# (fuzz_replay_*). FM_FUZZ_CI=1 also runs the libFuzzer builds of the same
# targets over their corpora for a bounded time (needs clang).
if [ "${FM_FUZZ_CI:-0}" = 1 ]; then
  "$here/scripts/fuzz.sh"
fi
