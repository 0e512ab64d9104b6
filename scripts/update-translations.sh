#!/usr/bin/env bash
# Gathers the translatable texts of Veskar (tr() in app/) into the .ts sources
# of every language under app/resources/translations/. New texts arrive
# unfinished; translate them there (Qt Linguist or any editor). Texts no
# longer in the code are kept as obsolete, so a translation survives a move
# back. No source locations are written, so parallel changes merge cleanly.
# The build compiles the .ts files with lrelease.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/app/resources/translations
locales="zh_CN zh_TW en ja cs da de el es fi fr hi hu it ko nl no pl pt ro ru sv th tr vi"
lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
mkdir -p "$dir"
for l in $locales; do
  lang=$l
  [ "$l" = no ] && lang=nb
  ts=$dir/translation_$l.ts
  [ -f "$ts" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en">\n</TS>\n' "$lang" > "$ts"
  "$lupdate" -silent -locations none -recursive "$root/app" -ts "$ts"
done
