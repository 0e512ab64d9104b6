#!/bin/sh
# run-under-xvfb.sh SCREEN COMMAND [ARGS...]
# Runs a command on a private Xvfb server. The server picks a free display
# number itself (-displayfd), so any number of tests can start one at the
# same time; xvfb-run -a probes lock files and two starts can pick the same.
# Exit code 77 (skipped) when Xvfb is not installed.
screen="$1"
shift
command -v Xvfb >/dev/null 2>&1 || { echo "needs Xvfb (package xvfb): skipped"; exit 77; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/fm-xvfb.XXXXXX") || exit 1
Xvfb -displayfd 3 -nolisten tcp -ac -noreset -screen 0 "$screen" 3>"$dir/display" 2>"$dir/log" &
server=$!
tries=0
while [ ! -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 200 ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.05
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
