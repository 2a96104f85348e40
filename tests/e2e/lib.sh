# shellcheck shell=bash
# Shared by the end-to-end scripts: a private X server (Xvfb) with a window
# manager (openbox), fresh program folders holding a copy of the planner,
# services of the run's own (a sound server, D-Bus buses, python3-dbusmock's
# mocks), and checks made from outside with xdotool, xprop, xwininfo and pactl.
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_begin path/to/tolvik          # starts X and the window manager
#   folder=$(new_folder NAME); start_planner "$folder"   # its pid in $pid
#   check "what it shows" wait_until 20 is_viewable "$(window_of "$pid")"
#   e2e_end                           # the summary line; fails when a check did
#
# Nothing here sleeps for a fixed time: every wait polls for its condition, and
# a service the run starts is waited for until it answers (wait_for_service).

binary=""
work=""
passed=0
failed=0
pids=()

# The time in milliseconds, for deadlines.
now_ms() {
    local micros=${EPOCHREALTIME//[!0-9]/}
    echo $((10#$micros / 1000))
}

# Runs a command every tenth of a second until it succeeds; fails when it has
# not within TIMEOUT whole seconds. The command runs at least once, and once
# more at the deadline.
wait_until() { # timeout, then a command
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Holds the condition for the whole time given, checked every tenth of a second.
holds_for() { # seconds, then a command
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    while [ "$(now_ms)" -lt "$deadline" ]; do
        "$@" || return 1
        sleep 0.1
    done
}

check() { # name, then a command that must succeed
    local name=$1
    shift
    if "$@"; then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        failed=$((failed + 1))
    fi
}

require_tools() { # tool...
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "missing $tool: install the test packages (scripts/install-deps.sh)"
            exit 1
        fi
    done
}

# python3-dbusmock, for Debian's own python3.
require_dbusmock() {
    require_tools /usr/bin/python3 dbus-daemon dbus-send
    if ! /usr/bin/python3 -c 'import dbusmock' 2>/dev/null; then
        echo "missing python3-dbusmock: install the test packages (scripts/install-deps.sh)"
        exit 1
    fi
}

has_line() { [ -s "$1" ] && [ "$(wc -l <"$1")" -ge 1 ]; }

is_running() { kill -0 "$1" 2>/dev/null; } # pid
has_ended() { ! is_running "$1"; }           # pid

# Ends a process: SIGTERM, up to 10 s (a sanitized planner checks for leaks
# as it ends), then SIGKILL. Never waits unbounded.
stop() { # pid
    kill "$1" 2>/dev/null
    wait_until 10 has_ended "$1" || kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# Stops the processes the run started from the given place in $pids on, the
# last started first.
stop_since() { # index in pids
    local i
    for ((i = ${#pids[@]} - 1; i >= $1; i--)); do stop "${pids[i]}"; done
    pids=("${pids[@]:0:$1}")
}
stop_all() { stop_since 0; }

# The run's folder goes with every process the run started; folders a check
# made read-only are opened again first.
e2e_cleanup() {
    stop_all
    [ -n "$work" ] || return 0
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}

# The run's own folder, $work, removed at its end with every process it started.
e2e_setup() {
    work=$(mktemp -d /tmp/tolvik-e2e.XXXXXX)
    trap e2e_cleanup EXIT
}

# Services ---------------------------------------------------------------------

# How long a service the run starts may take to answer: long enough for a
# busy 2-core machine, and three times that beside the sanitized build's tests.
service_seconds=30
[ -n "${ASAN_OPTIONS:-}" ] && service_seconds=90

# Waits until a service the run started answers: polls the command every tenth
# of a second for up to service_seconds. A service whose process has ended
# fails at once; a failure names the service and shows its log.
wait_for_service() { # name, pid, log, then a command that succeeds once it is ready
    local name=$1 pid=$2 log=$3
    shift 3
    if wait_until "$service_seconds" service_settled "$pid" "$@" && "$@"; then
        return 0
    fi
    if is_running "$pid"; then
        echo "$name did not answer within $service_seconds s:"
    else
        echo "$name ended before it answered:"
    fi
    cat "$log" 2>/dev/null
    return 1
}
service_settled() { # pid, then the readiness command
    local pid=$1
    shift
    "$@" || has_ended "$pid"
}

# Xvfb picks a free display itself and writes its number once it accepts
# connections; the display must then answer a client, and keep its socket in
# /tmp/.X11-unix: openbox cannot connect without it, while xcb clients would
# still get through the abstract socket.
x_server_ready() {
    has_line "$work/display" || return 1
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    xdpyinfo >/dev/null 2>&1 && [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ]
}

start_x_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for_service Xvfb "$!" "$work/xvfb.log" x_server_ready
}

# A window manager announces itself with a check window on the root window.
wm_is_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for_service openbox "$!" "$work/openbox.log" wm_is_ready
}

# A server that another one's start or end got in the way of is started
# afresh: X servers starting at once on the machine (other runs, other
# suites) may take each other's socket in /tmp/.X11-unix. So that two of them
# do not meet again, each tries anew after a wait of its own, up to three
# times in all; a third failure ends the run. Services started before X
# keep running.
start_x() {
    local attempt first=${#pids[@]}
    for attempt in 1 2 3; do
        if start_x_server && start_window_manager && [ -S "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
            return 0
        fi
        echo "X did not start (attempt $attempt, display ${DISPLAY:-none})"
        stop_since "$first"
        [ "$attempt" -lt 3 ] && sleep "$((RANDOM % 3 + 1)).$((RANDOM % 10))"
    done
    exit 1
}

# A PulseAudio server of the run's own with a null sink, for every planner
# started after it; nothing is heard and the machine's sound is not touched.
sound_server_answers() { pactl info >/dev/null 2>&1; }
start_sound_server() {
    mkdir -p "$work/pulse"
    HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" PULSE_RUNTIME_PATH="$work/pulse" \
        pulseaudio --daemonize=no --use-pid-file=no -n --exit-idle-time=-1 --log-level=error \
        --load=module-null-sink --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" \
        >"$work/pulse.log" 2>&1 &
    pids+=($!)
    export PULSE_SERVER="unix:$work/pulse/native" PULSE_RUNTIME_PATH="$work/pulse"
    wait_for_service PulseAudio "$!" "$work/pulse.log" sound_server_answers
}

# A D-Bus daemon of the run's own, started with the given arguments (--session,
# or --config-file=FILE); its address is left in $bus_address once it answers.
bus_answers() { # address file
    has_line "$1" &&
        dbus-send --bus="$(head -n 1 "$1")" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetId >/dev/null 2>&1
}
start_bus() { # name, then arguments of dbus-daemon
    local name=$1
    shift
    dbus-daemon "$@" --nofork --print-address=1 >"$work/$name-bus.address" 2>"$work/$name-bus.log" &
    pids+=($!)
    wait_for_service "the $name bus" "$!" "$work/$name-bus.log" bus_answers "$work/$name-bus.address" || return 1
    # shellcheck disable=SC2034 # read by the caller
    bus_address=$(head -n 1 "$work/$name-bus.address")
}

# True once the name is owned on the bus at the address.
bus_name_owned() { # bus address, name
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# A python3-dbusmock template is ready once its name is owned and its object
# answers a call: the mock serves no call before its template is loaded.
mock_answers() { # bus address, name, object path
    bus_name_owned "$1" "$2" &&
        dbus-send --bus="$1" --print-reply --dest="$2" "$3" org.freedesktop.DBus.Mock.GetCalls >/dev/null 2>&1
}

# Starts a python3-dbusmock template on the bus of its kind that the
# environment names (DBUS_SESSION_BUS_ADDRESS or DBUS_SYSTEM_BUS_ADDRESS, which
# the caller has pointed at a bus of the run's own), logging the calls it gets.
start_mock() { # template, call log, bus address, name, object path
    /usr/bin/python3 -m dbusmock --template "$1" -l "$2" >"$work/$1-mock.log" 2>&1 &
    pids+=($!)
    wait_for_service "python3-dbusmock's $1" "$!" "$work/$1-mock.log" mock_answers "$3" "$4" "$5"
}

# The planner ---------------------------------------------------------------------

e2e_begin() { # path to the planner binary
    require_tools Xvfb xdpyinfo openbox xdotool xprop xwininfo
    binary=$(readlink -f "$1")
    e2e_setup
    start_x
    export QT_QPA_PLATFORM=xcb
}

# A fresh program folder with the binary in it, and the alarm's sound module
# beside it as in the build folder; the files are written by the caller.
new_folder() { # name
    local folder="$work/$1"
    local module
    module="$(dirname "$binary")/tolvik_alarm_sound.so"
    mkdir -p "$folder/home"
    cp "$binary" "$folder/tolvik"
    if [ -e "$module" ]; then
        cp "$module" "$folder/"
    fi
    echo "$folder"
}

# The planner of a folder, started as a user would: in its folder, with the
# folder's home; arguments of env go before it (-u NAME to unset a variable,
# NAME=value to set one, then maybe a command to run it under).

# Runs it in the foreground, its output in LOG, for a run that ends by itself
# (a second start); killed after TIMEOUT seconds. Its status is the planner's.
run_planner() { # folder, log, timeout, then arguments of env
    local folder=$1 log=$2 seconds=$3
    shift 3
    (cd "$folder" && exec env HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" env "$@" \
        timeout "$seconds" "$folder/tolvik") >"$log" 2>&1
}

# Starts it in the background, a child of this shell (so its status can be
# waited for), its output added to the folder's stdout.log. Its process id is
# left in $pid, and it is stopped at the end of the run.
start_planner() { # folder, then arguments of env
    local folder=$1
    shift
    (cd "$folder" && exec env HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" env "$@" \
        "$folder/tolvik") >>"$folder/stdout.log" 2>&1 &
    pid=$!
    pids+=("$pid")
}

# "no" for each stream of the process that plays, "yes" for one that is corked.
streams_of() { # pid
    pactl list sink-inputs 2>/dev/null | awk -v pid="$1" '
        function flush() { if (corked != "" && owner == pid) print corked; corked = ""; owner = "" }
        /^Sink Input #/ { flush() }
        /Corked:/ { corked = $2 }
        /application.process.id = / { owner = $3; gsub(/"/, "", owner) }
        END { flush() }'
}
rings() { streams_of "$1" | grep -qx no; }
silent() { ! rings "$1"; }

# A minute that a planner started now meets at its first tick: the current
# one, once at least 20 seconds of it are left.
minute_with_room() { [ "$((10#$(date +%S)))" -lt 40 ]; }

# The planner's main window: by its process and its fixed 519-pixel width
# (Qt's 1x1 group leader carries the same title).
main_window_of() { # pid
    local id
    for id in $(xdotool search --all --pid "$1" --name '^(Tolvik|Толвик)$' 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 519'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
has_window() { main_window_of "$1" >/dev/null; } # pid

window_of() { wait_until 20 main_window_of "$1"; } # pid

# A box of the planner whose title matches the pattern (an extended regular
# expression): the first one on screen, else the first one there is. The
# title is the one the desktop shows (_NET_WM_NAME), with the application's
# name that Qt puts after a box's own ("Error — Tolvik"); xdotool's --name
# would look at WM_NAME, which holds only the box's own title, in Latin-1.
box_of() { # pid, title pattern
    local id first=""
    for id in $(xdotool search --all --pid "$1" --name . 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $2 ]] || continue
        if is_viewable "$id"; then
            echo "$id"
            return 0
        fi
        first=${first:-$id}
    done
    [ -n "$first" ] && echo "$first"
}

# The planner's question box, if one is up: it bears the program's name as
# the window does, but is a dialog.
question_box_of() { # pid
    local id
    for id in $(xdotool search --all --pid "$1" --name '^(Tolvik|Толвик)' 2>/dev/null); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
has_question() { local id; id=$(question_box_of "$1") && is_viewable "$id"; } # pid
has_box() { local id; id=$(box_of "$1" "$2") && is_viewable "$id"; } # pid, title pattern
# Closes the box that is up with Return, as a user would; true once it is gone.
close_box() { # pid, title pattern
    local id
    id=$(box_of "$1" "$2") || return 1
    press_in "$id" Return
    wait_until 10 is_hidden "$id"
}

# The planner's error box, if one is up.
error_box_of() { box_of "$1" '^(Error|Ошибка)( — |$)'; } # pid

# The negative tests hold only for a window that exists and is managed.
is_on_top() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
is_not_on_top() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'WM_STATE' && ! is_on_top "$1"; }
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable "$1"; } # window: unmapped, or gone
is_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'Iconic'; }
is_not_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'WM_STATE' && ! is_iconic "$1"; }
title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; } # window
# Sends keys to a window once the window manager has made it the active one.
press_in() { # window, keys...
    local id=$1
    shift
    [ -n "$id" ] || return 1
    xdotool windowactivate "$id" 2>/dev/null
    wait_until 10 is_active "$id" && xdotool key "$@"
}

# A sanitized planner writes its reports into its log: each one fails the run.
sanitizer_reports() {
    grep -l -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work"/*/*.log 2>/dev/null
}

# Prints the summary line and returns non-zero when anything failed; the
# planners' output is shown then, to tell why.
e2e_end() {
    local log
    for log in $(sanitizer_reports); do
        echo "FAIL: sanitizer report in ${log#"$work"/}"
        failed=$((failed + 1))
    done
    if [ "$failed" -ne 0 ]; then
        for log in "$work"/*/*.log; do
            [ -s "$log" ] || continue
            echo "--- ${log#"$work"/}"
            cat "$log"
        done
    fi
    echo "e2e: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
