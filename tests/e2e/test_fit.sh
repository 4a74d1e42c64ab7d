#!/usr/bin/env bash
# The curve-fitting window under Xvfb and icewm, driven as a user would: opened from the
# launcher's "Ajuste" button, points typed into the grid and fitted by regression, a table pasted
# from the clipboard, solved by Gauss-Jordan and copied back, closed with Escape.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_fit.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
cleanup() {
    end_program_and_session
    # Kept for a look at the screenshot when asked for.
    if [ -n "${FIT_E2E_SHOTS:-}" ]; then
        cp "$work"/*.png "$FIT_E2E_SHOTS"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
read -r lx ly _ _ <<<"$(geometry "$launcher")"
wait_for 10 tray_icon_of "$app" >/dev/null || true
tray=$(tray_icon_of "$app" || true)

# Window-relative pointer actions on the fitting window at ($fx, $fy).
at() { xdotool mousemove $((fx + $1)) $((fy + $2)); sleep 0.05; }
click_at() { at "$1" "$2"; at "$1" "$2"; xdotool click 1; sleep 0.15; }
# Grid cell (row, col) while the grid shows its first rows and columns.
cell_x() { echo $((25 + (500 * $1) / 15 + 16)); }
cell_y() { echo $((221 + 16 * $1 + 8)); }
click_cell() { click_at "$(cell_x "$2")" "$(cell_y "$1")"; }

open_fit() {
    xdotool mousemove $((lx + 128)) $((ly + 160))
    sleep 0.1
    xdotool mousemove $((lx + 129)) $((ly + 160))
    sleep 0.1
    xdotool click 1
    wait_for 10 window_of_size "$app" 600x400 >/dev/null || return 1
    fit=$(window_of_size "$app" 600x400)
    read -r fx fy _ _ <<<"$(geometry "$fit")"
    sleep 0.3
}

plot_of() { convert "$1" -crop "249x149+$((fx + 340))+$((fy + 40))" +repage -format '%#' info:; }

check "Ajuste opens the fitting window" open_fit

# 30, 30 dialog units are 45, 48 pixels.
beside_launcher() {
    [ "$fx" = $((lx + 45)) ] && [ "$fy" = $((ly + 48)) ] || {
        echo "  at $fx,$fy; the launcher at $lx,$ly"
        return 1
    }
}
check "it opens 30, 30 dialog units from the launcher's corner" beside_launcher

about_centred() {
    click_at 10 7 # About
    wait_for 5 xdotool search --onlyvisible --name "^Acerca de" >/dev/null || return 1
    local about ax ay aw ah
    about=$(xdotool search --onlyvisible --name "^Acerca de" | head -n1)
    read -r ax ay aw ah <<<"$(geometry "$about")"
    xdotool key Return
    wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Acerca de' >/dev/null"
    # Its window frame's title bar may move the inside down a little.
    local dx=$((ax + aw / 2 - fx - 300)) dy=$((ay + ah / 2 - fy - 200))
    [ ${dx#-} -le 12 ] && [ ${dy#-} -le 30 ] || {
        echo "  its centre is $dx, $dy pixels from the window's"
        return 1
    }
}
check "the About box opens centred over the window" about_centred

hide_and_bring_back() {
    click_at 273 7 # Hide
    hidden_then_back "$fit" "$tray" Hide || return 1
    window_of_size "$app" 600x400 >/dev/null
}
check "Hide hides it and the notification icon brings it back" hide_and_bring_back

type_points_and_fit() {
    click_cell 1 1
    # Enter moves right, Down commits and moves down, Left goes back to the first column.
    xdotool type --delay 40 "1"; xdotool key Return; xdotool type --delay 40 "1"; xdotool key Down Left
    xdotool type --delay 40 "2"; xdotool key Return; xdotool type --delay 40 "4"; xdotool key Down Left
    xdotool type --delay 40 -- "-2"; xdotool key Return; xdotool type --delay 40 "4"; xdotool key Down Left
    xdotool type --delay 40 "3"; xdotool key Return; xdotool type --delay 40 "9"; xdotool key Down
    sleep 0.3
    screenshot "$work/typed.png"
    click_at 217 89 # Regresión
    click_at 146 172 # Resolver
    sleep 0.5
    at 470 60 # over the plot: the readout shows x and f(x)
    at 471 60
    sleep 0.5
    screenshot "$work/fitted.png"
    [ "$(plot_of "$work/typed.png")" != "$(plot_of "$work/fitted.png")" ] || {
        echo "  the plot did not change"
        return 1
    }
    # The curve is red; the parabola passes near the top of the area, left of its middle.
    local x y found=0
    for x in $(seq 470 492); do
        for y in $(seq 41 60); do
            [ "$(pixel "$work/fitted.png" $((fx + x)) $((fy + y)))" = "FF0000" ] && found=1
        done
    done
    [ $found = 1 ] || { echo "  no red curve near the top of the plot"; return 1; }
}
check "typed points and Regresión + Resolver draw the fitted curve" type_points_and_fit

# The information panel under the plot.
panel_count() { colour_count "$1" $((fx + 316)) $((fy + 214)) 268 168 "$2"; }

fit_shows_its_equation() {
    # The fitted function is written in white, R² in green.
    [ "$(panel_count "$work/fitted.png" "#ffffff")" -gt 30 ] &&
        [ "$(panel_count "$work/fitted.png" "#78ff00")" -gt 10 ] || {
        echo "  no equation in the information panel"
        return 1
    }
}
check "the fit shows its equation and R² in the information panel" fit_shows_its_equation

refusal_shows_its_reason() {
    [ "$(panel_count "$work/fitted.png" "#ffbe28")" = 0 ] || return 1
    click_at 84 89 # Gauss, after a fit: the fitting lock refuses it
    click_at 146 172 # Resolver
    sleep 0.3
    screenshot "$work/refused.png"
    [ "$(panel_count "$work/refused.png" "#ffbe28")" -gt 30 ] || {
        echo "  no reason in the information panel"
        return 1
    }
}
check "a refusal shows its reason in amber" refusal_shows_its_reason

# Two busy loops keep both cores loaded, so X's repeat pairs reach the program split.
held_arrows_under_load() {
    local busy=()
    sh -c 'while :; do :; done' & busy+=($!)
    sh -c 'while :; do :; done' & busy+=($!)
    click_cell 1 3
    xdotool keydown Down; sleep 1.5; xdotool keyup Down
    xdotool type --delay 40 "7"
    # Held again with the cell editor open: the first press commits and moves once.
    xdotool keydown Down; sleep 1.5; xdotool keyup Down
    xdotool type --delay 40 "8"; xdotool key Return
    kill "${busy[@]}"; wait "${busy[@]}" 2>/dev/null || true
    sleep 0.3
    click_cell 1 3
    at "$(cell_x 3)" "$(cell_y 8)"
    xdotool keydown shift click 1 keyup shift
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    local got
    got=$(xclip -o -selection clipboard | tr '\n' '|')
    # Rows 1 to 8 of column 3, one line each.
    [ "$got" = "|7|8||||||" ] || {
        echo "  column 3 holds: $got"
        return 1
    }
}
check "a held arrow moves the current cell once while the machine is busy" held_arrows_under_load

escape_closes() {
    xdotool key Escape
    wait_for 5 bash -c "! xwininfo -id $fit 2>/dev/null | grep -q IsViewable" || {
        echo "  the window is still shown"
        return 1
    }
    kill -0 "$app" && is_viewable "$launcher"
}
check "Escape closes the window, the launcher runs on" escape_closes

# Copies the block from (row1, col1) to (row2, col2) and prints the clipboard, tabs as "|" and
# line ends as "/".
copy_block() {
    click_cell "$1" "$2"
    at "$(cell_x "$4")" "$(cell_y "$3")"
    xdotool keydown shift click 1 keyup shift
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    xclip -o -selection clipboard | tr '\t\n' '|/'
}

points_kept() {
    open_fit || return 1
    local got
    got=$(copy_block 1 1 4 2)
    [ "$got" = "1|1/2|4/-2|4/3|9/" ] || { echo "  the grid holds: $got"; return 1; }
}
check "reopened, the window shows the points typed before" points_kept

paste_solve_copy() {
    # The corner cell selects the whole table and Delete empties it.
    click_at "$(cell_x 0)" "$(cell_y 0)"
    xdotool key Delete
    sleep 0.2
    printf '2\t0\t0\t4\n1\t1\t0\t5\n0\t0\t4\t-4\n' | xclip -selection clipboard
    sleep 0.2
    click_cell 1 1
    xdotool key ctrl+v
    sleep 0.3
    click_at 84 106 # Gauss-Jordan
    click_at 146 172 # Resolver
    sleep 0.3
    click_cell 1 4
    at "$(cell_x 4)" "$(cell_y 3)"
    xdotool keydown shift click 1 keyup shift
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    screenshot "$work/solved.png"
    local got
    got=$(xclip -o -selection clipboard | od -c | head -n 3)
    [ "$got" = "$(printf '2\n3\n-1\n' | od -c | head -n 3)" ] || {
        echo "  clipboard holds:"
        xclip -o -selection clipboard | od -c | head
        return 1
    }
}
check "a pasted system solved by Gauss-Jordan copies back as its solution" paste_solve_copy

# The line through (1, 2), (2, 3), (3, 5) is 1/3 + 1.5x; a (0, 0) typed in the fourth row is a
# point like any other and makes it 0.1 + 1.6x, so the panel's equation and the curve change.
typed_zero_point_counts() {
    click_at "$(cell_x 0)" "$(cell_y 0)"
    xdotool key Delete
    click_cell 1 1
    xdotool type --delay 40 "1"; xdotool key Return; xdotool type --delay 40 "2"; xdotool key Down Left
    xdotool type --delay 40 "2"; xdotool key Return; xdotool type --delay 40 "3"; xdotool key Down Left
    xdotool type --delay 40 "3"; xdotool key Return; xdotool type --delay 40 "5"; xdotool key Down Left
    click_at 217 73 # Recta
    click_at 146 172 # Resolver
    sleep 0.4
    screenshot "$work/three_points.png"
    click_cell 4 1
    xdotool type --delay 40 "0"; xdotool key Return; xdotool type --delay 40 "0"; xdotool key Return
    click_at 146 172 # Resolver again: the same method runs after a fit
    sleep 0.4
    screenshot "$work/four_points.png"
    [ "$(panel_count "$work/four_points.png" "#ffbe28")" = 0 ] || {
        echo "  the fit was refused"
        return 1
    }
    local crop="268x168+$((fx + 316))+$((fy + 214))"
    [ "$(convert "$work/three_points.png" -crop "$crop" +repage -format '%#' info:)" != \
        "$(convert "$work/four_points.png" -crop "$crop" +repage -format '%#' info:)" ] &&
        [ "$(plot_of "$work/three_points.png")" != "$(plot_of "$work/four_points.png")" ] || {
        echo "  the equation or the curve did not change with the (0, 0) point"
        return 1
    }
}
check "a typed (0, 0) row is a point: the fitted line changes" typed_zero_point_counts

second_escape_closes() {
    xdotool key Escape
    wait_for 5 bash -c "! xwininfo -id $fit 2>/dev/null | grep -q IsViewable" && kill -0 "$app"
}
check "Escape closes the second window, the launcher runs on" second_escape_closes

restart_program() {
    xdotool key Escape # the launcher's Escape ends the program
    wait_for 10 bash -c "! kill -0 $app 2>/dev/null" || return 1
    (cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
    app=$!
    wait_for 10 window_of_size "$app" 350x200 >/dev/null || return 1
    launcher=$(window_of_size "$app" 350x200)
    read -r lx ly _ _ <<<"$(geometry "$launcher")"
    open_fit || return 1
    local got
    got=$(copy_block 1 1 1 2)
    [ "$got" = "1.5|-2.25/" ] || { echo "  the grid holds: $got"; return 1; }
}

decimal_commas() {
    open_fit || return 1
    click_at "$(cell_x 0)" "$(cell_y 0)"
    xdotool key Delete
    click_cell 1 1
    xdotool type --delay 40 "1,5"; xdotool key Return
    xdotool type --delay 40 -- "-2,25"; xdotool key Return
    click_at 84 73 # Reescribir writes the numbers the table holds
    click_at 146 172 # Resolver
    click_cell 1 1
    at "$(cell_x 2)" "$(cell_y 1)"
    xdotool keydown shift click 1 keyup shift
    sleep 0.2
    xdotool key ctrl+c
    sleep 0.3
    local got
    got=$(xclip -o -selection clipboard | tr '\t\n' '|/')
    [ "$got" = "1.5|-2.25/" ] || { echo "  the cells hold: $got"; return 1; }
    xdotool key Escape
    wait_for 5 bash -c "! xwininfo -id $fit 2>/dev/null | grep -q IsViewable"
}
check "commas typed in cells are decimal points" decimal_commas
check "the program ended and started again shows the table left" restart_program

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
