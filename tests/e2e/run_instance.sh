#!/usr/bin/env bash
# End-to-end: one planner per folder, and the starts that cannot go on, on the
# real binary under Xvfb with a window manager (openbox), checked from outside
# with xdotool and xprop. Usage: run_instance.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
e2e_begin "$1"
chmod 755 "$work"

# The planners get no XDG folders of the machine's: each keeps its data and
# its socket under the home of its own folder.
own_folders=(-u XDG_RUNTIME_DIR -u XDG_DATA_HOME -u XDG_CACHE_HOME)

# The exit status of a process that must end by itself within 10 s; 124 (and
# the process killed) when it does not.
status_of() { # pid
    if wait_until 10 has_ended "$1"; then
        wait "$1" 2>/dev/null
        return
    fi
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 124
}

# 1. The per-user data folder cannot be made: an error box, then status 1.
folder=$(new_folder blocked-data)
mkdir -p "$folder/home/.local/share"
printf 'in the way' >"$folder/home/.local/share/Tolvik"
start_planner "$folder" "${own_folders[@]}"
check "data folder blocked: an error box in English" wait_until 15 has_box "$pid" '^Error — Tolvik$'
check "data folder blocked: the box closes on Return" close_box "$pid" '^Error — Tolvik$'
status_of "$pid"
check "data folder blocked: exit status 1" test $? -eq 1
check "data folder blocked: the file in the way is kept" test "$(cat "$folder/home/.local/share/Tolvik")" = "in the way"

# 2. The lock file cannot be made (a folder in its place): an error box in
#    the language of the options, status 1.
folder=$(new_folder blocked-lock)
printf '00100' >"$folder/tolvik.ini"
mkdir "$folder/tolvik.lock"
start_planner "$folder" "${own_folders[@]}"
check "lock blocked: an error box in Russian" wait_until 15 has_box "$pid" '^Ошибка — Толвик$'
check "lock blocked: the box closes on Return" close_box "$pid" '^Ошибка — Толвик$'
status_of "$pid"
check "lock blocked: exit status 1" test $? -eq 1

# 3. Four starts in the same instant: one planner runs, the others exit 0.
folder=$(new_folder together)
printf '00110' >"$folder/tolvik.ini"
together=()
survivor=""
for _ in 1 2 3 4; do
    start_planner "$folder" "${own_folders[@]}"
    together+=("$pid")
done
running_count() {
    local n=0 pid
    for pid in "${together[@]}"; do is_running "$pid" && n=$((n + 1)); done
    echo "$n"
}
one_left() { [ "$(running_count)" -eq 1 ]; }
check "four at once: one planner left running" wait_until 15 one_left
check "four at once: still exactly one a second later" holds_for 1 one_left
statuses=""
for pid in "${together[@]}"; do
    if is_running "$pid"; then
        survivor=$pid
    else
        status_of "$pid"
        statuses+="$? "
    fi
done
check "four at once: the others exit 0" test "$statuses" = "0 0 0 "
check "four at once: the planner has its window" wait_until 10 has_window "$survivor"

# 4. The planner is killed; the next start takes its lock over and runs; a
#    start after that brings the window up from the taskbar and exits 0.
kill -9 "$survivor"
status_of "$survivor"
check "killed: its lock is left behind" test -e "$folder/tolvik.lock"
start_planner "$folder" "${own_folders[@]}"
restarted=$pid
check "killed: the next start runs the planner" wait_until 10 has_window "$restarted"
window=$(main_window_of "$restarted")
xdotool windowminimize --sync "$window" 2>/dev/null
check "killed: the window minimised" wait_until 5 is_iconic "$window"
run_planner "$folder" "$folder/later.log" 20 "${own_folders[@]}"
check "killed: a later start exits 0" test $? -eq 0
check "killed: and brings the window up" wait_until 5 is_viewable "$window"
check "killed: no longer minimised" wait_until 5 is_not_iconic "$window"
stop "$restarted"

# 5. A folder holding a diary that this user cannot write: the planner uses it,
#    the records show, and a notice says saves will fail.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    folder=$(new_folder read-only)
    printf '00110' >"$folder/tolvik.ini"
    printf '%s 23:59\r\ntoday\r\n(null)\r\n0000000000\r\n' "$(date +%d.%m.%Y)" >"$folder/tolvik.dat"
    cp "$folder/tolvik.dat" "$work/read-only.orig"
    chown -R 65534:65534 "$folder/home"
    chmod 555 "$folder"
    listing=$(ls "$folder")
    # Its output is the test's (stdout.log), written by root: not the planner's.
    start_planner "$folder" "${own_folders[@]}" setpriv --reuid=65534 --regid=65534 --clear-groups
    check "read-only folder: a notice box" wait_until 15 has_box "$pid" '^Error — Tolvik$'
    check "read-only folder: the notice closes on Return" close_box "$pid" '^Error — Tolvik$'
    check "read-only folder: the planner runs on" wait_until 5 has_window "$pid"
    check "read-only folder: still running after the notice" is_running "$pid"
    check "read-only folder: nothing written beside the diary" test "$(ls -I stdout.log "$folder")" = "$listing"
    check "read-only folder: the diary untouched" cmp -s "$folder/tolvik.dat" "$work/read-only.orig"
    stop "$pid"
else
    echo "SKIP: read-only folder (needs root and setpriv to run as another user)"
fi

e2e_end
