#!/usr/bin/env bash
# The planner's start and its cost while it waits, set side by side with the
# floor: an empty Qt window of the same size with seven pages and a timer of
# one second (bench/startup/floor_window.cpp). Both run on a private X server
# with a window manager (Xvfb, openbox) and a private session bus, taking
# turns, RUNS times each, for an empty diary and for diaries of 1,000, 10,000
# and 100,000 records. For each it prints the medians of:
#   window   milliseconds from the process start to its window on screen
#            (window and frame mapped, seen through X events by window_clock)
#   RSS/PSS  resident and proportional memory one second after that, MiB
#   CPU      processor time while idle (from two seconds after the window
#            on), milliseconds per second
#   wake     times the process was put on a processor while idle, per second
#   listed   for the planner, milliseconds from its main() to the record
#            list filled: the window shows first and reads the diary once
#            painted (its tolvik.startup log)
# and the planner's figures as ratios to the floor's. When kalarm is installed
# (the scripts never install it) it is timed the same way, for comparison.
#
# Usage: bench/startup.sh [BUILD_DIR]     (default: build)
#   RUNS=7 IDLE_SECONDS=5 SIZES="0 1000 10000 100000" to change the run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-5}
sizes=${SIZES:-"0 1000 10000 100000"}
planner=$build/tolvik
floor=$build/bench/startup_floor
clock=$build/bench/window_clock
for program in "$planner" "$floor" "$clock"; do
    if [ ! -x "$program" ]; then
        echo "missing $program: build with -DTOLVIK_BUILD_BENCH=ON first"
        exit 1
    fi
done

# The X server and window manager of the end-to-end tests.
# shellcheck source=tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"
require_tools Xvfb openbox xprop dbus-daemon python3
work=$(mktemp -d /tmp/tolvik-startup.XXXXXX)
trap e2e_cleanup EXIT
start_x
export QT_QPA_PLATFORM=xcb
# A desktop has a session bus: the planner's notifications look for it.
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/dbus.pid")
export DBUS_SESSION_BUS_ADDRESS
pids+=("$(cat "$work/dbus.pid")")

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
sanitized=$(sed -n 's/^TOLVIK_SANITIZE:[A-Z]*=//p' "$build/CMakeCache.txt")
echo "Measured: $planner (CMAKE_BUILD_TYPE=${build_type:-none}, sanitizers ${sanitized:-OFF})"
echo "Machine:  $(nproc) processors, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -n 1)"
echo "Runs:     $runs of each, taking turns; idle measured over $idle_seconds s"
echo

# A diary of COUNT records as users keep them: Cyrillic messages of a few
# words, now and then a file to start, dates over past years so that none
# falls due while the run lasts.
make_diary() { # count, file
    python3 - "$1" "$2" <<'PY'
import random, sys
count, path = int(sys.argv[1]), sys.argv[2]
words = "Позвонить маме купить хлеб встреча в банке отчёт до пятницы Ивану Петровичу".split()
rng = random.Random(20040203)
with open(path, "wb") as out:
    for _ in range(count):
        date = "%02d.%02d.%d" % (rng.randint(1, 28), rng.randint(1, 12), rng.randint(2000, 2020))
        time = "%02d:%02d" % (rng.randint(0, 23), rng.randint(0, 59))
        msg = " ".join(rng.choice(words) for _ in range(rng.randint(2, 7)))
        launch = "/usr/bin/remind" if rng.random() < 0.2 else "(null)"
        flags = "%d%d%d0000000" % (rng.randint(0, 1), rng.randint(0, 1), 0)
        out.write(("%s %s\r\n%s\r\n%s\r\n%s\r\n" % (date, time, msg, launch, flags)).encode("cp1251"))
PY
}

# The per-user data folder of a user whose planner opens its window at start
# (options: window, double click, not on top, English, blue frames).
make_home() { # count
    local home="$work/home-$1"
    mkdir -p "$home/.local/share/Tolvik" "$home/.config" "$home/run"
    chmod 700 "$home/run"
    make_diary "$1" "$home/.local/share/Tolvik/tolvik.dat"
    printf '00010' >"$home/.local/share/Tolvik/tolvik.ini"
    echo "$home"
}

# Processor time (ns) and times put on a processor, summed over the threads.
sched_totals() { # pid
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1; runs += $3} END {printf "%d %d\n", ns, runs}'
}

kb_of() { # pid, file, field
    awk -v field="$3:" '$1 == field {print $2; exit}' "/proc/$1/$2" 2>/dev/null
}

