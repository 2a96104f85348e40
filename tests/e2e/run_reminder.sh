#!/usr/bin/env bash
# End-to-end: records fall due in the real planner under Xvfb with a window
# manager (openbox). The run brings its own services and touches none of the
# machine's: a session bus (dbus-daemon) with python3-dbusmock's notification
# daemon, and a PulseAudio server with a null sink, each stopped by its pid.
# The planner gets a system bus address that leads nowhere, so nothing it does
# can reach the machine's logind (the power-off has run_poweroff.sh).
# Usage: run_reminder.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
require_tools pulseaudio pactl
require_dbusmock
e2e_begin "$1"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"

# The bundled wave lasts 5.14 s; the alarm replays it every 5.01 s.
wave_seconds=6

# Services ---------------------------------------------------------------------

start_session_bus() {
    start_bus session --session || return 1
    case "$bus_address" in
    unix:*) export DBUS_SESSION_BUS_ADDRESS=$bus_address ;;
    *) return 1 ;;
    esac
}

# Runs a python snippet with `daemon`, the notification daemon's object on the
# private session bus.
on_notifications() {
    /usr/bin/python3 - "$DBUS_SESSION_BUS_ADDRESS" "$1" <<'PY'
import sys
import dbus
bus = dbus.bus.BusConnection(sys.argv[1])
daemon = bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
exec(sys.argv[2])
PY
}

start_notification_daemon() {
    start_mock notification_daemon "$work/notifications.log" "$DBUS_SESSION_BUS_ADDRESS" \
        org.freedesktop.Notifications /org/freedesktop/Notifications
}

# The id the daemon gave the notification whose body is $1, from its call
# log: the daemon numbers them from 1 in the order they came.
notification_id() { # body
    grep -F ' Notify "Tolvik" ' "$work/notifications.log" | grep -n -F "\"Tolvik\" \"$1\"" | head -n 1 | cut -d: -f1
}

notifications_about() { # text, count: how many notifications hold the text
    [ "$(grep -F ' Notify "Tolvik" ' "$work/notifications.log" | grep -c -F "$1")" -eq "$2" ]
}

notified() { # body
    grep -q -F "Notify \"Tolvik\" 0 \"\" \"Tolvik\" \"$1\" [\"default\", \"Tolvik\"]" "$work/notifications.log"
}

# The user clicks the notification: the daemon says its default action was invoked.
click_notification() { # id
    on_notifications "daemon.EmitSignal('org.freedesktop.Notifications', 'ActionInvoked', 'us', [dbus.UInt32($1), 'default'], dbus_interface='org.freedesktop.DBus.Mock')"
}

# Diary records ------------------------------------------------------------------

# A minute that a planner started now meets at its first tick (minute_with_room).
due_minute() {
    wait_until 30 minute_with_room
    date +'%d.%m.%Y %H:%M'
}

# The same day a year later, as the planner dates a yearly record's copy.
next_year() { # "dd.mm.yyyy hh:mm"
    local day=${1:0:5}
    [ "$day" = "29.02" ] && day="28.02"
    echo "$day.$((${1:6:4} + 1))${1:10}"
}

record() { # "date time", message, file, switches
    printf '%s\r\n%s\r\n%s\r\n%s\r\n' "$1" "$2" "$3" "$4"
}

# Clicks the Reminder page's ok button: 448, 336 from the window's top left
# corner, found on screen with xwininfo (xdotool's own window offset counts
# the window manager's frame twice).
click_ok() { # window
    local x y
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
    [ -n "$x" ] && [ -n "$y" ] && xdotool mousemove "$((x + 448))" "$((y + 336))" click 1
}

file_is() { cmp -s "$1" "$2"; } # file, expected
# The same, saying how they differ when they do.
file_ends_as() { # file, expected
    file_is "$1" "$2" && return 0
    echo "$1 holds:"
    cat -A "$1"
    echo "expected:"
    cat -A "$2"
    return 1
}
lines_are() { [ "$(wc -l <"$1")" -eq "$2" ]; } # file, count

