#!/usr/bin/env bash
# The picture of a run over the solver's plot under Xvfb and icewm, in a student's session
# without zooming: x^2-2 typed, a = 1, F5, and Newton-Raphson's tangents are framed large
# enough to see; a click on the report's first row draws fewer, F6 frames the picture again after
# a zoom, and an edit of the function takes the picture away. With OVERLAY_SCREENSHOTS=FOLDER it also
# saves, zoomed in, the picture of each of the five methods.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_overlay.sh BIN_DIR}" && pwd)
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
(cd "$bin_dir" && exec "$bin_dir/quentar") >>"$work/program.log" 2>&1 &
app=$!
wait_for 10 window_of_size "$app" 350x200 >/dev/null || { echo "FAIL no launcher window"; exit 1; }
launcher=$(window_of_size "$app" 350x200)
read -r lx ly _ _ <<<"$(geometry "$launcher")"

# click_at X Y: a pointer that arrives, rests and clicks, as a hand does.
click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousemove $(($1 + 1)) "$2"
    sleep 0.2
    xdotool click 1
}
click_at $((lx + 84)) $((ly + 94))
wait_for 10 window_of_size "$app" 300x200 >/dev/null || { echo "FAIL no solver window"; exit 1; }
win=$(window_of_size "$app" 300x200)
read -r wx wy _ _ <<<"$(geometry "$win")"

# The method buttons of the collapsed window, by their centres.
method_y() {
    case $1 in
    newton) echo 43 ;; secant) echo 59 ;; bisection) echo 75 ;; fixed) echo 91 ;; false) echo 107 ;;
    esac
}
choose() {
    click_at $((wx + 232)) $((wy + $(method_y "$1")))
}
set_field() {
    retype_field $((wx + $1)) $((wy + $2)) "$3"
}
set_function() {
    set_field 80 58 "$1"
}

# The plot area of the expanded window.
plot_crop=(341 41 247 147)
# The construction's two line colours alone: the interval tool's band between a = 1 and b = 0
# inverts the plot's black to the white of an iterate.
line_colours='#(BE7800|FFC828)'

overlay_pixels() {
    screenshot "$work/plot.png"
    # The crop's colour histogram, one "count: (r,g,b) #RRGGBB ..." line per colour.
    convert "$work/plot.png" -crop "${plot_crop[2]}x${plot_crop[3]}+$((wx + plot_crop[0]))+$((wy + plot_crop[1]))" \
        +repage -format %c histogram:info: |
        awk -v colours="$line_colours" 'toupper($0) ~ colours { sum += $1 } END { print sum + 0 }'
}

# Its extent: "WIDTHxHEIGHT" of the smallest box that holds every pixel of those colours.
overlay_extent() {
    convert "$work/plot.png" -crop "${plot_crop[2]}x${plot_crop[3]}+$((wx + plot_crop[0]))+$((wy + plot_crop[1]))" \
        +repage txt:- |
        awk -F'[,: ]+' -v colours="$line_colours" 'toupper($0) ~ colours {
                if (n++ == 0) { x0 = x1 = $1; y0 = y1 = $2 }
                if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1
                if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2
            }
            END { if (n) print x1 - x0 + 1 "x" y1 - y0 + 1; else print "0x0" }'
}

set_function "x^2-2"
choose newton
set_field 47 178 1
xdotool key F5
click_at $((wx + 285)) $((wy + 183))
wait_for 5 window_of_size "$app" 600x400 >/dev/null || { echo "FAIL the window did not expand"; exit 1; }
sleep 0.5
whole=$(overlay_pixels)
extent=$(overlay_extent)
echo "     overlay pixels after the run: $whole, across ${extent}"
# Unframed, in the default view, the run was a speck of some 18 pixels.
check "the run's picture is framed large enough to see" test "$whole" -gt 200
check "it spans most of the plot's width" test "${extent%x*}" -gt $((plot_crop[2] / 2))
check "and much of its height" test "${extent#*x}" -gt $((plot_crop[3] / 2))

# The report's first iteration row: line 3 under the title, the header and the rule.
report_line_y() {
    echo $((wy + 222 + $1 * 13 + 6))
}
click_at $((wx + 380)) "$(report_line_y 3)"
sleep 0.5
first=$(overlay_pixels)
echo "     overlay pixels with the first row chosen: $first"
check "choosing the first row draws fewer" test "$first" -lt "$whole" -a "$first" -gt 0

xdotool key End
sleep 0.5
check "End in the report draws the whole picture again" test "$(overlay_pixels)" -eq "$whole"

# A pan drag of 100 pixels to the left with the pan tool moves much of the picture out of view;
# F6 frames it again.
click_at $((wx + 322)) $((wy + 35))
xdotool mousemove $((wx + 465)) $((wy + 115))
sleep 0.2
xdotool mousedown 1
for step in 1 2 3 4 5; do
    sleep 0.1
    xdotool mousemove $((wx + 465 - step * 20)) $((wy + 115))
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
panned=$(overlay_pixels)
echo "     overlay pixels panned away: $panned"
check "panning moves the picture partly out of view" test "$panned" -lt "$whole"
xdotool key F6
sleep 0.5
check "F6 frames the picture again" test "$(overlay_pixels)" -eq "$whole"

set_function "x^2-3"
sleep 0.5
check "an edit of the function takes the picture away" test "$(overlay_pixels)" -eq 0

if [ -n "${OVERLAY_SCREENSHOTS:-}" ]; then
    mkdir -p "$OVERLAY_SCREENSHOTS"
    # method function a b
    while read -r method function a b; do
        set_function "$function"
        choose "$method"
        set_field 47 178 "$a"
        [ "$b" = - ] || set_field 137 178 "$b"
        xdotool key Return
        sleep 0.8
        screenshot "$work/shot.png"
        convert "$work/shot.png" -crop "600x400+$wx+$wy" +repage "$OVERLAY_SCREENSHOTS/$method.png"
    done <<'EOF'
newton x^3-2x-5 3 -
secant x^3-2x-5 1 3
bisection x^3-2x-5 1 3
fixed cos(x)-x 0 -
false x^3-2x-5 1 3
EOF
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log"
    exit 1
fi
