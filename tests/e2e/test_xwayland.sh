#!/usr/bin/env bash
# The program on X11 through sway's Xwayland (QT_QPA_PLATFORM=xcb), as an X11 desktop or a user
# who asks for xcb runs it on a Wayland session: the desktop shows around the launcher's
# outline, the launcher and the solver drag by their strips (sway puts an X11 window it floats
# back in the middle when the program moves it itself) and take presses after a drag, the
# expanded solver keeps its size when it loses the focus, Escape ends the program with status 0,
# and Qt says nothing on stderr.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_xwayland.sh BIN_DIR}" && pwd)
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

start_sway_session "$work" xwayland
(cd "$bin_dir" && QT_QPA_PLATFORM=xcb DISPLAY="$x_display" exec "$bin_dir/quentar") \
    >"$work/program.log" 2>&1 &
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

open_solver() {
    click_at $((lx + 84)) $((ly + 94))
    wait_for 10 has_window "$app" 300x200
}
check "after the drag a press on Ecuaciones opens the solver" open_solver
sleep 0.5

solver_drags_twice() {
    local sx sy step
    for step in "-150 -120" "50 50"; do
        read -r sx sy <<<"$(window_rect "$app" 300x200)"
        [ -n "$sx" ] || return 1
        read -r dx dy <<<"$step"
        drag $((sx + 150)) $((sy + 8)) "$dx" "$dy"
        moved_by "$app" 300x200 "$sx" "$sy" "$dx" "$dy" || return 1
    done
}
check "the solver drags by its title strip, and again after that" solver_drags_twice

check "the expanded solver keeps 600 x 400 when it loses the focus" expanded_keeps_its_size

solver_closes_and_program_ends() {
    local sx sy
    read -r sx sy <<<"$(window_rect "$app" 600x400)"
    click_at $((sx + 300)) $((sy + 8)) # the focus back on the solver
    escape_ends
}
check "Escape ends the program with status 0" solver_closes_and_program_ends

check "nothing from Qt on stderr" quiet_stderr "$work/program.log"

[ "$failures" -eq 0 ]
