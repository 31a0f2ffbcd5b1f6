#!/usr/bin/env bash
# Sets everything up, builds the program and its folder (book, settings, clips), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build -j"$(nproc)" --target vemko-tally book clips
exec build/program/vemko-tally "$@"
