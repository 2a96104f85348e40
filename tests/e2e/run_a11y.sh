#!/usr/bin/env bash
# End-to-end: the real planner as a screen reader sees it, through AT-SPI on
# a private session bus, on a real X server (Xvfb) with a window manager.
# Every page's controls have a name and the right role; Tab walks the Add
# and Phones pages in the order they are read. Usage: run_a11y.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
require_tools dbus-daemon gdbus /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' || { echo "python3-pyatspi is missing"; exit 1; }
e2e_begin "$1"
probe="$(dirname "$(readlink -f "$0")")/atspi_probe.py"

# A session bus of the run's own, and the accessibility bus on it.
read -r -d '' bus_address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1; printf '\0')
export DBUS_SESSION_BUS_ADDRESS=$bus_address
pids+=("$bus_pid")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=("$!")
a11y_bus_up() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
check "the accessibility bus is up" wait_until 20 a11y_bus_up

# The planner in English, opening in its window, with one phone entry.
folder=$(new_folder a11y)
printf '00010' >"$folder/tolvik.ini"
printf 'Ann\r\n11-22-33 /  __-__-__ /  _-___-____-___\r\n(null)\r\n' >"$folder/phones.dat"
start_planner "$folder" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window=$(window_of "$pid")
check "the window is up" test -n "$window"

on_the_bus() { /usr/bin/python3 "$probe" "$pid" focused >/dev/null 2>&1; }
check "the planner is on the accessibility bus" wait_until 20 on_the_bus
check "every page's controls are named, with their roles" /usr/bin/python3 "$probe" "$pid" check

# Tab from the first control of a page, until it comes back to it: the names
# of the controls the keyboard went through, one a line.
tab_walk() { # first control's name
    local name seen=0
    /usr/bin/python3 "$probe" "$pid" grab "$1" || return 1
    wait_until 10 bash -c "[ \"\$(/usr/bin/python3 '$probe' '$pid' focused)\" = '$1' ]" || return 1
    echo "$1"
    while [ "$seen" -lt 30 ]; do
        press_in "$window" Tab || return 1
        sleep 0.2
        name=$(/usr/bin/python3 "$probe" "$pid" focused)
        [ "$name" = "$1" ] && return 0
        echo "$name"
        seen=$((seen + 1))
    done
}
# The walk, with the stops outside the page (the tabs, the title's link) left out.
walk_is() { # page tab, first control, expected names separated by '|'
    local walked
    /usr/bin/python3 "$probe" "$pid" press "$1" || return 1
    walked=$(tab_walk "$2" | grep -v -x -E 'tolvik@x.test|Entries|Add new entry|Options|Reminder|Notes|Phones|History|' |
        paste -sd'|')
    echo "  walked: $walked"
    [ "$walked" = "$3" ]
}
# The save button is off until something is typed; the name field until the
# book is read, the add until a name is typed.
check "Tab walks the Add page as it reads" walk_is "Add new entry" "Date" \
    "Date|Favorite date|Time, hour|Time, min|Show Message|Play sound|Power off PC !|Browse|Launch File"
/usr/bin/python3 "$probe" "$pid" press "Phones"
/usr/bin/python3 "$probe" "$pid" press "Read"
/usr/bin/python3 "$probe" "$pid" grab "Name" && press_in "$window" x
check "Tab walks the Phones page as it reads" walk_is "Phones" "Read" \
    "Read|List of phones|Name|Home phone|Work phone|Mobile phone|address|Add"

e2e_end
