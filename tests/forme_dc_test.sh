#!/usr/bin/env bash
# The DC form of the command line against the window's DC conversion, which convertir_dc runs
# (tools/CMakeLists.txt passes the arguments): on the bundled example and on a generated source
# with faulty lines, for both topics, the same target and log byte for byte (but the log's date
# line), the same statistics after the banner, the same exit status; and the same fatal stop for a
# missing source.
set -euo pipefail

usage() {
  echo "usage: forme_dc_test.sh --programme MORVALIS --convertir-dc CONVERTIR_DC" \
    "--generer-points GENERER_POINTS --exemples FOLDER" >&2
  exit 2
}
declare -A arg=()
source "$(dirname "${BASH_SOURCE[0]}")/lib/arguments.sh"
lire_arguments "programme convertir-dc generer-points exemples" "$@"

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/morvalis-forme-dc.XXXXXX")
trap 'rm -rf -- "$SCRATCH"' EXIT
echecs=0
echec() {
  echo "FAILED: $*" >&2
  echecs=$((echecs + 1))
}

cp -- "${arg[exemples]}/lot-12.pts" "$SCRATCH/lot-12.pts"
"${arg[generer-points]}" pts 20000 7 0.05 "$SCRATCH/genere.pts"

# lancer FOLDER SOURCE THEME COMMAND...: runs one conversion of a copy of SOURCE in FOLDER; keeps
# its standard output without the banner, and its exit status. The log loses its date line.
lancer() {
  local dossier=$1 source=$2 theme=$3
  shift 3
  mkdir -p "$dossier"
  [[ -f $SCRATCH/$source ]] && cp -- "$SCRATCH/$source" "$dossier/$source"
  local statut=0
  (cd "$dossier" && "$@" "$source" cible.ptv "$theme" >sortie 2>erreurs) || statut=$?
  echo "$statut" >"$dossier/statut"
  sed -i '/^Morvalis, Version /d' "$dossier/sortie"
  [[ -f $dossier/$source.log ]] && sed -i 2d "$dossier/$source.log"
  return 0
}

for source in lot-12.pts genere.pts absent.pts; do
  for theme in CS od; do
    cas="$source-$theme"
    lancer "$SCRATCH/forme/$cas" "$source" "$theme" "${arg[programme]}" --dc
    lancer "$SCRATCH/fenetre/$cas" "$source" "${theme^^}" "${arg[convertir-dc]}"
    diff -r "$SCRATCH/fenetre/$cas" "$SCRATCH/forme/$cas" >&2 ||
      echec "morvalis --dc $source cible.ptv $theme does not convert as the window"
  done
done
# What was compared is what it should be: targets and statistics for the real sources, the fatal
# stop for the missing one.
for cas in lot-12.pts-CS genere.pts-od; do
  [[ -s $SCRATCH/forme/$cas/cible.ptv && $(cat "$SCRATCH/forme/$cas/statut") == 0 ]] ||
    echec "$cas: no target, or status $(cat "$SCRATCH/forme/$cas/statut")"
  grep -q 'ligne(s) lues dans le fichier source' "$SCRATCH/forme/$cas/sortie" ||
    echec "$cas: no statistics"
done
grep -q 'LECTURE: ligne ' "$SCRATCH/forme/genere.pts-od/genere.pts.log" ||
  echec "the generated source's faulty lines are not in its log"
[[ $(cat "$SCRATCH/forme/absent.pts-CS/statut") == 1 ]] ||
  echec "a missing source ended with status $(cat "$SCRATCH/forme/absent.pts-CS/statut"), not 1"

if ((echecs > 0)); then
  echo "$echecs check(s) failed" >&2
  exit 1
fi
echo "morvalis --dc converts as the window does"
