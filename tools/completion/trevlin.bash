# bash completion of trevlin: its subcommands, each one's options, and the files or folders each
# takes. Installed by cmake --install; `source tools/completion/trevlin.bash` in the sources.
# Bash loads it from share/bash-completion/completions through Debian's bash-completion package.
# shellcheck shell=bash

# What tree and shell open besides folders: component files and Office documents with a project.
_trevlin_sources='bas|cls|frm|dsr|xls|xla|xlsm|xlam|xltm|xlsb|doc|dot|docm|dotm|pptm|ppam|potm'

# Folders, and the files whose extension matches the pattern (letter case ignored).
_trevlin_folders_and() {
  local name pattern="\\.($1)\$" restore
  restore=$(shopt -p nocasematch)
  shopt -s nocasematch
  mapfile -t COMPREPLY < <(compgen -d -- "$cur")
  while IFS= read -r name; do
    [[ ! -d $name && $name =~ $pattern ]] && COMPREPLY+=("$name")
  done < <(compgen -f -- "$cur")
  eval "$restore"
}

_trevlin() {
  local cur prev command i
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  command=
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} != -* ]]; then
      command=${COMP_WORDS[i]}
      break
    fi
  done

  local commands="tree shell run demo lsp help"
  local options files=file
  case $command in
    "")
      mapfile -t COMPREPLY < <(compgen -W "$commands -h --help --version" -- "$cur")
      return
      ;;
    help)
      mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
      return
      ;;
    tree)
      options="--json --list -n --line-numbers --depth --filter --order --host --codepage -v"
      options+=" --verbose -q --quiet -h --help"
      case $prev in
        --host)
          mapfile -t COMPREPLY < <(compgen -W "Excel Word Access PowerPoint" -- "$cur")
          return
          ;;
        --order)
          mapfile -t COMPREPLY < <(compgen -W "tree source" -- "$cur")
          return
          ;;
        --depth)
          mapfile -t COMPREPLY < <(compgen -W "1 2 3 4" -- "$cur")
          return
          ;;
        --filter | --codepage) return ;;
      esac
      files=sources
      ;;
    shell)
      options="-v --verbose -h --help"
      files=sources
      ;;
    run)
      options="--junit -v --verbose -h --help"
      [[ $prev == --junit ]] && files=file
      ;;
    demo)
      options="--examples --program -h --help"
      case $prev in
        --examples) files=dir ;;
        --program) return ;;
        *) files= ;;
      esac
      ;;
    lsp)
      options="--stdio -h --help"
      files=
      ;;
    *) return ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  # Names of files only here, so that a subcommand beside a folder of its name stays a word.
  compopt -o filenames 2>/dev/null
  case $files in
    sources) _trevlin_folders_and "$_trevlin_sources" ;;
    dir) mapfile -t COMPREPLY < <(compgen -d -- "$cur") ;;
    file) mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
  esac
}

complete -o bashdefault -F _trevlin trevlin
