#!/usr/bin/env bash
# End-to-end: every kind of save of the real planner on a full disk and under
# a file size limit. Each one fails with an error box, the old file stays byte
# for byte, and the planner runs on: the reminder's rewrite, a new record, a
# delete, a postpone, the note, the phone book, the options line and the
# start-with-session entry. Usage: run_fulldisk.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
e2e_begin "$1"
faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
if [ ! -e "$faketime_library" ]; then
    echo "missing libfaketime: install the test packages (scripts/install-deps.sh)"
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: a small full filesystem needs root to mount"
    echo "e2e: 0 passed, 0 failed"
    exit 0
fi
mounts=()
unmount_all() {
    local point
    for point in "${mounts[@]}"; do umount -l "$point" 2>/dev/null; done
    e2e_cleanup
}
trap unmount_all EXIT

# Where the controls are, in the window's own coordinates (English captions).
tab=(40 122 203 270 331 387 441)
row1=(60 109) message=(255 210) hour=(377 109) add_save=(447 339)
box1=(45 131) options_save=(448 331)
memo=(250 200) notepad_save=(60 52)
phones_read=(60 55) phone_name=(170 288) phone_add=(448 344)

window=""
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.3; }
# An error box came up: it is closed with Return, and the planner runs on.
error_said() { # pid
    wait_until 20 has_box "$1" '^Error' && close_box "$1" '^Error' && is_running "$1"
}
answer_yes() { wait_until 20 has_question "$1" && press_in "$(question_box_of "$1")" alt+y; }
same() { cmp -s "$1" "$2"; }

record() { printf '%s %s\r\n%s\r\n(null)\r\n%s\r\n' "$1" "$2" "$3" "${4:-0000000000}"; }

# A folder's data files, the planner told to keep them in the per-user folder
# of its home; the home's data and config folders each on a filesystem of
# their own when asked.
prepare() { # folder
    local data="$1/home/.local/share/Tolvik"
    mkdir -p "$data" "$1/home/.config/autostart"
    printf '00110' >"$data/tolvik.ini" # shown, English, on top
    {
        record 15.06.2027 10:30 'due now' 1000000000
        for i in $(seq 40); do record 15.06.2027 "2$((i % 4)):0$((i % 10))" "later $i"; done
    } >"$data/tolvik.dat"
    head -c 1500 /dev/zero | tr '\0' n >"$data/note.txt"
    for i in $(seq 30); do printf 'Name %s\r\n12-34-56 /  __-__-__ /  _-___-____-___\r\n(null)\r\n' "$i"; done \
        >"$data/phones.dat"
    mkdir -p "$work/orig-$(basename "$1")"
    cp -a "$data/." "$work/orig-$(basename "$1")/"
}
fill() { # folder: writes until the filesystem is full
    dd if=/dev/zero of="$1/filler" bs=1k 2>/dev/null
    return 0
}
mount_small() { # folder
    mount -t tmpfs -o size=64k,mode=0755 tmpfs "$1" || return 1
    mounts+=("$1")
}
unchanged() { # folder, file name
    same "$1/home/.local/share/Tolvik/$2" "$work/orig-$(basename "$1")/$2"
}

# Starts the planner with its clock ten seconds before the first record's
# minute, under the command given (which ends with `exec "$@"`).
start_limited() { # folder, launcher...
    local folder=$1
    shift
    start_planner "$folder" TZ=UTC LD_PRELOAD="$faketime_library" FAKETIME='@2027-06-15 10:29:50' \
        FAKETIME_DONT_FAKE_MONOTONIC=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@"
    window=$(window_of "$pid")
    # Without its window nothing below can be clicked: the run ends here.
    if [ -z "$window" ] || ! wait_until 20 is_viewable "$window"; then
        check "the planner came up" false
        cat "$folder/stdout.log"
        exit 1
    fi
}

# Every save the user can make, each expected to fail with a box and to leave
# its file as it was.
try_every_save() { # name, folder
    local name=$1 folder=$2
    check "$name: the reminder's rewrite fails with a box" error_said "$pid"
    check "$name: the reminded record stays in the diary" unchanged "$folder" tolvik.dat

    click "${tab[1]}" 30
    click "${message[@]}"
    xdotool type --delay 20 'new'
    click "${hour[@]}"
    xdotool key ctrl+a && xdotool type 7
    click "${add_save[@]}"
    check "$name: a new record fails with a box" error_said "$pid"
    check "$name: the diary unchanged after the new record" unchanged "$folder" tolvik.dat

    click "${tab[0]}" 30
    click "${row1[@]}"
    click "${row1[@]}" 3
    xdotool key Down Down Down Return # delete (sorting by date is off under "today")
    answer_yes "$pid"
    check "$name: a delete fails with a box" error_said "$pid"
    check "$name: the diary unchanged after the delete" unchanged "$folder" tolvik.dat

    click "${row1[@]}"
    click "${row1[@]}" 3
    xdotool key Down Down Down Down Return # move to the next day
    answer_yes "$pid"
    check "$name: a postpone fails with a box" error_said "$pid"
    check "$name: the diary unchanged after the postpone" unchanged "$folder" tolvik.dat

    click "${tab[4]}" 30
    click "${memo[@]}"
    xdotool type --delay 20 'more'
    click "${notepad_save[@]}"
    check "$name: the note's save fails with a box" error_said "$pid"
    check "$name: note.txt unchanged" unchanged "$folder" note.txt

    click "${tab[5]}" 30
    click "${phones_read[@]}"
    click "${phone_name[@]}"
    xdotool type --delay 20 'Anna'
    click "${phone_add[@]}"
    check "$name: the phone book's save fails with a box" error_said "$pid"
    check "$name: phones.dat unchanged" unchanged "$folder" phones.dat
}

# 1. A full filesystem under the data folder and another under the autostart
#    folder.
folder=$(new_folder full)
prepare "$folder"
data="$folder/home/.local/share/Tolvik"
tmp_copy="$work/full-data"
cp -a "$data" "$tmp_copy"
mount_small "$data" && cp -a "$tmp_copy/." "$data/"
mount_small "$folder/home/.config/autostart"
# The disks fill up while the planner runs (its lock is made at start).
start_limited "$folder" env
fill "$data"
fill "$folder/home/.config/autostart"
try_every_save "full disk" "$folder"
click "${tab[2]}" 30
click "${box1[@]}"
click "${options_save[@]}"
check "full disk: the options' save fails with a box" error_said "$pid"
check "full disk: tolvik.ini unchanged" unchanged "$folder" tolvik.ini
# Room for the options line again, none for the session entry: the line is
# saved, the entry fails with its own box.
rm -f "$data/filler"
click "${tab[2]}" 30
click 45 227 # start with the session
click "${options_save[@]}"
check "full disk: the session entry fails with a box" error_said "$pid"
check "full disk: no session entry left" test ! -e "$folder/home/.config/autostart/Tolvik.desktop"
check "full disk: the planner runs on" kill -0 "$pid"
stop "$pid"

# 2. A file size limit of 1 KiB (bash counts `ulimit -f` in KiB), SIGXFSZ
#    ignored: every data file is larger, so every save fails.
folder=$(new_folder limit)
prepare "$folder"
start_limited "$folder" bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' limit
try_every_save "size limit" "$folder"
check "size limit: the planner runs on" kill -0 "$pid"
stop "$pid"

e2e_end
