#!/usr/bin/env bash
# The real program under a virtual X server: its main window is drawn (a screenshot of it is not
# blank), Quitter from the File menu ends it with status 0, a conversion driven by the keyboard
# alone gives the target and log of batch mode, started by --ouvrir too (which refuses a file that
# is no point file in a box), three files converted at once give theirs, the refused lines saved
# from a log are refused again as they were, every window of a run fits a 1366×768 screen at
# scale factor 2, a long run stopped from the keyboard keeps the earlier target, and a platform
# that Qt cannot start gives one French line and status 1, not an abort.
# Usage: FenetreSousXvfb_test.sh PROGRAM EXAMPLES GENERATOR (the point file generator of the
# benchmarks). Exit status 77 (skipped) when Xvfb is missing.
set -euo pipefail

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source-path=SCRIPTDIR
source "$here/AttentesEcran.sh"

readonly main_window='Convertir fichier de points aux formats KX'

# Starts PROGRAM with the words after RUN (its process id in `pid`) and focuses its main window
# (in `window`); RUN names the run in the failures.
start_program() {
  local program=$1 run=$2
  shift 2
  env -u QT_QPA_PLATFORM "$program" "$@" >out 2>err &
  pid=$!
  window=$(window_named "$main_window")
  focus "$window" "the main window did not show for $run"
}

# Starts the program (its process id in `pid`), opens SOURCE with Ctrl+O and a typed name, or
# with "--ouvrir SOURCE" when HOW is --ouvrir, and takes the proposed name of the save dialog
# with Ctrl+Shift+S and Return; `window` is then the save dialog. RUN names the run in the
# failures.
start_open_and_save() {
  local program=$1 source=$2 run=$3 how=${4:-ctrl+o}
  if [[ $how == --ouvrir ]]; then
    start_program "$program" "$run" --ouvrir "$source"
  else
    start_program "$program" "$run"
  fi
  if [[ $how != --ouvrir ]]; then
    window=$(keys_until "$main_window" ctrl+o 'Ouvrir un fichier points')
    focus "$window" "Ctrl+O did not open the open dialog for $run"
    xdotool type --delay 5 "$source"
    xdotool key Return
    wait_gone 'Ouvrir un fichier points' "the open dialog did not take the typed name for $run"
  fi
  # Enregistrer sous is usable only once a source is open.
  window=$(keys_until "$main_window" ctrl+shift+s 'Enregistrer le fichier de points sous')
  focus "$window" "Ctrl+Shift+S did not open the save dialog for $run"
  xdotool key Return
}

# Ends the program started by start_open_and_save with Ctrl+Q on the main window: status 0.
quit_with_ctrl_q() {
  local run=$1 status=0
  window=$(window_named "$main_window")
  xdotool windowfocus --sync "$window"
  xdotool key ctrl+q
  timeout 30 tail --pid="$pid" -f /dev/null || fail "Ctrl+Q did not end the program after $run"
  wait "$pid" || status=$?
  ((status == 0)) || fail "Ctrl+Q ended the program with status $status after $run"
}

# Ctrl+O and the source's name (or, with HOW --ouvrir, "morvalis --ouvrir" and a name that holds
# a blank, as a file manager starts it), Ctrl+Shift+S and the name the dialog proposes,
# Enter, OK, Ctrl+Q: the .ptv source converted with the dialog's defaults (250, CS), as
# "morvalis lot.ptv lot.ptp 250 CS" converts it.
keyboard_conversion() {
  local program=$1 examples=$2 scratch=$3 how=${4:-ctrl+o} pid window
  local dir=$scratch/clavier name=lot
  [[ $how == --ouvrir ]] && dir=$scratch/ouvrir name="mon lot"
  mkdir -p "$dir" "$scratch/lot"
  cp "$examples/lot-12.ptv" "$dir/$name.ptv"
  cp "$examples/lot-12.ptv" "$scratch/lot/lot.ptv"
  "$program" "$scratch/lot/lot.ptv" "$scratch/lot/lot.ptp" 250 CS >/dev/null ||
    fail "the batch conversion failed"

  start_open_and_save "$program" "$dir/$name.ptv" "the keyboard run" "$how"
  wait_gone 'Enregistrer le fichier de points sous' "the save dialog did not take its proposed name"
  window=$(window_named 'Convertir fichier de points Val en points Préc/Fiab')
  focus "$window" "the scale and topic dialog did not show"
  # The focus is on the first list; Enter converts.
  xdotool key Return
  window=$(window_named Morvalis)
  focus "$window" "the statistics box did not show"
  xdotool key Return
  wait_gone Morvalis "OK did not close the statistics box"
  quit_with_ctrl_q "the keyboard run"

  cmp -s "$dir/$name.ptp" "$scratch/lot/lot.ptp" ||
    fail "the target of the keyboard run ($how) is not the batch target"
  # The date and the two names differ from one run to the other.
  diff <(sed '2d;4d;6d' "$dir/$name.ptv.log") \
    <(sed '2d;4d;6d' "$scratch/lot/lot.ptv.log") >/dev/null ||
    fail "the log of the keyboard run is not the batch log"
}

