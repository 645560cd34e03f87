#!/usr/bin/env bash
# Installation test, run by ctest from the build it checks (cmake/Installation.cmake passes the
# arguments). It installs the build into a scratch prefix and checks what lands there, then builds
# the Debian packages from the same build, the program's and the window's, unpacks them, and
# checks that they share the installation between them as they should, that their dependencies
# are right, and that the program they hold converts the examples they hold exactly as the
# build's own program converts the repository's. Where lintian is installed, it checks them too.
set -euo pipefail

usage() {
  echo "usage: install_test.sh --cmake CMAKE --cpack CPACK --construction BUILD --sources SOURCES" \
    "--programme MORVALIS --version VERSION --paquet NAME --paquet-fenetre NAME --id-bureau ID" \
    "--tailles-icone SIZES --prefixe PREFIX --bindir DIR --libdir DIR --datadir DIR --mandir DIR" \
    "--docdir DIR --docdir-fenetre DIR --module FILE --assaini 0|1" >&2
  exit 2
}

declare -A arg=()
source "$(dirname "${BASH_SOURCE[0]}")/lib/arguments.sh"
lire_arguments "cmake cpack construction sources programme version paquet paquet-fenetre id-bureau
  tailles-icone prefixe bindir libdir datadir mandir docdir docdir-fenetre module assaini" "$@"
CMAKE=${arg[cmake]}
CPACK=${arg[cpack]}
BUILD=${arg[construction]}
SOURCES=${arg[sources]}
PROGRAMME=${arg[programme]}
VERSION=${arg[version]}
PAQUET=${arg[paquet]}
PAQUET_FENETRE=${arg[paquet-fenetre]}
ID=${arg[id-bureau]}
read -r -a TAILLES <<<"${arg[tailles-icone]}"
PREFIXE=${arg[prefixe]}
BINDIR=${arg[bindir]}
LIBDIR=${arg[libdir]}
DATADIR=${arg[datadir]}
MANDIR=${arg[mandir]}
DOCDIR=${arg[docdir]}
DOCDIR_FENETRE=${arg[docdir-fenetre]}
MODULE=${arg[module]}
ASSAINI=${arg[assaini]}

manquants=()
for outil in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps man col iconv rsvg-convert \
  objdump nm ldd gzip lintian ninja xdg-mime update-mime-database update-desktop-database readelf; do
  command -v "$outil" >/dev/null 2>&1 || manquants+=("$outil")
