#!/usr/bin/env bash
# The real launcher under Xvfb and icewm: its outline, no taskbar entry, the notification icon,
# dragging, hiding and bringing back, closing, and the ends on a missing or broken skin file.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_launcher.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
cleanup() {
    end_program_and_session
    rm -rf "$work"
}
trap cleanup EXIT

# Runs the program from a folder in the background; its id lands in $app.
start_program() {
    (cd "$1" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
    app=$!
}

# Waits for the program to end by itself and sets $status to its exit status, or "running".
end_status() {
    if wait_for "$1" bash -c "! kill -0 $app 2>/dev/null"; then
        status=0
        wait "$app" || status=$?
        app=""
    else
        status=running
    fi
}

start_x_session "$work"
settled_screenshot "$work/empty.png"

# --- the launcher as it opens
start_program "$bin_dir"
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
win=$(window_of_size "$app" 350x200)
wait_for 10 tray_icon_of "$app" >/dev/null || true
tray=$(tray_icon_of "$app" || true)
xdotool mousemove 1000 500
sleep 0.5
screenshot "$work/launcher.png"
read -r wx wy _ _ <<<"$(geometry "$win")"

outline_follows_shape() {
    local x y
    # Outside the outline the screen shows what was there before; inside, the launcher.
    for xy in "5 5" "10 80" "100 45" "245 60" "295 75" "345 52" "345 190" "288 2"; do
        read -r x y <<<"$xy"
        [ "$(pixel "$work/launcher.png" $((wx + x)) $((wy + y)))" = \
            "$(pixel "$work/empty.png" $((wx + x)) $((wy + y)))" ] || {
            echo "  outside point $xy shows the window"
            return 1
        }
    done
    for xy in "120 20" "270 60" "200 150" "20 195" "340 58"; do
        read -r x y <<<"$xy"
        [ "$(pixel "$work/launcher.png" $((wx + x)) $((wy + y)))" != \
            "$(pixel "$work/empty.png" $((wx + x)) $((wy + y)))" ] || {
            echo "  inside point $xy shows the screen behind"
            return 1
        }
    done
}
check "outline: the window is cut to its shape" outline_follows_shape

# The task list of the taskbar looks as it did with no program running; a busy window manager
# may take a moment to settle.
task_list_as_empty() {
    screenshot "$work/taskbar.png"
    same_area "$work/empty.png" "$work/taskbar.png" 270 745 500 20
}
no_taskbar_entry() {
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR &&
        wait_for 3 task_list_as_empty
}
check "no taskbar entry" no_taskbar_entry
check "notification icon in the tray" test -n "$tray"

# --- dragging by the handle moves the window with the pointer
drag_moves_window() {
    local step
    xdotool mousemove $((wx + 120)) $((wy + 20))
    sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((wx + 120 + 20 * step)) $((wy + 20 + 12 * step))
        sleep 0.05
    done
    xdotool mouseup 1
    wait_for 3 bash -c "[ \"\$(xwininfo -id $win | awk '/Absolute upper-left X/ {print \$NF}')\" = $((wx + 100)) ]" || true
    local nx ny
    read -r nx ny _ _ <<<"$(geometry "$win")"
    [ "$nx" -eq $((wx + 100)) ] && [ "$ny" -eq $((wy + 60)) ] || {
        echo "  moved to $nx,$ny from $wx,$wy"
        return 1
    }
    wx=$nx
    wy=$ny
}
check "dragging the handle moves the window" drag_moves_window

# Right button on the handle, then a menu item by its underlined letter.
menu_command() {
    xdotool mousemove $((wx + 120)) $((wy + 20))
    sleep 0.1
    xdotool mousemove $((wx + 122)) $((wy + 21))
    sleep 0.1
    xdotool click 3
    sleep 0.5
    xdotool key "$1"
}

minimize_and_bring_back() {
    menu_command m
    hidden_then_back "$win" "$tray" Minimizar || return 1
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || {
        echo "  back with a taskbar entry"
        return 1
    }
}
check "Minimizar hides it, the notification icon brings it back" minimize_and_bring_back

# Another program's window takes the focus; the click that brings the launcher back must not
# show a pressed button, the next click does.
activating_click_lights_nothing() {
    xmessage -geometry +600+400 "otra ventana" >/dev/null 2>&1 &
    # The right button opens nothing, so the launcher stays free for the checks that follow.
    local other=$! id bx=$((wx + 188)) by=$((wy + 98))
    wait_for 5 bash -c "xdotool search --onlyvisible --class xmessage >/dev/null" || {
        echo "  no other window"
        return 1
    }
    for id in $(xdotool search --onlyvisible --class xmessage); do
        xdotool windowactivate "$id" 2>/dev/null || true
    done
    sleep 0.5
    xdotool mousemove $bx $by
    sleep 0.3
    screenshot "$work/idle.png"
    xdotool mousedown 1
    sleep 0.4
    screenshot "$work/first.png"
    xdotool mouseup 1
    sleep 0.3
    xdotool mousedown 1
    sleep 0.4
    screenshot "$work/second.png"
    xdotool mouseup 1
    kill "$other" 2>/dev/null || true
    wait "$other" 2>/dev/null || true
    # Button 1 is where the pointer is; its middle shows the pressed look or not.
    same_area "$work/idle.png" "$work/first.png" $((bx - 20)) $((by - 8)) 40 16 || {
        echo "  the activating click showed the pressed picture"
        return 1
    }
    ! same_area "$work/idle.png" "$work/second.png" $((bx - 20)) $((by - 8)) 40 16 || {
        echo "  the second click showed no pressed picture"
        return 1
    }
}
check "the click that activates the launcher shows no pressed picture" activating_click_lights_nothing

close_ends_with_zero() {
    read -r tx ty tw th <<<"$(geometry "$tray")"
    tray_area="$tx $ty $tw $th"
    sleep 0.3
    menu_command c
    end_status 5
    [ "$status" = 0 ] || {
        echo "  ended with $status"
        return 1
    }
}
check "Cerrar ends the program with status 0" close_ends_with_zero

tray_as_empty() {
    screenshot "$work/closed.png"
    same_area "$work/empty.png" "$work/closed.png" $tray_area
}
icon_gone() {
    xdotool mousemove 1000 500
    sleep 0.5
    # The icon's window is gone, and where it was the tray looks as before the start.
    ! is_viewable "$tray" && wait_for 3 tray_as_empty
}
check "no notification icon left behind" icon_gone

# --- a missing skin file: silent end with status 1
mkdir "$work/missing"
cp "$bin_dir"/*.BMP "$work/missing/"
rm "$work/missing/MAINBARS.BMP"
missing_ends_silently() {
    start_program "$work/missing"
    end_status 10
    [ "$status" = 1 ] || {
        echo "  ended with $status"
        return 1
    }
}
check "a missing skin file ends the program with status 1 and no window" missing_ends_silently

# --- a truncated background: the message box, then status 1 after OK
mkdir "$work/truncated"
cp "$bin_dir"/*.BMP "$work/truncated/"
head -c 3000 "$bin_dir/MAINBACK.BMP" >"$work/truncated/MAINBACK.BMP"
truncated_shows_message() {
    start_program "$work/truncated"
    local box
    wait_for 10 bash -c "xdotool search --onlyvisible --pid $app --name '^Error!\$' >/dev/null" || {
        echo "  no message box"
        return 1
    }
    box=$(xdotool search --onlyvisible --pid "$app" --name '^Error!$' | head -n1)
    sleep 0.3
    screenshot "$work/message.png"
    end_status 1
    [ "$status" = running ] || return 1
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
    end_status 10
    [ "$status" = 1 ] || {
        echo "  ended with $status"
        return 1
    }
}
check "a truncated MAINBACK.BMP shows \"Error!\" and ends with status 1 after OK" \
    truncated_shows_message

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
