#!/usr/bin/env bash
# The set-up scripts as a user meets them: scripts/run-app.sh is run in a copy
# of the scripts folder whose package, build and desktop steps only write
# down how they were called, and whose Veskar only says it started. What
# run-app.sh asks scripts/deps.sh for must hold everything the program runs,
# LibreOffice's headless writer, calc and impress (Office previews) included;
# the test run asks for all of that too; no package is named twice.
#
# usage: check_app_packages.sh SOURCE_DIR
set -euo pipefail
src=$1
deps="$src/scripts/deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/stubs"
cp "$src/scripts/run-app.sh" "$work/tree/scripts/"
for step in deps.sh build.sh setup-desktop.sh; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$step" "$work" > "$work/tree/scripts/$step"
  chmod +x "$work/tree/scripts/$step"
done
printf '#!/bin/sh\necho "Veskar $*" >> "%s/calls"\n' "$work" > "$work/tree/build/bin/Veskar"
chmod +x "$work/tree/build/bin/Veskar"
printf '<policyconfig><action id="org.fennmark.veskar.run.0000000000000000"></action></policyconfig>\n' \
  > "$work/tree/build/bin/org.fennmark.veskar.run.policy"
# Run as an ordinary user, the script starts Veskar through sudo: a stand-in
# that drops its own options and runs the rest.
cat > "$work/stubs/sudo" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do case "$1" in -*) shift ;; *) break ;; esac; done
exec "$@"
EOF
chmod +x "$work/stubs/sudo"

PATH="$work/stubs:$PATH" FM_BUILD_DIR="$work/tree/build" bash "$work/tree/scripts/run-app.sh" --probe \
  || fail "run-app.sh did not run through"
grep -q '^Veskar --probe$' "$work/calls" || fail "run-app.sh did not start Veskar: $(cat "$work/calls")"
deps_args=$(sed -n 's/^deps\.sh \{0,1\}//p' "$work/calls")
[ "$(grep -c '^deps\.sh' "$work/calls")" = 1 ] || fail "run-app.sh did not call deps.sh once: $(cat "$work/calls")"

# shellcheck disable=SC2086 # the recorded arguments, word by word
app=$(bash "$deps" $deps_args --list) || fail "deps.sh $deps_args --list failed"
tests=$(bash "$deps" --tests --list) || fail "deps.sh --tests --list failed"
for p in libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui xdg-utils pkexec; do
  grep -qx -- "$p" <<<"$app" || fail "run-app.sh does not install $p (deps.sh ${deps_args:-without options})"
done
while read -r p; do
  grep -qx -- "$p" <<<"$tests" || fail "the test run does not install $p, which the program needs"
done <<<"$app"
twice=$(sort <<<"$tests" | uniq -d)
[ -z "$twice" ] || fail "deps.sh names these packages more than once: $twice"
bash "$deps" --no-such-option --list >/dev/null 2>&1 && fail "deps.sh accepted an unknown option"
echo "run-app.sh installs $(wc -l <<<"$app") packages, the test run $(wc -l <<<"$tests")"
