# shellcheck shell=bash
# What the Windows installer needs on the build machine: wixl, which makes the .msi of the
# Windows build (cmake/InstallateurWindows.cmake), and msiinfo of msitools, with which its test
# reads the tables back. Sourced by scripts/lib/windows.sh, whose build installs them; without
# them the Windows build makes the zip alone.

morvalis_install_installer_tools() {
  morvalis_install_more wixl msitools
}
