#!/usr/bin/env bash
# One copy per data folder, under Xvfb and icewm: starting the program again while it runs ends
# the new start at once with status 0, and brings the running copy's windows back to the front,
# whether hidden or covered by another program's window.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_instance.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
other=""
cleanup() {
    if [ -n "$other" ]; then
        kill "$other" 2>/dev/null || true
        wait "$other" 2>/dev/null || true
    fi
    end_program_and_session
    rm -rf "$work"
}
trap cleanup EXIT

start_x_session "$work"
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
read -r lx ly _ _ <<<"$(geometry "$launcher")"

# Starts the program again, as the same user with the same folders; waits for it to end (a
# start that opened its own launcher would not) and keeps what it said.
start_again() {
    local status=0
    said=$(cd "$bin_dir" && timeout 20 "$bin_dir/quentar" 2>>"$work/program.log") || status=$?
    [ "$status" = 0 ] || {
        echo "  the second start ended with $status"
        return 1
    }
    grep -q "pasa al frente" <<<"$said" || {
        echo "  the second start said: $said"
        return 1
    }
    kill -0 "$app" || {
        echo "  the first copy is gone"
        return 1
    }
}

active_is() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# cover_with_other_window X Y WINDOW: another program's window at X, Y takes the focus from WINDOW.
cover_with_other_window() {
    xmessage -geometry "+$1+$2" "otra ventana" >/dev/null 2>&1 &
    other=$!
    wait_for 5 bash -c "xdotool search --onlyvisible --class xmessage >/dev/null" || {
        echo "  no other window"
        return 1
    }
    local id
    for id in $(xdotool search --onlyvisible --class xmessage); do
        xdotool windowactivate "$id" 2>/dev/null || true
    done
    wait_for 5 bash -c "! [ \"\$(xdotool getactivewindow)\" = $3 ]"
}

end_other_window() {
    kill "$other" 2>/dev/null || true
    wait "$other" 2>/dev/null || true
    other=""
}

hidden_launcher_comes_back() {
    # "Minimizar" from the handle's menu hides the launcher.
    xdotool mousemove $((lx + 120)) $((ly + 20))
    sleep 0.1
    xdotool mousemove $((lx + 122)) $((ly + 21))
    sleep 0.1
    xdotool click 3
    sleep 0.5
    xdotool key m
    wait_for 5 bash -c "! xwininfo -id $launcher | grep -q IsViewable" || {
        echo "  Minimizar did not hide the launcher"
        return 1
    }
    start_again || return 1
    wait_for 5 is_viewable "$launcher" && wait_for 5 active_is "$launcher" || {
        echo "  the launcher did not come back to the front"
        return 1
    }
}
check "a second start shows the hidden launcher in front and ends with 0" hidden_launcher_comes_back

covered_launcher_comes_forward() {
    cover_with_other_window "$lx" "$ly" "$launcher" || return 1
    start_again || return 1
    wait_for 5 active_is "$launcher" || {
        echo "  the launcher is not the active window"
        return 1
    }
    end_other_window
}
check "a second start brings the covered launcher forward" covered_launcher_comes_forward

covered_tool_comes_forward() {
    # The "Ecuaciones" button opens the solver, which runs modally over the launcher.
    xdotool mousemove $((lx + 84)) $((ly + 94))
    sleep 0.3
    xdotool mousemove $((lx + 85)) $((ly + 95))
    sleep 0.2
    xdotool click 1
    wait_for 10 window_of_size "$app" 300x200 >/dev/null || {
        echo "  no solver window"
        return 1
    }
    local solver sx sy
    solver=$(window_of_size "$app" 300x200)
    read -r sx sy _ _ <<<"$(geometry "$solver")"
    cover_with_other_window "$sx" "$sy" "$solver" || return 1
    start_again || return 1
    wait_for 5 active_is "$solver" || {
        echo "  the solver is not the active window"
        return 1
    }
    end_other_window
}
check "a second start brings the running tool forward, not the launcher" covered_tool_comes_forward

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
