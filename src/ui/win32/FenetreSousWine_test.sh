#!/usr/bin/env bash
# The Windows program under Wine on a virtual X server, driven by the keyboard alone: Ctrl+O and
# a typed name, Ctrl+Shift+S, the option dialog, the statistics box and its log viewer, Ctrl+Q;
# the target and log are those of batch mode, and so are they when --ouvrir gives the source.
# Three sources opened together and converted to a folder give the batch targets and logs too.
# The refused lines saved from a log are the source's, and they are refused again as they were.
# Then a run from a pipe stopped with Escape leaves the earlier target byte for byte and no
# temporary file.
# Usage: FenetreSousWine_test.sh PROGRAM EXAMPLES. Runs with the Wine prefix, server and screen of
# scripts/test-windows; exit status 77 (skipped) without a screen or xdotool.
set -euo pipefail

PROGRAM=$1
EXAMPLES=$2

here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=src/ui/AttentesEcran.sh
source "$here/../AttentesEcran.sh"
[[ -n ${DISPLAY:-} ]] || { echo "no screen (DISPLAY)" >&2; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "no xdotool" >&2; exit 77; }

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/morvalis-wine.XXXXXX")
pid=""
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf -- "$SCRATCH"
}
trap cleanup EXIT
cd "$SCRATCH"

# Focuses the window $1 and presses the keys $2 there (one or several, separated by blanks).
# What xdotool says of a window that Wine is still mapping is no failure: the waits that follow
# tell whether the keys did their work.
press_on() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  # shellcheck disable=SC2086
  xdotool key $2 2>/dev/null || true
}

# Types $2 then Return in the window titled $1, and waits for it to go.
type_in() {
  local window
  window=$(window_named "$1")
  [[ -n $window ]] || fail "no window $1"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool type --delay 5 "$2" 2>/dev/null || true
  xdotool key Return 2>/dev/null || true
  wait_gone "$1" "$1 did not take $2"
}

readonly MAIN='Convertir fichier de points aux formats KX'
readonly OPEN='Ouvrir un fichier points'
readonly SAVE='Enregistrer le fichier de points sous'
readonly OPTIONS='Convertir fichier de points Val en points Préc/Fiab'
readonly SAVE_BATCH='Enregistrer les fichiers de points dans un dossier'
readonly SUMMARY='Bilan des conversions'
readonly OPEN_LOG='Ouvrir un journal de conversion'
readonly SAVE_REFUSED='Enregistrer les lignes refusées'

# Starts the program without arguments and opens the .ptv SOURCE with Ctrl+O, or, when HOW is
# --ouvrir, starts it with "--ouvrir SOURCE", as the file association does; then saves it as
# TARGET: the scale and topic dialog shows. Arguments: SOURCE TARGET [HOW].
start_open_and_save() {
  if [[ ${3:-} == --ouvrir ]]; then
    wine "$PROGRAM" --ouvrir "$(winepath -w "$1")" </dev/null >out 2>err &
  else
    wine "$PROGRAM" </dev/null >out 2>err &
  fi
  pid=$!
  [[ -n $(window_named "$MAIN") ]] || fail "the main window did not show"
  if [[ ${3:-} != --ouvrir ]]; then
    [[ -n $(keys_until "$MAIN" ctrl+o "$OPEN") ]] || fail "Ctrl+O did not open the open dialog"
    type_in "$OPEN" "$(winepath -w "$1")"
  fi
  # Enregistrer sous is usable only once a source is open.
  [[ -n $(keys_until "$MAIN" ctrl+shift+s "$SAVE") ]] ||
    fail "Ctrl+Shift+S did not open the save dialog"
  type_in "$SAVE" "$(winepath -w "$2")"
  [[ -n $(window_named "$OPTIONS") ]] || fail "the scale and topic dialog did not show"
}

quit_with_ctrl_q() {
  local window status=0
  window=$(window_named "$MAIN")
  press_on "$window" ctrl+q
  timeout 30 tail --pid="$pid" -f /dev/null || fail "Ctrl+Q did not end the program"
  wait "$pid" || status=$?
  pid=""
  ((status == 0)) || fail "Ctrl+Q ended the program with status $status"
}

