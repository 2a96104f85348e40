#!/usr/bin/env bash
# End-to-end: the Debian package. CPack makes it from the build folder; its
# contents, dependencies, menu entry, metainfo and manual page are checked.
# Run as root (as in CI), it is then installed with apt-get, started by its
# menu entry's Exec under Xvfb with a fresh home, seen to keep its files in
# the per-user folder and nothing beside the executable and to ring through
# its installed sound module, and removed again.
# Not root: the install is skipped, and the run says so.
# Usage: run_package.sh path/to/build-folder
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"

build=$(readlink -f "$1")
require_tools cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli man file readelf
package_work=$(mktemp -d /tmp/tolvik-package.XXXXXX)
installed_here=0

# The package leaves the machine however the run ends.
remove_package() {
    if [ "$installed_here" = 1 ] && dpkg-query -W -f='${Status}' tolvik 2>/dev/null | grep -q 'ok installed'; then
        echo "removing the package"
        apt-get remove -y -o DPkg::Lock::Timeout=300 tolvik >"$package_work/remove-on-exit.log" 2>&1 ||
            dpkg -r tolvik >/dev/null 2>&1
    fi
    rm -rf "$package_work"
}
trap remove_package EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# 1. The package, made by CPack in a folder of its own.
if ! (cd "$package_work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package_work/out") \
    >"$package_work/cpack.log" 2>&1; then
    echo "FAIL: cpack did not make the package"
    cat "$package_work/cpack.log"
    exit 1
fi
deb=$(find "$package_work/out" -maxdepth 1 -name 'tolvik_*.deb' | head -n 1)
check "package file tolvik_2.0.1.0_amd64.deb" test "$(basename "$deb")" = "tolvik_2.0.1.0_$(dpkg --print-architecture).deb"
field() { dpkg-deb -f "$deb" "$1"; }
check "package name and version" test "$(field Package) $(field Version)" = "tolvik 2.0.1.0"
check "package section" test "$(field Section)" = utils

# Depends: from the libraries the executable and the sound module link
# (dpkg-shlibdeps), which also hold the plugins Qt loads, and Qt's
# translations, which nothing links.
depends=$(field Depends)
echo "Depends: $depends"
depends_on() { [[ ", $depends," == *", $1"[\ ,]* ]]; }
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6dbus6; do
    check "depends on $library (linked)" depends_on "$library"
done
not_depends_on() { ! depends_on "$1"; }
check "no libqt6network6 of its own (not linked; the single-instance socket needs none)" \
    not_depends_on libqt6network6
check "depends on libqt6gui6 (linked; holds the xcb platform plugin)" depends_on libqt6gui6
check "depends on libqt6multimedia6 (linked by the sound module)" depends_on libqt6multimedia6
check "depends on qt6-translations-l10n" depends_on qt6-translations-l10n
check "no package named twice" test -z "$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)"
check "recommends a sound server and a font of the layout's size" \
    test "$(field Recommends)" = "pulseaudio | pipewire-pulse, fonts-liberation2 | fonts-urw-base35"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$package_work/contents"
holds() { grep -qxF "$1" "$package_work/contents"; }
check "holds /usr/bin/tolvik" holds /usr/bin/tolvik
# The alarm's sound module, in the library folder the executable looks in.
module=$(grep -x '/usr/lib/\(.*/\)\?tolvik/tolvik_alarm_sound\.so' "$package_work/contents")
check "holds the sound module in a tolvik folder of /usr/lib" test -n "$module"
check "holds the menu entry" holds /usr/share/applications/tolvik.desktop
check "holds the metainfo" holds /usr/share/metainfo/org.example.tolvik.metainfo.xml
check "holds the manual page" holds /usr/share/man/man1/tolvik.1.gz
for size in 16 32 48 64 128 256; do
    check "holds the ${size}-pixel icon" holds "/usr/share/icons/hicolor/${size}x${size}/apps/tolvik.png"
done
check "holds the scalable icon" holds /usr/share/icons/hicolor/scalable/apps/tolvik.svg
check "holds the copyright file" holds /usr/share/doc/tolvik/copyright
check "holds the changelog" holds /usr/share/doc/tolvik/changelog.gz
check "holds nothing outside /usr/bin, the module's folder and /usr/share" \
    test -z "$(grep -v -E '^/(usr/?|usr/bin/.*|usr/lib/(.*/)?|usr/lib/(.*/)?tolvik/.*|usr/share/.*)?$' "$package_work/contents")"
check "holds no tests or build files" test -z "$(grep -E 'tst_|CMake|\.a$|\.h$' "$package_work/contents")"

