#!/usr/bin/env bash
# End-to-end: the Options, Notepad and Phones pages of the real planner,
# driven with the mouse and the keyboard through xdotool on a real X server
# (Xvfb) with a window manager (openbox). The options are saved and the next
# start obeys them; a note and a phone entry typed into the window land in
# their files byte for byte. Usage: run_options.sh path/to/tolvik
#
# Set E2E_SHOTS to a folder to keep a picture of every page it looks at.
set -uo pipefail

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh"
require_tools desktop-file-validate setxkbmap cmp import
e2e_begin "$1"
# A Russian layout beside the US one: xdotool then finds Cyrillic in the
# keyboard map; a key it would map for the moment loses characters.
setxkbmap -layout us,ru

# Where the controls are, in the window's own coordinates (the window
# manager's frame not counted): the page control sits at 5,21 and a page's controls at 6,37 plus their place on
# the page; the options' check boxes lie on RzPanel1 at 13,60 of its page.
# The tabs' width follows their captions, so each language has its own.
# shellcheck disable=SC2034 # read through show_tab's name reference
tab_en=(40 122 203 270 331 387 441)
# shellcheck disable=SC2034
tab_ru=(29 102 184 257 323 384 443)
options_tab=2 notepad_tab=4 phones_tab=5
box1=(45 131) box2=(45 179) box3=(45 203) box4=(45 227) box6=(45 251)
russian=(47 73)
options_save=(448 331)
memo=(250 200) notepad_save=(60 52)
panel_corner=(19 97) # RzPanel1's frame, blue or black
phones_read=(60 55) phone_name=(170 288) phone_home=(300 288) phone_add=(448 344)

window=""
# The window's place and size as the X server has them.
geometry_of() { xwininfo -id "$1" 2>/dev/null | grep -E 'Absolute upper-left|Width|Height' | tr -d ' \n'; }
# Shown and at rest: a restored window is moved to its place just after it
# maps, and a click aimed before that lands elsewhere.
settled() { # window
    local before
    is_viewable "$1" || return 1
    before=$(geometry_of "$1")
    sleep 0.3
    [ "$before" = "$(geometry_of "$1")" ]
}
# The planner's window, looked up again (changing stay on top may give it a
# new one) and at rest.
find_window() { # pid
    window=$(window_of "$1") && wait_until 20 settled "$window" && focus
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; } # x, y in the window
show_tab() { # index, language (en or ru)
    local -n tabs="tab_$2"
    click "${tabs[$1]}" 30
}
shot() { # name
    [ -n "${E2E_SHOTS:-}" ] || return 0
    sleep 0.5 # the picture only: no check depends on it
    import -window "$window" "$E2E_SHOTS/$1.png"
}
# True when the file holds exactly the bytes printf makes of the format.
holds() { # path, printf format, arguments...
    local path=$1
    shift
    # shellcheck disable=SC2059
    [ -f "$path" ] && cmp -s "$path" <(printf "$@")
}
# True when the window's pixel at x,y has the colour, as #RRGGBB.
pixel_is() { # x, y, colour
    import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -qi "$3"
}
size_is() { [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ]; } # path, bytes
not_present() { [ ! -e "$1" ]; }
focus() { xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true; }

# A folder whose path has a blank, '%', '$' and a double quote: the session
# entry must start exactly this program. The marker makes it the data folder.
# shellcheck disable=SC2016 # the '$' belongs to the folder's name
folder=$(new_folder 'opts 100% $x "q"')
touch "$folder/tolvik.portable"
entry="$folder/home/.config/autostart/Tolvik.desktop"

# 1. A fresh folder: no options file, so the planner starts in the tray (here,
#    without one, minimised) in English, kept on top. A second start brings it up.
start_planner "$folder"
window=$(window_of "$pid")
check "fresh start: minimised, as there is no tray" wait_until 20 is_iconic "$window"
run_planner "$folder" "$folder/second.log" 20
check "a second start brings the window up" wait_until 20 is_viewable "$window"
find_window "$pid"
check "English at the first start" title_is "$window" "Tolvik"
check "kept on top at the first start" wait_until 20 is_on_top "$window"

