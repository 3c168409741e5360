#!/usr/bin/env bash
# trevlin shell in a real terminal (tmux): Tab completing a command's node, short references,
# the tree following the caret while nobody types, the arrows recalling and editing a line,
# Ctrl-C cancelling one, the history file; then the same shell reading a piped script.
#
#   terminal_test.sh TREVLIN    (TREVLIN_SOURCE_DIR names the sources; exits 77 without tmux)
set -uo pipefail

program=${1:?the trevlin program}
source_dir=${TREVLIN_SOURCE_DIR:?TREVLIN_SOURCE_DIR names the source folder}
command -v tmux >/dev/null || {
  echo "skipped: no tmux"
  exit 77
}
work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-terminal-test.XXXXXX")
socket=$work/tmux.socket
tmux_() { tmux -S "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT

screen() { tmux_ capture-pane -p -t shell; }

fail() {
  echo "FAIL: $*"
  echo "--- the screen"
  screen
  exit 1
}

# Waits up to 10 seconds for a line of the screen that matches the extended regular expression
# (tmux drops the blanks at the end of each line).
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen | grep -qE -- "$1" && return 0
    sleep 0.1
  done
  fail "${2:-no line matched $1}"
}

cd "$work" || exit 1
tmux_ -f /dev/null new-session -d -s shell -x 100 -y 60 \
  "env XDG_STATE_HOME='$work/state' TERM=xterm '$program' shell '$source_dir/examples/excel-budget'; echo EXITED \$?; sleep 60"
wait_for '^trevlin>$' "no prompt"
screen | grep -q '^Trevlin shell:' || fail "no banner at a terminal"

# Tab completes the folder's name; Enter runs the line, which shows the lines it changed.
tmux_ send-keys -t shell 'expand Mod' Tab
wait_for '^trevlin> expand Modules$' "Tab did not complete Modules"
tmux_ send-keys -t shell Enter
wait_for '^7 +modScratch$' "Modules did not open"
# A number names the node that the tree shows beside it.
tmux_ send-keys -t shell 'expand 6' Enter
wait_for '^ 7 +\(Declaration\)$' "expand 6 did not open modReport"

# The caret moves; the tree follows on the add-in's timers while the prompt waits.
tmux_ send-keys -t shell 'caret BudgetTool modReport 8' Enter
wait_for '^10 >        ReportTitle \(Property Get\)$' "the tree did not follow the caret"
wait_for '^trevlin>$' "no prompt after the tree followed"

# Up recalls the line; Left and a typed letter edit it; Ctrl-C cancels it, and nothing runs.
tmux_ send-keys -t shell Up
wait_for '^trevlin> caret BudgetTool modReport 8$' "Up did not recall the line"
tmux_ send-keys -t shell Left 1
wait_for '^trevlin> caret BudgetTool modReport 18$' "Left did not move into the line"
tmux_ send-keys -t shell C-c
wait_for '^trevlin> caret BudgetTool modReport 18\^C$' "Ctrl-C did not cancel the line"
wait_for '^trevlin>$' "no prompt after Ctrl-C"
tmux_ send-keys -t shell 'print code modReport 8 8' Enter
wait_for '^8      If Len\(mReportTitle\) = 0 Then$' "print code did not run after Ctrl-C"

tmux_ send-keys -t shell quit Enter
wait_for '^EXITED 0$' "quit did not end the shell with 0"
# libedit writes a blank as \040.
history=$work/state/trevlin/history
grep -qx 'expand\\040Modules' "$history" || fail "the history file lacks the lines"
! grep -q 'modReport\\04018' "$history" || fail "the cancelled line ran"

# From a pipe: no banner, no prompt, the line of each failure, status 1.
printf 'expand Modules\nexpand Modul\nclick modReport\nexpect selected modReport\n' |
  "$program" shell "$source_dir/examples/excel-budget" >"$work/out" 2>"$work/err"
status=$?
((status == 1)) || fail "the piped shell exited $status"
! grep -qE 'Trevlin shell|trevlin>' "$work/out" || fail "a piped session showed a banner or prompt"
grep -qx 'trevlin shell: line 2: expand: no node Modul in the tree; did you mean Modules?' \
  "$work/err" || fail "the piped failure: $(cat "$work/err")"
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "more than one failure: $(cat "$work/err")"
echo "the shell worked at a terminal and from a pipe"
