#!/usr/bin/env bash
# The bash completion of trevlin: what it offers after each subcommand, and that it offers every
# option that each subcommand's --help lists, and no other.
#
#   completion_test.sh TREVLIN COMPLETION_SCRIPT
set -uo pipefail

trevlin=${1:?the trevlin program}
# shellcheck source=/dev/null
source "${2:?the completion script}"
work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-completion-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p examples/excel-budget tree
touch startup.scn Budget.xlsm Letters.DOCM Module1.bas notes.txt
failures=0

# The words offered for the command line, its last word the one completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _trevlin
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  if [[ $got != "$want" ]]; then
    echo "FAIL: trevlin ${*:2} offered '$got', not '$want'"
    failures=$((failures + 1))
  fi
}

expect "shell " trevlin sh
expect "tree " trevlin help t
expect "--help --version " trevlin --
expect "Access Excel PowerPoint Word " trevlin tree --host ""
expect "source " trevlin tree --order s
expect "examples " trevlin tree ex
expect "examples " trevlin shell -v e
# tree and shell take component files and Office documents beside folders, and nothing else.
expect "Budget.xlsm Letters.DOCM Module1.bas examples notes.txt startup.scn tree " trevlin run ""
expect "Budget.xlsm Letters.DOCM Module1.bas examples tree " trevlin tree ""
expect "Budget.xlsm " trevlin shell B
# A subcommand is a word, not a file's name: beside the folder tree, no "tree/".
expect "tree " trevlin tr
if complete -p trevlin | grep -q -- '-o filenames'; then
  echo "FAIL: complete -o filenames makes every word a file's name: $(complete -p trevlin)"
  failures=$((failures + 1))
fi
expect "startup.scn " trevlin run st
expect "--junit " trevlin run --j
expect "--examples " trevlin demo --ex

# Each subcommand's options, as its --help lists them and as completion offers them.
for command in tree shell run demo; do
  listed=$("$trevlin" "$command" --help | grep -oE '^  (-[a-z], )?--?[a-z][-a-z]*' |
    grep -oE -- '--?[a-z][-a-z]*' | sort | tr '\n' ' ')
  got=$(offered trevlin "$command" -)
  if [[ $got != "$listed" ]]; then
    echo "FAIL: trevlin $command: completion offers '$got'; --help lists '$listed'"
    failures=$((failures + 1))
  fi
done

((failures == 0)) && echo "bash completion: every case offered what it should"
((failures == 0))
