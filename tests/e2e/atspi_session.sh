# The accessibility bus for a private D-Bus session; sourced after launcher_x11.sh, not run.
# Every process started here is added to the caller's `helpers` array, which end_helpers ends.

# start_atspi_bus LOG [registry]: starts the AT-SPI bus (and, when asked, its registry, which
# a screen reader needs before the first program appears) and waits until it answers.
start_atspi_bus() {
    local log=$1 libexec="" dir
    for dir in /usr/libexec/at-spi2-core /usr/libexec /usr/lib/at-spi2-core; do
        [ -x "$dir/at-spi-bus-launcher" ] && libexec=$dir && break
    done
    [ -n "$libexec" ] || { echo "FAIL at-spi-bus-launcher is not installed"; return 1; }
    "$libexec/at-spi-bus-launcher" --launch-immediately >>"$log" 2>&1 &
    helpers+=($!)
    wait_for 10 atspi_bus_up || { echo "FAIL the accessibility bus did not start"; return 1; }
    if [ "${2:-}" = registry ]; then
        "$libexec/at-spi2-registryd" --use-gnome-session=false >>"$log" 2>&1 &
        helpers+=($!)
    fi
}

# Asked without starting it: the bus is the launcher's own.
atspi_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# Ends the program, the X session and every helper; for the scripts' exit traps.
end_helpers() {
    end_program_and_session
    local pid
    for pid in "${helpers[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