# Checks --------------------------------------------------------------------------

check "session bus of our own" start_session_bus
check "notification daemon on it" start_notification_daemon
check "sound server of our own" start_sound_server

# 1. A record of the current minute, yearly, whose file is a script with
#    blanks, ";" and "$()" in its path: the planner starts in the tray (here a
#    minimised window, Xvfb has no tray), and at its minute the window comes
#    up, the script runs once and nothing else, the notification arrives, and
#    the file holds the other record and the copy for next year.
folder=$(new_folder launch)
mkdir -p "$folder/my scripts; \$(touch pwned)"
script="$folder/my scripts; \$(touch pwned)/remind me;now.sh"
printf '#!/bin/sh\necho ran >>"%s"\n' "$folder/marker" >"$script"
chmod +x "$script"
when=$(due_minute)
{
    record "$when" "launch test" "$script" "1000000000"
    record "01.01.2099 10:00" "later" "(null)" "0000000000"
} >"$folder/tolvik.dat"
{
    record "01.01.2099 10:00" "later" "(null)" "0000000000"
    record "$(next_year "$when")" "launch test" "$script" "1000000000"
} >"$work/launch.expected"
start_planner "$folder"
window=$(window_of "$pid")
check "the script ran" wait_until 10 test -s "$folder/marker"
check "the window came up" wait_until 10 is_not_iconic "$window"
check "the window is viewable" is_viewable "$window"
wait_until 10 file_is "$folder/tolvik.dat" "$work/launch.expected"
check "the record left, the yearly copy stands at the end" file_ends_as "$folder/tolvik.dat" "$work/launch.expected"
check "a notification with the message" wait_until 10 notified "launch test"
check "the script ran once" holds_for 3 lines_are "$folder/marker" 1
check "no shell read the path" test ! -e "$folder/pwned"
check "the planner still runs" kill -0 "$pid"
# The sound comes from a module loaded at the first alarm; this one had none.
check "no sound libraries loaded without an alarm" sh -c "! grep -q -e libQt6Multimedia -e libpulse /proc/$pid/maps"

# The user minimises the window; a click on the notification brings it up.
xdotool windowminimize "$window"
check "minimised" wait_until 10 is_iconic "$window"
id=$(notification_id "launch test")
check "the notification is clicked" click_notification "${id:-0}"
check "the click brings the window up" wait_until 10 is_not_iconic "$window"
stop "$pid"

# 2. Records with sound, one silenced by ok, one by minimising: the stream
#    plays on the sound server past the wave's length, then stops. A third
#    planner has no sound module: its reminder comes all the same, silent.
declare -A sound_pid
when=$(due_minute)
for way in ok minimise no-module; do
    folder=$(new_folder "sound-$way")
    printf '00110' >"$folder/tolvik.ini"
    record "$when" "ring $way" "(null)" "0100000000" >"$folder/tolvik.dat"
    [ "$way" = no-module ] && rm "$folder/tolvik_alarm_sound.so"
    start_planner "$folder"
    sound_pid[$way]=$pid
done
for way in ok minimise; do
    pid=${sound_pid[$way]}
    check "$way: the alarm plays" wait_until 15 rings "$pid"
    check "$way: through the module beside the planner" \
        grep -q "$work/sound-$way/tolvik_alarm_sound.so" "/proc/$pid/maps"
