#!/bin/sh
# The FAT16 stick of the format-recovery fixtures (a volume filled with
# folders and files, alone and behind a partition table) in folder $1.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../engine/format/make_format_fixtures.sh" "$1" fat16
echo ok > "$1/ok"
