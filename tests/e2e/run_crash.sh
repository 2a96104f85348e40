#!/usr/bin/env bash
# End-to-end: the real planner killed with SIGKILL at random moments, hundreds
# of times, while several hundred records of a diary of thousands fall due in
# one minute (its wall clock set by libfaketime, its timers on the real
# monotonic clock). After every kill the diary holds exactly one of the states
# the reminders pass through, and the next start reads it without an error box.
# The rounds are run by crash_rounds.py; see there what a state is.
# Usage: run_crash.sh path/to/tolvik [more options of crash_rounds.py]
# A run prints its seed; --seed N makes the same diary and the same waits again.
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
require_tools /usr/bin/python3
faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -e "$faketime_library" ]; then
    echo "missing libfaketime: install the test packages (scripts/install-deps.sh)"
    exit 1
fi
e2e_begin "$1"
shift
# No bus of the machine's: the notifications of the reminders go nowhere.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
# A started planner read its diary cleanly: its window is up and no error box
# (2 when there is no window). The rounds run it in shells of their own.
reads_cleanly() { # pid
    window_of "$1" >/dev/null || return 2
    ! error_box_of "$1" >/dev/null
}
export -f now_ms wait_until main_window_of window_of box_of is_viewable error_box_of reads_cleanly

# The check sees a box when there is one: a diary with a date that is none.
folder=$(new_folder bad-date)
printf '00110' >"$folder/tolvik.ini"
printf '31.02.2027 10:30\r\nno such day\r\n(null)\r\n0000000000\r\n' >"$folder/tolvik.dat"
start_planner "$folder"
box_up() { error_box_of "$1" >/dev/null; } # pid
check "a diary with a bad date: its box is up" wait_until 20 box_up "$pid"
reads_cleanly "$pid"
check "the start check sees the box" test $? -eq 1
stop "$pid"

# Planners side by side: most of a round is the wait for the first tick.
lanes=${CRASH_LANES:-3}
folders=()
for lane in $(seq 1 "$lanes"); do
    folder=$(new_folder "lane$lane")
    printf '00110' >"$folder/tolvik.ini"
    folders+=("$folder")
done

/usr/bin/python3 "$(dirname "$0")/crash_rounds.py" --checks "$work/checks" --keep "${TMPDIR:-/tmp}" "$@" "${folders[@]}"
check "the rounds ran to their end" test $? -eq 0
while IFS=$'\t' read -r ok name; do
    check "$name" test "$ok" = 1
done <"$work/checks"

e2e_end
