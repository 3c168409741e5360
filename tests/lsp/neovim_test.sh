#!/usr/bin/env bash
# Neovim, headless, with trevlin lsp as its language server for a .bas file (neovim_test.lua):
# its own client lists the module's symbols and jumps to a procedure's definition in another
# file. Skips (77) without Neovim.
#
#   neovim_test.sh TREVLIN
set -uo pipefail
trevlin=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if ! command -v nvim >/dev/null; then
  echo "skipped: Neovim (Debian's neovim) is not installed"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-nvim.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '%s\r\n' 'Attribute VB_Name = "Module1"' 'Option Explicit' 'Private Total As Long' '' \
  'Public Sub Main()' '    Total = 1' '    Helpers.Twice Total' 'End Sub' >"$work/Module1.bas"
printf '%s\r\n' 'Attribute VB_Name = "Helpers"' '' 'Public Function Twice(ByVal n As Long) As Long' \
  '    Twice = n * 2' 'End Function' >"$work/Helpers.bas"

cd "$work" || exit 1
TREVLIN=$trevlin TREVLIN_RESULT=$work/result HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work \
  XDG_STATE_HOME=$work timeout 60 nvim --headless --clean -i NONE -n \
  -c "luafile $here/neovim_test.lua" Module1.bas </dev/null >"$work/nvim.log" 2>&1
status=$?
expected="symbol 1 [Module] Module1
symbol 2 [Namespace] (Declaration)
symbol 3 [Variable] Total
symbol 5 [Function] Main
definition Helpers.bas 3 16
done"
actual=$(cat "$work/result" 2>/dev/null)
if [[ $actual != "$expected" ]]; then
  echo "Neovim (exit $status) saw:"
  echo "$actual"
  echo "expected:"
  echo "$expected"
  echo "its output:"
  cat "$work/nvim.log"
  exit 1
fi
echo "Neovim listed the symbols and jumped to the definition"
