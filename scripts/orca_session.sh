#!/usr/bin/env bash
# By-hand check, never run by CI: what Orca says of one solver session and one fitting
# session. It runs Orca in Spanish on a private D-Bus session with the AT-SPI bus and registry,
# Xvfb and icewm, drives the program with xdotool, and prints, step by step, the lines Orca's
# debug log says it would speak. Speech needs no audio: Orca logs each utterance before it
# hands it to speech-dispatcher.
#
#   apt-get install orca speech-dispatcher-espeak-ng espeak-ng
#                               (not in scripts/install-deps.sh: only this check needs them)
#   scripts/orca_session.sh BIN_DIR [OUT_DIR]      (BIN_DIR: build/bin)
#
# OUT_DIR (a new temporary folder if not given) keeps orca.log, Orca's whole debug log, and
# spoken.txt, the summary printed at the end.
set -euo pipefail
bin_dir=$(cd "${1:?usage: orca_session.sh BIN_DIR [OUT_DIR]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
e2e="$here/../tests/e2e"
command -v orca >/dev/null || { echo "orca is not installed (apt-get install orca)"; exit 1; }
# Orca runs once for each user: it would stop, or replace, any other.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "another Orca of this user runs; end it first"
    exit 1
fi

if [ -z "${QUENTAR_ORCA_BUS:-}" ]; then
    export QUENTAR_ORCA_BUS=1
    exec timeout 600 dbus-run-session -- bash "$0" "$@"
fi
source "$e2e/launcher_x11.sh"
source "$e2e/atspi_session.sh"

out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
app=""
helpers=()
cleanup() {
    end_helpers
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
# Orca, its speech-dispatcher and the program keep their settings in the session's folder.
export HOME="$work"
export LANG=es_ES.UTF-8 LANGUAGE=es
start_atspi_bus "$out/atspi.log" registry || exit 1

# speech-dispatcher, started by Orca, speaks through espeak-ng into libao's null device, so no
# sound card is needed. With its default output and none to be had, it leaves Orca's requests
# unanswered, and Orca stops for good at the first key that interrupts its speech.
mkdir -p "$HOME/.config/speech-dispatcher"
printf '%s\n' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' \
    'AudioOutputMethod "libao"' >"$HOME/.config/speech-dispatcher/speechd.conf"
echo default_driver=null >"$HOME/.libao"

# Orca's own --debug-file is written in blocks, so a stalled or ended Orca loses what it did
# last. Here the log is written line by line, and SIGUSR1 writes every thread's stack into it.
log="$out/orca.log"
/usr/bin/python3 - "$log" "$work/orca" >>"$out/orca.stderr" 2>&1 <<'PY' &
import faulthandler, runpy, signal, sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
faulthandler.register(signal.SIGUSR1, file=debug.debugFile, all_threads=True)
sys.argv = ["orca", "--disable", "braille", "-u", sys.argv[2]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
helpers+=($!)
wait_for 30 grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || { echo "Orca did not start"; exit 1; }
sleep 2

# step NAME: what Orca says from now on belongs to NAME.
steps="$out/steps.txt"
: >"$steps"
step() {
    sleep 2
    echo "$(date +%H:%M:%S.%6N) $1" >>"$steps"
}
step "arranque del programa"
(cd "$bin_dir" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin_dir/quentar") \
    >>"$out/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "no launcher window"; exit 1; }

step "Alt+E: el solucionador"
xdotool key alt+e
wait_for 10 window_of_size "$app" 300x200 >/dev/null || { echo "no solver window"; exit 1; }
step "f(x) = x^2-2"
xdotool type --delay 60 "x^2-2"
step "Tab, a = 1"
xdotool key Tab
xdotool type --delay 60 "1"
step "F5"
xdotool key F5
step "Mayús+Tab, f(x) = x^^2"
xdotool key shift+Tab ctrl+a BackSpace
xdotool type --delay 60 "x^^2"
step "F5 con una función no válida"
xdotool key F5
step "Alt+3"
xdotool key alt+3
step "F11"
xdotool key F11
step "f(x) = x^2-2 otra vez, b = 2"
xdotool key ctrl+a BackSpace
xdotool type --delay 60 "x^2-2"
xdotool key Tab Tab
xdotool type --delay 60 "2"
step "F5 con Bisección"
xdotool key F5
step "Tab hasta el informe"
# The report follows the fields: Tab until Orca names it (at most eight steps).
for _ in 1 2 3 4 5 6 7 8; do
    xdotool key Tab
    sleep 1
    grep "SPEECH OUTPUT" "$log" | tail -n 4 | grep -q "Informe de iteraciones" && break
done
step "Arriba en el informe"
xdotool key Up
step "Fin, Abajo: el veredicto"
xdotool key End Down
step "Inicio, Arriba, Arriba: las columnas y el título"
xdotool key Home Up
sleep 1
xdotool key Up
step "Escape: se cierra el solucionador"
xdotool key Escape
step "Alt+A: la ventana de ajuste"
xdotool key alt+a
wait_for 10 window_of_size "$app" 600x400 >/dev/null || { echo "no fitting window"; exit 1; }
fit=$(window_of_size "$app" 600x400)
read -r fx fy _ _ <<<"$(geometry "$fit")"
# The grid's first data cell, where tests/e2e/test_reader.sh clicks too.
step "clic en la primera celda x"
xdotool mousemove $((fx + 25 + 500 / 15 + 16)) $((fy + 221 + 16 + 8))
sleep 0.2
xdotool click 1
for point in "1 2" "2 3" "3 5"; do
    read -r x y <<<"$point"
    step "punto ($x, $y)"
    xdotool type --delay 60 "$x"
    xdotool key Return
    xdotool type --delay 60 "$y"
    xdotool key Down Left
done
step "Alt+7"
xdotool key alt+7
step "F5 del ajuste"
xdotool key F5
step "Abajo: una celda vacía"
xdotool key Down
# After a fit the window repeats that method only: R² is heard from a new window's line.
step "Escape, Alt+A: la ventana de ajuste otra vez"
xdotool key Escape
sleep 1
xdotool key alt+a
wait_for 10 window_of_size "$app" 600x400 >/dev/null || { echo "no fitting window"; exit 1; }
step "Alt+5"
xdotool key alt+5
step "F5: la recta por mínimos cuadrados"
xdotool key F5
step "fin"

# What Orca would have spoken after each step, from the timestamps of its log.
python3 - "$steps" "$log" >"$out/spoken.txt" <<'EOF'
import re, sys
steps = [line.rstrip("\n").split(" ", 1) for line in open(sys.argv[1], encoding="utf-8")]
# An utterance, or a key echoed (its text and a space, then a space before the voice).
said = re.compile(r"(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'( ?)(?: voice=\S+)?(?:\{.*\})?$")
lines = []
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    m = said.match(line)
    if m and m.group(2).strip():
        lines.append((m.group(1), m.group(2).strip(), bool(m.group(3))))
for (start, name), (end, _) in zip(steps, steps[1:]):
    print("== " + name)
    keys = [text for when, text, key in lines if start <= when < end and key]
    if keys:
        print("   (teclas: " + ", ".join(keys) + ")")
    for when, text, key in lines:
        if start <= when < end and not key:
            print("   " + text)
EOF
cat "$out/spoken.txt"
echo "-- Orca's log: $log"
