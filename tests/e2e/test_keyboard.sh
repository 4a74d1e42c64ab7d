#!/usr/bin/env bash
# A whole session with the keyboard alone, under Xvfb and icewm: the launcher opens the solver
# with Alt+E, a bisection is typed, chosen, solved, the window expanded and its report copied;
# the fitting window opens with Alt+A, four points are typed and fitted by regression; Escape
# closes each window and then ends the program. No pointer moves at all.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_keyboard.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
cleanup() {
    end_program_and_session
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
# The pointer rests in a corner of the screen no window covers, out of every window's way.
xdotool mousemove 1020 10
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $launcher ]" || true

keys() {
    xdotool key --delay 80 "$@"
    sleep 0.3
}

opens_solver() {
    keys alt+e
    wait_for 10 window_of_size "$app" 300x200 >/dev/null
}
check "Alt+E opens the solver" opens_solver
solver=$(window_of_size "$app" 300x200 || true)
[ -n "$solver" ] || { echo "no solver window"; cat "$work/program.log"; exit 1; }
read -r wx wy _ _ <<<"$(geometry "$solver")"

# The function field has the focus; the limits and the tolerance are the next three stops.
xdotool type --delay 30 "x^3+4x^2-10"
keys Tab ctrl+a
xdotool type --delay 30 "1"
keys Tab ctrl+a
xdotool type --delay 30 "2"
keys Tab ctrl+a
xdotool type --delay 30 "0.000001"
keys alt+3 F5

expands() {
    keys F11
    wait_for 5 window_of_size "$app" 600x400 >/dev/null
}
check "F11 expands the solver" expands

# Tab walks on from the tolerance to the report. Ctrl+C there copies the report.
report_copied() {
    printf 'nada' | xclip -selection clipboard
    keys Tab ctrl+c
    local got
    got=$(xclip -o -selection clipboard)
    grep -q "Bisecci" <<<"$got" && grep -q "^1.36523.*(Aproximada)" <<<"$got" || {
        echo "  the clipboard holds: $got"
        return 1
    }
}
check "Alt+3 chose bisection, F5 solved, and Ctrl+C on the report copies it" report_copied

closes_solver() {
    keys Escape
    wait_for 5 bash -c "! xwininfo -id $solver 2>/dev/null | grep -q IsViewable"
}
check "Escape closes the solver" closes_solver

opens_fit() {
    wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $launcher ]" || true
    keys alt+a
    wait_for 10 window_of_size "$app" 600x400 >/dev/null
}
check "Alt+A opens the fitting window" opens_fit
fit=$(window_of_size "$app" 600x400 || true)
[ -n "$fit" ] || { echo "no fitting window"; cat "$work/program.log"; exit 1; }
read -r fx fy _ _ <<<"$(geometry "$fit")"

plot_of() {
    convert "$1" -crop "247x147+$((fx + 341))+$((fy + 41))" +repage -format '%#' info:
}

curve_changes() {
    # The grid has the focus at its first cell: Enter moves right, Down and Left start a row.
    xdotool type --delay 40 "1"; keys Return; xdotool type --delay 40 "1"; keys Down Left
    xdotool type --delay 40 "2"; keys Return; xdotool type --delay 40 "4"; keys Down Left
    xdotool type --delay 40 -- "-2"; keys Return; xdotool type --delay 40 "4"; keys Down Left
    xdotool type --delay 40 "3"; keys Return; xdotool type --delay 40 "9"; keys Down
    sleep 0.3
    screenshot "$work/typed.png"
    keys alt+6 F5
    sleep 0.5
    screenshot "$work/fitted.png"
    [ "$(plot_of "$work/typed.png")" != "$(plot_of "$work/fitted.png")" ] || {
        echo "  the plot did not change"
        return 1
    }
    [ "$(colour_count "$work/fitted.png" $((fx + 341)) $((fy + 41)) 247 147 "#ff0000")" -gt 20 ] || {
        echo "  no red curve in the plot"
        return 1
    }
}
check "four typed points, Alt+6 and F5 draw the regression" curve_changes

closes_fit() {
    keys Escape
    wait_for 5 bash -c "! xwininfo -id $fit 2>/dev/null | grep -q IsViewable"
}
check "Escape closes the fitting window" closes_fit

ends() {
    wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $launcher ]" || true
    keys Escape
    wait_for 10 bash -c "! kill -0 $app 2>/dev/null"
}
check "Escape on the launcher ends the program" ends

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
