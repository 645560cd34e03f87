#!/usr/bin/env bash
# The program's Windows icon file, made while building from the PNG renderings of data/icons:
#   icone-windows.sh ICO PNG...
# One entry per picture, each holding the PNG file itself, as Windows reads them from Vista on.
set -euo pipefail

if (($# < 2)); then
  echo "usage: icone-windows.sh ICO PNG..." >&2
  exit 2
fi
sortie=$1
shift

# octets VALUE COUNT: VALUE written on COUNT bytes, least significant first.
octets() {
  local i
  for ((i = 0; i < $2; i++)); do
    # shellcheck disable=SC2059  # the format is the octal escape of one byte
    printf "\\$(printf '%03o' $((($1 >> (8 * i)) & 255)))"
  done
}

# entier_png FILE OFFSET: the 32-bit big-endian number at OFFSET of the file.
entier_png() {
  echo $((16#$(od -An -tx1 -j "$2" -N4 -v "$1" | tr -d ' \n')))
}

{
  octets 0 2
  octets 1 2  # an icon
  octets $# 2
  decalage=$((6 + 16 * $#))
  for png in "$@"; do
    # Width and height from the PNG header; 256 is written 0.
    octets $(($(entier_png "$png" 16) % 256)) 1
    octets $(($(entier_png "$png" 20) % 256)) 1
    octets 0 2  # no palette
    octets 1 2  # one plane
    octets 32 2 # bits per pixel
    taille=$(stat -c %s "$png")
    octets "$taille" 4
    octets "$decalage" 4
    decalage=$((decalage + taille))
  done
  cat -- "$@"
} >"$sortie.tmp"
mv -- "$sortie.tmp" "$sortie"
