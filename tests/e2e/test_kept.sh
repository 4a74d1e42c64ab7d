#!/usr/bin/env bash
# Kept work under Xvfb and icewm: a number typed into a cell, its editor still open, survives a
# kill -9 and is in its cell after a restart; a damaged kept file of the solver is set aside and
# said in amber in the collapsed window. Then, where user namespaces allow a small disk of our
# own, the same disk filled up while the solver is open: the note comes, the kept file keeps
# the last work that fitted, the note goes once there is room, and closing on a full disk says
# so in a box.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_kept.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
mode=${2:-}
source "$here/launcher_x11.sh"

work=$(mktemp -d)
app=""
cleanup() {
    end_program_and_session
    # Kept for a look at the screenshots when asked for.
    if [ -n "${KEPT_E2E_SHOTS:-}" ]; then
        cp "$work"/*.png "$KEPT_E2E_SHOTS"/ 2>/dev/null || true
    fi
    [ "$mode" = --full-disk ] && umount "$work/data" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# In its own mount namespace, the data folder is a disk of 64 KiB.
if [ "$mode" = --full-disk ]; then
    mkdir -p "$work/data"
    mount -t tmpfs -o size=64k none "$work/data"
fi

# The session's own data and runtime folders (start_x_session sets them).
start_x_session "$work"
kept="$XDG_DATA_HOME/quentar"

start_program() {
    (cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
    app=$!
    wait_for 10 window_of_size "$app" 350x200 >/dev/null || return 1
    launcher=$(window_of_size "$app" 350x200)
    read -r lx ly _ _ <<<"$(geometry "$launcher")"
}

# A launcher button, as a user clicks it.
click_launcher() {
    xdotool mousemove $((lx + $1)) $((ly + $2))
    sleep 0.1
    xdotool mousemove $((lx + $1 + 1)) $((ly + $2))
    sleep 0.1
    xdotool click 1
}

at() { xdotool mousemove $((fx + $1)) $((fy + $2)); sleep 0.05; }
click_at() { at "$1" "$2"; at "$1" "$2"; xdotool click 1; sleep 0.15; }
# Grid cell (row, col) while the grid shows its first rows and columns.
cell_x() { echo $((25 + (500 * $1) / 15 + 16)); }
cell_y() { echo $((221 + 16 * $1 + 8)); }

open_fit() {
    click_launcher 128 160
    wait_for 10 window_of_size "$app" 600x400 >/dev/null || return 1
    fit=$(window_of_size "$app" 600x400)
    read -r fx fy _ _ <<<"$(geometry "$fit")"
    sleep 0.3
}

# Amber pixels in the solver's note box, left of Resolver under the root readout; the words'
# edges are smoothed, so colours near the amber count too.
note_amber() {
    local count
    screenshot "$work/note.png"
    count=$(convert "$work/note.png" -crop "178x33+$((wx + 8))+$((wy + 120))" +repage \
        -fuzz 15% -fill white +opaque "#ffbe28" -fill black -opaque "#ffbe28" -negate \
        -format "%[fx:mean*w*h]" info:)
    echo "${count%.*}"
}
note_shown() { [ "$(note_amber)" -gt 200 ]; }
note_gone() { [ "$(note_amber)" = 0 ]; }

open_solver() {
    click_launcher 84 94
    wait_for 10 window_of_size "$app" 300x200 >/dev/null || return 1
    win=$(window_of_size "$app" 300x200)
    read -r wx wy _ _ <<<"$(geometry "$win")"
    sleep 0.3
}

fill_disk() { head -c 1000000 /dev/zero >"$XDG_DATA_HOME/fill" 2>/dev/null || true; }
solver_kept() { grep -qxF "funcion=$1" "$kept/solver.txt" 2>/dev/null; }

full_disk_checks() {
    start_program || { echo "FAIL no launcher window"; exit 1; }
    check "Ecuaciones opens the solver" open_solver
    xdotool type --delay 30 "x^2-2"
    wait_for 3 solver_kept "x^2-2" || true
    fill_disk
    said_when_full() {
        xdotool type --delay 30 "+1"
        wait_for 4 note_shown || { echo "  no note in the collapsed window"; return 1; }
        screenshot "$work/full-disk.png"
        # The failed write left the last kept work whole.
        solver_kept "x^2-2" || {
            echo "  the kept file now holds:"
            cat "$kept/solver.txt"
            return 1
        }
    }
    check "a full disk is said in the collapsed solver, the kept file whole" said_when_full
    gone_when_room() {
        rm -f "$XDG_DATA_HOME/fill"
        wait_for 4 note_gone || { echo "  the note is still there"; return 1; }
        solver_kept "x^2-2+1" || { echo "  the change was not kept"; return 1; }
    }
    check "with room again the work is kept and the note goes" gone_when_room
    said_at_closing() {
        fill_disk
        xdotool type --delay 30 "+3"
        xdotool key Escape
        wait_for 5 xdotool search --onlyvisible --name "^Error!$" >/dev/null || {
            echo "  no box as the window closed"
            return 1
        }
        screenshot "$work/full-disk-closing.png"
        xdotool key Return
        wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Error!$' >/dev/null" &&
            wait_for 5 bash -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" &&
            kill -0 "$app"
    }
    check "closing on a full disk says so in a box, then closes" said_at_closing
}

if [ "$mode" = --full-disk ]; then
    full_disk_checks
else
    start_program || { echo "FAIL no launcher window"; cat "$work/program.log"; exit 1; }
    check "Ajuste opens the fitting window" open_fit

    typed_number_is_kept() {
        click_at "$(cell_x 1)" "$(cell_y 1)"
        xdotool type --delay 40 "7"
        xdotool key Return
        xdotool type --delay 40 "8.25"
        # No Enter: the editor stays open. The kept file has it once the changes settle.
        wait_for 3 grep -qF "$(printf 'fila=7\t8.25')" "$kept/ajuste.txt" || {
            echo "  the kept file holds:"
            cat "$kept/ajuste.txt" 2>/dev/null || echo "  (none)"
            return 1
        }
    }
    check "a number typed into a cell is kept while its editor is open" typed_number_is_kept

    killed_and_back() {
        kill -9 "$app"
        wait "$app" 2>/dev/null || true
        app=""
        start_program || return 1
        open_fit || return 1
        # The cells copied as the clipboard gets them: tabs as "|", line ends as "/".
        click_at "$(cell_x 1)" "$(cell_y 1)"
        at "$(cell_x 2)" "$(cell_y 1)"
        xdotool keydown shift click 1 keyup shift
        sleep 0.2
        xdotool key ctrl+c
        sleep 0.3
        local got
        got=$(xclip -o -selection clipboard | tr '\t\n' '|/')
        [ "$got" = "7|8.25/" ] || { echo "  the grid holds: $got"; return 1; }
    }
    check "after kill -9 and a restart, the number is in its cell" killed_and_back

    # The solver's kept file with a NUL hidden in the function.
    end_program() {
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        app=""
    }
    damaged_solver_file_is_said() {
        end_program
        printf 'quentar solver 1\nfuncion=x\0^2\na=1\nb=2\ntolerancia=0.1\nmetodo=1\n' >"$kept/solver.txt"
        start_program || return 1
        click_launcher 84 94
        wait_for 10 window_of_size "$app" 300x200 >/dev/null || return 1
        local win wx wy amber
        win=$(window_of_size "$app" 300x200)
        read -r wx wy _ _ <<<"$(geometry "$win")"
        sleep 0.5
        screenshot "$work/solver-note.png"
        convert "$work/solver-note.png" -crop "300x200+$wx+$wy" +repage "$work/solver-note-window.png"
        [ -f "$kept/solver.txt.bak" ] && cmp -s "$kept/solver.txt.bak" <(printf 'quentar solver 1\nfuncion=x\0^2\na=1\nb=2\ntolerancia=0.1\nmetodo=1\n') || {
            echo "  not set aside as solver.txt.bak"
            return 1
        }
        # The note's amber words left of Resolver, under the root readout; their edges are
        # smoothed, so colours near the amber count too.
        amber=$(convert "$work/solver-note.png" -crop "178x33+$((wx + 8))+$((wy + 120))" +repage \
            -fuzz 15% -fill white +opaque "#ffbe28" -fill black -opaque "#ffbe28" -negate \
            -format "%[fx:mean*w*h]" info:)
        [ "${amber%.*}" -gt 200 ] || { echo "  $amber amber pixels where the note should be"; return 1; }
    }
    check "a damaged kept file is set aside and said in the collapsed solver" damaged_solver_file_is_said


    # A disk of our own needs a mount namespace; where the system allows none, those checks wait.
    if unshare -rm true 2>/dev/null; then
        if ! unshare -rm bash "$0" "$bin_dir" --full-disk; then
            failures=$((failures + 1))
        fi
    else
        echo "skip a full disk: no user namespaces here"
    fi
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