done
pid=${sound_pid[no-module]}
log="$work/sound-no-module/stdout.log"
said_once() { [ "$(grep -c 'the alarm stays silent: no sound module at' "$log")" -eq 1 ]; }
silent_said_once() { silent "$pid" && said_once; }
check "no module: the reminder's notification" wait_until 15 notified "ring no-module"
check "no module: the window is viewable" is_viewable "$(window_of "$pid")"
check "no module: says why the alarm is silent" wait_until 10 said_once
check "no module: nothing plays, and it is said once only" holds_for "$wave_seconds" silent_said_once
check "no module: the planner still runs" kill -0 "$pid"
stop "$pid"
# Side by side: both stay on top, and centred one would cover the other's button.
xdotool windowmove --sync "$(window_of "${sound_pid[ok]}")" 0 0
xdotool windowmove --sync "$(window_of "${sound_pid[minimise]}")" 505 0
for way in ok minimise; do
    pid=${sound_pid[$way]}
    check "$way: still plays past the wave's length" holds_for "$wave_seconds" rings "$pid"
done
pid=${sound_pid[ok]}
window=$(window_of "$pid")
check "ok: the button is clicked" click_ok "$window"
check "ok: silent after ok" wait_until 5 silent "$pid"
check "ok: stays silent" holds_for "$wave_seconds" silent "$pid"
pid=${sound_pid[minimise]}
window=$(window_of "$pid")
xdotool windowminimize "$window"
check "minimise: silent after minimising" wait_until 5 silent "$pid"
check "minimise: stays silent" holds_for "$wave_seconds" silent "$pid"
stop "${sound_pid[ok]}"
stop "${sound_pid[minimise]}"

# 3. A suspend of the running planner: it stops, its wall clock jumps twenty
#    minutes on (libfaketime, read from a file the test rewrites; the timers'
#    monotonic clock left real), and it goes on. The records of the minutes it
#    slept through come at once, each once, marked with their time; a record
#    after the wake stays.
faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -e "$faketime_library" ]; then
    check "libfaketime installed (scripts/install-deps.sh)" false
    e2e_end
    exit
fi
folder=$(new_folder suspend)
printf '00110' >"$folder/tolvik.ini"
clock="$work/suspend-clock"
echo "+0" >"$clock"
due_minute >/dev/null
five=$(date -d "+5 min" +'%d.%m.%Y %H:%M')
ten=$(date -d "+10 min" +'%d.%m.%Y %H:%M')
forty=$(date -d "+40 min" +'%d.%m.%Y %H:%M')
wake_day=$(date -d "+20 min" +'%d.%m.%Y')
{
    record "$ten" "ten minutes on" "(null)" "0000000000"
    record "$forty" "forty minutes on" "(null)" "0000000000"
    record "$five" "five minutes on" "(null)" "0000000000"
} >"$folder/tolvik.dat"
cp "$folder/tolvik.dat" "$work/suspend.expected.before"
record "$forty" "forty minutes on" "(null)" "0000000000" >"$work/suspend.expected"
# The mark of a late record: its time, with its date when it was the day before.
late_mark() { # "date time"
    if [ "${1:0:10}" = "$wake_day" ]; then echo "[${1:11:5}] "; else echo "[$1] "; fi
}
start_planner "$folder" LD_PRELOAD="$faketime_library" FAKETIME_TIMESTAMP_FILE="$clock" FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
window=$(window_of "$pid")
check "suspend: the window is up" wait_until 20 is_viewable "$window"
check "suspend: nothing due before the sleep" holds_for 2 file_is "$folder/tolvik.dat" "$work/suspend.expected.before"
kill -STOP "$pid"
echo "+1200" >"$clock"
kill -CONT "$pid"
wait_until 10 file_is "$folder/tolvik.dat" "$work/suspend.expected"
check "suspend: both records of the slept minutes left the diary" \
    file_ends_as "$folder/tolvik.dat" "$work/suspend.expected"
check "suspend: the five-minute record, marked late" \
    wait_until 10 notified "$(late_mark "$five")five minutes on"
check "suspend: the ten-minute record, marked late" notified "$(late_mark "$ten")ten minutes on"
check "suspend: in file order" test "$(notification_id "$(late_mark "$ten")ten minutes on")" -lt \
    "$(notification_id "$(late_mark "$five")five minutes on")"
check "suspend: each once" holds_for 3 notifications_about "minutes on" 2
stop "$pid"

e2e_end
