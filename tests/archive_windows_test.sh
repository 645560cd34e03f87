#!/usr/bin/env bash
# The Windows zip, as a user unpacks it (cmake/ArchiveWindows.cmake passes the arguments): the
# listed files in one folder and nothing else, texts for Notepad, the examples unchanged, a
# program that runs and gives the project's version, and checksums beside it that hold.
set -euo pipefail

usage() {
  echo "usage: archive_windows_test.sh --archive ZIP --dossier FOLDER --sources SOURCES" \
    "--programme EXE --module DLL --version VERSION --sommes SHA256SUMS --livrables NAMES" \
    "--emulateur COMMAND" >&2
  exit 2
}
declare -A arg=()
source "$(dirname "${BASH_SOURCE[0]}")/lib/arguments.sh"
lire_arguments "archive dossier sources programme module version sommes livrables emulateur" "$@"
DOSSIER=${arg[dossier]}
SOURCES=${arg[sources]}
read -r -a EMULATEUR <<<"${arg[emulateur]}"

export LC_ALL=C.UTF-8
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/morvalis-archive.XXXXXX")
trap 'rm -rf -- "$SCRATCH"' EXIT
echecs=0
echec() {
  echo "FAILED: $*" >&2
  echecs=$((echecs + 1))
}

(cd "$SCRATCH" && cmake -E tar xf "${arg[archive]}")
attendus=$(printf '%s\n' morvalis.exe "${arg[module]}" LICENSE.txt LISEZMOI.txt CHANGELOG.txt \
  "${SOURCES}"/examples/* | sed "s|^$SOURCES/examples/|exemples/|; s|^|$DOSSIER/|" | LC_ALL=C sort)
trouves=$(cd "$SCRATCH" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[[ $trouves == "$attendus" ]] || echec "the zip holds:"$'\n'"$trouves"$'\n'"not:"$'\n'"$attendus"
RACINE=$SCRATCH/$DOSSIER

# crlf FILE: every line of the file ends with CR LF, the last one included.
crlf() {
  [[ -s $1 ]] && ! tr -d '\r' <"$1" | cmp -s - "$1" &&
    [[ $(grep -c $'\r$' "$1") == $(wc -l <"$1") && $(tail -c 2 "$1" | od -An -tx1 | tr -d ' ') == 0d0a ]]
}
for texte in LICENSE.txt LISEZMOI.txt CHANGELOG.txt; do
  [[ -f $RACINE/$texte ]] && { crlf "$RACINE/$texte" || echec "$texte has other line ends than CR LF"; }
done
# LICENSE.txt is the repository's text, line ends aside.
if [[ -f $RACINE/LICENSE.txt ]]; then
  tr -d '\r' <"$RACINE/LICENSE.txt" | cmp -s - "$SOURCES/LICENSE" || echec "LICENSE.txt is not LICENSE"
fi
# The French texts: UTF-8 that says it is, every variable filled in.
for texte in LISEZMOI.txt CHANGELOG.txt; do
  [[ -f $RACINE/$texte ]] || continue
  [[ $(head -c 3 "$RACINE/$texte" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    echec "$texte has no UTF-8 byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$RACINE/$texte" >/dev/null 2>&1 || echec "$texte is not UTF-8"
  grep -q '@' "$RACINE/$texte" && echec "$texte has a variable left unfilled"
done
# CHANGELOG.txt: for users, in French and in plain text, its newest version the project's and
# CHANGELOG.md's.
journal=$RACINE/CHANGELOG.txt
if [[ -f $journal ]]; then
  head -n 1 "$journal" | grep -q '^.*Nouveautés de ' || echec "CHANGELOG.txt does not begin in French"
  premiere=$(sed -n 's/^Version \([0-9.]*\)\r$/\1/p' "$journal" | head -n 1)
  [[ $premiere == "${arg[version]}" ]] ||
    echec "CHANGELOG.txt begins with version '$premiere', not ${arg[version]}"
  grep -q "^## ${arg[version]} " "$SOURCES/CHANGELOG.md" ||
    echec "CHANGELOG.md has no entry for version ${arg[version]}"
  grep -nE '`|^#|\*\*|\]\(' "$journal" >&2 && echec "CHANGELOG.txt holds Markdown marks"
fi
# LISEZMOI.txt: in French, with what the user needs.
lisezmoi=$RACINE/LISEZMOI.txt
if [[ -f $lisezmoi ]]; then
  head -n 1 "$lisezmoi" | grep -q "Morvalis ${arg[version]} pour Windows" ||
    echec "LISEZMOI.txt does not begin with the version ${arg[version]}"
  for attendu in "invite de commandes" cmd "morvalis SOURCE CIBLE [ECHELLE THEME]" --help --dc \
    --version "codes de retour" ERRORLEVEL "Le journal" ".log" "exemples"; do
    grep -qiF -- "$attendu" "$lisezmoi" || echec "LISEZMOI.txt does not mention $attendu"
  done
fi
# The examples, unchanged.
for exemple in "$SOURCES"/examples/*; do
  cmp -s "$exemple" "$RACINE/exemples/$(basename "$exemple")" ||
    echec "exemples/$(basename "$exemple") differs from the repository's"
done
# The program: the build's, stripped, and it runs.
programme=$RACINE/morvalis.exe
if [[ -f $programme ]]; then
  [[ $(head -c 2 "$programme") == MZ ]] || echec "morvalis.exe is not a Windows program"
  (($(stat -c %s "$programme") < $(stat -c %s "${arg[programme]}"))) ||
    echec "morvalis.exe is not stripped"
  version=$(cd "$RACINE" && "${EMULATEUR[@]}" ./morvalis.exe --version </dev/null | tr -d '\r') ||
    echec "morvalis.exe --version failed"
  [[ $version == "Morvalis, Version ${arg[version]}" ]] || echec "morvalis.exe --version: $version"
fi

# SHA256SUMS: one line for each thing handed out, and each checksum holds.
read -r -a livrables <<<"${arg[livrables]}"
if [[ -f ${arg[sommes]} ]]; then
  [[ $(awk '{ print $2 }' "${arg[sommes]}" | paste -sd ' ') == "${livrables[*]}" ]] ||
    echec "SHA256SUMS lists '$(awk '{ print $2 }' "${arg[sommes]}" | paste -sd ' ')', not '${livrables[*]}'"
  (cd "$(dirname "${arg[sommes]}")" && sha256sum --check --strict --quiet SHA256SUMS) >&2 ||
    echec "the checksums of SHA256SUMS do not hold"
else
  echec "no SHA256SUMS beside the zip"
fi

if ((echecs > 0)); then
  echo "$echecs check(s) failed" >&2
  exit 1
fi
echo "Windows zip checked: ${arg[archive]}"