done
if ((${#manquants[@]} > 0)); then
  echo "Missing tools: ${manquants[*]} (scripts/test installs their packages)" >&2
  exit 1
fi

export LC_ALL=C.UTF-8
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/morvalis-installation.XXXXXX")
trap 'rm -rf -- "$SCRATCH"' EXIT

echecs=0
echec() {
  echo "FAILED: $*" >&2
  echecs=$((echecs + 1))
}

# ---- Helpers ------------------------------------------------------------------------------------

# The files and links of a tree, as sorted paths relative to it.
lister() {
  (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

# png_taille FILE: "WIDTHxHEIGHT" from the PNG header, or nothing when FILE is not a PNG.
png_taille() {
  local octets
  octets=$(od -An -tx1 -N24 -v "$1" | tr -d ' \n')
  [[ ${octets:0:16} == 89504e470d0a1a0a && ${octets:24:8} == 49484452 ]] || return 0
  echo "$((16#${octets:32:8}))x$((16#${octets:40:8}))"
}

# convertir PROGRAM EXAMPLES FOLDER: the three batch conversions on a copy of the examples, with
# the program's standard output and exit status of each; the logs lose their date line, the only
# one that depends on the moment.
convertir() {
  local programme=$1 exemples=$2 dossier=$3 statut
  mkdir -p "$dossier"
  cp -- "$exemples"/* "$dossier"/
  cp -- "$dossier/lot-12.ptp" "$dossier/lot-12-tq27.ptp"
  local -a passes=(
    "lot-12.ptp lot-12.ptv"
    "lot-12.ptv lot-12.ptp 1000 CS"
    "lot-12-tq27.ptp lot-12-tq27.ptm"
  )
  local i
  for i in "${!passes[@]}"; do
    statut=0
    # shellcheck disable=SC2086  # each pass is a list of words
    (cd "$dossier" && "$programme" ${passes[$i]} >"sortie-$i.txt" 2>"erreurs-$i.txt") || statut=$?
    echo "$statut" >"$dossier/statut-$i.txt"
  done
  local journal
  for journal in "$dossier"/*.log; do
    sed -i 2d "$journal"
  done
}

# comparer_conversions PROGRAM EXAMPLES FOLDER WHAT: converts with PROGRAM and compares every
# file with the run of the build's own program.
comparer_conversions() {
  convertir "$1" "$2" "$3"
  if ! diff -r "$REFERENCE" "$3" >"$SCRATCH/differences.txt"; then
    echec "$4 does not convert the examples as the build does:"
    head -n 40 "$SCRATCH/differences.txt" >&2
  fi
}

# rendre PAGE: the page as man shows it, without formatting.
rendre() {
  MANWIDTH=120 man -l "$1" 2>/dev/null | col -bx
}

# verifier_types_mime ENTRY: the MIME-info file gives .ptv, .ptp and .pts names (in any case) a
# type each, and xdg-mime finds the desktop entry as the default application of each type,
# which the entry declares, in a desktop of the scratch install alone.
verifier_types_mime() {
  local entree=$1 mime=$INSTALLE/$DATADIR/mime xdg=$SCRATCH/xdg
  mkdir -p "$xdg/config" "$xdg/data" "$xdg/applications"
  cp -r "$mime" "$xdg/data/"
  cp -- "$entree" "$xdg/applications/"
  update-mime-database "$xdg/data/mime" >/dev/null 2>&1 || echec "update-mime-database failed"
  update-desktop-database "$xdg/applications" 2>&1 || echec "update-desktop-database failed"
  local extension type types=()
  for extension in ptv ptp pts; do
    type=$(awk -F: -v glob="*.$extension" '$3 == glob { print $2 }' "$xdg/data/mime/globs2")
    [[ -n $type ]] || { echec "the MIME-info file gives *.$extension no type"; continue; }
    types+=("$type")
    grep -q '^MimeType=\(.*;\)\?'"$type"';' "$entree" ||
      echec "the desktop entry does not declare $type"
    # xdg-mime reads the entries of XDG_DATA_DIRS/applications: the scratch desktop's only.
    local defaut
    defaut=$(XDG_CONFIG_HOME=$xdg/config XDG_DATA_HOME=$xdg/nothing XDG_DATA_DIRS=$xdg/data:$xdg \
      XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$type" 2>&1) || true
    [[ $defaut == "$ID.desktop" ]] || echec "xdg-mime opens $type with '$defaut', not $ID.desktop"
  done
  [[ $(printf '%s\n' "${types[@]}" | sort -u | wc -l) == 3 ]] ||
    echec "the three point files do not have a MIME type each: ${types[*]}"
}

# executer_exemples PAGE FOLDER: runs the commands of the page's examples (the copy of the
# installed examples, the folder for the targets, the conversions) in FOLDER, with the installed
# program, and checks that no bundled example was replaced and that the first conversion prints
# the statistics that the page quotes.
executer_exemples() {
  local rendu=$1 dossier=$2 commandes
  commandes=$(sed -n '/^\(EXAMPLES\|EXEMPLES\)$/,/^[A-Z][A-Z ]*$/p' <<<"$rendu" |
    sed -n 's/^ *\(\(cp\|mkdir\|morvalis\) .*\)$/\1/p')
  [[ $(grep -c '^morvalis ' <<<"$commandes") -ge 3 ]] ||
    { echec "the manual page's examples hold no three conversions: $commandes"; return; }
  mkdir -p "$dossier"
  local commande premiere=""
  while IFS= read -r commande; do
    commande=${commande//$PREFIXE\//$INSTALLE/}
    # shellcheck disable=SC2086  # each command is a list of words, as the page shows it
    (cd "$dossier" && PATH="$INSTALLE/$BINDIR:$PATH" $commande >sortie 2>&1) ||
      echec "the manual page's example '$commande' failed: $(cat "$dossier/sortie")"
    [[ -z $premiere && $commande == morvalis* ]] && premiere=$(tr -d '\r' <"$dossier/sortie")
  done <<<"$commandes"
  local exemple
  for exemple in "$SOURCES"/examples/*; do
    cmp -s "$exemple" "$dossier/$(basename "$exemple")" ||
      echec "the manual page's examples replace $(basename "$exemple")"
  done
  grep ' ligne(s) \| erreur(s) ' <<<"$premiere" | diff - "$SCRATCH/bilan.txt" >&2 ||
    echec "the first example of the manual page does not print the statistics the page quotes"
}

# verifier_page PAGE LANGUAGE TITLES...: the manual page in LANGUAGE, rendered without warnings,
# with its section titles in the language, the last three closing the page in this order, the
# program's banner, the statistics and the log lines that the build's program really writes for
# the examples, and examples that convert as it says.
verifier_page() {
  local page=$1 langue=$2
  shift 2
  local titres=("$@") avertissements rendu titre option
  avertissements=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $avertissements ]] || echec "man --warnings ($langue): $avertissements"
  rendu=$(rendre "$page")
  for titre in "${titres[@]}"; do
    grep -qx "$titre" <<<"$rendu" || echec "the $langue manual page has no section $titre"
  done
  [[ $(grep -E '^[A-Z][A-Z ]+$' <<<"$rendu" | tail -n 3 | paste -sd '|') == \
    "$(printf '%s\n' "${titres[@]}" | tail -n 3 | paste -sd '|')" ]] ||
    echec "the $langue manual page does not end with its last three sections"
  for option in --help --version --dc; do
    grep -q -- "$option" <<<"$rendu" || echec "the $langue manual page does not mention $option"
  done
  grep -qF "$banniere" <<<"$rendu" || echec "the $langue manual page does not show the banner"
  tail -n 1 <<<"$rendu" | grep -q "^$TITRE $VERSION " ||
    echec "the $langue manual page's footer does not name $TITRE $VERSION"
  sed 's/^ *//' <<<"$rendu" >"$SCRATCH/rendu.txt"
  [[ $(grep -cxFf "$SCRATCH/bilan.txt" "$SCRATCH/rendu.txt") == 4 ]] ||
    echec "the $langue manual page's statistics are not those of lot-12.ptp"
  # The log example: a message and the source line after it, both as the program logs them.
  local exemple journal
  exemple=$(grep -A1 '^LECTURE: ligne ' "$SCRATCH/rendu.txt" | head -n 2 || true)
  journal=$(tr -d '\r' <"$REFERENCE/lot-12.ptp.log" | iconv -f WINDOWS-1252 -t UTF-8)
  [[ -n $exemple && $(wc -l <<<"$exemple") == 2 && $journal == *"$exemple"* ]] ||
    echec "the $langue manual page's log example is not in the log of lot-12.ptp: $exemple"
  executer_exemples "$rendu" "$SCRATCH/exemples-$langue"
}

# ---- The build's own run ------------------------------------------------------------------------

REFERENCE=$SCRATCH/reference
convertir "$PROGRAMME" "$SOURCES/examples" "$REFERENCE"
for cible in lot-12.ptv lot-12.ptp lot-12-tq27.ptm; do
  [[ -s $REFERENCE/$cible ]] || echec "the build's program wrote no $cible from the examples"
done
for i in 0 1 2; do
  [[ $(cat "$REFERENCE/statut-$i.txt") == 0 ]] ||
    echec "the build's program ended conversion $i with status $(cat "$REFERENCE/statut-$i.txt")"
done

# The banner carries the title and version that the build was given.
statut=0
banniere=$("$PROGRAMME" seul 2>/dev/null | tr -d '\r') || statut=$?
[[ $statut == 2 ]] || echec "a one-word command line ended with status $statut, not 2"
[[ $banniere =~ ^([^,]+),\ Version\ ([0-9.]+)$ ]] || echec "unexpected banner: $banniere"
TITRE=${BASH_REMATCH[1]:-}
[[ ${BASH_REMATCH[2]:-} == "$VERSION" ]] ||
  echec "the banner gives version ${BASH_REMATCH[2]:-none}, the project $VERSION"

# ---- A packager's build -----------------------------------------------------------------------

# Configured as a packager configures it, with their own flags: the compilations keep the
# project's warnings and the packager's flags, and no warning is an error (the scripts alone ask
# for that), so that a newer compiler that warns still builds.
PAQUETEUR=$SCRATCH/paqueteur
if CXXFLAGS=-Wno-error "$CMAKE" -S "$SOURCES" -B "$PAQUETEUR" -G Ninja -DMORVALIS_TESTS=OFF \
  -DMORVALIS_BENCHMARKS=OFF >"$SCRATCH/paqueteur.txt" 2>&1; then
  options=$(grep -h '^ *FLAGS = .*-std=c++' "$PAQUETEUR/build.ninja" | sort -u)
  [[ -n $options ]] || echec "a packager's build has no compile flags to look at"
  grep -q -- '-Werror' <<<"$options" && echec "a packager's build makes warnings errors: $options"
  while IFS= read -r ligne; do
    [[ $ligne == *-Wno-error* && $ligne == *-Wall* ]] ||
      echec "a packager's build drops CXXFLAGS or the warnings: $ligne"
  done <<<"$options"
else
  cat "$SCRATCH/paqueteur.txt" >&2
  echec "a packager's build cannot be configured"
fi

# ---- Scratch install ----------------------------------------------------------------------------

INSTALLE=$SCRATCH/prefixe
if ! "$CMAKE" --install "$BUILD" --prefix "$INSTALLE" >"$SCRATCH/installation.txt" 2>&1; then
  cat "$SCRATCH/installation.txt" >&2
  echo "FAILED: cmake --install" >&2
  exit 1
fi

# Nothing lands outside the program's own places; a build without the window installs nothing of
# it.
lieux=("$BINDIR/" "$DOCDIR/" "$MANDIR/man1/" "$MANDIR/fr/man1/")
[[ -n $MODULE ]] && lieux+=("$LIBDIR/morvalis/" "$DATADIR/applications/" "$DATADIR/icons/hicolor/"
  "$DATADIR/mime/packages/$ID.xml"
  "$DATADIR/metainfo/" "$DATADIR/lintian/overrides/$PAQUET_FENETRE" "$DOCDIR_FENETRE/")
while IFS= read -r fichier; do
  attendu=false
  for lieu in "${lieux[@]}"; do
    [[ $fichier == "$lieu"* ]] && attendu=true
  done
  $attendu || echec "unexpected file installed: $fichier"
done < <(lister "$INSTALLE")

# The program, which converts as the build's own.
programme_installe=$INSTALLE/$BINDIR/$(basename "$PROGRAMME")
if [[ -x $programme_installe ]]; then
  comparer_conversions "$programme_installe" "$SOURCES/examples" "$SCRATCH/installe" \
    "the installed program"
else
  echec "no executable $BINDIR/$(basename "$PROGRAMME")"
fi

# The window module, with the factory that the program looks up in it.
if [[ -n $MODULE ]]; then
  module_installe=$INSTALLE/$LIBDIR/morvalis/$MODULE
  fabrique=$(sed -n 's/.*kNomFabriqueFrontalFenetre\[\] = "\([^"]*\)".*/\1/p' \
    "$SOURCES/src/shell/ModuleFenetre.h")
  if [[ ! -f $module_installe ]]; then
    echec "no window module $LIBDIR/morvalis/$MODULE"
  elif [[ -z $fabrique ]] || ! nm -D --defined-only "$module_installe" | grep -qw "$fabrique"; then
    echec "the installed window module does not export ${fabrique:-its factory}"
  fi
fi

# The licence and the changelog of each package: the copyright file in Debian's machine-readable
# format, with the licence of LICENSE; the Debian changelog, made from CHANGELOG.md, whose newest
# entry is the project's version, with the items of its newest section.
documents=("$DOCDIR")
[[ -n $MODULE ]] && documents+=("$DOCDIR_FENETRE")
sed '1,/^Copyright (c) /d; /^$/d' "$SOURCES/LICENSE" >"$SCRATCH/licence.txt"
premiere_section=$(sed -n '/^## /,$p' "$SOURCES/CHANGELOG.md" | sed '1d; /^## /,$d')
for document in "${documents[@]}"; do
  copyright=$INSTALLE/$document/copyright
  if [[ ! -f $copyright ]]; then
    echec "no $document/copyright"
  else
    head -n 1 "$copyright" |
      grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
      echec "$document/copyright is not in the machine-readable format"
    grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$SOURCES/LICENSE")" "$copyright" ||
      echec "$document/copyright does not give the copyright line of LICENSE"
    sed -n '/^License: Expat$/,$p' "$copyright" | sed '1d; s/^ //; /^\.$/d' |
      diff "$SCRATCH/licence.txt" - >&2 || echec "$document/copyright does not hold the licence of LICENSE"
  fi
  journal_debian=$INSTALLE/$document/changelog.gz
  if [[ ! -f $journal_debian ]]; then
    echec "no $document/changelog.gz"
  else
    gzip -dc "$journal_debian" >"$SCRATCH/changelog"
    head -n 1 "$SCRATCH/changelog" | grep -qx "$PAQUET ($VERSION) unstable; urgency=medium" ||
      echec "$document/changelog.gz begins with '$(head -n 1 "$SCRATCH/changelog")', not version $VERSION"
    elements=$(grep -c '^- ' <<<"$premiere_section")
    [[ $(sed '/^ -- /,$d' "$SCRATCH/changelog" | grep -c '^  \* ') == "$elements" ]] ||
      echec "$document/changelog.gz does not hold the $elements items of CHANGELOG.md's newest version"
    grep -Eq '^ -- .+ <[^@>]+@[^>]+>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} ' \
      "$SCRATCH/changelog" || echec "$document/changelog.gz has no signature line with its date"
  fi
done

# The desktop entry: valid, starting the installed program's window with --ouvrir and the file
# a file manager gives (from the menu %f stands for nothing, and the window opens with no
# source), with an installed icon, and the application that file managers
# open the three kinds of point files with, as the MIME types of the installed MIME-info file.
entree=$INSTALLE/$DATADIR/applications/$ID.desktop
if [[ -z $MODULE ]]; then
  : # Without the window, nothing of it is installed (checked above).
elif [[ -f $entree ]]; then
  validation=$(desktop-file-validate "$entree" 2>&1) || echec "desktop-file-validate failed"
  [[ -z $validation ]] || echec "desktop-file-validate: $validation"
  cle() { sed -n "s/^$1=//p" "$entree"; }
  [[ $(cle Exec) == "$(basename "$PROGRAMME") --ouvrir %f" ]] ||
    echec "the desktop entry runs '$(cle Exec)', not the installed program with --ouvrir %f"
  [[ $(cle Terminal) == false ]] || echec "the desktop entry asks for a terminal"
  [[ $(cle Name) == "$TITRE" ]] || echec "the desktop entry is named '$(cle Name)', not $TITRE"
  [[ $(cle Icon) == "$ID" ]] || echec "the desktop entry shows icon '$(cle Icon)', not $ID"
  verifier_types_mime "$entree"
else
  echec "no desktop entry $DATADIR/applications/$ID.desktop"
fi

# The AppStream metadata: valid, naming the desktop entry, the licence and the project's version.
metainfo=$INSTALLE/$DATADIR/metainfo/$ID.metainfo.xml
if [[ -z $MODULE ]]; then
  :
elif [[ -f $metainfo ]]; then
  validation=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) ||
    echec "appstreamcli validate: $validation"
  for attendu in "<id>$ID</id>" "<launchable type=\"desktop-id\">$ID.desktop</launchable>" \
    "<project_license>MIT</project_license>" "<release version=\"$VERSION\" "; do
    grep -qF "$attendu" "$metainfo" || echec "the AppStream metadata has no $attendu"
  done
else
  echec "no AppStream metadata $DATADIR/metainfo/$ID.metainfo.xml"
fi

# The icon: one PNG of each size, and the drawing, which renders.
icones=$INSTALLE/$DATADIR/icons/hicolor
[[ -n $MODULE ]] && for taille in "${TAILLES[@]}"; do
  png=$icones/${taille}x${taille}/apps/$ID.png
  if [[ ! -f $png ]]; then
    echec "no icon ${taille}x${taille}"
  elif [[ $(png_taille "$png") != "${taille}x${taille}" ]]; then
    echec "the ${taille}x${taille} icon is a picture of '$(png_taille "$png")'"
  fi
done
svg=$icones/scalable/apps/$ID.svg
if [[ -z $MODULE ]]; then
  :
elif [[ ! -f $svg ]]; then
  echec "no scalable icon"
elif ! rsvg-convert --width 48 --height 48 --output "$SCRATCH/rendu.png" "$svg" 2>&1 ||
  [[ $(png_taille "$SCRATCH/rendu.png") != 48x48 ]]; then
  echec "the scalable icon does not render"
fi

# The examples, unchanged.
diff -r "$SOURCES/examples" "$INSTALLE/$DOCDIR/examples" >&2 ||
  echec "the installed examples differ from the repository's"

# The manual pages, English in man1 and French in fr/man1, the one that man chooses under each
# locale.
tr -d '\r' <"$REFERENCE/sortie-0.txt" | grep ' ligne(s) \| erreur(s) ' >"$SCRATCH/bilan.txt" || true
[[ $(wc -l <"$SCRATCH/bilan.txt") == 4 ]] ||
  echec "the build's program printed no four statistics lines for lot-12.ptp"
declare -A sections=(
  [en]="NAME|SYNOPSIS|DESCRIPTION|OPTIONS|CONVERSIONS|LOG|STATISTICS|EXAMPLES|EXIT STATUS|FILES|SEE ALSO"
  [fr]="NOM|SYNOPSIS|DESCRIPTION|OPTIONS|CONVERSIONS|JOURNAL|STATISTIQUES|EXEMPLES|CODE DE RETOUR|FICHIERS|VOIR AUSSI"
)
declare -A dossiers_pages=([en]=man1 [fr]=fr/man1) locales=([en]=C [fr]=fr)
for langue in en fr; do
  page=$INSTALLE/$MANDIR/${dossiers_pages[$langue]}/morvalis.1.gz
  if [[ ! -f $page ]]; then
    echec "no manual page $MANDIR/${dossiers_pages[$langue]}/morvalis.1.gz"
    continue
  fi
  IFS='|' read -r -a titres <<<"${sections[$langue]}"
  verifier_page "$page" "$langue" "${titres[@]}"
  choisie=$(MANPATH=$INSTALLE/$MANDIR man -L "${locales[$langue]}" -w morvalis 2>&1) || true
  [[ $choisie == "$page" ]] || echec "man -L ${locales[$langue]} shows '$choisie', not $page"
done

# ---- Debian packages ----------------------------------------------------------------------------

PAQUETS=$SCRATCH/paquets
if ! "$CPACK" --config "$BUILD/CPackConfig.cmake" -B "$PAQUETS" >"$SCRATCH/cpack.txt" 2>&1; then
  cat "$SCRATCH/cpack.txt" >&2
  echo "FAILED: cpack" >&2
  exit 1
fi
architecture=$(dpkg --print-architecture)
# The program's package, and the window's when the build has the window.
noms=("$PAQUET")
[[ -n $MODULE ]] && noms+=("$PAQUET_FENETRE")
deb_de() { echo "$PAQUETS/${1}_${VERSION}_${architecture}.deb"; }
attendus=$(for nom in "${noms[@]}" "${noms[@]/%/-dbgsym}"; do basename "$(deb_de "$nom")"; done |
  LC_ALL=C sort)
faits=$(find "$PAQUETS" -maxdepth 1 -name '*.deb' -printf '%f\n' | LC_ALL=C sort)
if [[ $faits != "$attendus" ]]; then
  echo "FAILED: cpack made '$(echo $faits)', not '$(echo $attendus)'" >&2
  exit 1
fi

# Each package has its debug symbols in a package of its own, which depends on it: one file for
# each program or module of the package, named after its build ID, where debuggers look for it,
# with debugging information when the build has it.
debogage=$([[ $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt") == *Deb* ]] &&
  echo true || echo false)
for nom in "${noms[@]}"; do
  symboles=$(deb_de "$nom-dbgsym")
  [[ $(dpkg-deb --field "$symboles" Depends) == "$nom (= $VERSION)" ]] ||
    echec "$nom-dbgsym does not depend on $nom (= $VERSION) alone"
  [[ $(dpkg-deb --field "$symboles" Section) == debug ]] || echec "$nom-dbgsym is not in section debug"
  dpkg-deb --extract "$symboles" "$SCRATCH/symboles-$nom"
  dpkg-deb --extract "$(deb_de "$nom")" "$SCRATCH/binaires-$nom"
  attendus_symboles=$(find "$SCRATCH/binaires-$nom" -type f -exec sh -c \
    'head -c4 "$1" | grep -q "^.ELF"' _ {} \; -print | while IFS= read -r elf; do
      id=$(readelf -n "$elf" | sed -n 's/^ *Build ID: //p')
      echo "${PREFIXE#/}/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
    done | LC_ALL=C sort)
  [[ -n $attendus_symboles && $(lister "$SCRATCH/symboles-$nom" | grep -v "/$DATADIR/doc/") == \
    "$attendus_symboles" ]] ||
    echec "$(basename "$(ddeb_de "$nom")") holds '$(lister "$SCRATCH/symboles-$nom" | paste -sd ' ')', not the symbols of '$attendus_symboles'"
  if $debogage; then
    while IFS= read -r fichier; do
      readelf -S "$fichier" | grep -q '\.debug_info' ||
        echec "$(basename "$fichier") of $nom-dbgsym holds no debugging information"
    done < <(find "$SCRATCH/symboles-$nom" -name '*.debug')
  fi
done

RACINE=$SCRATCH/racine
for nom in "${noms[@]}"; do
  champ() { dpkg-deb --field "$(deb_de "$nom")" "$1"; }
  [[ $(champ Package) == "$nom" ]] || echec "package name '$(champ Package)', not $nom"
  [[ $(champ Version) == "$VERSION" ]] || echec "$nom: version '$(champ Version)', not $VERSION"
  [[ $(champ Architecture) == "$architecture" ]] ||
    echec "$nom: architecture '$(champ Architecture)'"
  [[ $(champ Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    echec "$nom: maintainer field '$(champ Maintainer)' is not a name and an address"
  [[ $(champ Section) == science ]] || echec "$nom: section '$(champ Section)'"
  # An English description, which ends with its French summary.
  description=$(champ Description)
  [[ $(head -n 1 <<<"$description") =~ ^[a-z][\ -~]+$ ]] ||
    echec "$nom: the summary '$(head -n 1 <<<"$description")' is not in English"
  [[ $(tail -n 2 <<<"$description" | paste -sd ' ') == *" En français : "* ]] ||
    echec "$nom: the description does not end with its French summary"
  dpkg-deb --extract "$(deb_de "$nom")" "$SCRATCH/racine-$nom"
  dpkg-deb --extract "$(deb_de "$nom")" "$RACINE"
done

# Together the packages hold what the install puts in place, under the prefix that the build was
# configured with, and nothing else; no file is in both.
if [[ -d $RACINE$PREFIXE ]]; then
  diff <(lister "$INSTALLE") <(lister "$RACINE$PREFIXE") >&2 ||
    echec "the packages do not hold the files that cmake --install puts in place"
  diff <(lister "$RACINE" | sed 's|^|/|') <(lister "$RACINE$PREFIXE" | sed "s|^|$PREFIXE/|") >&2 ||
    echec "the packages hold files outside $PREFIXE"
else
  echec "the packages hold nothing under $PREFIXE"
fi
if [[ -n $MODULE ]]; then
  doubles=$(LC_ALL=C comm -12 <(lister "$SCRATCH/racine-$PAQUET") \
    <(lister "$SCRATCH/racine-$PAQUET_FENETRE"))
  [[ -z $doubles ]] || echec "files in both packages: $doubles"
fi
# The program's package holds the program, its manual page and its documentation; everything
# else is the window's.
while IFS= read -r fichier; do
  [[ $fichier == "${PREFIXE#/}/$BINDIR/"* || $fichier == "${PREFIXE#/}/$MANDIR/"* ||
    $fichier == "${PREFIXE#/}/$DOCDIR/"* ]] || echec "$PAQUET holds $fichier, which is the window's"
done < <(lister "$SCRATCH/racine-$PAQUET")

# The program's package needs the C and C++ run-time libraries only: no Qt, X11 or graphics
# library comes with it; a sanitized build needs the sanitizers' too. The window's needs the
# program's package of the same version.
permises='libc6|libgcc-s1|libstdc\+\+6'
[[ $ASSAINI == 1 ]] && permises+='|libasan[0-9]+|libubsan[0-9]+'
depend_programme=$(dpkg-deb --field "$(deb_de "$PAQUET")" Depends)
while read -r dependance; do
  [[ $dependance =~ ^($permises)$ ]] ||
    echec "$PAQUET depends on $dependance, not only on the C and C++ run-time libraries"
done < <(tr ',|' '\n\n' <<<"$depend_programme" | sed 's/^ *//; s/[ (].*//' | grep .)
# Qt's translations come with the window, so that its dialogs are in French on any system.
if [[ -n $MODULE ]]; then
  depend_fenetre=$(dpkg-deb --field "$(deb_de "$PAQUET_FENETRE")" Depends)
  for attendu in "$PAQUET (= $VERSION)" qt6-translations-l10n; do
    tr ',' '\n' <<<"$depend_fenetre" | sed 's/^ *//' | grep -qxF "$attendu" ||
      echec "$PAQUET_FENETRE does not depend on $attendu: $depend_fenetre"
  done
fi

# Their dependencies were computed: each library that a package's programs need belongs to a
# package that it depends on.
paquet_de() {
  local chemin=$1 reel
  reel=$(readlink -f "$chemin")
  for essai in "$chemin" "$reel" "${reel#/usr}" "/usr$reel"; do
    dpkg-query --search "$essai" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return 0
  done
  return 1
}
for nom in "${noms[@]}"; do
  depend=$(dpkg-deb --field "$(deb_de "$nom")" Depends)
  [[ -n $depend ]] || echec "$nom has no dependencies"
  mapfile -t depend_noms < <(tr ',|' '\n\n' <<<"$depend" | sed 's/^ *//; s/[ (].*//' | sort -u)
  elfs=0
  while IFS= read -r elf; do
    elfs=$((elfs + 1))
    resolus=$(ldd "$elf")
    while read -r soname; do
      # "libc.so.6 => /lib/…/libc.so.6 (…)", or for the dynamic loader "/lib64/ld-linux….so.2 (…)".
      chemin=$(awk -v so="$soname" '$1 == so && $2 == "=>" { print $3 }
                                    $1 ~ ("/" so "$") { print $1 }' <<<"$resolus")
      [[ $chemin == /* ]] || { echec "$(basename "$elf") needs $soname, not found"; continue; }
      fournisseur=$(paquet_de "$chemin") || { echec "no package provides $chemin"; continue; }
      printf '%s\n' "${depend_noms[@]}" | grep -qx "$fournisseur" ||
        echec "$(basename "$elf") needs $soname from $fournisseur, which $nom does not depend on: $depend"
    done < <(objdump -p "$elf" | awk '$1 == "NEEDED" { print $2 }')
  done < <(find "$SCRATCH/racine-$nom" -type f -exec sh -c 'head -c4 "$1" | grep -q "^.ELF"' _ {} \; -print)
  ((elfs > 0)) || echec "$nom holds no program or module"
done

# The window module lies in the folder that the program looks in once installed.
if [[ -n $MODULE ]]; then
  dossier_modules=$PREFIXE/$LIBDIR/morvalis
  [[ -f $RACINE$dossier_modules/$MODULE ]] || echec "the package has no $dossier_modules/$MODULE"
  grep -qaF "$dossier_modules" "$RACINE$PREFIXE/$BINDIR/$(basename "$PROGRAMME")" ||
    echec "the packaged program does not look for its window module in $dossier_modules"
fi

# The packaged program converts the packaged examples as the build's program does.
programme_paquet=$RACINE$PREFIXE/$BINDIR/$(basename "$PROGRAMME")
if [[ -x $programme_paquet ]]; then
  comparer_conversions "$programme_paquet" "$RACINE$PREFIXE/$DOCDIR/examples" "$SCRATCH/paquet" \
    "the packaged program"
else
  echec "the package has no executable $PREFIXE/$BINDIR/$(basename "$PROGRAMME")"
fi

# The manual page sends the reader to the examples where the package puts them.
page=$(compgen -G "$RACINE$PREFIXE/$MANDIR/man1/morvalis.1*" | head -n 1 || true)
if [[ -n $page ]]; then
  dossier_exemples=$(rendre "$page" | sed -n 's|^ *cp \(/[^ ]*\)/\*.*|\1|p' | head -n 1)
  [[ -n $dossier_exemples && -f $RACINE$dossier_exemples/lot-12.ptp ]] ||
    echec "the manual page copies the examples from '$dossier_exemples', where the package has none"
fi

# The check with which scripts/package tells a build with the window module from one without
# answers the same on each of 50 runs, under pipefail as the script runs it.
source "$SOURCES/scripts/lib/window-module.sh"
faux=0
for ((essai = 0; essai < 50; essai++)); do
  if morvalis_has_window_module "$BUILD"; then trouve=true; else trouve=false; fi
  [[ $trouve == "$([[ -n $MODULE ]] && echo true || echo false)" ]] || faux=$((faux + 1))
done
((faux == 0)) || echec "the window-module check of scripts/package was wrong $faux times in 50"

# lintian, pedantic, finds no error, no warning and no pedantic remark. It judges packages that
# install into /usr: those of a build configured for another prefix are packed again into /usr
# for it, where the window
# module's folder is then under /usr/lib itself rather than under its multiarch folder, and
# CPack adds ldconfig calls for it that the real packages do not have.
if [[ $PREFIXE == /usr ]]; then
  a_juger=$PAQUETS
  ignorees=()
else
  a_juger=$SCRATCH/paquets-usr
  if ! "$CPACK" --config "$BUILD/CPackConfig.cmake" -B "$a_juger" \
    -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$SCRATCH/cpack-usr.txt" 2>&1; then
    cat "$SCRATCH/cpack-usr.txt" >&2
    echec "cpack into /usr"
  fi
  ignorees=(--suppress-tags maintscript-calls-ldconfig)
fi
if ! lintian --pedantic --fail-on error,warning,pedantic "${ignorees[@]}" "$a_juger"/*.deb >"$SCRATCH/lintian.txt" 2>&1; then
  grep -v '^running with root privileges' "$SCRATCH/lintian.txt" >&2
  echec "lintian finds errors, warnings or pedantic remarks in the packages"
fi

if ((echecs > 0)); then
  echo "$echecs check(s) failed" >&2
  exit 1
fi
echo "Installation and packages checked:" "${noms[@]/%/_${VERSION}_${architecture}.deb}"
