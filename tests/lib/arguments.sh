# shellcheck shell=bash
# The named arguments of the test scripts that CMake runs: --NAME VALUE pairs.
#
# lire_arguments "NAME ..." "$@" fills the associative array `arg`, which the script declares;
# a word out of place, or a NAME not given, calls the script's own usage.
lire_arguments() {
  local noms=$1 nom
  shift
  while (($# > 0)); do
    [[ $1 == --* && $# -ge 2 ]] || usage
    arg[${1#--}]=$2
    shift 2
  done
  for nom in $noms; do
    [[ -v arg[$nom] ]] || usage
  done
}
