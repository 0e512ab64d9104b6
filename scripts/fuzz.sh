#!/usr/bin/env bash
# Builds the libFuzzer targets of the record parsers and of the device-call
# helper's frames with clang into build-fuzz/ (or $FM_FUZZ_BUILD_DIR) and runs
# each over its seed corpus for FM_FUZZ_SECONDS seconds (default 30). New
# inputs stay in the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${FM_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${FM_FUZZ_SECONDS:-30}"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_FUZZ=ON \
    -DFM_FUZZ_SECONDS="$seconds"
fi
families="ntfs_records fat_entries fat_boot exfat_entries hfsp_nodes partition_tables scan_nodes device_helper_frames
  formats upwell_patch"
targets=""
for f in $families; do targets="$targets fuzz_$f"; done
# shellcheck disable=SC2086
cmake --build "$build" -j"${FM_FUZZ_JOBS:-4}" --target $targets
cd "$build"
ctest --output-on-failure -R '^fuzz_run_'