# 1000 and CS chosen with the keys, Convertir, "Voir le journal": the viewer shows. The target
# and the log are those of "morvalis lot.ptv lot.ptp 1000 CS". With HOW --ouvrir, the source,
# whose name holds a blank, is given by the command line.
keyboard_conversion() {
  local window how=${1:-ctrl+o} dir=clavier name=lot
  [[ $how == --ouvrir ]] && dir=ouvrir name="mon lot"
  mkdir -p "$dir" lot
  cp "$EXAMPLES/lot-12.ptv" "$dir/$name.ptv"
  cp "$EXAMPLES/lot-12.ptv" lot/lot.ptv
  (cd lot && wine "$PROGRAM" lot.ptv lot.ptp 1000 CS </dev/null >/dev/null 2>&1) ||
    fail "the batch conversion failed"

  start_open_and_save "$dir/$name.ptv" "$dir/$name.ptp" "$how"
  # The focus on the scale list: 250, 500, 1000.
  window=$(keys_until "$OPTIONS" "Down Down Return" Morvalis)
  [[ -n $window ]] || fail "the statistics box did not show"
  # "Voir le journal" is before OK in the box's tab order.
  press_on "$window" "shift+Tab space"
  window=$(window_named "Journal de conversion - $name.ptv.log")
  [[ -n $window ]] || fail "Voir le journal did not open the log viewer"
  press_on "$window" Escape
  wait_gone "Journal de conversion - $name.ptv.log" "Escape did not close the log viewer"
  quit_with_ctrl_q

  cmp -s "$dir/$name.ptp" lot/lot.ptp ||
    fail "the target of the keyboard run ($how) is not the batch target"
  # The date and the two names differ from one run to the other.
  diff <(sed '2d;4d;6d' "$dir/$name.ptv.log") <(sed '2d;4d;6d' lot/lot.ptv.log) >/dev/null ||
    fail "the log of the keyboard run ($how) is not the batch log"
}

# Three .ptp sources at once: Ctrl+O, their folder, then their three names quoted together,
# Ctrl+Shift+S and the name it proposes (its folder and the .ptv filter), Escape on the summary,
# Ctrl+Q. Then "morvalis SOURCE TARGET" on the same whole names, as the dialogs gave them: each
# target is the batch one byte for byte, and so is each log but its date line.
batch_of_three() {
  local window name folder
  mkdir trois fenetre
  for name in a b c; do cp "$EXAMPLES/lot-12.ptp" "trois/$name.ptp"; done
  folder=$(winepath -w trois)

  wine "$PROGRAM" </dev/null >out 2>err &
  pid=$!
  [[ -n $(keys_until "$MAIN" ctrl+o "$OPEN") ]] || fail "Ctrl+O did not open the open dialog"
  window=$(window_named "$OPEN")
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # The folder first, which the dialog enters, then the names in it.
  xdotool type --delay 5 "$folder" 2>/dev/null || true
  xdotool key Return 2>/dev/null || true
  sleep 0.5
  xdotool type --delay 5 '"a.ptp" "b.ptp" "c.ptp"' 2>/dev/null || true
  xdotool key Return 2>/dev/null || true
  wait_gone "$OPEN" "the open dialog did not take the three names"
  window=$(keys_until "$MAIN" ctrl+shift+s "$SAVE_BATCH")
  [[ -n $window ]] || fail "Ctrl+Shift+S did not ask the folder of the three targets"
  press_on "$window" Return
  window=$(window_named "$SUMMARY")
  [[ -n $window ]] || fail "the summary of the three files did not show"
  press_on "$window" Escape
  wait_gone "$SUMMARY" "Escape did not close the summary"
  quit_with_ctrl_q

  for name in a b c; do
    mv "trois/$name.ptv" "trois/$name.ptp.log" fenetre/ ||
      fail "the window run left no target or log for $name.ptp"
    wine "$PROGRAM" "$folder\\$name.ptp" "$folder\\$name.ptv" </dev/null >/dev/null 2>&1 ||
      fail "the batch conversion of $name.ptp failed"
    cmp -s "fenetre/$name.ptv" "trois/$name.ptv" ||
      fail "the target of $name.ptp is not the batch target"
    diff <(sed 2d "fenetre/$name.ptp.log") <(sed 2d "trois/$name.ptp.log") >/dev/null ||
      fail "the log of $name.ptp is not the batch log"
  done
}

