#!/usr/bin/env bash
# cmake --install of a build into a fresh prefix: trevlin in bin/ and runnable from there, its bash
# completion where bash-completion looks, the licence beside the documentation, a word on the
# optimised build when this one is not; and the program links no GPL library (GNU Readline and
# its history).
#
#   install_test.sh BUILD_DIR
set -euo pipefail

build=${1:?the build folder}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-install-test.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
  cat "$prefix.log"
  fail "cmake --install exited $?"
}
# A build that is not optimised says which one to install.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ ! $build_type =~ ^(Release|RelWithDebInfo|MinSizeRel)$ ]] &&
  ! grep -q 'cmake --install build/install' "$prefix.log"; then
  cat "$prefix.log"
  fail "installing a $build_type build says nothing of the optimised one"
fi
rm -f "$prefix.log"

[[ -x $prefix/bin/trevlin ]] || fail "no $prefix/bin/trevlin"
version=$(PATH=$prefix/bin:$PATH trevlin --version)
[[ $version == "trevlin "* ]] || fail "trevlin --version said: $version"
[[ $version == *"MIT License"* ]] || fail "trevlin --version names no licence: $version"
[[ -f $prefix/share/bash-completion/completions/trevlin ]] || fail "no bash completion"
grep -q '^MIT License$' "$prefix/share/doc/trevlin/LICENSE" || fail "no LICENSE"

needed=$(readelf -d "$prefix/bin/trevlin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if grep -E '^lib(readline|history)\.' <<<"$needed"; then
  fail "trevlin links GNU Readline, which would make it GPL"
fi
echo "installed: $(tr '\n' ' ' <<<"$needed")"
