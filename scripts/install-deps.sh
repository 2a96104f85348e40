#!/usr/bin/env bash
# Installs the Debian 12 packages the planner needs. Safe to run again:
# nothing is fetched when everything is installed. A caller that has just
# refreshed the package lists sets TOLVIK_APT_UPDATED=1, so they are not
# refreshed a second time.
#
# Usage: scripts/install-deps.sh          building, running and testing
#        scripts/install-deps.sh --run    building and running only
# scripts/run.sh asks for --run: someone who wants to start the planner from
# the source should not get an X server, sound server and fuzzer with it.
set -euo pipefail

# What building and running the planner takes.
run_packages=(
    # the build (pkg-config: Qt's CMake files look up xkbcommon with it);
    # ccache only speeds rebuilds, but a build folder that scripts/test.sh
    # configured asks for it
    build-essential cmake ninja-build pkg-config ccache
    # Qt's headers and tools (the xcb platform comes with them), Qt Multimedia
    # for the alarm's sound module; xcb's own headers for the word with the
    # window manager Qt has no call for
    qt6-base-dev qt6-multimedia-dev libxcb1-dev
    # Qt's own texts (the Yes and No of question boxes) in the desktop's language
    qt6-translations-l10n
    # the window's fonts: Liberation Sans stands in for MS Sans Serif, as the
    # package recommends it (Nimbus Sans, its other choice, is Type 1 and slower
    # to open); DejaVu for the rest
    fonts-liberation2 fonts-dejavu-core
)

# What the test command (scripts/test.sh) takes on top of that.
test_packages=(
    # the offscreen platform the unit and window tests run on
    qt6-qpa-plugins
    # the end-to-end tests: a real X server, a window manager, tools to look
    xvfb xauth openbox xdotool x11-utils
    # a real XEmbed tray for the window to go to
    trayer
    # a second keyboard layout for typing Cyrillic into the window, and a look
    # at its pixels
    x11-xkb-utils imagemagick
    # the start-with-session entry checked as the desktop reads it: Debian's
    # validator, and GLib's "gio launch" starting it
    desktop-file-utils libglib2.0-bin
    # the reminder's real services in the tests: a sound server with a null sink,
    # private D-Bus buses with mock logind and notification daemons
    pulseaudio pulseaudio-utils dbus dbus-daemon python3-dbusmock gstreamer1.0-plugins-base
    # a running planner's wall clock moved on, as after a suspend
    libfaketime
    # what a screen reader sees: the accessibility bus and its Python client
    at-spi2-core python3-pyatspi
    # the Debian package and its test: dependencies from the linked libraries,
    # the metainfo's validator, the manual page
    dpkg-dev appstream man-db file
    # benchmarks and fuzzing
    libbenchmark-dev clang libclang-rt-14-dev
)

case "${1:-}" in
"")
    packages=("${run_packages[@]}" "${test_packages[@]}")
    ;;
--run)
    packages=("${run_packages[@]}")
    ;;
*)
    echo "usage: $0 [--run]" >&2
    exit 2
    ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
if [ "${TOLVIK_APT_UPDATED:-0}" != 1 ]; then
    $sudo apt-get update
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
