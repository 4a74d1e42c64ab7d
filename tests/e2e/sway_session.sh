# Helpers for driving the real program under a Wayland compositor (sway, headless); sourced,
# not run. start_sway_session starts sway with no screen and no input devices, and a pointer
# through the virtual-pointer protocol (tests/e2e/wayland); keys are typed through the
# virtual-keyboard protocol (wtype), screenshots taken with grim. stop_sway_session ends
# exactly the sway it started.

sway_pid=""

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
failures=0

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# The desktop's colour, which shows around the launcher's outline.
desktop_colour=336699

# start_sway_session WORK [xwayland]: sway refuses to run as root, so as root it runs as nobody
# in a folder of its own, and the clients reach it by the socket's full path. With xwayland it
# runs its X server too, whose display is then in x_display.
start_sway_session() {
    local work=$1 sway_runtime="$1/sway-runtime" xwayland=disable
    [ "${2:-}" = xwayland ] && xwayland=enable
    mkdir -p -m 700 "$sway_runtime" "$work/runtime"
    cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x720 position 0 0 bg #$desktop_colour solid_color
# A tool that asks to come to the front (the launcher activated over it) gets the focus.
focus_on_window_activation smart
# As on GNOME and KDE: the focus moves with clicks, not with the pointer.
focus_follows_mouse no
default_border none
default_floating_border none
xwayland $xwayland
CONF
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody "$sway_runtime"
        chmod 755 "$work"
        chmod 644 "$work/sway.conf"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    env -i PATH="$PATH" HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    wait_for 10 test -S "$sway_runtime/wayland-1" || {
        echo "sway did not start"
        cat "$work/sway.log"
        return 1
    }
    export WAYLAND_DISPLAY="$sway_runtime/wayland-1"
    export XDG_RUNTIME_DIR="$work/runtime"
    export XDG_DATA_HOME="$work/data"
    export HOME="$work/home"
    mkdir -p "$HOME/Documents"
    wait_for 10 bash -c "ls '$sway_runtime'/sway-ipc.*.sock >/dev/null 2>&1" || return 1
    SWAYSOCK=$(ls "$sway_runtime"/sway-ipc.*.sock)
    export SWAYSOCK
    if [ $xwayland = enable ]; then
        # Xwayland lets in only the user sway runs as: that user lets in ours too.
        cat >"$sway_runtime/grant.sh" <<GRANT
printenv DISPLAY >"$sway_runtime/display.new"
xhost +SI:localuser:$(id -un) >"$sway_runtime/xhost.out" 2>&1
mv "$sway_runtime/display.new" "$sway_runtime/display"
GRANT
        swaymsg exec "sh $sway_runtime/grant.sh" >/dev/null
        wait_for 20 test -s "$sway_runtime/display" || { echo "no Xwayland"; return 1; }
        x_display=$(cat "$sway_runtime/display")
    fi
    # A desktop session as the program meets it: no platform asked for, no X display.
    unset QT_QPA_PLATFORM DISPLAY
    export XDG_SESSION_TYPE=wayland
    start_pointer "$work" || { echo "no virtual pointer"; cat "$work/pointer.out"; return 1; }
    # A keyboard that stays, as a real one does: each wtype below adds one only while it types.
    wtype -s 86400000 {pointer_in}>&- &
    keyboard_pid=$!
}

stop_sway_session() {
    if [ -n "${keyboard_pid:-}" ]; then
        kill "$keyboard_pid" 2>/dev/null || true
        wait "$keyboard_pid" 2>/dev/null || true
        keyboard_pid=""
    fi
    stop_pointer
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    sway_pid=""
}

# window_rect PID WIDTHxHEIGHT: "X Y" of the process's window of that size on the output,
# nothing when it has none.
window_rect() {
    swaymsg -t get_tree | python3 -c '
import json, sys
pid, size = int(sys.argv[1]), sys.argv[2]
def walk(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield child
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    r = node.get("rect", {})
    if node.get("pid") == pid and "%sx%s" % (r.get("width"), r.get("height")) == size:
        print(r["x"], r["y"])
        break
' "$1" "$2"
}

has_window() {
    [ -n "$(window_rect "$1" "$2")" ]
}

# moved_by PID SIZE X Y DX DY: the window now stands near X + DX, Y + DY.
moved_by() {
    local x y
    read -r x y <<<"$(window_rect "$1" "$2")"
    [ -n "$x" ] || return 1
    local ex=$(($3 + $5)) ey=$(($4 + $6))
    if [ $((x - ex)) -gt 8 ] || [ $((ex - x)) -gt 8 ] || [ $((y - ey)) -gt 8 ] ||
        [ $((ey - y)) -gt 8 ]; then
        echo "  at $x, $y instead of $ex, $ey"
        return 1
    fi
}

# The focused window's size, as WIDTHxHEIGHT.
focused_size() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield child
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("focused") and node.get("pid"):
        print("%dx%d" % (node["rect"]["width"], node["rect"]["height"]))
'
}

