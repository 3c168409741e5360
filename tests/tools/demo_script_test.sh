#!/usr/bin/env bash
# scripts/demo run from a clean clone of the repository's committed state, as a new user runs it:
#
#   demo_script_test.sh TREVLIN    the clone's script runs the trevlin given (the suite's own)
#   demo_script_test.sh --build    the script builds trevlin in the clone first (minutes)
#
# Exits 77 (skipped) when the source folder is no git repository.
set -euo pipefail

source_dir=${TREVLIN_SOURCE_DIR:?TREVLIN_SOURCE_DIR names the source folder}
if ! git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
  echo "skipped: $source_dir is no git repository"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-demo-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone -q "$source_dir" "$work/clone"
cd "$work/clone"

fail() {
  echo "FAIL: $*"
  echo "--- standard output"
  cat "$work/out"
  echo "--- standard error"
  cat "$work/err"
  exit 1
}

if [[ $1 == --build ]]; then
  program=build/default/tools/trevlin
  scripts/demo >"$work/out" 2>"$work/err" || fail "scripts/demo exited $?"
  grep -q '^Building trevlin in build/default ' "$work/err" || fail "no line says it builds"
  [[ -x $program ]] || fail "no $program"
else
  program=$1
  TREVLIN=$1 scripts/demo >"$work/out" 2>"$work/err" || fail "scripts/demo exited $?"
  [[ ! -e build ]] || fail "it built something, though TREVLIN was given"
  [[ ! -s $work/err ]] || fail "it wrote to standard error"
fi

# The captions in order, the clone's own examples, the trees, and the command that goes on.
grep -q '^1\. The editor opens the example project excel-budget' "$work/out" || fail "step 1"
grep -q '^7\. The user right-clicks Pause' "$work/out" || fail "step 7"
grep -qx '   trevlin> open examples/excel-budget' "$work/out" || fail "not the clone's examples"
grep -qx '>        EntriesCounted' "$work/out" || fail "the last tree"
[[ $(tail -n 1 "$work/out") == "  $program shell examples/excel-budget" ]] || fail "the last line"

if [[ $1 == --build ]]; then
  # Built once: the second run goes straight to the demo.
  scripts/demo >"$work/out" 2>"$work/err" || fail "the second run exited $?"
  [[ ! -s $work/err ]] || fail "the second run built again"
fi
echo "scripts/demo passed from a clean clone"
