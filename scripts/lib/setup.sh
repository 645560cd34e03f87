# shellcheck shell=bash
# Shared set-up of the scripts: installs the Debian packages that the build needs, then builds.
# Sourced by scripts/demo, scripts/test and scripts/morvalis once they have set MORVALIS_ROOT.

MORVALIS_BUILD="$MORVALIS_ROOT/build"
MORVALIS_PACKAGES=(cmake g++ ninja-build libgtest-dev
  qt6-base-dev qt6-translations-l10n libxcb1-dev xvfb xdotool x11-utils imagemagick fonts-dejavu-core
  acl bindfs)  # setfacl and a FUSE file system, for the tests of the file layer
MORVALIS_PACKAGES+=(desktop-file-utils xdg-utils dpkg-dev man-db groff-base librsvg2-bin lintian
  appstream)  # install test, packages

# How long apt-get waits for another package manager to let go of its lock, in seconds.
MORVALIS_APT_LOCK_WAIT=600

morvalis_package_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed$'
}

# Installs, with apt-get, the packages of MORVALIS_PACKAGES that dpkg does not know as installed.
# Nothing is downloaded when they are all there.
morvalis_install_packages() {
  if ! command -v dpkg >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "No dpkg or apt-get on this system: make sure ${MORVALIS_PACKAGES[*]} are installed." >&2
    return 0
  fi
  local missing=() package
  for package in "${MORVALIS_PACKAGES[@]}"; do
    morvalis_package_installed "$package" || missing+=("$package")
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${missing[*]}; there is no sudo, install them as root." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  local apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get
    -o "DPkg::Lock::Timeout=$MORVALIS_APT_LOCK_WAIT")
  "${apt_get[@]}" update >&2 || return 1
  "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}" >&2 || return 1
}

# morvalis_step QUIET COMMAND...: runs one build step. When QUIET is true the step prints
# nothing unless it fails, and then its whole output goes to standard error.
morvalis_step() {
  local quiet=$1 output
  shift
  if [[ $quiet == true ]]; then
    if output=$("$@" 2>&1); then
      return 0
    fi
    printf '%s\n' "$output" >&2
  elif "$@"; then
    return 0
  fi
  echo "Build step failed: $*" >&2
  return 1
}

# morvalis_build [--quiet] [ARGUMENTS OF cmake --build...]: configures build/ when it has no
# build system yet (Ninja for a new folder), or when warnings are not errors in it yet, then
# builds.
morvalis_build() {
  local quiet=false
  if [[ ${1:-} == --quiet ]]; then
    quiet=true
    shift
  fi
  if [[ ! -f $MORVALIS_BUILD/build.ninja && ! -f $MORVALIS_BUILD/Makefile ]] ||
    ! grep -qx 'MORVALIS_WERROR:BOOL=ON' "$MORVALIS_BUILD/CMakeCache.txt"; then
    local generator=()
    [[ -f $MORVALIS_BUILD/CMakeCache.txt ]] || generator=(-G Ninja)
    morvalis_step "$quiet" cmake -S "$MORVALIS_ROOT" -B "$MORVALIS_BUILD" "${generator[@]}" \
      -DMORVALIS_WERROR=ON || return 1
  fi
  morvalis_step "$quiet" cmake --build "$MORVALIS_BUILD" "$@"
}

# morvalis_setup [--quiet] [ARGUMENTS OF cmake --build...]: packages, then build.
morvalis_setup() {
  morvalis_install_packages
  morvalis_build "$@"
}

# morvalis_install_more PACKAGE...: installs, as morvalis_install_packages does, packages that
# only some scripts need (benchmarks, fuzzing).
morvalis_install_more() {
  local MORVALIS_PACKAGES=("$@")
  morvalis_install_packages
}

# morvalis_progress FOLDER LOG COMMAND...: runs a build step with its output in LOG, and prints
# a line on standard error at each tenth of the steps that Ninja counts, so that a long build
# shows it is alive. When the step fails, its whole output goes to standard error.
morvalis_progress() {
  local folder=$1 log=$2
  shift 2
  # The step's status goes through a file: the pipe's own status is that of the filter.
  {
    local status=0
    "$@" 2>&1 || status=$?
    echo "$status" >"$log.status"
  } | tee "$log" | awk -v folder="$folder" '
    match($0, /^\[[0-9]+\/[0-9]+\]/) {
      split(substr($0, 2, RLENGTH - 2), step, "/")
      tenth = int(10 * step[1] / step[2])
      if (tenth > shown) {
        shown = tenth
        printf "%s: %d of %d steps built\n", folder, step[1], step[2] > "/dev/stderr"
      }
    }'
  [[ $(cat "$log.status") == 0 ]] && return 0
  cat "$log" >&2
  echo "Build step failed: $*" >&2
  return 1
}

# morvalis_build_in [--progress] FOLDER [CMAKE OPTIONS...] [-- ARGUMENTS OF cmake --build...]:
# configures FOLDER with the options (Ninja for a new folder), quietly, then builds it, quietly
# or, with --progress, with a line at each tenth of the build. For the builds that scripts keep
# apart from build/ (Release, sanitizers, fuzzers). Warnings are errors in them, as in build/.
morvalis_build_in() {
  local progress=false
  if [[ $1 == --progress ]]; then
    progress=true
    shift
  fi
  local folder=$1 options=()
  shift
  while (($# > 0)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  (($# > 0)) && shift
  local generator=()
  [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  morvalis_step true cmake -S "$MORVALIS_ROOT" -B "$folder" "${generator[@]}" \
    -DMORVALIS_WERROR=ON "${options[@]}" || return 1
  if $progress; then
    morvalis_progress "$(basename "$folder")" "$folder/build-output.txt" \
      cmake --build "$folder" "$@"
  else
    morvalis_step true cmake --build "$folder" "$@"
  fi
}
