#!/usr/bin/env bash
# Measures the shipped 64-bit library against the stand-in host, with no window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need "${wine_packages[@]}"
./build.sh
cmake --build --preset x64 --target zelvano_bench
scripts/wine.sh --prefix bench 64 build/x64/bench/zelvano_bench.exe build/dist
