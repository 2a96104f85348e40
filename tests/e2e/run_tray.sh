#!/usr/bin/env bash
# End-to-end: the planner in a real tray (trayer, an XEmbed tray host) beside
# Xvfb and openbox. It starts with only its icon, comes up by a double click,
# goes back by minimising, obeys the tray menu and asks before closing; a
# record composed through the keyboard and the mouse lands in tolvik.dat byte
# for byte and is postponed and deleted from the list's menu. Without a tray
# host minimising leaves an ordinary minimised window.
# Usage: run_tray.sh path/to/tolvik
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
e2e_begin "$1"
require_tools trayer import

# The tray host owns the selection _NET_SYSTEM_TRAY_S0 once it is ready.
tray_selection_owned() {
    /usr/bin/python3 - <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
display = x.XOpenDisplay(None)
sys.exit(0 if display and x.XGetSelectionOwner(display, x.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)) else 1)
PY
}

trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true >"$work/trayer.log" 2>&1 &
tray_pid=$!
pids+=("$tray_pid")
if ! wait_for_service "the tray host (trayer)" "$tray_pid" "$work/trayer.log" tray_selection_owned; then
    echo "FAIL: the tray host did not start"
    exit 1
fi

# The planner's tray icon: its small window embedded in the tray. The window
# has no name of its own: it is the planner's viewable window of icon size.
icon_of() { # pid
    local id size
    for id in $(xdotool search --pid "$1" '' 2>/dev/null); do
        size=$(xwininfo -id "$id" 2>/dev/null | grep -E '^ *(Width|Height):' | tr -d ' \n')
        if [[ $size =~ ^Width:[12][0-9]Height:[12][0-9]$ ]] && is_viewable "$id" &&
            xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $1\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Clicks the middle of a window: button 1, 3, or "double".
click_window() { # window, button
    eval "$(xdotool getwindowgeometry --shell "$1")"
    local x=$((X + WIDTH / 2)) y=$((Y + HEIGHT / 2))
    if [ "$2" = double ]; then
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
    else
        xdotool mousemove "$x" "$y" click "$2"
    fi
}

# Clicks a point given in the main window's own coordinates.
click_at() { # window, x, y[, button]
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
    sleep 0.2
}

is_withdrawn() { ! is_viewable "$1" && ! is_iconic "$1"; }
no_main_window_shown() { ! main_window_of "$1" >/dev/null || is_withdrawn "$(main_window_of "$1")"; }
no_question() { [ -z "$(question_box_of "$1")" ] || ! is_viewable "$(question_box_of "$1")"; }
file_is() { [ "$(od -An -c "$1")" = "$(printf '%b' "$2" | od -An -c)" ]; }
answer_yes() { # pid
    wait_until 20 has_question "$1" && press_in "$(question_box_of "$1")" alt+y
}

# 1. No options file: only the icon; a double click brings the window up. With
#    no data file beside it, the planner keeps its files in the per-user folder.
folder=$(new_folder tray)
data="$folder/home/.local/share/Tolvik"
start_planner "$folder"
icon=$(wait_until 20 icon_of "$pid")
check "the icon is in the tray" test -n "$icon"
check "no window at start, only the icon" no_main_window_shown "$pid"
click_window "$icon" double
window=$(window_of "$pid")
check "a double click on the icon brings the window up" wait_until 20 is_viewable "$window"
check "the window is not minimised" is_not_iconic "$window"

# 2. Minimising hides the window into the tray; the menu's first item restores.
xdotool windowminimize "$window"
check "minimised into the tray: hidden, not iconic" wait_until 20 is_withdrawn "$window"
check "the icon stays" is_viewable "$icon"
click_window "$icon" 3
sleep 0.5
xdotool key Down Return
check "the tray menu's first item shows the window" wait_until 20 is_viewable "$window"
check "back from the tray, still on top" wait_until 10 is_on_top "$window"

# 3. A record composed on the Add page with the mouse and the keyboard. Its
#    hour is twelve away from now, so it never falls due during the run.
hour=$(((10#$(date +%H) + 12) % 24))
today=$(date +%d.%m.%Y)
tomorrow=$(date -d tomorrow +%d.%m.%Y)
press_in "$window" Escape
click_at "$window" 122 29         # the Add tab
click_at "$window" 255 210        # the message
xdotool type --delay 30 'Buy milk; call Anna'
click_at "$window" 377 109        # the hour
xdotool key ctrl+a && xdotool type --delay 50 "$hour"
click_at "$window" 425 109        # the minute
xdotool key ctrl+a && xdotool type 5
click_at "$window" 44 245         # play a sound
click_at "$window" 447 339        # save
record1=$(printf '%s %02d:05\\r\\nBuy milk; call Anna\\r\\n(null)\\r\\n0100000000\\r\\n' "$today" "$hour")
check "the saved record, byte for byte" wait_until 10 file_is "$data/tolvik.dat" "$record1"
click_at "$window" 425 109
xdotool key ctrl+a && xdotool type 7
click_at "$window" 447 339
record2=$(printf '%s %02d:07\\r\\nBuy milk; call Anna\\r\\n(null)\\r\\n0100000000\\r\\n' "$today" "$hour")
check "a second record after the first" wait_until 10 file_is "$data/tolvik.dat" "$record1$record2"

# 4. Postpone the first row, then delete the other, from the list's menu.
click_at "$window" 40 29          # the Records tab
click_at "$window" 60 109         # the first row
click_at "$window" 60 109 3
sleep 0.5
xdotool key Down Down Down Down Return # the last item (sorting by date is off): move to the next day
answer_yes "$pid"
moved=$(printf '%s %02d:05\\r\\nBuy milk; call Anna\\r\\n(null)\\r\\n0100000000\\r\\n' "$tomorrow" "$hour")
check "postponed to tomorrow, in its place" wait_until 10 file_is "$data/tolvik.dat" "$moved$record2"
click_at "$window" 60 109
click_at "$window" 60 109 3
sleep 0.5
xdotool key Down Down Down Return # delete
answer_yes "$pid"
check "deleted, the other record kept" wait_until 10 file_is "$data/tolvik.dat" "$moved"

# 5. Stay on top, switched by its label, keeps the window up where it was.
position_of() { xwininfo -id "$1" 2>/dev/null | grep -E 'Absolute upper-left' | tr -d ' \n'; }
before=$(position_of "$window")
was_on_top=$(is_on_top "$window" && echo yes || echo no)
press_in "$window" Escape
# As a user would: onto the label, a moment, then the click.
xdotool mousemove --window "$window" 455 353 && sleep 0.3
click_at "$window" 455 353        # the label "stay on top"
# Qt makes the window anew for the new flag: it is looked up again, the one
# that is on screen.
shown_window() {
    local id
    for id in $(xdotool search --all --pid "$pid" --name '^(Tolvik|Толвик)$' 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 519' && is_viewable "$id"; then
            window=$id
            return 0
        fi
    done
    return 1
}
flipped() { shown_window && [ "$(is_on_top "$window" && echo yes || echo no)" != "$was_on_top" ]; }
check "the label switches staying on top, the window stays up" wait_until 30 flipped
flipped || { xprop -id "$window" _NET_WM_STATE WM_STATE; xdotool getmouselocation getactivewindow; }
check "in the same place" test "$(position_of "$window")" = "$before"
click_at "$window" 455 353
check "and back" wait_until 30 shown_window

# 6. Closing asks: Escape keeps the planner, Yes ends it.
press_in "$window" alt+F4
check "closing asks first" wait_until 20 has_question "$pid"
press_in "$(question_box_of "$pid")" Escape
check "Escape closes the question" wait_until 20 no_question "$pid"
check "the planner still runs, its window up" is_viewable "$window"
press_in "$window" alt+F4
answer_yes "$pid"
check "Yes ends the planner" wait_until 20 has_ended "$pid"

# 7. From the tray: the menu's last item asks, and Yes ends the planner.
start_planner "$folder"
icon=$(wait_until 20 icon_of "$pid")
click_window "$icon" 3
sleep 0.5
xdotool key Down Down Down Return
check "the tray menu's exit asks" wait_until 20 has_question "$pid"
answer_yes "$pid"
check "and ends the planner" wait_until 20 has_ended "$pid"
check "the record outlived the restart" file_is "$data/tolvik.dat" "$moved"

# 8. The end of the session (SIGTERM) ends the planner without a question.
start_planner "$folder"
wait_until 20 icon_of "$pid" >/dev/null
kill -TERM "$pid"
check "SIGTERM ends the planner" wait_until 20 has_ended "$pid"
check "without asking" test -z "$(question_box_of "$pid")"
check "and keeps the diary" file_is "$data/tolvik.dat" "$moved"

# 9. Without a tray host the window is minimised as usual.
stop "$tray_pid"
folder=$(new_folder no-tray)
printf '00110' >"$folder/tolvik.ini"
start_planner "$folder"
window=$(window_of "$pid")
wait_until 20 is_viewable "$window"
xdotool windowminimize "$window"
check "no tray: an ordinary minimised window" wait_until 20 is_iconic "$window"
stop "$pid"

e2e_end
