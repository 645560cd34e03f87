# shellcheck shell=bash
# Shared set-up of the Windows scripts: Debian's MinGW-w64 cross compilers, the installer's
# tools and the cross build in build-windows/. Sourced by scripts/test-windows and
# scripts/package-windows after scripts/lib/setup.sh.

source "$MORVALIS_ROOT/scripts/lib/windows-installer.sh"

MORVALIS_WINDOWS_BUILD="$MORVALIS_ROOT/build-windows"
MORVALIS_WINDOWS_TOOLCHAIN="$MORVALIS_ROOT/cmake/mingw-w64-x86_64.cmake"

# morvalis_windows_build [ARGUMENTS OF cmake --build...]: installs what the cross build needs,
# then configures and builds build-windows/, printing nothing unless a step fails.
morvalis_windows_build() {
  morvalis_install_packages
  # Only the compilers that the toolchain file names, those of the POSIX thread model, and the
  # resource compiler.
  morvalis_install_more g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  # The .msi is made, and tested, by the same build as the zip.
  morvalis_install_installer_tools
  echo "Building for 64-bit Windows in $MORVALIS_WINDOWS_BUILD" >&2
  morvalis_build_in "$MORVALIS_WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$MORVALIS_WINDOWS_TOOLCHAIN" \
    -- "$@"
}
