#!/usr/bin/env bash
# Whole-process time of quentar-cli graficar, from start to the file written, for a typical
# function with its derivative to SVG and to PNG at the default 800 x 600, next to a command
# that loads no Qt (derivar). Prints each kind's median and fastest run and the CPU time.
# Usage: bench/graficar.sh BIN_DIR [RUNS]
set -euo pipefail
bin_dir=$(cd "${1:?usage: graficar.sh BIN_DIR [RUNS]}" && pwd)
runs=${2:-21}
cli="$bin_dir/quentar-cli"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
function="x^3-2x+sen x"

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
fastest() { printf '%s\n' "$@" | sort -n | head -1; }

# Wall time in microseconds of one run of the command.
time_us() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

measure() {
    local label=$1
    shift
    local times=()
    "$@" >/dev/null # first run warms the file cache
    for _ in $(seq "$runs"); do
        times+=("$(time_us "$@")")
    done
    local cpu
    cpu=$( { /usr/bin/time -f '%U %S' "$@" >/dev/null; } 2>&1 | awk '{printf "%.0f", ($1 + $2) * 1000}')
    printf '%-28s median %6.1f ms   fastest %6.1f ms   cpu %s ms\n' "$label" \
        "$(echo "$(median "${times[@]}") / 1000" | bc -l)" \
        "$(echo "$(fastest "${times[@]}") / 1000" | bc -l)" "$cpu"
}

measure "graficar --derivada -> svg" "$cli" graficar --derivada -o "$work/plot.svg" "$function"
measure "graficar --derivada -> png" "$cli" graficar --derivada -o "$work/plot.png" "$function"
measure "derivar (no Qt)" "$cli" derivar "$function"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
