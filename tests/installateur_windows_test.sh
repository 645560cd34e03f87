#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine, in a Wine prefix of its own
# (cmake/InstallateurWindows.cmake passes the arguments): its Start-menu entry starts the program
# without arguments; installed quietly with the PATH feature, it puts the program, its texts and
# the examples in the user's programs folder, the Start-menu entries, the folder on the user's
# PATH and the .ptv, .ptp and .pts files opened by "morvalis.exe --ouvrir"; the installed program converts the examples as the build's program does and is found on
# the PATH; uninstalled, it leaves nothing of it.
set -euo pipefail

usage() {
  echo "usage: installateur_windows_test.sh --installateur MSI --sources SOURCES --programme EXE" \
    "--version VERSION --titre TITLE" >&2
  exit 2
}
declare -A arg=()
source "$(dirname "${BASH_SOURCE[0]}")/lib/arguments.sh"
lire_arguments "installateur sources programme version titre" "$@"
TITRE=${arg[titre]}

manquants=()
for outil in wine wineboot wineserver winepath msiinfo; do
  command -v "$outil" >/dev/null 2>&1 || manquants+=("$outil")
done
if ((${#manquants[@]} > 0)); then
  echo "Missing tools: ${manquants[*]} (the Windows scripts install their packages)" >&2
  exit 1
fi

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/morvalis-installateur.XXXXXX")
export WINEPREFIX=$SCRATCH/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export LC_ALL=C.UTF-8
fin() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf -- "$SCRATCH"
}
trap fin EXIT
echecs=0
echec() {
  echo "FAILED: $*" >&2
  echecs=$((echecs + 1))
}

# The Start-menu entry: the program itself, without arguments, started in its folder.
champs=$(msiinfo export "${arg[installateur]}" Shortcut | tr -d '\r' |
  awk -F'\t' '$1 == "RaccourciMorvalis" { print $5 "|" $6 "|" $12 }')
[[ $champs == "[INSTALLDIR]morvalis.exe||INSTALLDIR" ]] ||
  echec "the Start-menu entry is '$champs', not morvalis.exe without arguments"

wineboot -i </dev/null >/dev/null 2>&1
utilisateur=$(wine cmd /c 'echo %USERNAME%' </dev/null 2>/dev/null | tr -d '\r')
PROFIL=$WINEPREFIX/drive_c/users/$utilisateur
DOSSIER=$PROFIL/AppData/Local/Programs/$TITRE
MENU="$PROFIL/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$TITRE"
DOSSIER_WINDOWS="C:\\users\\$utilisateur\\AppData\\Local\\Programs\\$TITRE\\"
msi=$(winepath -w "${arg[installateur]}" 2>/dev/null)

# chemin_utilisateur: the user's PATH as the registry holds it.
chemin_utilisateur() {
  wine reg query 'HKCU\Environment' /v PATH </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *PATH *REG_[A-Z_]* *//p'
}

# valeur_defaut KEY: the default value of a registry key; nothing when there is none.
valeur_defaut() {
  wine reg query "$1" /ve </dev/null 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p'
}

# ---- Install --------------------------------------------------------------------------------------
statut=0
wine msiexec /i "$msi" /qn ADDLOCAL=ALL </dev/null >/dev/null 2>&1 || statut=$?
((statut == 0)) || echec "msiexec /i ended with status $statut"
for fichier in morvalis.exe libmorvalis_ui.dll LISEZMOI.txt LICENSE.txt CHANGELOG.txt; do
  [[ -f $DOSSIER/$fichier ]] || echec "the installer put no $fichier in the programs folder"
done
for exemple in "${arg[sources]}"/examples/*; do
  cmp -s "$exemple" "$DOSSIER/exemples/$(basename "$exemple")" ||
    echec "the installed exemples\\$(basename "$exemple") differs from the repository's"
done
for entree in "$TITRE.lnk" Lisez-moi.lnk; do
  [[ -f $MENU/$entree ]] || echec "no Start-menu entry $entree"
done
[[ ";$(chemin_utilisateur);" == *";$DOSSIER_WINDOWS;"* ]] ||
  echec "the user's PATH '$(chemin_utilisateur)' does not hold $DOSSIER_WINDOWS"

# The three kinds of point files: each a ProgId of the user's, opened by the installed program's
# window with the file's name quoted, as the Explorer substitutes it.
commande_attendue="\"${DOSSIER_WINDOWS}morvalis.exe\" --ouvrir \"%1\""
for extension in ptv ptp pts; do
  progid=$(valeur_defaut "HKCU\\Software\\Classes\\.$extension")
  [[ $progid == "$TITRE.$extension" ]] || echec ".$extension is associated with '$progid'"
  commande=$(valeur_defaut "HKCU\\Software\\Classes\\$TITRE.$extension\\shell\\open\\command")
  [[ $commande == "$commande_attendue" ]] ||
    echec ".$extension opens with '$commande', not '$commande_attendue'"
done

# ---- Use: a batch conversion with the installed program, and the same with the build's ----------
for qui in installe construction; do
  mkdir -p "$SCRATCH/$qui/converti"
  cp -- "${arg[sources]}"/examples/* "$SCRATCH/$qui/"
done
programme_installe="$DOSSIER_WINDOWS"morvalis.exe
(cd "$SCRATCH/installe" &&
  wine "$programme_installe" lot-12.ptv 'converti\lot-12.ptp' 1000 CS </dev/null >sortie 2>&1) ||
  echec "the installed program failed: $(cat "$SCRATCH/installe/sortie")"
(cd "$SCRATCH/construction" &&
  wine "${arg[programme]}" lot-12.ptv 'converti\lot-12.ptp' 1000 CS </dev/null >sortie 2>&1) || true
[[ -s $SCRATCH/installe/converti/lot-12.ptp ]] || echec "the installed program wrote no target"
cmp -s "$SCRATCH/construction/converti/lot-12.ptp" "$SCRATCH/installe/converti/lot-12.ptp" ||
  echec "the installed program does not convert as the build's"
cmp -s "$SCRATCH/construction/sortie" "$SCRATCH/installe/sortie" ||
  echec "the installed program's statistics differ from the build's"
# A new session reads the user's PATH from the registry: the program is found by its name.
wineserver -w
banniere=$(cd "$SCRATCH" && wine cmd /c morvalis --version </dev/null 2>/dev/null | tr -d '\r') || true
[[ $banniere == "$TITRE, Version ${arg[version]}" ]] ||
  echec "morvalis --version, found on the PATH, says '$banniere'"

# ---- Uninstall --------------------------------------------------------------------------------------
statut=0
wine msiexec /x "$msi" /qn </dev/null >/dev/null 2>&1 || statut=$?
((statut == 0)) || echec "msiexec /x ended with status $statut"
[[ ! -e $DOSSIER ]] || echec "the programs folder remains: $(find "$DOSSIER" | head -n 5)"
[[ ! -e $MENU ]] || echec "the Start-menu folder remains"
[[ ";$(chemin_utilisateur);" != *";$DOSSIER_WINDOWS;"* ]] ||
  echec "the user's PATH still holds $DOSSIER_WINDOWS"
wine reg query "HKCU\\Software\\$TITRE" </dev/null >/dev/null 2>&1 &&
  echec "the key HKCU\\Software\\$TITRE remains"
for extension in ptv ptp pts; do
  [[ -z $(valeur_defaut "HKCU\\Software\\Classes\\.$extension") ]] ||
    echec ".$extension is still associated after uninstalling"
  wine reg query "HKCU\\Software\\Classes\\$TITRE.$extension" </dev/null >/dev/null 2>&1 &&
    echec "the ProgId $TITRE.$extension remains"
done

if ((echecs > 0)); then
  echo "$echecs check(s) failed" >&2
  exit 1
fi
echo "Windows installer checked: installed, used and uninstalled under Wine"