# start_pointer WORK: builds the pointer of tests/e2e/wayland (a virtual pointer device: a
# headless sway has no pointer of its own) and starts it, answering on pointer_out.
start_pointer() {
    local work=$1 source="$here/wayland"
    wayland-scanner client-header "$source/virtual-pointer.xml" "$work/virtual-pointer-client.h"
    wayland-scanner private-code "$source/virtual-pointer.xml" "$work/virtual-pointer.c"
    cc -O1 -I"$work" -o "$work/pointer" "$source/pointer.c" "$work/virtual-pointer.c" \
        -lwayland-client
    exec {pointer_in}> >(exec "$work/pointer" 1280 720 >"$work/pointer.out" 2>&1)
    pointer_pid=$!
    wait_for 5 grep -q ready "$work/pointer.out"
}

stop_pointer() {
    [ -n "${pointer_pid:-}" ] || return 0
    exec {pointer_in}>&-
    kill "$pointer_pid" 2>/dev/null || true
    wait "$pointer_pid" 2>/dev/null || true
    pointer_pid=""
}

# pointer COMMAND: one line to the pointer, waiting for its answer.
pointer() {
    local answers
    answers=$(grep -c '^ok' "$work/pointer.out" || true)
    echo "$*" >&"$pointer_in"
    wait_for 5 bash -c "[ \$(grep -c '^ok' '$work/pointer.out') -gt $answers ]"
}

pointer_to() {
    pointer move "$1" "$2"
    sleep 0.05
}

# click_at X Y [HOLD]: a left click, the button held HOLD seconds (0.1 unless given).
click_at() {
    pointer_to "$1" "$2"
    pointer_to $(($1 + 1)) $(($2 + 1))
    pointer press
    sleep "${3:-0.1}"
    pointer release
    sleep 0.3
}

# drag FROM_X FROM_Y DX DY: a left-button drag in small steps, as a hand makes it.
drag() {
    local x=$1 y=$2 i
    pointer_to "$x" "$y"
    pointer_to $((x + 1)) "$y"
    pointer press
    sleep 0.2
    # A hand's first movement is a pixel or two: the window system takes the drag over from
    # the first movement the program sees.
    pointer_to $((x + 2)) $((y + 1))
    for i in 1 2 3 4 5 6 7 8 9 10; do
        pointer_to $((x + 1 + $3 * i / 10)) $((y + $4 * i / 10))
    done
    sleep 0.2
    pointer release
    sleep 0.4
}

screenshot() {
    grim "$1"
}

pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info:
}

# The checks both sway scripts make of the program, whose process id is in $app.

# outline_shows_desktop X Y WORK: the desktop shows above the launcher's body, left of its
# handle and right of the handle's end, and not on the handle (the launcher at X, Y).
outline_shows_desktop() {
    local x=$1 y=$2 shot="$3/shot.png"
    screenshot "$shot"
    [ "$(pixel "$shot" $((x + 5)) $((y + 5)))" = "$desktop_colour" ] &&
        [ "$(pixel "$shot" $((x + 345)) $((y + 10)))" = "$desktop_colour" ] &&
        [ "$(pixel "$shot" $((x + 150)) $((y + 20)))" != "$desktop_colour" ]
}

# launcher_drags X Y: the launcher at X, Y follows a drag of its handle.
launcher_drags() {
    drag $(($1 + 150)) $(($2 + 20)) 200 100
    moved_by "$app" 350x200 "$1" "$2" 200 100
}

# F11 expands the solver, and a click on the desktop, which takes the focus away, leaves it
# 600 x 400.
expanded_keeps_its_size() {
    wtype -k F11
    wait_for 5 has_window "$app" 600x400 || { echo "  F11 did not expand"; return 1; }
    click_at 1270 710
    sleep 0.5
    has_window "$app" 600x400 || { echo "  not 600x400 after losing the focus"; return 1; }
}

# Escape closes the focused expanded solver, a second Escape ends the program, with status 0.
escape_ends() {
    wtype -k Escape
    wait_for 5 bash -c "! { $(declare -f window_rect has_window); has_window $app 600x400; }" || return 1
    sleep 0.5
    wtype -k Escape
    local status=0 deadline=$((SECONDS + 10))
    while kill -0 "$app" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || { echo "  still running"; return 1; }
        sleep 0.1
    done
    wait "$app" || status=$?
    app=""
    [ "$status" -eq 0 ] || { echo "  status $status"; return 1; }
}

# quiet_stderr LOG: nothing on the program's stderr but its own "quentar: " lines.
quiet_stderr() {
    if grep -v '^quentar: ' "$1" | grep -q .; then
        sed 's/^/  /' "$1"
        return 1
    fi
}