# The refused lines of a batch run saved from its log, from the keyboard: Ctrl+Shift+O and the
# log's name, Alt+R in the viewer and the name the save dialog proposes, Return on the box that
# says where they went, Escape, Ctrl+Q. The file holds the source lines the log names, each once
# and in their order, and converted in its turn it is refused field for field as they were.
refused_lines() {
  local window viewer='Journal de conversion - lot.ptp.log' refused
  local folder lines='^[^ ]+: ligne [0-9]+:'
  mkdir refus
  cp "$EXAMPLES/lot-12.ptp" refus/lot.ptp
  folder=$(winepath -w refus)
  wine "$PROGRAM" "$folder\\lot.ptp" "$folder\\lot.ptv" </dev/null >/dev/null 2>&1 ||
    fail "the batch conversion of lot.ptp failed"

  wine "$PROGRAM" </dev/null >out 2>err &
  pid=$!
  [[ -n $(keys_until "$MAIN" ctrl+shift+o "$OPEN_LOG") ]] ||
    fail "Ctrl+Shift+O did not open the log dialog"
  type_in "$OPEN_LOG" "$folder\\lot.ptp.log"
  window=$(keys_until "$viewer" alt+r "$SAVE_REFUSED")
  [[ -n $window ]] || fail "Alt+R did not ask where to save the refused lines"
  press_on "$window" Return
  # The box that tells where the lines went bears the viewer's title.
  wait_for "(( \$(visible '$viewer' | wc -l) >= 2 ))" "no box said where the refused lines went"
  xdotool key Return 2>/dev/null || true
  wait_for "(( \$(visible '$viewer' | wc -l) == 1 ))" "Return did not close the box"
  window=$(window_named "$viewer")
  press_on "$window" Escape
  wait_gone "$viewer" "Escape did not close the viewer"
  quit_with_ctrl_q

  refused=$(grep -aE "$lines" refus/lot.ptp.log | cut -d' ' -f3 | tr -d : | uniq | sed 's/$/p/' |
    tr '\n' ';')
  cmp -s refus/lot-a-corriger.ptp <(sed -n "$refused" refus/lot.ptp) ||
    fail "the saved file does not hold the refused source lines"
  wine "$PROGRAM" "$folder\\lot-a-corriger.ptp" "$folder\\lot-a-corriger.ptv" </dev/null \
    >/dev/null 2>&1 || fail "the saved lines did not convert"
  diff <(grep -aE "$lines" refus/lot.ptp.log | cut -d: -f1,3-) \
    <(grep -aE "$lines" refus/lot-a-corriger.ptp.log | cut -d: -f1,3-) >/dev/null ||
    fail "the saved lines are not refused as their source lines were"
}

# A source that lasts, a pipe fed for half a minute at most, converted over an earlier target and
# stopped with Escape on its progress window.
cancelled_run() {
  local window line writer
  mkdir long
  line=$(head -n 1 "$EXAMPLES/lot-12.ptv")
  for _ in $(seq 10000); do printf '%s\n' "$line"; done >lines
  mkfifo long/lot.ptv
  printf 'cible d avant\r\n' >long/lot.ptp
  cp long/lot.ptp avant.ptp
  # It stops once the run has closed the pipe. Under Wine, Open's check of the source takes the
  # pipe for a file and opens and closes it without reading: the writes refused until the run
  # opens it do not stop the writer, only one refused after the run has read.
  (
    trap '' PIPE
    lu=false
    for _ in $(seq 600); do
      if cat lines 2>/dev/null; then lu=true; elif $lu; then break; fi
      sleep 0.05
    done
  ) >long/lot.ptv &
  writer=$!
  start_open_and_save long/lot.ptv long/lot.ptp
  window=$(keys_until "$OPTIONS" Return Morvalis)
  [[ -n $window ]] || fail "the progress window did not show"
  press_on "$window" Escape
  wait_for "grep -q 'interrompue' long/lot.ptv.log 2>/dev/null" "Escape did not stop the run"
  timeout 30 tail --pid="$writer" -f /dev/null || fail "the stopped run kept reading its source"
  window=$(window_named Morvalis)
  press_on "$window" Return
  wait_gone Morvalis "OK did not close the box that says the run was stopped"
  quit_with_ctrl_q
  cmp -s long/lot.ptp avant.ptp || fail "the stopped run changed the earlier target"
  [[ -z $(find long -name '*.tmp') ]] || fail "the stopped run left a temporary file"
}

keyboard_conversion
keyboard_conversion --ouvrir
batch_of_three
refused_lines
cancelled_run
echo "the Windows program under Wine works from the keyboard"
