#!/usr/bin/env bash
# Installs what is missing and leaves everything that ships in build/dist/.
#
#   ./build.sh [x64|x86]...    both widths unless named
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

need "${build_packages[@]}"
(($#)) || set -- x64 x86
for preset; do
    [[ -e build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING >/dev/null
    cmake --build --preset "$preset" --target dist
done
