#!/usr/bin/env bash
# End-to-end: the real planner started on hostile files and surroundings. For
# each case the start survives (the window comes up, every box it raises is
# one box and closes), nothing is written back over the files, and memory
# stays bounded. Usage: run_hostile.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
e2e_begin "$1"
chmod 755 "$work"

# Its error boxes: Qt puts the application's name after the title.
error_title='^(Error|Ошибка)'
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
# Every data file's kind, size, time and content; the planner's own log and
# lock and the home folder aside.
fingerprint() { # folder
    (cd "$1" && find . -mindepth 1 \( -path ./home -o -name stdout.log -o -name tolvik.lock \) -prune -o -print |
        sort | while read -r name; do
            stat -c '%n %F %s %Y' "$name"
            [ -f "$name" ] && [ -r "$name" ] && head -c 1048576 "$name" | sha256sum
        done)
}

boxes=0
# Starts the folder's planner (with `env` arguments: unset or set variables,
# then maybe a command to run it under),
# closes the boxes it raises, and leaves its pid in $pid.
start_case() { # folder, arguments of env
    start_planner "$@"
    boxes=0
    local deadline=$(($(now_ms) + 60000))
    while [ "$(now_ms)" -lt "$deadline" ]; do
        if has_box "$pid" "$error_title"; then
            close_box "$pid" "$error_title" && boxes=$((boxes + 1))
        elif has_window "$pid"; then
            # A box may still come once the window is up.
            wait_until 2 has_box "$pid" "$error_title" || return 0
        fi
        sleep 0.1
    done
}
runs() { is_running "$1" && has_window "$1"; }
# AddressSanitizer's shadow memory and quarantine multiply what a process holds.
memory_factor=1
[ -n "${ASAN_OPTIONS:-}" ] && memory_factor=4
peak_below() { local kib; kib=$(peak_kib "$1"); [ -n "$kib" ] && [ "$kib" -lt $(($2 * memory_factor)) ]; }

# One case: NAME, BOXES (how many boxes it must raise), PEAK (MiB), setup
# command (run in the fresh folder), then environment for the planner.
run_case() {
    local name=$1 want_boxes=$2 peak_mib=$3 setup=$4
    shift 4
    local folder
    folder=$(new_folder "$name")
    printf '00110' >"$folder/tolvik.ini"
    (cd "$folder" && eval "$setup")
    local before
    before=$(fingerprint "$folder")
    start_case "$folder" "$@"
    check "$name: the planner runs, its window up" runs "$pid"
    check "$name: $want_boxes box(es) said what was wrong" test "$boxes" -eq "$want_boxes"
    check "$name: nothing written back" test "$(fingerprint "$folder")" = "$before"
    check "$name: memory below $peak_mib MiB" peak_below "$pid" $((peak_mib * 1024))
    stop "$pid"
}

today=$(date +%d.%m.%Y)
record() { printf '%s %s\r\n%s\r\n(null)\r\n0000000000\r\n' "$1" "$2" "$3"; }

run_case folder 1 120 'mkdir tolvik.dat'
run_case fifo 1 120 'mkfifo tolvik.dat'
run_case dev-zero 1 120 'ln -s /dev/zero tolvik.dat'
run_case dangling-link 1 120 'ln -s /nonexistent/diary tolvik.dat'
run_case binary-garbage 1 120 'head -c 65536 /dev/urandom >tolvik.dat'
run_case diary-300MB 1 120 'truncate -s 300M tolvik.dat'
run_case bad-dates 1 200 "for i in \$(seq 5000); do record 31.02.2004 09:00 bad\$i; done >tolvik.dat"
run_case line-50MB 0 700 "{ record $today 23:59 x; printf '%s 23:58\r\n' $today; head -c 52428800 /dev/zero | tr '\\\\0' m; printf '\r\n(null)\r\n0000000000\r\n'; } >tolvik.dat"
run_case note-100MB 1 120 'truncate -s 100M note.txt'
run_case ini-garbage 0 120 'head -c 3000 /dev/urandom >tolvik.ini'
run_case no-home 0 120 'touch tolvik.portable' -u HOME -u XDG_RUNTIME_DIR
run_case no-runtime-dir 0 120 'true' -u XDG_RUNTIME_DIR
# The date format stays dd.MM.yyyy whatever the locale: with "20110" the
# window shows only when a record falls on today, which it finds by that text.
run_case lang-c 0 120 "printf 20110 >tolvik.ini; record $today 23:59 today >tolvik.dat" LANG=C LC_ALL=C
run_case lang-ru 0 120 "printf 20110 >tolvik.ini; record $today 23:59 today >tolvik.dat" LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# A diary this user cannot read: the planner runs as nobody on a folder it
# may write its lock into.
if [ "$(id -u)" -eq 0 ]; then
    folder=$(new_folder unreadable)
    printf '00110' >"$folder/tolvik.ini"
    record "$today" 23:59 secret >"$folder/tolvik.dat"
    chmod 000 "$folder/tolvik.dat"
    chown -R 65534:65534 "$folder/home"
    chmod 777 "$folder"
    before=$(fingerprint "$folder")
    start_case "$folder" -u XDG_RUNTIME_DIR setpriv --reuid=65534 --regid=65534 --clear-groups
    check "unreadable: the planner runs, its window up" runs "$pid"
    check "unreadable: one box said what was wrong" test "$boxes" -eq 1
    check "unreadable: nothing written back" test "$(fingerprint "$folder")" = "$before"
    stop "$pid"
else
    echo "SKIP: unreadable diary (needs root to run as another user)"
fi

e2e_end
