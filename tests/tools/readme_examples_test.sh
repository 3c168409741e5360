#!/usr/bin/env bash
# README.md's examples as a user runs them from the top of the sources: each command line of the
# sh blocks of "The trevlin program" that starts with trevlin, through bash, pipes and globs
# included, must exit 0; the scenario that README shows must pass under trevlin run.
#
#   readme_examples_test.sh TREVLIN    (TREVLIN_SOURCE_DIR names the sources)
set -uo pipefail

program=${1:?the trevlin program}
source_dir=${TREVLIN_SOURCE_DIR:?TREVLIN_SOURCE_DIR names the source folder}
work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-readme-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
ran=0

# The section's lines, from its heading to the next heading of its level.
section=$(sed -n '/^## The trevlin program/,/^## [^#]/p' "$source_dir/README.md")
[[ -n $section ]] || {
  echo "FAIL: README.md has no section 'The trevlin program'"
  exit 1
}

# Every line of an sh block that starts with trevlin, its comment cut off.
mapfile -t commands < <(awk '/^```sh$/ { block = 1; next } /^```/ { block = 0 }
  block && /^trevlin / { sub(/[ ]+#.*$/, ""); print }' <<<"$section")
# A folder that looks like the top of the sources, so that what a command writes (a report)
# lands there and not in the sources.
mkdir -p "$work/top"
for entry in "$source_dir"/*; do ln -s "$entry" "$work/top/"; done
cd "$work/top" || exit 1
for command in "${commands[@]}"; do
  ran=$((ran + 1))
  # Through a function, so that the line runs as written with this build's trevlin.
  if ! output=$(bash -c "set -o pipefail; trevlin() { \"$program\" \"\$@\"; }; $command" \
    </dev/null 2>&1); then
    echo "FAIL: $command"
    cut -c 1-600 <<<"$output" | head -n 20
    failures=$((failures + 1))
  fi
done

# The scenario block after the heading "Scenario scripts", in a folder two below one that holds
# the examples, as the scenario's paths expect.
scenario=$(awk '/^### Scenario scripts/ { on = 1 } on && /^```$/ { if (inside) exit; inside = 1; next }
  inside { print }' <<<"$section")
if [[ -n $scenario ]]; then
  ran=$((ran + 1))
  mkdir -p "$work/tests/scenarios"
  ln -s "$source_dir/examples" "$work/examples"
  printf '%s\n' "$scenario" >"$work/tests/scenarios/readme.scn"
  if ! output=$("$program" run "$work/tests/scenarios/readme.scn" 2>&1); then
    echo "FAIL: the scenario of README.md"
    echo "$output"
    failures=$((failures + 1))
  fi
fi

echo "README.md: $ran examples, $failures failed"
((ran > 0 && failures == 0))
