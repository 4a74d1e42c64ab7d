#!/usr/bin/env bash
# Start-up time of the launcher (process start to its first frame on screen) and the resident
# memory of the idle launcher, under Xvfb and icewm. Prints each run and the medians.
# Usage: bench/startup.sh BIN_DIR [RUNS]
set -euo pipefail
bin_dir=$(cd "${1:?usage: startup.sh BIN_DIR [RUNS]}" && pwd)
runs=${2:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/launcher_x11.sh"

work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -o "$work/first-frame" "$root/bench/app/FirstFrame.cpp" -lX11
start_x_session "$work"
xdotool mousemove 1000 500

# Points of the launcher at its first place (45, 48): the handle, the body, a button.
probes="165,68 245,198 130,143"
times=()
cpus=()
rss=()
for run in $(seq "$runs"); do
    read -r ms cpu kb <<<"$(cd "$bin_dir" && "$work/first-frame" 1500 ./quentar $probes)"
    echo "run $run: first frame ${ms} ms (CPU ${cpu} ms), idle RSS $((kb / 1024)) MB"
    times+=("$ms")
    cpus+=("$cpu")
    rss+=("$kb")
    sleep 0.5
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "median first frame: $(median "${times[@]}") ms (CPU $(median "${cpus[@]}") ms); median idle RSS: $(($(median "${rss[@]}") / 1024)) MB"