# A long run stopped from the keyboard: Ctrl+O, Ctrl+Shift+S, the proposed name over an earlier
# target (Oui to replace it), Enter, then the space bar on the progress dialog's Annuler
# while the run goes on, and Return on the box that follows. The earlier target is kept byte for byte, no
# temporary file is left beside it, the log ends with the stop, and the program goes on until
# Ctrl+Q.
keyboard_stop() {
  local program=$1 examples=$2 scratch=$3 generate=$4 pid window progress box feeder
  mkdir -p "$scratch/arret"
  # A source that never ends: lines go on coming through a pipe until the run stops reading,
  # so that the dialog is there when the key comes however fast the run is.
  "$generate" ptv 100000 7 0 "$scratch/lignes.ptv" || fail "the long source was not made"
  mkfifo "$scratch/arret/long.ptv"
  (while cat "$scratch/lignes.ptv"; do :; done >"$scratch/arret/long.ptv") 2>/dev/null &
  feeder=$!
  # shellcheck disable=SC2064 # the feeder's id is known now
  trap "pkill -P $feeder; kill $feeder" EXIT
  cp "$examples/lot-12.ptp" "$scratch/arret/long.ptp"

  start_open_and_save "$program" "$scratch/arret/long.ptv" "the long run"
  # Qt's own question before replacing a file, under the dialog's title; "Oui" is Alt+O.
  wait_for "(( \$(visible 'Enregistrer le fichier de points sous' | wc -l) >= 2 ))" \
    "the save dialog did not ask before replacing the earlier target"
  xdotool windowfocus --sync "$(visible 'Enregistrer le fichier de points sous' | grep -vx "$window" | head -n 1)"
  xdotool key alt+o
  wait_gone 'Enregistrer le fichier de points sous' "the question did not take Oui"
  window=$(window_named 'Convertir fichier de points Val en points Préc/Fiab')
  focus "$window" "the scale and topic dialog did not show for the long run"
  xdotool key Return
  progress=$(window_named Morvalis)
  [[ -n $progress ]] || fail "the progress dialog did not show"
  xdotool windowfocus --sync "$progress"
  # Annuler has the focus.
  xdotool key space
  wait_for "! visible Morvalis | grep -qx '$progress'" \
    "Annuler did not end the run"
  box=$(window_named Morvalis)
  [[ -n $box ]] || fail "no box said that the run was stopped"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_gone Morvalis "OK did not close the box of the stopped run"
  quit_with_ctrl_q "the stopped run"
  timeout 30 tail --pid="$feeder" -f /dev/null || fail "the stopped run kept its source open"
  trap - EXIT

  cmp -s "$scratch/arret/long.ptp" "$examples/lot-12.ptp" ||
    fail "the stopped run changed the earlier target"
  [[ $(ls -A "$scratch/arret" | sort | tr '\n' ' ') == "long.ptp long.ptv long.ptv.log " ]] ||
    fail "the stopped run left: $(ls -A "$scratch/arret" | tr '\n' ' ')"
  [[ $(tail -n 1 "$scratch/arret/long.ptv.log" | iconv -f WINDOWS-1252 -t UTF-8) == \
    "La conversion a été interrompue par l'utilisateur"$'\r' ]] ||
    fail "the log of the stopped run ends with: $(tail -n 1 "$scratch/arret/long.ptv.log")"
  rm "$scratch/arret/long.ptv"
}

