#!/bin/sh
# A fixture of the format-recovery fixtures in folder $1, whose name is
# "app_" and the kind (make_format_fixtures.sh), e.g. app_fat16.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
kind=$(basename "$1")
bash "$here/../../engine/format/make_format_fixtures.sh" "$1" "${kind#app_}"
echo ok > "$1/ok"
