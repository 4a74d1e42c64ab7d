#!/usr/bin/env bash
# What a screen reader hears, on the real accessibility stack: a private D-Bus session with the
# AT-SPI bus and registry, Xvfb and icewm, the program with Qt's bridge on, and a listener that
# records the events Orca speaks on while xdotool drives the solver and the fitting window.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_reader.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# The listener needs the system's Python, where python3-pyatspi installs itself.
python=/usr/bin/python3

# A bus of its own, so no desktop's screen reader or registry is involved.
if [ -z "${QUENTAR_READER_BUS:-}" ]; then
    export QUENTAR_READER_BUS=1
    exec timeout 300 dbus-run-session -- bash "$0" "$@"
fi
source "$here/launcher_x11.sh"
source "$here/atspi_session.sh"

work=$(mktemp -d)
app=""
helpers=()
cleanup() {
    end_helpers
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
start_atspi_bus "$work/atspi.log" || exit 1

events="$work/events.txt"
"$python" "$here/atspi_events.py" "$events" 2>>"$work/atspi.log" &
helpers+=($!)
wait_for 15 grep -q listening "$events" 2>/dev/null || { echo "FAIL the listener did not start"; cat "$work/atspi.log"; exit 1; }

(cd "$bin_dir" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
read -r lx ly _ _ <<<"$(geometry "$launcher")"

# heard TEXT: an event Orca speaks on (a notification shown, a focus) carries TEXT.
heard() {
    grep -E '^(object:state-changed:showing\|notification|focus:)' "$events" | grep -qF -- "$1"
}
found_in_tree() {
    timeout 20 "$python" "$here/atspi_events.py" --find "$1" >/dev/null 2>&1
}

# The solver, from the launcher's left button.
xdotool mousemove $((lx + 84)) $((ly + 94)); sleep 0.3
xdotool mousemove $((lx + 85)) $((ly + 95)); sleep 0.2
xdotool click 1
wait_for 10 window_of_size "$app" 300x200 >/dev/null || { echo "FAIL no solver window"; exit 1; }
sleep 0.5

# Newton-Raphson from a = 1: the root is spoken with its verdict.
xdotool type --delay 30 "x^2-2"
xdotool key Tab
xdotool type --delay 30 "1"
xdotool key F5
check "after F5 the root is spoken" wait_for 10 heard "Raíz 1.414213562, aproximada"
check "f'(x) is in the tree as text" found_in_tree "f'(x) = 2·x"

# focused_on TEXT: the focus came to a line of the report that reads TEXT.
focused_on() {
    grep -E '^focus:\|list item\|' "$events" | grep -qF -- "$1"
}
# Expanded, Tab lands on the chosen row, read with its columns' names; the arrows go on past
# the rows to the verdict and the title for the reader alone.
xdotool key F11
check "F11 says the new shape" wait_for 10 heard "Ventana ampliada"
xdotool key Tab Tab Tab
check "Tab onto the report lands on the chosen row" wait_for 10 focused_on "i 5, xi 1.414213562"
xdotool key Down
check "Down past the last row reads the verdict" wait_for 10 focused_on "1.414213562 (Aproximada)"
xdotool key Home Up Up
check "Up past the first row reads the title" wait_for 10 focused_on "Método de Newton Raphson"
xdotool key shift+Tab shift+Tab shift+Tab

# A text that is no function: the reason is spoken.
xdotool key shift+Tab ctrl+a BackSpace
xdotool type --delay 30 "x^2-"
xdotool key F5
check "an invalid function's reason is spoken" wait_for 10 heard "termina en un operador"

# A method key says the method chosen.
xdotool key alt+3
check "Alt+3 says Bisección is chosen" wait_for 10 heard "Bisección, seleccionado"
xdotool key F7
check "F7 says the new angle unit" wait_for 10 heard "Ángulos en radianes"
xdotool key F7

# The fitting window from the launcher's right button: three points, Alt+7, F5.
xdotool key Escape
sleep 0.5
xdotool mousemove $((lx + 128)) $((ly + 160)); sleep 0.1
xdotool mousemove $((lx + 129)) $((ly + 160)); sleep 0.1
xdotool click 1
wait_for 10 window_of_size "$app" 600x400 >/dev/null || { echo "FAIL no fitting window"; cat "$work/program.log"; exit 1; }
fit=$(window_of_size "$app" 600x400)
read -r fx fy _ _ <<<"$(geometry "$fit")"
sleep 0.3
xdotool mousemove $((fx + 25 + 500 / 15 + 16)) $((fy + 221 + 16 + 8)); sleep 0.1
xdotool click 1; sleep 0.2
for point in "1 1" "2 3" "3 5"; do
    read -r x y <<<"$point"
    xdotool type --delay 40 "$x"; xdotool key Return
    xdotool type --delay 40 "$y"; xdotool key Down Left
done
check "an empty cell is spoken as empty" wait_for 5 heard "table cell|vacía"
# Entering the grid introduced the table; the Returns after each number did not again.
table_introduced_once() {
    [ "$(grep -cE '^focus:\|table\|' "$events")" -eq 1 ]
}
check "the table is introduced once, not on every Return" table_introduced_once
xdotool key alt+7 F5
check "the fitted equation is spoken" wait_for 10 heard "f(x) = "
check "the information panel is in the tree" found_in_tree "Interpolación de Lagrange. f(x) ="

echo "$failures failure(s)"
[ "$failures" -eq 0 ] || { echo "-- events heard:"; cat "$events"; echo "-- program:"; cat "$work/program.log"; }
[ "$failures" -eq 0 ]
