#!/usr/bin/env bash
# The installed program: installs into a temporary prefix, runs the validators on the desktop
# entry, the metainfo, the manual pages and the Debian package, starts the program as its
# desktop entry says and from an empty folder under Xvfb and icewm, and lists the package.
set -euo pipefail
bin_dir=$(cd "${1:?usage: test_install.sh BIN_DIR}" && pwd)
build_dir=$(cd "$bin_dir/.." && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/launcher_x11.sh"

work=$(mktemp -d)
prefix="$work/prefix"
app=""
cleanup() {
    end_program_and_session
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log"
desktop="$prefix/share/applications/org.quentar.Quentar.desktop"

everything_installed() {
    local f missing=0
    for f in bin/quentar bin/quentar-cli \
        share/quentar/{MAINBACK,MAINBARS,BACK,BARS,IMBACK,IMBARS}.BMP \
        share/applications/org.quentar.Quentar.desktop \
        share/metainfo/org.quentar.Quentar.metainfo.xml \
        share/man/man1/quentar.1.gz share/man/man1/quentar-cli.1.gz \
        share/doc/quentar/copyright share/doc/quentar/changelog.gz; do
        [ -s "$prefix/$f" ] || {
            echo "  missing $f"
            missing=1
        }
    done
    for size in 16 22 24 32 48 64 128 256; do
        f="$prefix/share/icons/hicolor/${size}x${size}/apps/quentar.png"
        [ "$(identify -format '%wx%h' "$f" 2>/dev/null)" = "${size}x${size}" ] || {
            echo "  no ${size}x${size} icon"
            missing=1
        }
    done
    return $missing
}
check "programs, skins, entry, metainfo, icons, pages and notes installed" everything_installed

nothing_outside_prefix() {
    ! grep -v -F "$prefix/" "$build_dir/install_manifest.txt"
}
check "nothing installed outside the prefix" nothing_outside_prefix

# Hints (such as Education and Science both being main categories, as asked) are no failures.
check "desktop-file-validate passes" desktop-file-validate --no-hints "$desktop"
check "appstreamcli validate passes" appstreamcli validate --no-net --no-color \
    "$prefix/share/metainfo/org.quentar.Quentar.metainfo.xml"
pages_without_warnings() {
    local page
    for page in quentar quentar-cli; do
        [ -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
            "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)" ] || return 1
    done
}
check "man --warnings finds nothing on either page" pages_without_warnings

# Every command and every limit of --ayuda is on the manual page.
help_agrees_with_page() {
    local page word
    page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/quentar-cli.1.gz" 2>/dev/null)
    for word in resolver derivar evaluar ajustar matriz --metodo --tolerancia --derivada \
        --grado --radianes --ayuda --version \
        $("$prefix/bin/quentar-cli" --ayuda | sed -n '/^Límites/,/^rechaza/p' | grep -o '[0-9]\+'); do
        grep -q -- "$word" <<<"$page" || {
            echo "  the page lacks $word"
            return 1
        }
    done
}
check "quentar-cli --ayuda and its manual page agree" help_agrees_with_page

versions() {
    [ "$("$prefix/bin/quentar" --version)" = "quentar 1.0.0" ] &&
        [ "$("$prefix/bin/quentar-cli" --version)" = "quentar-cli 1.0.0" ]
}
check "both programs print their version" versions

entry_key() {
    sed -n "s/^$1=//p" "$desktop" | head -n1
}
entry_names_the_installation() {
    [ "$(entry_key Exec)" = "$prefix/bin/quentar" ] &&
        [ "$(entry_key Path)" = "$prefix/share/quentar" ] &&
        [ "$(entry_key Categories)" = "Education;Math;Science;" ] &&
        [ "$(entry_key Icon)" = quentar ]
}
check "the entry starts the installed program in the data folder" entry_names_the_installation

start_x_session "$work"

# Starts the command from a folder and waits for the launcher's window; then ends it.
launcher_appears() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") >>"$work/program.log" 2>&1 &
    app=$!
    wait_for 10 window_of_size "$app" 350x200 >/dev/null || {
        echo "  no launcher window"
        return 1
    }
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}
check "started as the desktop entry says, the launcher appears" \
    launcher_appears "$(entry_key Path)" "$(entry_key Exec)"
mkdir "$work/vacia"
check "started from an empty folder, the launcher appears" \
    launcher_appears "$work/vacia" "$prefix/bin/quentar"

# A folder with any skin file is used as it is: an incomplete set still ends the program.
incomplete_set_ends_with_one() {
    mkdir "$work/incompleta"
    cp "$prefix/share/quentar/MAINBACK.BMP" "$work/incompleta/"
    local status=0
    (cd "$work/incompleta" && timeout 10 "$prefix/bin/quentar") >>"$work/program.log" 2>&1 ||
        status=$?
    [ "$status" = 1 ] || {
        echo "  ended with $status"
        return 1
    }
}
check "started from a folder with an incomplete set of skins, it ends with status 1" \
    incomplete_set_ends_with_one

package_lists_its_files() {
    (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) || {
        cat "$work/cpack.log"
        return 1
    }
    local deb
    deb=$(ls "$work"/pkg/quentar_*.deb)
    dpkg-deb -c "$deb" >"$work/contents"
    local f
    for f in ./usr/bin/quentar ./usr/bin/quentar-cli ./usr/share/quentar/MAINBACK.BMP \
        ./usr/share/applications/org.quentar.Quentar.desktop \
        ./usr/share/icons/hicolor/256x256/apps/quentar.png; do
        grep -q " $f\$" "$work/contents" || {
            echo "  $f not in the package"
            return 1
        }
    done
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || {
        echo "  dependencies: $(dpkg-deb -f "$deb" Depends)"
        return 1
    }
    dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.quentar.Quentar.desktop |
        grep -qx 'Path=/usr/share/quentar' || return 1
    if command -v lintian >/dev/null; then
        # Errors fail the check; warnings are shown for the record.
        lintian --tag-display-limit 0 "$deb" 2>/dev/null >"$work/lintian.log" || true
        sed 's/^/  /' "$work/lintian.log"
        ! grep -q '^E:' "$work/lintian.log"
    fi
}
check "the Debian package builds, names its files and libraries, and lintian finds no error" \
    package_lists_its_files

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed; program log:"
    cat "$work/program.log" 2>/dev/null || true
    exit 1
fi
