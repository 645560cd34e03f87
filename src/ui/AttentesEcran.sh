# shellcheck shell=bash
# What the screen scripts wait for and look at, through xdotool: windows by their whole title,
# each wait bounded so that a window that never comes fails the test instead of hanging it.
# Sourced; the scripts run in a scratch folder, where xdotool's errors are kept a moment.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

wait_for() {
  local deadline=$((SECONDS + 30))
  until eval "$1"; do
    ((SECONDS < deadline)) || fail "$2"
    sleep 0.1
  done
}

# The visible windows whose title is exactly $1, one id a line. xdotool ends on an X error when
# a window goes away while it looks at it; such an answer says nothing, and the question is
# asked again.
visible() {
  local ids
  while :; do
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>xdotool.err) || true
    grep -q 'X Error' xdotool.err || break
  done
  echo "$ids"
}

# The first visible window titled $1, once it shows within $2 seconds (30 by default); nothing
# when it does not.
window_named() {
  local found deadline=$((SECONDS + ${2:-30}))
  until found=$(visible "$1" | head -n 1) && [[ -n $found ]] || ((SECONDS >= deadline)); do
    sleep 0.1
  done
  echo "$found"
}

wait_gone() {
  wait_for "[[ -z \$(visible '$1') ]]" "$2"
}

# Focuses the window $1, or fails with $2 when there is none.
focus() {
  [[ -n $1 ]] || fail "$2"
  xdotool windowfocus --sync "$1"
}

# Presses the keys $2 on the window titled $1 until the window titled $3 shows, a few times at
# most: a key that comes while a window is still being activated can be lost.
keys_until() {
  local found window
  for _ in 1 2 3; do
    window=$(window_named "$1")
    [[ -n $window ]] || break
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # $2 holds one key or several, separated by blanks.
    # shellcheck disable=SC2086
    xdotool key $2 2>/dev/null || true
    found=$(window_named "$3" 5)
    [[ -n $found ]] && break
  done
  echo "$found"
}