dpkg-deb -x "$deb" "$package_work/root"
unpacked=$package_work/root/usr
check "the executable is stripped" sh -c "file -b '$unpacked/bin/tolvik' | grep -q ', stripped'"
check "the sound module is stripped" sh -c "file -b '$package_work/root$module' | grep -q ', stripped'"
# Qt Multimedia and the sound server's libraries wait for the first alarm.
check "the executable does not link Qt Multimedia" sh -c "! readelf -d '$unpacked/bin/tolvik' | grep -q 'NEEDED.*Multimedia'"
check "the sound module links Qt Multimedia" sh -c "readelf -d '$package_work/root$module' | grep -q 'NEEDED.*libQt6Multimedia'"
# An icon of each size is that size: the PNG header's width and height.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for size in 16 32 48 64 128 256; do
    check "the ${size}-pixel icon is ${size}x${size}" \
        test "$(png_size "$unpacked/share/icons/hicolor/${size}x${size}/apps/tolvik.png")" = "${size}x${size}"
done
check "the menu entry is valid" desktop-file-validate "$unpacked/share/applications/tolvik.desktop"
entry_key() { sed -n "s/^$1=//p" "$unpacked/share/applications/tolvik.desktop"; }
check "the menu entry starts tolvik with its icon" test "$(entry_key Exec) $(entry_key Icon)" = "tolvik tolvik"
check "the menu entry names it in both languages" test "$(entry_key Name) $(entry_key 'Name\[ru\]')" = "Tolvik Толвик"
check "the metainfo is valid" appstreamcli validate --no-net "$unpacked/share/metainfo/org.example.tolvik.metainfo.xml"
check "the metainfo launches the menu entry and has the release" sh -c \
    "grep -q '<launchable type=\"desktop-id\">tolvik.desktop</launchable>' '$unpacked/share/metainfo/org.example.tolvik.metainfo.xml' &&
     grep -q '<release version=\"2.0.1.0\"' '$unpacked/share/metainfo/org.example.tolvik.metainfo.xml'"
check "the changelog is of this version" sh -c "gzip -dc '$unpacked/share/doc/tolvik/changelog.gz' | head -n 1 | grep -q '^tolvik (2.0.1.0) '"
man -l "$unpacked/share/man/man1/tolvik.1.gz" 2>"$package_work/man.err" >"$package_work/man.txt"
check "the manual page renders without warnings" test ! -s "$package_work/man.err"
for section in NAME SYNOPSIS DESCRIPTION FILES 'EXIT STATUS'; do
    check "the manual page has $section" grep -qx "$section" "$package_work/man.txt"
done

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root (CI runs as root); the package itself was checked"
    echo "e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
fi

# 2. Installed with apt-get, as a user would.
e2e_begin "$unpacked/bin/tolvik"
trap 'e2e_cleanup; remove_package' EXIT
if dpkg-query -W -f='${Status}' tolvik 2>/dev/null | grep -q 'ok installed'; then
    echo "note: a tolvik package was installed before this run; it is replaced and removed"
fi
usr_bin() { find /usr/bin -mindepth 1 -maxdepth 1 ! -name tolvik -printf '%f\n' | sort; } # but the program
usr_bin >"$package_work/usr-bin.before"
install_package() {
    DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" >"$package_work/install.log" 2>&1
}
installed_here=1
if ! install_package; then
    # A dependency that the package lists do not know yet: refresh them once.
    echo "apt-get install failed; refreshing the package lists once"
    apt-get update >>"$package_work/install.log" 2>&1
    install_package
fi
check "apt-get installs the package" sh -c "dpkg-query -W -f='\${Status}' tolvik | grep -q 'ok installed'"
if ! [ -x /usr/bin/tolvik ]; then
    echo "FAIL: /usr/bin/tolvik is not there after the install"
    cat "$package_work/install.log"
    e2e_end
    exit 1
fi
check "installed menu entry is valid" desktop-file-validate /usr/share/applications/tolvik.desktop
check "installed manual page found by man" sh -c "man -w tolvik | grep -qx /usr/share/man/man1/tolvik.1.gz"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/tolvik.desktop)
check "the entry's Exec finds /usr/bin/tolvik" test "$(PATH=/usr/local/bin:/usr/bin:/bin command -v "$exec_line")" = /usr/bin/tolvik

# Starts the entry's Exec line as a desktop would, with a fresh home and no
# XDG folders of its own; sets `pid`, a child of this shell so that its exit
# status can be waited for.
start_installed() { # folder
    mkdir -p "$1/home"
    (
        cd "$1/home" || exit 1
        # shellcheck disable=SC2086 # the Exec line is split into words, as a desktop does
        exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR HOME="$1/home" \
            PATH=/usr/local/bin:/usr/bin:/bin $exec_line
    ) >"$1/stdout.log" 2>&1 &
    pid=$!
    pids+=("$pid")
}
exe_is() { [ "$(readlink "/proc/$1/exe")" = "$2" ]; } # pid, path

