#!/usr/bin/env bash
# A desktop without a notification area: hiding a tool must never strand it. The solver is
# hidden with its title-strip button and comes back with a click on the launcher, the function
# typed still there; the launcher itself never hides.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_no_tray.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
cleanup() {
    end_program_and_session
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work" no-tray
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
read -r lx ly _ _ <<<"$(geometry "$launcher")"

no_icon() {
    sleep 1
    ! tray_icon_of "$app" >/dev/null
}
check "the session has no notification area" no_icon

click_screen() {
    xdotool mousemove "$1" "$2"; sleep 0.2
    xdotool mousemove $(($1 + 1)) $(($2 + 1)); sleep 0.2
    xdotool click "${3:-1}"; sleep 0.2
}

open_solver() {
    click_screen $((lx + 84)) $((ly + 94))
    wait_for 10 window_of_size "$app" 300x200 >/dev/null
}
check "Ecuaciones opens the solver" open_solver
win=$(window_of_size "$app" 300x200 || true)
[ -n "$win" ] || { echo "no solver window"; cat "$work/program.log"; exit 1; }
read -r wx wy _ _ <<<"$(geometry "$win")"
xdotool type --delay 30 "x^2-2"

hidden_then_back_by_launcher() {
    click_screen $((wx + 273)) $((wy + 7)) # Hide
    wait_for 5 bash -c "! xwininfo -id $win | grep -q IsViewable" || {
        echo "  the solver did not hide"
        return 1
    }
    is_viewable "$launcher" || { echo "  the launcher went too"; return 1; }
    # Off the tool's old place, on the launcher's body.
    click_screen $((lx + 300)) $((ly + 180))
    wait_for 5 is_viewable "$win" || { echo "  not back after a click on the launcher"; return 1; }
}
check "the hidden solver comes back with a click on the launcher" hidden_then_back_by_launcher

function_kept() {
    # The validity bar is still green for the function typed before hiding.
    screenshot "$work/back.png"
    [ "$(pixel "$work/back.png" $((wx + 20)) $((wy + 70)) | tr a-f A-F)" = 00FF00 ]
}
check "the function typed before hiding is still there" function_kept

escape_closes() {
    xdotool key Escape
    wait_for 5 bash -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" &&
        is_viewable "$launcher" && kill -0 "$app"
}
check "it closes with Escape and the launcher runs on" escape_closes

minimise_keeps_launcher() {
    # The handle's menu: Minimizar must not hide a launcher nothing could bring back.
    click_screen $((lx + 120)) $((ly + 20)) 3
    xdotool key m; sleep 0.5
    is_viewable "$launcher"
}
check "Minimizar keeps the launcher where nothing could bring it back" minimise_keeps_launcher

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