# 2. The Options page: shown at start, single click, not on top, Russian,
#    black frames, start with the session; then the save button.
show_tab $options_tab en
check "blue frames at the first start" wait_until 20 pixel_is "${panel_corner[@]}" '#0080C0'
shot options-en
click "${box1[@]}"
click "${box2[@]}"
click "${box3[@]}"
check "stay on top off at once, without a save" wait_until 20 is_not_on_top "$(window_of "$pid")"
find_window "$pid"
click "${russian[@]}"
check "Russian at once, without a save" wait_until 20 title_is "$window" "Толвик"
click "${box6[@]}"
click "${box4[@]}"
check "nothing saved before the button" not_present "$folder/tolvik.ini"
click "${options_save[@]}"
check "tolvik.ini holds the five characters 01001" wait_until 20 holds "$folder/tolvik.ini" '01001'
exec_path="$folder/tolvik"
exec_path=${exec_path//\\/\\\\\\\\}
exec_path=${exec_path//%/%%}
exec_path=${exec_path//\$/\\\\\$}
exec_path=${exec_path//\"/\\\\\"}
exec_path=${exec_path//\`/\\\\\`}
check "the session entry is written" wait_until 20 holds "$entry" \
    '[Desktop Entry]\nType=Application\nName=Tolvik\nExec="%s"\nX-GNOME-Autostart-enabled=true\nTerminal=false\n' \
    "$exec_path"
check "desktop-file-validate passes the entry" desktop-file-validate "$entry"
shot options-ru-saved
stop "$pid"

# 3. The next start obeys the saved options: the window shows, in Russian,
#    as an ordinary window, with black frames.
start_planner "$folder"
window=$(window_of "$pid")
check "next start: the window shows" wait_until 20 is_viewable "$window"
check "next start: not minimised" wait_until 20 is_not_iconic "$window"
check "next start: Russian" wait_until 20 title_is "$window" "Толвик"
check "next start: an ordinary window, not on top" is_not_on_top "$window"
check "the start leaves tolvik.ini as it was" holds "$folder/tolvik.ini" '01001'
find_window "$pid"
show_tab $options_tab ru
check "next start: black frames" wait_until 20 pixel_is "${panel_corner[@]}" '#000000'
shot options-ru-black

# 4. The Notepad page: a note typed and saved by the button.
show_tab $notepad_tab ru
click "${memo[@]}"
xdotool type --delay 20 'abc'
xdotool key Return
xdotool type --delay 20 'Привет'
click "${notepad_save[@]}"
check "note.txt is the text with CR LF, Windows-1251, no final line end" \
    wait_until 20 holds "$folder/note.txt" 'abc\r\n\xcf\xf0\xe8\xe2\xe5\xf2'
shot notepad-ru

# 5. The Phones page: read (which makes the empty book), then an entry added.
show_tab $phones_tab ru
click "${phones_read[@]}"
check "the first read makes an empty phones.dat" wait_until 20 size_is "$folder/phones.dat" 0
click "${phone_home[@]}"
xdotool key Home
xdotool type --delay 20 '123456'
click "${phone_name[@]}"
xdotool type --delay 20 'Иванов'
click "${phone_add[@]}"
check "phones.dat holds the entry's three lines" wait_until 20 holds "$folder/phones.dat" \
    '\xc8\xe2\xe0\xed\xee\xe2\r\n12-34-56 /  __-__-__ /  _-___-____-___\r\n(null)\r\n'
shot phones-ru

# 6. English again, and the start with the session switched off: the entry goes.
show_tab $options_tab ru
click 279 73
check "English at once" wait_until 20 title_is "$window" "Tolvik"
click "${box4[@]}"
click "${options_save[@]}"
check "tolvik.ini holds 01011" wait_until 20 holds "$folder/tolvik.ini" '01011'
check "the session entry is removed" wait_until 20 not_present "$entry"
show_tab $notepad_tab en
shot notepad-en
show_tab $phones_tab en
shot phones-en
show_tab $options_tab en
shot options-en-black
stop "$pid"

e2e_end
