#!/usr/bin/env bash
# A Wayland desktop (sway, headless), with the program started as a desktop starts it: no
# platform asked for. The launcher and the solver drag by their strips, the desktop shows
# around the launcher's outline, the expanded solver keeps its size when it loses the focus, a
# click on the launcher gives the focus back to the open solver and leaves it drawn over the
# launcher, Escape ends the program with status 0, and Qt says nothing on stderr.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_wayland.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/sway_session.sh"

work=$(mktemp -d)
app=""
cleanup() {
    if [ -n "$app" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    stop_sway_session
    rm -rf "$work"
}
trap cleanup EXIT

start_sway_session "$work"
(cd "$bin_dir" && exec "$bin_dir/quentar") >"$work/program.log" 2>&1 &
app=$!
wait_for 10 has_window "$app" 350x200 || {
    echo "FAIL no launcher window"
    cat "$work/program.log"
    exit 1
}
sleep 0.5
read -r lx ly <<<"$(window_rect "$app" 350x200)"

check "the desktop shows around the launcher's outline" outline_shows_desktop "$lx" "$ly" "$work"

check "the launcher drags by its handle" launcher_drags "$lx" "$ly"
read -r lx ly <<<"$(window_rect "$app" 350x200)"
# The launcher alone, to tell later whether the solver or the launcher is drawn where they overlap.
screenshot "$work/launcher.png"

open_solver() {
    click_at $((lx + 84)) $((ly + 94))
    wait_for 10 has_window "$app" 300x200
}
check "Ecuaciones opens the solver" open_solver
sleep 0.5
read -r sx sy <<<"$(window_rect "$app" 300x200)"
[ -n "${sx:-}" ] || { echo "no solver window"; cat "$work/program.log"; exit 1; }

solver_drags() {
    drag $((sx + 150)) $((sy + 8)) -150 -120
    moved_by "$app" 300x200 "$sx" "$sy" -150 -120
}
check "the solver drags by its title strip" solver_drags
read -r sx sy <<<"$(window_rect "$app" 300x200)"

check "the expanded solver keeps 600 x 400 when it loses the focus" expanded_keeps_its_size

# Two points of the launcher's body, which the solver covers once placed over the launcher's
# upper part; its lower left edge, at (20, 190), stays uncovered.
overlap_points=("60 150" "260 100")

# drawn_at SHOT: the colours of the overlap points in a screenshot.
drawn_at() {
    local point dx dy
    for point in "${overlap_points[@]}"; do
        read -r dx dy <<<"$point"
        pixel "$1" $((lx + dx)) $((ly + dy))
    done
}

launcher_click_leaves_solver_in_front() {
    read -r lx ly <<<"$(window_rect "$app" 350x200)"
    read -r sx sy <<<"$(window_rect "$app" 600x400)"
    # The solver's lower right corner to (300, 170) in the launcher; its drag brings it to the
    # front, where it is drawn over the launcher.
    drag $((sx + 150)) $((sy + 8)) $((lx + 300 - 600 - sx)) $((ly + 170 - 400 - sy))
    moved_by "$app" 600x400 "$sx" "$sy" $((lx + 300 - 600 - sx)) $((ly + 170 - 400 - sy)) ||
        return 1
    screenshot "$work/solver-over.png"
    local solver launcher
    solver=$(drawn_at "$work/solver-over.png")
    launcher=$(drawn_at "$work/launcher.png")
    [ "$solver" != "$launcher" ] || { echo "  the solver does not cover the launcher"; return 1; }
    # The launcher's body, where the solver does not cover it. The tool comes back on top
    # while the button is down: held a little longer than a quick click, so that a loaded test
    # machine has handled the launcher's activation by then.
    click_at $((lx + 20)) $((ly + 190)) 0.3
    sleep 0.5
    [ "$(focused_size)" = 600x400 ] || { echo "  focus on $(focused_size)"; return 1; }
    screenshot "$work/clicked.png"
    [ "$(drawn_at "$work/clicked.png")" = "$solver" ] || {
        echo "  the launcher is drawn over the solver"
        return 1
    }
}
check "a click on the launcher gives the focus back to the solver, drawn over the launcher" \
    launcher_click_leaves_solver_in_front

check "Escape ends the program with status 0" escape_ends

check "nothing from Qt on stderr" quiet_stderr "$work/program.log"

[ "$failures" -eq 0 ]
