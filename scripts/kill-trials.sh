#!/usr/bin/env bash
# The long kill test: builds the kill driver, then kills a writer of each kind of write TRIALS times
# (1000 by default), each time inside the program's own write of a random round at a random change
# of the book's files, and prints per kind the trials, the kills inside the program's write and the
# inconsistent books. Fails when any book was left inconsistent or fewer than half the kills of a
# kind fell inside the program's write.   Usage: scripts/kill-trials.sh [TRIALS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
trials="${1:-1000}"
seed="${2:-$RANDOM}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target kill_driver >/dev/null
driver=build/tests/faults/kill_driver

# One driver per kind, side by side; each works in a folder of its own.
mapfile -t kinds < <("$driver" --list)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for kind in "${kinds[@]}"; do
  "$driver" --kinds "$kind" --trials "$trials" --seed "$seed" >"$logs/$kind" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
echo "kill trials, seed $seed:"
for kind in "${kinds[@]}"; do cat "$logs/$kind"; done
exit $status