# "morvalis --ouvrir" with a file that is no point file: the window shows with no source, and a
# box over it says why.
refused_by_command_line() {
  local program=$1 pid window status=0
  env -u QT_QPA_PLATFORM "$program" --ouvrir notes.txt >out 2>err &
  pid=$!
  window=$(window_named Morvalis)
  focus "$window" "no box refused --ouvrir notes.txt"
  xdotool key Return
  wait_gone Morvalis "OK did not close the box that refused notes.txt"
  window=$(window_named "$main_window")
  [[ -n $window ]] || fail "the main window did not show after notes.txt was refused"
  quit_with_ctrl_q "the refused file"
}

# Three sources at once from the keyboard: Ctrl+O, their folder, then their three names quoted
# together, Ctrl+Shift+S and the name it proposes (its folder and the .ptv filter), Escape on the
# summary, Ctrl+Q. Each target and log is the one "morvalis SOURCE TARGET" gives.
keyboard_batch_of_three() {
  local program=$1 examples=$2 scratch=$3 pid window nom
  mkdir -p "$scratch/trois" "$scratch/trois-lot"
  for nom in a b c; do
    cp "$examples/lot-12.ptp" "$scratch/trois/$nom.ptp"
    cp "$examples/lot-12.ptp" "$scratch/trois-lot/$nom.ptp"
    "$program" "$scratch/trois-lot/$nom.ptp" "$scratch/trois-lot/$nom.ptv" >/dev/null ||
      fail "the batch conversion of $nom.ptp failed"
  done
  start_program "$program" "the three files"
  window=$(keys_until "$main_window" ctrl+o 'Ouvrir un fichier points')
  focus "$window" "Ctrl+O did not open the open dialog for the three files"
  xdotool type --delay 5 "$scratch/trois/"
  xdotool key Return
  sleep 0.5
  xdotool type --delay 5 '"a.ptp" "b.ptp" "c.ptp"'
  xdotool key Return
  wait_gone 'Ouvrir un fichier points' "the open dialog did not take the three names"
  local save_to_folder='Enregistrer les fichiers de points dans un dossier'
  window=$(keys_until "$main_window" ctrl+shift+s "$save_to_folder")
  focus "$window" "Ctrl+Shift+S did not ask the folder of the three targets"
  xdotool key Return
  window=$(window_named 'Bilan des conversions')
  focus "$window" "the summary of the three files did not show"
  xdotool key Escape
  wait_gone 'Bilan des conversions' "Escape did not close the summary"
  quit_with_ctrl_q "the three files"
  for nom in a b c; do
    cmp -s "$scratch/trois/$nom.ptv" "$scratch/trois-lot/$nom.ptv" ||
      fail "the target of $nom.ptp is not the batch target"
    diff <(sed '2d;4d;6d' "$scratch/trois/$nom.ptp.log") \
      <(sed '2d;4d;6d' "$scratch/trois-lot/$nom.ptp.log") >/dev/null ||
      fail "the log of $nom.ptp is not the batch log"
  done
}

