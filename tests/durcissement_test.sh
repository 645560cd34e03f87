#!/usr/bin/env bash
# Hardening test, run by ctest (cmake/Durcissement.cmake): reads back from the built program the
# marks that the hardening flags leave in it.
#   durcissement_test.sh PROGRAM FORTIFIED
# FORTIFIED is 1 when the build asked for the checked C library calls (0 for a Debug build).
# The C++ and GCC run-time libraries may be linked in statically: their code was not built with
# these flags, so the test looks for the marks that the program's own code leaves, never for the
# absence of unchecked calls.
set -euo pipefail

if (($# != 2)); then
  echo "usage: durcissement_test.sh PROGRAM FORTIFIED" >&2
  exit 2
fi
PROGRAMME=$1
FORTIFIE=$2
export LC_ALL=C

echecs=0
echec() {
  echo "FAILED: $*" >&2
  echecs=$((echecs + 1))
}

entete=$(readelf --file-header --wide "$PROGRAMME")
segments=$(readelf --program-headers --wide "$PROGRAMME")
dynamique=$(readelf --dynamic --wide "$PROGRAMME")
# The symbols the program takes from shared libraries, without their version.
importes=$(readelf --dyn-syms --wide "$PROGRAMME" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

# Position independent: a shared object's type, marked as a program.
grep -q '^ *Type: *DYN ' <<<"$entete" || echec "not position independent: $(grep Type: <<<"$entete")"
grep -q '(FLAGS_1).*\bPIE\b' <<<"$dynamique" || echec "no PIE flag in the dynamic section"
# Read-only relocations, resolved all at start.
grep -q '^ *GNU_RELRO ' <<<"$segments" || echec "no GNU_RELRO segment (-z relro)"
grep -Eq '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamique" ||
  echec "no BIND_NOW flag (-z now)"
# A stack that is not executable.
grep -Eq '^ *GNU_STACK .* RW +0x' <<<"$segments" || echec "the stack is executable, or unmarked"
# The stack protector's failure routine, called from the program's own functions.
grep -qx '__stack_chk_fail' <<<"$importes" || echec "no __stack_chk_fail: no stack protector"
# The checked variants of the C library calls. The compiler calls them (__fread_chk,
# __memcpy_chk...) only where it knows the size of the object written to, which the program's
# code may never give it; so the debug information, when the build has it, tells the rest: the
# C library's headers of those variants, which it includes only in a fortified build, and whose
# wrappers the program's code has inlined.
verifies=$(grep -E '^__.+_chk$' <<<"$importes" | grep -vx '__stack_chk_fail' || true)
if [[ $FORTIFIE == 1 && -z $verifies ]]; then
  if ! readelf --section-headers --wide "$PROGRAMME" | grep ' \.debug_line ' >/dev/null; then
    echo "No checked call and no debug information: fortification not visible, not checked."
  elif ! readelf --debug-dump=line --wide "$PROGRAMME" 2>/dev/null |
    grep -E '\b(string_fortified|stdio2)\.h\b' >/dev/null; then
    echec "no checked C library call (__*_chk) and no fortified header inlined: not fortified"
  fi
fi
if ((echecs > 0)); then
  echo "$echecs check(s) failed on $PROGRAMME" >&2
  exit 1
fi
echo "Hardening checked on $PROGRAMME${verifies:+, checked calls: }"$verifies
