# Helpers for driving the real program under a private X server; sourced, not run.
# start_x_session starts Xvfb on a free display and icewm on it; stop_x_session ends exactly
# those two processes. Every wait has a deadline, so a broken program fails instead of hanging.

x_session_pids=()

# check WHAT COMMAND...: runs one check, says ok or FAIL, and counts the failures.
failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}

# Ends the program whose id is in $app, if it still runs, and the X session; for the scripts'
# exit traps.
end_program_and_session() {
    if [ -n "${app:-}" ]; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
    fi
    stop_x_session
}

# start_x_session WORK [no-tray]: with no-tray, the taskbar has no notification area, as on
# desktops that show none.
start_x_session() {
    local work=$1 fd_file="$1/display" tray=1
    [ "${2:-}" = no-tray ] && tray=0
    # Xvfb picks a free display itself and writes its number to the file.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    x_session_pids+=($!)
    wait_for 10 test -s "$fd_file" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$fd_file")"
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    # The work the windows keep goes to the session's own folder, never the user's.
    export XDG_DATA_HOME="$work/data"
    # No clock or load monitors in the taskbar: the checks compare its pixels over time.
    mkdir -p "$work/.icewm"
    printf '%s\n' TaskBarShowClock=0 TaskBarShowCPUStatus=0 TaskBarShowMEMStatus=0 \
        TaskBarShowNetStatus=0 TaskBarShowAPMStatus=0 TaskBarShowMailboxStatus=0 \
        TaskBarEnableSystemTray=$tray >"$work/.icewm/preferences"
    HOME="$work" icewm >/dev/null 2>&1 &
    x_session_pids+=($!)
    wait_for 10 root_has _NET_SUPPORTING_WM_CHECK || { echo "icewm did not start"; return 1; }
}

stop_x_session() {
    local pid
    for pid in "${x_session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    x_session_pids=()
}

# wait_for SECONDS COMMAND...: retries the command every 50 ms until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

root_has() {
    xprop -root "$1" 2>/dev/null | grep -q 'window id'
}

# Viewable windows of a process, one id a line.
visible_windows() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

# geometry ID: prints "X Y WIDTH HEIGHT" in root coordinates.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# The visible window of a process with the given size.
window_of_size() {
    local pid=$1 size=$2 id
    for id in $(visible_windows "$pid"); do
        read -r _ _ w h <<<"$(geometry "$id")"
        if [ "${w}x${h}" = "$size" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The notification icon: a small visible window of the process held by the tray.
tray_icon_of() {
    local pid=$1 id
    for id in $(visible_windows "$pid"); do
        read -r _ _ w h <<<"$(geometry "$id")"
        if [ "$w" -le 64 ] && [ "$h" -le 64 ] && [ "$w" -gt 1 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# hidden_then_back WINDOW TRAY WHAT: waits for the window to hide after WHAT, clicks the
# notification icon and waits for the window to show again.
hidden_then_back() {
    local win=$1 tray=$2 what=$3 tx ty tw th
    wait_for 5 bash -c "! xwininfo -id $win | grep -q IsViewable" || {
        echo "  still visible after $what"
        return 1
    }
    [ -n "$tray" ] || return 1
    read -r tx ty tw th <<<"$(geometry "$tray")"
    xdotool mousemove $((tx + tw / 2)) $((ty + th / 2))
    sleep 0.1
    xdotool click 1
    wait_for 5 is_viewable "$win" || {
        echo "  not back after a click on the notification icon"
        return 1
    }
}

screenshot() {
    import -window root "$1"
}

# settled_screenshot FILE: a screenshot once two taken half a second apart agree, so a busy
# window manager has finished drawing its taskbar; the last one taken after 10 s otherwise.
settled_screenshot() {
    local next="${1%.png}-next.png" deadline=$((SECONDS + 10))
    screenshot "$1"
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.5
        screenshot "$next"
        if same_area "$1" "$next" 0 0 1024 768; then
            rm -f "$next"
            return 0
        fi
        mv "$next" "$1"
    done
    return 0
}

# pixel FILE X Y: the colour of one pixel of a screenshot.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info:
}

# retype_field X Y TEXT: the text field at screen point X, Y emptied and TEXT typed into it, as
# a user does (a triple click, Ctrl+A, Backspace).
retype_field() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click --repeat 3 --delay 60 1
    sleep 0.1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 "$3"
}

# colour_count FILE X Y W H COLOUR: how many pixels of the rectangle have the colour.
colour_count() {
    local count
    count=$(convert "$1" -crop "$4x$5+$2+$3" +repage -fill white -fuzz 1% +opaque "$6" \
        -fill black -opaque "$6" -negate -format "%[fx:mean*w*h]" info:)
    echo "${count%.*}"
}

# same_area FILE1 FILE2 X Y W H: true when the two screenshots agree on the rectangle.
same_area() {
    local a b
    a=$(convert "$1" -crop "$5x$6+$3+$4" +repage -format '%#' info:)
    b=$(convert "$2" -crop "$5x$6+$3+$4" +repage -format '%#' info:)
    [ "$a" = "$b" ]
}
