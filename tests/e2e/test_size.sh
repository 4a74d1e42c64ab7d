#!/usr/bin/env bash
# The program's size for a projector: the size kept in the data folder is read back at start,
# every window grows with it and a click lands on the same button at twice the coordinates at
# 200 %; choosing another size in the launcher's menu keeps it and starts the program again at
# it; an unknown size on the command line is said in one line and the program opens at 100 %.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_size.sh BIN_DIR}" && pwd)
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
mkdir -p "$XDG_DATA_HOME/quentar"
echo 200 >"$XDG_DATA_HOME/quentar/tamano"
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!

launcher_at_200() {
    wait_for 10 window_of_size "$app" 700x400 >/dev/null
}
check "the kept 200 % opens the launcher at 700 x 400" launcher_at_200
launcher=$(window_of_size "$app" 700x400 || true)
[ -n "$launcher" ] || { echo "no launcher"; cat "$work/program.log"; exit 1; }
read -r lx ly _ _ <<<"$(geometry "$launcher")"

click_screen() {
    xdotool mousemove "$1" "$2"; sleep 0.2
    xdotool mousemove $(($1 + 1)) $(($2 + 1)); sleep 0.2
    xdotool click "${3:-1}"; sleep 0.2
}

solver_by_doubled_click() {
    # Ecuaciones stands at 84, 94 at 100 %.
    click_screen $((lx + 168)) $((ly + 188))
    wait_for 10 window_of_size "$app" 600x400 >/dev/null
}
check "a click at twice the coordinates opens the solver, at 600 x 400" solver_by_doubled_click
xdotool key Escape
sleep 0.5

menu_size_restarts() {
    # The handle's menu, «Tamaño», «100 %».
    click_screen $((lx + 240)) $((ly + 40)) 3
    xdotool key t; sleep 0.3
    xdotool key Return; sleep 0.3
    wait_for 10 bash -c "[ \"\$(cat '$XDG_DATA_HOME/quentar/tamano')\" = 100 ]" || {
        echo "  kept: $(cat "$XDG_DATA_HOME/quentar/tamano")"
        return 1
    }
    # The same process, started again: execv keeps its id.
    wait_for 10 window_of_size "$app" 350x200 >/dev/null
}
check "choosing 100 % in the menu keeps it and opens the program again at 350 x 200" \
    menu_size_restarts

ends_with_escape() {
    xdotool key Escape
    wait_for 10 bash -c "! kill -0 $app 2>/dev/null"
}
check "Escape ends it" ends_with_escape
wait "$app" 2>/dev/null || true
app=""

unknown_size_said() {
    (cd "$bin_dir" && exec "$bin_dir/quentar" --tamano=300) >"$work/unknown.log" 2>&1 &
    app=$!
    wait_for 10 window_of_size "$app" 350x200 >/dev/null &&
        grep -q "tamaño desconocido «300»" "$work/unknown.log"
}
check "an unknown size is said and the program opens at 100 %" unknown_size_said

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