# Ends a measured program: it is no child of this shell (window_clock started it).
end_program() { # pid
    kill "$1" 2>/dev/null || return 0
    wait_until 5 is_gone "$1" || kill -KILL "$1" 2>/dev/null
    wait_until 5 is_gone "$1" || true
}
# Gone, or a zombie left for whoever adopted it to reap.
is_gone() { ! kill -0 "$1" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# One start: "milliseconds rss_kb pss_kb cpu_ms_per_s wakeups_per_s".
measure() { # home, program...
    local home=$1 out pid ms rss pss before after listed
    shift
    HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run \
        QT_LOGGING_RULES="tolvik.startup.info=true" "$clock" 30000 "$@" >"$work/clock.out" 2>"$work/clock.err" || true
    read -r pid ms <"$work/clock.out" || true
    if [ -z "${pid:-}" ] || [ "$ms" = timeout ]; then
        [ -n "${pid:-}" ] && end_program "$pid"
        echo "no window"
        return 1
    fi
    sleep 1
    rss=$(kb_of "$pid" status VmRSS)
    pss=$(kb_of "$pid" smaps_rollup Pss)
    # Idle from two seconds on: the planner's first tick, a second after its
    # list is filled, sets the clock and today labels for the first time,
    # which is start-up work, not waiting.
    sleep 1
    before=$(sched_totals "$pid")
    sleep "$idle_seconds"
    after=$(sched_totals "$pid")
    end_program "$pid"
    listed=$(sed -n 's/.*records listed: \([0-9.]*\) ms.*/\1/p' "$work/clock.err" | head -n 1)
    awk -v ms="$ms" -v rss="$rss" -v pss="$pss" -v b="$before" -v a="$after" -v s="$idle_seconds" \
        -v listed="${listed:--}" 'BEGIN {
        split(b, x, " "); split(a, y, " ")
        printf "%s %s %s %.2f %.1f %s\n", ms, rss, pss, (y[1] - x[1]) / 1e6 / s, (y[2] - x[2]) / s, listed }'
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column_of() { awk -v c="$2" '{print $c}' "$1" | median; } # file, column

report_row() { # label, results file, floor results file (or "")
    local ms rss pss cpu wake listed
    listed=$(awk '$6 != "-" {print $6}' "$2" | median)
    ms=$(column_of "$2" 1)
    rss=$(column_of "$2" 2)
    pss=$(column_of "$2" 3)
    cpu=$(column_of "$2" 4)
    wake=$(column_of "$2" 5)
    if [ -n "$3" ]; then
        awk -v l="$1" -v ms="$ms" -v rss="$rss" -v pss="$pss" -v cpu="$cpu" -v wake="$wake" -v listed="$listed" \
            -v fms="$(column_of "$3" 1)" -v frss="$(column_of "$3" 2)" -v fpss="$(column_of "$3" 3)" 'BEGIN {
            printf "%-22s %7.1f %5.2fx %7.1f %5.2fx %7.1f %5.2fx %7.2f %6.1f %7s\n", l, ms, ms / fms,
                rss / 1024, rss / frss, pss / 1024, pss / fpss, cpu, wake, listed == "" ? "-" : sprintf("%.1f", listed) }'
    else
        awk -v l="$1" -v ms="$ms" -v rss="$rss" -v pss="$pss" -v cpu="$cpu" -v wake="$wake" 'BEGIN {
            printf "%-22s %7.1f %6s %7.1f %6s %7.1f %6s %7.2f %6.1f %7s\n", l, ms, "", rss / 1024, "", pss / 1024, "",
                cpu, wake, "-" }'
    fi
}

printf '%-22s %7s %6s %7s %6s %7s %6s %7s %6s %7s\n' "" "window" "" "RSS" "" "PSS" "" "CPU" "wake" "listed"
printf '%-22s %7s %6s %7s %6s %7s %6s %7s %6s %7s\n' "" "ms" "ratio" "MiB" "ratio" "MiB" "ratio" "ms/s" "/s" "ms"
kalarm=$(command -v kalarm || true)
for size in $sizes; do
    home=$(make_home "$size")
    : >"$work/floor-$size" && : >"$work/planner-$size" && : >"$work/kalarm-$size"
    for run in $(seq 1 "$runs"); do
        # Taking turns, each first every other run.
        order=(floor planner)
        [ $((run % 2)) -eq 0 ] && order=(planner floor)
        for kind in "${order[@]}"; do
            if [ "$kind" = floor ]; then
                measure "$home" "$floor" >>"$work/floor-$size" || echo "floor: no window" >&2
            else
                measure "$home" "$planner" >>"$work/planner-$size" || echo "planner: no window" >&2
            fi
        done
        if [ -n "$kalarm" ] && [ "$size" = 0 ]; then
            measure "$home" "$kalarm" >>"$work/kalarm-$size" || true
        fi
    done
    sed -i '/no window/d' "$work/floor-$size" "$work/planner-$size" "$work/kalarm-$size"
    report_row "floor" "$work/floor-$size" ""
    report_row "Tolvik, $size records" "$work/planner-$size" "$work/floor-$size"
    if [ -s "$work/kalarm-$size" ]; then
        report_row "KAlarm" "$work/kalarm-$size" "$work/floor-$size"
    fi
done
[ -n "$kalarm" ] || echo "(kalarm is not installed: no comparison with it)"
