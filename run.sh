#!/usr/bin/env bash
# Installs what is missing, builds, and opens the calendar on a worksheet of the stand-in for Excel.
# Its settings last in build/profile/.
#
#   ./run.sh           in a window; where there is no display, as with --demo
#   ./run.sh --demo    clicks a day on a virtual screen, in a fresh profile, and leaves a screenshot
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

case ${1:-} in
'') [[ ${DISPLAY:-} ]] && demo=false || demo=true ;;
--demo) demo=true ;;
*) echo "usage: ./run.sh [--demo]" >&2 && exit 2 ;;
esac

packages=("${build_packages[@]}" "${wine_packages[@]}" "${font_packages[@]}")
! $demo || packages+=("${virtual_screen_packages[@]}")
need "${packages[@]}"

./build.sh x64
cmake --build --preset x64 --target zelvano_window
program=("$PWD/build/x64/host/window/zelvano_window.exe" "$PWD/build/dist")

$demo || exec scripts/wine.sh --window 64 "${program[@]}" "$PWD/build/profile"

source scripts/virtual_screen.sh
day=15 cell=B2 picture=$PWD/build/screenshot.png
echo "Opening the calendar on a virtual screen."
start_screen
start_program demo "${program[@]}" "$scratch/profile"
click_day $day $cell
screenshot "$picture"
echo "Clicked day $day. Cell $cell now holds the date $(date_of $cell), shown as \"$(text_of $cell)\"."
echo "Screenshot: $picture"
close_program
