# Shell functions that scripts/test, scripts/demo and scripts/package share: the packages each build
# needs, installing the missing ones, and making the setup program. Sourced; it sets no shell
# options.
# shellcheck shell=bash

# The packages each build needs.
packages_for() {
  case $1 in
    # libedit-dev: trevlin shell's line editing (BSD-licensed; GNU Readline would make it GPL);
    # zlib1g-dev inflates the parts of Office documents; nlohmann-json3-dev reads and writes the
    # language server's JSON.
    default | asan | sweep)
      echo cmake g++ libgtest-dev libgmock-dev libedit-dev zlib1g-dev nlohmann-json3-dev ;;
    # libFuzzer comes with clang's runtime.
    fuzz) echo cmake clang libclang-rt-14-dev zlib1g-dev nlohmann-json3-dev ;;
    # mingw-w64-tools has widl; libwine-dev has the IDL files it reads and wine32 the 32-bit
    # stdole2.tlb; librsvg2-bin and imagemagick draw the icons from their SVG sources;
    # libz-mingw-w64-dev is zlib for the Windows builds.
    mingw64) echo cmake googletest g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev wine64 \
      librsvg2-bin imagemagick libz-mingw-w64-dev ;;
    mingw32) echo cmake googletest g++-mingw-w64-i686-posix mingw-w64-tools libwine-dev wine32:i386 \
      librsvg2-bin imagemagick libz-mingw-w64-dev ;;
    # The setup program over both DLLs (scripts/package), and its tests under Wine.
    installer | installer64 | installer32) echo nsis wine64 wine32:i386 ;;
  esac
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }

# The packages given that are not installed, one a line.
not_installed() {
  local package
  for package in "$@"; do
    installed "$package" || echo "$package"
  done
}

section() { printf '\n== %s\n' "$*"; }

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# Installs the packages given, which are missing: as root with apt-get, quietly, its log shown
# when it fails; as another user it prints the command that would. Returns 0 when they were
# installed (or none was given), 1 otherwise.
install_packages() {
  local missing=("$@")
  ((${#missing[@]} == 0)) && return 0
  local needs_i386=0
  [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386 &&
    needs_i386=1
  if ((EUID != 0)); then
    section "packages missing: ${missing[*]}"
    echo "Install them as root with:"
    if ((needs_i386)); then
      printf '  dpkg --add-architecture i386 && '
    else
      printf '  '
    fi
    echo "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
    return 1
  fi
  section "packages: installing ${missing[*]}"
  local log start=$SECONDS
  log=$(mktemp "${TMPDIR:-/tmp}/trevlin-apt.XXXXXX")
  if ! {
    { ((needs_i386 == 0)) || dpkg --add-architecture i386; } &&
      apt-get update -q &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  } >"$log" 2>&1 </dev/null; then
    tail -n 40 "$log"
    echo "package install failed (full log: $log)"
    return 1
  fi
  rm -f "$log"
  echo "installed in $(elapsed $((SECONDS - start)))"
}

# windows_text VERSION FILE OUTPUT: a text file of installer/ as the release ships it, with Windows
# line ends and its @VERSION@ replaced.
windows_text() {
  sed -e "s/@VERSION@/$1/g" -e 's/\r*$/\r/' "$2" >"$3"
}

# make_installer VERSION DLL32 DLL64 OUTPUT: the per-user setup program of those DLLs, made by
# NSIS from installer/trevlin.nsi, with the uninstaller made first from installer/uninstall.nsi.
# Its output shows only when it fails. makensis works in the script's folder, so every path goes
# to it absolute.
make_installer() {
  local folder output work status=0
  folder=$(cd "$(dirname "${BASH_SOURCE[0]}")/../installer" && pwd)
  work=$(mktemp -d "${TMPDIR:-/tmp}/trevlin-setup.XXXXXX")
  windows_text "$1" "$folder/README.txt" "$work/README.txt"
  if ! output=$(makensis -V2 -WX "-DVERSION=$1" "-DOUTFILE=$work/uninstall.exe" \
    "$folder/uninstall.nsi" 2>&1 </dev/null && makensis -V2 -WX "-DVERSION=$1" \
    "-DDLL32=$(realpath -m "$2")" "-DDLL64=$(realpath -m "$3")" "-DREADME=$work/README.txt" \
    "-DUNINSTALLER=$work/uninstall.exe" "-DOUTFILE=$(realpath -m "$4")" "$folder/trevlin.nsi" \
    2>&1 </dev/null); then
    echo "$output" >&2
    echo "makensis failed on $folder/uninstall.nsi or trevlin.nsi" >&2
    status=1
  fi
  rm -rf "$work"
  return $status
}
