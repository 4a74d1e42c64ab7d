#!/usr/bin/env bash
# Runs the same benchmark program of two builds side by side, interleaved round by round so
# that both see the same machine, and prints the median time of each benchmark for each build.
# Usage: bench/compare.sh BIN_DIR_A BIN_DIR_B PROGRAM [ROUNDS] [-- benchmark flags...]
#   e.g. bench/compare.sh ../base/build/bin build/bin solver_window_bench 5
set -euo pipefail
a=$(cd "${1:?usage: compare.sh BIN_A BIN_B PROGRAM [ROUNDS] [-- flags]}" && pwd)
b=$(cd "${2:?}" && pwd)
program=${3:?}
rounds=${4:-5}
shift $(( $# < 4 ? $# : 4 ))
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for round in $(seq "$rounds"); do
  for side in a b; do
    dir=${!side}
    # The window benchmarks read their skins from the folder they start in. A program that
    # fails after its figures (at exit, say) still counts with the figures it printed.
    (cd "$dir" && QT_QPA_PLATFORM=offscreen "./$program" --benchmark_format=csv "$@" \
      2>/dev/null | grep '^"' >> "$work/$side.csv") || true
  done
done

python3 - "$work/a.csv" "$work/b.csv" "$a" "$b" <<'PY'
import csv, statistics, sys
def medians(path):
    times = {}
    for row in csv.reader(open(path)):
        if row[0] == "name":
            continue
        times.setdefault(row[0], []).append((float(row[3]), row[4]))
    return {k: (statistics.median(t for t, _ in v), v[0][1]) for k, v in times.items()}
a, b = medians(sys.argv[1]), medians(sys.argv[2])
print(f"{'benchmark':60} {'A':>12} {'B':>12} {'B/A':>7}")
for name in a:
    if name in b:
        (ta, unit), (tb, _) = a[name], b[name]
        print(f"{name:60} {ta:10.3f}{unit:>2} {tb:10.3f}{unit:>2} {tb / ta:7.3f}")
print(f"A = {sys.argv[3]}\nB = {sys.argv[4]}")
PY
