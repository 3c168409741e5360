# bash completion of trevlin: its subcommands, each one's options, and the files or folders each
# takes. Installed by cmake --install; `source tools/completion/trevlin.bash` in the sources.
# shellcheck shell=bash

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
      options="--json --list -n --depth --filter --order --host --codepage -v --verbose -h --help"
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
      files=dir
      ;;
    shell)
      options="-v --verbose -h --help"
      files=dir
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
  elif [[ $files == dir ]]; then
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
  elif [[ $files == file ]]; then
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  fi
}

complete -o filenames -o bashdefault -F _trevlin trevlin
