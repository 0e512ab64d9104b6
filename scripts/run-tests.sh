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
# The record parsers' seed corpora run in every ctest run above
# (fuzz_replay_*). FM_FUZZ_CI=1 also runs the libFuzzer builds of the same
# targets over their corpora for a bounded time (needs clang).
if [ "${FM_FUZZ_CI:-0}" = 1 ]; then
  "$here/scripts/fuzz.sh"
fi
