#!/usr/bin/env bash
# The real program under a virtual X server: its main window is drawn (a screenshot of it is not
# blank), Quitter from the File menu ends it with status 0, and a platform that Qt cannot start
# gives one French line and status 1, not an abort.
# Usage: FenetreSousXvfb_test.sh PROGRAM. Exit status 77 (skipped) when xvfb-run is missing.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every wait is bounded: a window that never comes fails the test instead of hanging it.
wait_for() {
  timeout 30 bash -c "until $1; do sleep 0.1; done" || fail "$2"
}

inside() {
  local program=$1 scratch=$2
  cd "$scratch"
  env -u QT_QPA_PLATFORM "$program" >out 2>err &
  local pid=$! window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name \
    '^Convertir fichier de points aux formats KX$' | head -n 1) || true
  [[ -n $window ]] || fail "the main window did not show"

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

  status=0
  QT_QPA_PLATFORM=absente "$program" >out 2>err || status=$?
  ((status == 1)) || fail "an unknown platform gave status $status"
  [[ ! -s out ]] || fail "an unknown platform wrote to standard output"
  [[ $(cat err) == "Le mode fenêtre ne peut pas démarrer sur cet écran : donnez un fichier source et un fichier cible"$'\r' ]] ||
    fail "an unknown platform wrote: $(cat err)"
}

if [[ ${1:-} == --inside ]]; then
  inside "$2" "$3"
  echo "The main window showed, Quitter ended it, an unknown platform was refused."
  exit 0
fi

program=$(readlink -f "$1")
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: skipped"
  exit 77
fi
for tool in xdotool import identify; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# For a sanitized build: what the system libraries under Qt leave behind is not the program's.
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
export LSAN_OPTIONS="suppressions=$here/FuitesSysteme.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$(readlink -f "${BASH_SOURCE[0]}")" --inside "$program" "$scratch"