# The refused lines of a batch run saved from its log, from the keyboard: Ctrl+Shift+O and the
# log's name, Alt+R in the viewer and the name the save dialog proposes, Return on the box that
# says where they went, Escape, Ctrl+Q. The file holds the source lines the log refuses, each
# once and in their order, and converted in its turn it is refused field for field as they were.
keyboard_refused_lines() {
  local program=$1 scratch=$3 generate=$4 pid window viewer='Journal de conversion - lot.ptp.log'
  local dir=$scratch/refus
  mkdir -p "$dir"
  "$generate" ptp 60 5 0.2 "$dir/lot.ptp" || fail "the faulty source was not made"
  "$program" "$dir/lot.ptp" "$dir/lot.ptv" >/dev/null || fail "the batch run of lot.ptp failed"
  start_program "$program" "the refused lines"
  window=$(keys_until "$main_window" ctrl+shift+o 'Ouvrir un journal de conversion')
  focus "$window" "Ctrl+Shift+O did not open the log dialog"
  xdotool type --delay 5 "$dir/lot.ptp.log"
  xdotool key Return
  [[ -n $(window_named "$viewer") ]] || fail "the viewer did not show the log"
  window=$(keys_until "$viewer" alt+r 'Enregistrer les lignes refusées')
  focus "$window" "Alt+R did not ask where to save the refused lines"
  xdotool key Return
  # The box that tells where the lines went bears the viewer's title.
  wait_for "(( \$(visible '$viewer' | wc -l) >= 2 ))" "no box said where the refused lines went"
  xdotool windowfocus --sync "$(visible "$viewer" | grep -vx "$window" | tail -n 1)"
  xdotool key Return
  wait_for "(( \$(visible '$viewer' | wc -l) == 1 ))" "Return did not close the box"
  xdotool windowfocus --sync "$(visible "$viewer")"
  xdotool key Escape
  wait_gone "$viewer" "Escape did not close the viewer"
  quit_with_ctrl_q "the refused lines"

  local refused
  refused=$(grep -aE '^[^ ]+: ligne [0-9]+:' "$dir/lot.ptp.log" | cut -d' ' -f3 | tr -d : | uniq |
    sed 's/$/p/' | tr '\n' ';')
  cmp -s "$dir/lot-a-corriger.ptp" <(sed -n "$refused" "$dir/lot.ptp") ||
    fail "the saved file does not hold the refused source lines"
  "$program" "$dir/lot-a-corriger.ptp" "$dir/lot-a-corriger.ptv" >/dev/null ||
    fail "the saved lines did not convert"
  diff <(grep -aE '^[^ ]+: ligne [0-9]+:' "$dir/lot.ptp.log" | cut -d: -f1,3-) \
    <(grep -aE '^[^ ]+: ligne [0-9]+:' "$dir/lot-a-corriger.ptp.log" | cut -d: -f1,3-) >/dev/null ||
    fail "the saved lines are not refused as their source lines were"
}

# Fails unless the window $1, named $2 in the failure, lies inside the 1366×768 screen.
inside_the_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  ((X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768)) ||
    fail "$2 is ${WIDTH}×$HEIGHT at $X,$Y: off the 1366×768 screen at scale factor 2"
}

# At scale factor 2, for a source whose path is long and accented, every window of a run fits
# the screen: the main window, the open and save dialogs, the options, the statistics box and
# the viewer its Voir le journal opens.
keyboard_at_scale_two() {
  local program=$1 examples=$2 scratch=$3 pid window viewer='Journal de conversion - lot.ptv.log'
  local dir="$scratch/Relevés de la commune de Saint-Étienne-en-Dévoluy, mensuration de 2026"
  dir+="/Points nouveaux du plan 12 après la mise à jour de l'été, à contrôler sur le terrain"
  mkdir -p "$dir"
  cp "$examples/lot-12.ptv" "$dir/lot.ptv"
  QT_SCALE_FACTOR=2 start_program "$program" "scale factor 2" --ouvrir "$dir/lot.ptv"
  inside_the_screen "$window" "the main window"
  window=$(keys_until "$main_window" ctrl+o 'Ouvrir un fichier points')
  focus "$window" "Ctrl+O did not open the open dialog at scale factor 2"
  inside_the_screen "$window" "the open dialog"
  xdotool key Escape
  wait_gone 'Ouvrir un fichier points' "Escape did not close the open dialog"
  window=$(keys_until "$main_window" ctrl+shift+s 'Enregistrer le fichier de points sous')
  focus "$window" "Ctrl+Shift+S did not open the save dialog at scale factor 2"
  inside_the_screen "$window" "the save dialog"
  xdotool key Return
  window=$(window_named 'Convertir fichier de points Val en points Préc/Fiab')
  focus "$window" "the scale and topic dialog did not show at scale factor 2"
  inside_the_screen "$window" "the scale and topic dialog"
  xdotool key Return
  window=$(window_named Morvalis)
  focus "$window" "the statistics box did not show at scale factor 2"
  inside_the_screen "$window" "the statistics box"
  window=$(keys_until Morvalis alt+v "$viewer")
  focus "$window" "Alt+V did not open the viewer at scale factor 2"
  inside_the_screen "$window" "the viewer"
  xdotool key Escape
  wait_gone "$viewer" "Escape did not close the viewer"
  window=$(window_named Morvalis 2)
  if [[ -n $window ]]; then
    xdotool windowfocus --sync "$window"
    xdotool key Return
    wait_gone Morvalis "OK did not close the statistics box"
  fi
  quit_with_ctrl_q "scale factor 2"
}

