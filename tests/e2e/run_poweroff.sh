#!/usr/bin/env bash
# The power-off request on a private system bus with a mock logind
# (python3-dbusmock's logind template under Debian's /usr/bin/python3). The
# machine's own system bus and logind are never reached: every D-Bus client
# started here gets DBUS_SYSTEM_BUS_ADDRESS of the private bus, and the script
# stops before starting anything if that address is not the private one.
#
# Usage: run_poweroff.sh --self-check
#   sets up the bus and the mock, asks the mock to power off through the
#   private address and checks that the mock's call log shows it.
# Usage: run_poweroff.sh path/to/tolvik
#   the self-check, then the planner on its own X server (Xvfb) with a record
#   of the current minute with the power-off switch: PowerOff arrives about
#   five seconds after the reminder, once, and the program ends by itself.
set -uo pipefail

# The X server, the services and the waits of the other end-to-end scripts.
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
require_dbusmock
e2e_setup

# A system bus of our own: its own socket in the work folder, a policy that
# lets the mock own logind's name.
start_private_system_bus() {
    cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
CONF
    start_bus system --config-file="$work/system.conf" || exit 1
    case "$bus_address" in
    "unix:path=$work/system_bus_socket"*) ;;
    *)
        echo "the private system bus did not start (address '$bus_address'); stopping"
        exit 1
        ;;
    esac
    export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
}

# Refuses to go on unless the system bus of every client started from here is
# the private one.
require_private_bus() {
    case "${DBUS_SYSTEM_BUS_ADDRESS:-}" in
    "unix:path=$work/system_bus_socket"*) return 0 ;;
    esac
    echo "DBUS_SYSTEM_BUS_ADDRESS is not the private bus; stopping"
    exit 1
}

start_mock_logind() {
    require_private_bus
    start_mock logind "$work/logind.log" "$DBUS_SYSTEM_BUS_ADDRESS" org.freedesktop.login1 /org/freedesktop/login1 ||
        exit 1
}

# Runs a python snippet with `manager`, logind's manager object on the
# private bus (reached by its address only, never as "the system bus").
on_mock() {
    require_private_bus
    /usr/bin/python3 - "$DBUS_SYSTEM_BUS_ADDRESS" "$1" <<'PY'
import sys
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
manager = bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
exec(sys.argv[2])
PY
}

# How many PowerOff calls the mock has had, and with which arguments:
# prints one line per call, "PowerOff False" for a non-interactive request.
poweroff_calls() {
    on_mock '
for stamp, method, args in manager.GetCalls(dbus_interface="org.freedesktop.DBus.Mock"):
    if method == "PowerOff":
        print(method, " ".join(str(bool(a)) for a in args))
'
}

powered_off() { [ -n "$(poweroff_calls)" ]; }
one_poweroff() { [ "$(poweroff_calls)" = "PowerOff False" ]; }

# Waits up to $1 seconds for a PowerOff; it must be exactly one
# non-interactive one, and stay one.
expect_one_poweroff() {
    wait_until "$1" powered_off && holds_for 1 one_poweroff
}

self_check() {
    start_private_system_bus
    start_mock_logind
    check "no PowerOff before the request" test -z "$(poweroff_calls)"
    on_mock 'manager.PowerOff(False, dbus_interface="org.freedesktop.login1.Manager")'
    check "the mock logs one non-interactive PowerOff" expect_one_poweroff 5
}

# The time in tenths of a second.
now_tenths() { echo $(($(now_ms) / 100)); }

planner_check() {
    require_private_bus
    on_mock 'manager.ClearCalls(dbus_interface="org.freedesktop.DBus.Mock")'
    start_x
    local folder when reminded arrived status
    folder=$(new_folder planner)
    printf '00110' >"$folder/tolvik.ini"
    wait_until 30 minute_with_room
    when=$(date +'%d.%m.%Y %H:%M')
    printf '%s\r\npower off test\r\n(null)\r\n0010000000\r\n' "$when" >"$folder/tolvik.dat"
    # No session bus: the notification goes nowhere, and never to the machine's.
    start_planner "$folder" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_QPA_PLATFORM=xcb

    # The reminder: the record leaves the diary.
    if ! wait_until 20 test ! -s "$folder/tolvik.dat"; then
        check "the record with the power-off switch is reminded" false
        return
    fi
    reminded=$(now_tenths)
    check "no PowerOff at the reminder" test -z "$(poweroff_calls)"
    wait_until 15 powered_off
    arrived=$(now_tenths)
    check "PowerOff arrives" powered_off
    echo "PowerOff $(((arrived - reminded) / 10)).$(((arrived - reminded) % 10)) s after the reminder"
    check "about five seconds after the reminder" test $((arrived - reminded)) -ge 45 -a $((arrived - reminded)) -le 70
    check "the program ends" wait_until 10 has_ended "$pid"
    wait "$pid"
    status=$?
    check "the program ends normally" test "$status" -eq 0
    check "exactly one non-interactive PowerOff" one_poweroff
}

case "${1:-}" in
--self-check) self_check ;;
"" | -*)
    echo "usage: $0 --self-check | $0 path/to/tolvik"
    exit 2
    ;;
*)
    require_tools Xvfb xdpyinfo openbox xprop
    binary=$(readlink -f "$1")
    self_check
    planner_check
    ;;
esac

e2e_end
