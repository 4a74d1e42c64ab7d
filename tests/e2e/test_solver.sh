#!/usr/bin/env bash
# The solver window under Xvfb and icewm, driven as a user drives it: opened from the launcher,
# a function typed, the bar, the expanded plot, a solve, the angle unit and its switch, rolling
# up and down, hiding and coming back from the notification icon, and closing with Escape back
# to the launcher.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_solver.sh BIN_DIR}" && pwd)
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
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
wait_for 10 tray_icon_of "$app" >/dev/null || true
tray=$(tray_icon_of "$app" || true)
read -r lx ly _ _ <<<"$(geometry "$launcher")"

# The "Ecuaciones" button is the launcher's left picture button.
xdotool mousemove $((lx + 84)) $((ly + 94))
sleep 0.3
xdotool mousemove $((lx + 85)) $((ly + 95))
sleep 0.2
xdotool click 1
opens_collapsed() {
    wait_for 10 window_of_size "$app" 300x200 >/dev/null
}
check "Ecuaciones opens the solver at 300 x 200" opens_collapsed
win=$(window_of_size "$app" 300x200 || true)
[ -n "$win" ] || { echo "no solver window"; cat "$work/program.log"; exit 1; }
read -r wx wy _ _ <<<"$(geometry "$win")"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && echo "ok   no taskbar entry" ||
    { echo "FAIL the solver has a taskbar entry"; failures=$((failures + 1)); }

# The validity bar's top row, left end, as the screen shows it.
bar_colour() {
    screenshot "$work/bar.png"
    pixel "$work/bar.png" $((wx + 20)) $((wy + 70))
}
bar_is() {
    [ "$(bar_colour | tr a-f A-F)" = "$1" ]
}

# The function field has the focus; type as a user would.
xdotool type --delay 30 "x^3-2x-5"
check "a valid function turns the bar green" wait_for 3 bar_is 00FF00
xdotool type --delay 30 "+"
check "an unfinished text turns it red" wait_for 3 bar_is FF0000
xdotool key BackSpace
wait_for 3 bar_is 00FF00 || true

# The expand toggle, bottom right of the collapsed window.
xdotool mousemove $((wx + 284)) $((wy + 182))
sleep 0.2
xdotool mousemove $((wx + 285)) $((wy + 183))
sleep 0.2
xdotool click 1
expands() {
    wait_for 5 window_of_size "$app" 600x400 >/dev/null
}
check "the toggle expands the window to 600 x 400" expands

red_in_plot() {
    screenshot "$work/plot.png"
    local count
    count=$(convert "$work/plot.png" -crop "247x147+$((wx + 341))+$((wy + 41))" +repage \
        -fill white -fuzz 2% +opaque "#ff0000" -fill black -opaque "#ff0000" -negate \
        -format "%[fx:mean*w*h]" info:)
    [ "${count%.*}" -gt 20 ]
}
check "red curve pixels in the plot area" wait_for 3 red_in_plot

# Secant between 2 and 3, then Enter.
set_field() {
    retype_field $((wx + $1)) $((wy + $2)) "$3"
}
xdotool mousemove $((wx + 232)) $((wy + 59))
sleep 0.1
xdotool mousemove $((wx + 233)) $((wy + 59))
sleep 0.1
xdotool click 1
set_field 47 178 2
set_field 137 178 3
xdotool key Return
report_has_text() {
    screenshot "$work/report.png"
    local count
    # Report text is green on the black list.
    count=$(convert "$work/report.png" -crop "240x150+$((wx + 335))+$((wy + 222))" +repage \
        -fill white -fuzz 25% +opaque "#78ff00" -fill black -opaque "#78ff00" -negate \
        -format "%[fx:mean*w*h]" info:)
    [ "${count%.*}" -gt 50 ]
}
check "Enter writes the report into the list" wait_for 3 report_has_text

# The angle unit reads in cyan on f's caption row, right of the formula panel's well: "ángulos
# en grados"; F7 switches it to the longer "ángulos en radianes" and back. The text is smoothed:
# its pixels are counted by their brightness on the black well.
unit_area=($((wx + 126)) $((wy + 206)) 166 16)
unit_cyan() {
    screenshot "$work/unit.png"
    local count
    count=$(convert "$work/unit.png" -crop "${unit_area[2]}x${unit_area[3]}+${unit_area[0]}+${unit_area[1]}" \
        +repage -colorspace gray -threshold 30% -format "%[fx:mean*w*h]" info:)
    echo "${count%.*}"
}
degrees_cyan=$(unit_cyan)
cp "$work/unit.png" "$work/unit-degrees.png"
shows_unit() { [ "$degrees_cyan" -gt 15 ]; }
check "the angle unit reads beside the formulas" shows_unit
xdotool key F7
unit_switched() {
    [ "$(unit_cyan)" -gt "$degrees_cyan" ] &&
        ! same_area "$work/unit.png" "$work/unit-degrees.png" "${unit_area[@]}"
}
check "F7 switches it to radians" wait_for 3 unit_switched
xdotool key F7
back_to_degrees() {
    screenshot "$work/unit.png"
    same_area "$work/unit.png" "$work/unit-degrees.png" "${unit_area[@]}"
}
check "F7 again brings degrees back" wait_for 3 back_to_degrees
xdotool mousemove $((wx + 420)) $((wy + 100))
sleep 0.3
xdotool mousemove $((wx + 421)) $((wy + 100))
sleep 0.3
screenshot "$work/expanded.png"
cp "$work/expanded.png" "${SOLVER_SCREENSHOT:-/dev/null}" 2>/dev/null || true
pid_rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
echo "     resident memory with the solver open: ${pid_rss} kB"

roll() {
    xdotool mousemove $((wx + 150)) $((wy + 7))
    sleep 0.2
    xdotool click --repeat 2 --delay 80 1
}
rolls_up() {
    wait_for 5 window_of_size "$app" 300x15 >/dev/null
}
roll
check "a double click on the strip rolls it up to 300 x 15" rolls_up
sleep 0.3
roll
rolls_down() {
    wait_for 5 window_of_size "$app" 600x400 >/dev/null
}
check "another rolls it down to 600 x 400" rolls_down

hide_and_bring_back() {
    xdotool mousemove $((wx + 273)) $((wy + 7))
    sleep 0.2
    xdotool click 1
    hidden_then_back "$win" "$tray" Hide || return 1
    window_of_size "$app" 600x400 >/dev/null
}
check "Hide hides it and the notification icon brings it back" hide_and_bring_back

escape_closes() {
    xdotool mousemove $((wx + 100)) $((wy + 100))
    sleep 0.1
    xdotool click 1
    sleep 0.2
    xdotool key Escape
    wait_for 5 bash -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" || {
        echo "  the solver is still there"
        return 1
    }
    kill -0 "$app" && is_viewable "$launcher" || {
        echo "  the launcher is gone"
        return 1
    }
}
check "Escape closes it and the launcher goes on" escape_closes

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
