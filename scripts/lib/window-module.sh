# shellcheck shell=bash
# Whether a Ninja build has the window module's target. Sourced by scripts/package, and by the
# installation test, which runs it many times to show that it answers the same each time.

# morvalis_has_window_module FOLDER: true when the build in FOLDER has the target morvalis_ui.
# Ninja's list is taken whole before it is searched: a search that stopped at the first match
# would close the pipe under Ninja, which, killed by SIGPIPE, would fail the pipeline.
morvalis_has_window_module() {
  local targets
  targets=$(ninja -C "$1" -t targets all 2>/dev/null) || return 1
  grep -q '^morvalis_ui:' <<<"$targets"
}