inside() {
  local program=$1 examples=$2 scratch=$3 generate=$4 pid window
  cd "$scratch"
  start_program "$program" "the first start"

  import -window "$window" shot.png
  local colours width
  colours=$(identify -format '%k' shot.png)
  width=$(identify -format '%w' shot.png)
  ((colours > 1)) || fail "the screenshot of the main window is blank"
  ((width == 511)) || fail "the main window is $width pixels wide, not 511"

  # Quitter is the last item of the first menu.
  xdotool mousemove --window "$window" 15 10 click 1
  wait_for "(( \$(xdotool search --onlyvisible --classname morvalis | wc -l) >= 2 ))" \
    "the File menu did not open"
  xdotool key Up Return
  timeout 30 tail --pid="$pid" -f /dev/null || fail "Quitter did not end the program"
  local status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "Quitter ended the program with status $status"

  keyboard_conversion "$program" "$examples" "$scratch"
  keyboard_conversion "$program" "$examples" "$scratch" --ouvrir
  refused_by_command_line "$program"
  keyboard_batch_of_three "$program" "$examples" "$scratch"
  keyboard_refused_lines "$program" "$examples" "$scratch" "$generate"
  keyboard_at_scale_two "$program" "$examples" "$scratch"
  keyboard_stop "$program" "$examples" "$scratch" "$generate"

  status=0
  QT_QPA_PLATFORM=absente "$program" >out 2>err || status=$?
  ((status == 1)) || fail "an unknown platform gave status $status"
  [[ ! -s out ]] || fail "an unknown platform wrote to standard output"
  # Our line, then the reason Qt gave, which names the platform it could not find.
  [[ $(head -n 1 err) == "Le mode fenêtre ne peut pas démarrer sur cet écran : donnez un fichier source et un fichier cible"$'\r' ]] ||
    fail "an unknown platform wrote: $(cat err)"
  tail -n +2 err | grep -q 'absente' || fail "an unknown platform's reason is not shown: $(cat err)"
}

if [[ ${1:-} == --inside ]]; then
  inside "$2" "$3" "$4" "$5"
  echo "The main window showed, Quitter ended it, a keyboard run gave the batch files, as did" \
    "one started by --ouvrir, which refused a file that is no point file, three files at once" \
    "gave the batch files, the refused lines saved from a log were refused again, every window" \
    "fitted the screen at scale factor 2, a stopped run kept the earlier target, an unknown" \
    "platform was refused."
  exit 0
fi

program=$(readlink -f "$1")
examples=$(readlink -f "$2")
generate=$(readlink -f "$3")
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
for tool in xdotool import identify; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
scratch=$(mktemp -d)
# A server of our own, on a display number that it chooses itself once it is ready: two suites
# run at once never share a screen, as they may with the number xvfb-run -a guesses.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$scratch/ecran" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
timeout 30 bash -c "until [[ -s '$scratch/ecran' ]]; do sleep 0.1; done" ||
  fail "the virtual X server did not start"
# For a sanitized build: what the system libraries under Qt leave behind is not the program's.
export LSAN_OPTIONS="suppressions=$here/FuitesSysteme.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
DISPLAY=":$(head -n 1 "$scratch/ecran")" timeout 120 \
  bash "$(readlink -f "${BASH_SOURCE[0]}")" --inside "$program" "$examples" "$scratch" "$generate"
