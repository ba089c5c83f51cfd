#!/usr/bin/env bash
# Installs what is missing, builds both widths, checks the formatting and runs every test on both.
#
#   ./test.sh                     everything
#   ./test.sh x64                 one width (or x86)
#   ./test.sh x64 'Holidays.*'    some tests of it: the checked library, under German settings
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

presets=(${1:-x64 x86})
packages=("${build_packages[@]}" "${wine_packages[@]}" clang-format python3-openpyxl)
[[ ${presets[*]} != *x86* ]] || packages+=(wine32:i386 qemu-user)
[[ ${presets[*]} != *x64* ]] || packages+=("${font_packages[@]}" "${virtual_screen_packages[@]}")
need "${packages[@]}"

./build.sh "${presets[@]}"
for preset in "${presets[@]}"; do
    cmake --build --preset "$preset"
done

if (($# > 1)); then
    GTEST_FILTER=$2 exec ctest --test-dir "build/$1" --verbose --no-tests=error -R checked-de
fi

find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

# One run of ctest over both widths, side by side.
printf 'subdirs(%s)\n' "${presets[@]}" >build/CTestTestfile.cmake
ctest --test-dir build --parallel "$(nproc)" --verbose --output-on-failure --no-tests=error
