#!/usr/bin/env bash
# The long fuzz of the entry rules under AddressSanitizer and UndefinedBehaviorSanitizer: builds
# entry_fuzz in build-asan/, runs LINES hostile lines (1,000,000 by default) in CHUNKS processes
# side by side, each with its own seed, and prints the counts: lines, crashes, sanitizer reports
# and accepted lines that break a rule. Fails when any of the last three is not 0.
#   Usage: scripts/fuzz-entry.sh [LINES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
lines="${1:-1000000}"
seed="${2:-$RANDOM}"
chunks=10

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j"$(nproc)" --target entry_fuzz >/dev/null

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# A sanitizer's report goes to the chunk's error output; each one is counted from there.
export ASAN_OPTIONS="exitcode=99:detect_leaks=1"
export UBSAN_OPTIONS="exitcode=99:halt_on_error=1:print_stacktrace=1"
pids=()
for ((i = 0; i < chunks; i++)); do
  count=$((lines / chunks + (i < lines % chunks ? 1 : 0)))
  (
    set +e
    build-asan/tests/faults/entry_fuzz "$count" $((seed + i)) >"$logs/out.$i" 2>"$logs/err.$i"
    echo $? >"$logs/status.$i"
  ) &
  pids+=($!)
done
wait "${pids[@]}"

crashes=0 breaks=0 done=0
for ((i = 0; i < chunks; i++)); do
  status=$(cat "$logs/status.$i")
  ((status >= 128)) && crashes=$((crashes + 1))
  line=$(grep -m1 '^seed' "$logs/out.$i" || true)
  done=$((done + $(sed -n 's/^seed [0-9]*: \([0-9]*\) lines.*/\1/p' <<<"$line" | sed 's/^$/0/')))
  breaks=$((breaks + $(sed -n 's/.* \([0-9]*\) accepted lines break a rule.*/\1/p' <<<"$line" | sed 's/^$/0/')))
done
reports=$(cat "$logs"/err.* | grep -cE 'runtime error:|ERROR: [A-Za-z]*Sanitizer' || true)

echo "entry fuzz, seed $seed, $chunks processes under address and undefined-behaviour sanitizers:"
cat "$logs"/out.* | grep -v '^  ' | sed 's/^/  /'
cat "$logs"/err.* | head -40
echo "lines $done of $lines, crashes $crashes, sanitizer reports $reports, accepted lines breaking a rule $breaks"
((crashes == 0 && reports == 0 && breaks == 0 && done == lines))