# 3. A first start in a fresh home: no files anywhere yet. The options ask for
#    the tray, which Xvfb lacks, so the window is minimised. The per-user
#    folder is made and holds the running planner's lock.
folder=$work/fresh
start_installed "$folder"
data=$folder/home/.local/share/Tolvik
check "runs /usr/bin/tolvik" wait_until 20 exe_is "$pid" /usr/bin/tolvik
window=$(window_of "$pid")
check "first start: the window, minimised for want of a tray" wait_until 20 is_iconic "$window"
check "first start: the per-user folder is made" test -d "$data"
check "first start: the lock is in the per-user folder" wait_until 20 test -e "$data/tolvik.lock"
check "first start: no sound libraries loaded" sh -c "! grep -q -e libQt6Multimedia -e libpulse /proc/$pid/maps"
kill "$pid"
wait "$pid"
check "SIGTERM ends it with status 0" test $? -eq 0
check "the lock goes with it" test ! -e "$data/tolvik.lock"

# 4. Options "00110" in the per-user folder: shown at start, in English, on
#    top; a record for today in the diary there is read.
folder=$work/shown
data=$folder/home/.local/share/Tolvik
mkdir -p "$data"
printf '00110' >"$data/tolvik.ini"
printf '%s 23:59\r\ninstalled\r\n(null)\r\n0000000000\r\n' "$(date +%d.%m.%Y)" >"$data/tolvik.dat"
cp "$data/tolvik.dat" "$package_work/diary.orig"
start_installed "$folder"
window=$(window_of "$pid")
check "options from the per-user folder: the window is shown" wait_until 20 is_viewable "$window"
check "options from the per-user folder: English title" wait_until 20 title_is "$window" "Tolvik"
check "options from the per-user folder: on top" wait_until 20 is_on_top "$window"
check "the lock is in the per-user folder" test -e "$data/tolvik.lock"
check "the diary there is kept byte for byte" cmp -s "$data/tolvik.dat" "$package_work/diary.orig"
stop "$pid"

# 5. A record with sound due now: the installed planner loads its sound module
#    from the package's library folder and rings on a sound server of the
#    run's own.
require_tools pulseaudio pactl
check "a sound server of our own" start_sound_server
folder=$work/alarm
alarm_data=$folder/home/.local/share/Tolvik
mkdir -p "$alarm_data"
printf '00110' >"$alarm_data/tolvik.ini"
wait_until 30 minute_with_room
printf '%s\r\nalarm\r\n(null)\r\n0100000000\r\n' "$(date +'%d.%m.%Y %H:%M')" >"$alarm_data/tolvik.dat"
start_installed "$folder"
check "alarm: the record is reminded" wait_until 20 test ! -s "$alarm_data/tolvik.dat"
check "alarm: the installed sound module is loaded" wait_until 10 grep -q "$module" "/proc/$pid/maps"
check "alarm: it rings" wait_until 15 rings "$pid"
check "alarm: no word of a silent alarm" sh -c "! grep -q 'the alarm stays silent' '$folder/stdout.log'"
stop "$pid"

# 6. Nothing was written beside the executable.
usr_bin >"$package_work/usr-bin.after"
check "nothing new in /usr/bin" cmp -s "$package_work/usr-bin.before" "$package_work/usr-bin.after"
check "no planner file in /usr/bin" test -z "$(find /usr/bin -maxdepth 1 \( -name 'tolvik.*' -o -name note.txt \
    -o -name phones.dat \) -print)"

# 7. Removed again: the program and its entry go, the user's files stay.
apt-get remove -y -o DPkg::Lock::Timeout=300 tolvik >"$package_work/remove.log" 2>&1
check "apt-get removes the package" sh -c "! dpkg-query -W -f='\${Status}' tolvik 2>/dev/null | grep -q 'ok installed'"
check "/usr/bin/tolvik is gone" test ! -e /usr/bin/tolvik
check "the sound module is gone" test ! -e "$module"
check "the menu entry is gone" test ! -e /usr/share/applications/tolvik.desktop
check "the icons are gone" test -z "$(find /usr/share/icons/hicolor -name 'tolvik.*' -print)"
check "the user's files stay" cmp -s "$data/tolvik.dat" "$package_work/diary.orig"
if [ "$failed" -ne 0 ]; then
    for log in install remove; do
        echo "--- apt-get $log"
        cat "$package_work/$log.log"
    done
fi

e2e_end
