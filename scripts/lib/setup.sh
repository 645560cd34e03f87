# shellcheck shell=bash
# Shared set-up of the scripts: installs the Debian packages that the build needs, then builds.
# Sourced by scripts/demo, scripts/test and scripts/morvalis once they have set MORVALIS_ROOT.

MORVALIS_BUILD="$MORVALIS_ROOT/build"
MORVALIS_PACKAGES=(cmake g++ ninja-build libgtest-dev
  qt6-base-dev qt6-translations-l10n libxcb1-dev xvfb xdotool x11-utils imagemagick fonts-dejavu-core
  acl bindfs)  # setfacl and a FUSE file system, for the tests of the file layer
MORVALIS_PACKAGES+=(desktop-file-utils dpkg-dev man-db groff-base librsvg2-bin lintian
  appstream)  # install test, packages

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
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >&2 || return 1
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2 || return 1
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
# build system yet (Ninja for a new folder), then builds.
morvalis_build() {
  local quiet=false
  if [[ ${1:-} == --quiet ]]; then
    quiet=true
    shift
  fi
  if [[ ! -f $MORVALIS_BUILD/build.ninja && ! -f $MORVALIS_BUILD/Makefile ]]; then
    local generator=()
    [[ -f $MORVALIS_BUILD/CMakeCache.txt ]] || generator=(-G Ninja)
    morvalis_step "$quiet" cmake -S "$MORVALIS_ROOT" -B "$MORVALIS_BUILD" "${generator[@]}" ||
      return 1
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

# morvalis_build_in FOLDER [CMAKE OPTIONS...] [-- ARGUMENTS OF cmake --build...]: configures
# FOLDER with the options (Ninja for a new folder), quietly, then builds it. For the builds that
# scripts keep apart from build/ (Release, sanitizers, fuzzers).
morvalis_build_in() {
  local folder=$1 options=()
  shift
  while (($# > 0)) && [[ $1 != -- ]]; do
    options+=("$1")
    shift
  done
  (($# > 0)) && shift
  local generator=()
  [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  morvalis_step true cmake -S "$MORVALIS_ROOT" -B "$folder" "${generator[@]}" "${options[@]}" ||
    return 1
  morvalis_step true cmake --build "$folder" "$@"
}
