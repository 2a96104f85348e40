#!/usr/bin/env bash
# Makes the README's pictures of the planner: its main pages in English and
# in Russian, each a PNG of the window as it shows on a private X server with
# a window manager (Xvfb, openbox), holding a small sample diary, phone book
# and note. The pages are turned with Ctrl+Tab, as a user may.
# Usage: scripts/screenshots.sh [path/to/tolvik]   (default: build/tolvik)
# Writes docs/screenshots/{en,ru}-{records,add,options,notes,phones}.png
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
planner=${1:-$root/build/tolvik}
out=$root/docs/screenshots
[ -x "$planner" ] || {
    echo "no planner at $planner: build it first (see README)"
    exit 1
}

# shellcheck source=tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"
require_tools import
e2e_begin "$planner"
mkdir -p "$out"

# Standard input as Windows-1251 bytes with CR LF line ends, as the planner
# writes its files; "open" leaves the last line without its end, as a note.
write_cp1251() { # file[, open]
    python3 -c '
import sys
text = sys.stdin.read().replace("\n", "\r\n")
if len(sys.argv) > 2:
    text = text.rstrip("\r\n")
open(sys.argv[1], "wb").write(text.encode("cp1251"))' "$@"
}

# A few records for today, a few hours ahead so that none falls due while
# the pictures are taken, and one for later in the year.
sample_diary() { # language
    local today later h1 h2 h3
    today=$(date +%d.%m.%Y)
    later=$(date -d '+40 days' +%d.%m.%Y)
    h1=$(((10#$(date +%H) + 2) % 24))
    h2=$(((h1 + 1) % 24))
    h3=$(((h1 + 3) % 24))
    if [ "$1" = en ]; then
        printf '%s %02d:00\n%s\n(null)\n0100000000\n%s %02d:30\n%s\n(null)\n0000000000\n%s %02d:15\n%s\n(null)\n1100000000\n%s 09:00\n%s\n(null)\n1000000000\n' \
            "$today" "$h1" "Call the dentist about Friday" "$today" "$h2" "Buy bread and milk" \
            "$today" "$h3" "Anna's birthday: flowers!" "$later" "Pay the flat rent"
    else
        printf '%s %02d:00\n%s\n(null)\n0100000000\n%s %02d:30\n%s\n(null)\n0000000000\n%s %02d:15\n%s\n(null)\n1100000000\n%s 09:00\n%s\n(null)\n1000000000\n' \
            "$today" "$h1" "Позвонить стоматологу насчёт пятницы" "$today" "$h2" "Купить хлеб и молоко" \
            "$today" "$h3" "День рождения Анны: цветы!" "$later" "Оплатить квартиру"
    fi
}

sample_phones() { # language
    if [ "$1" = en ]; then
        printf '%s\n%s\n%s\n' "Anna Smirnova" "12-34-56 /  8-912-3456-789" "12 Lenin Street, flat 4" \
            "Dentist" "55-20-10 /  _-___-____-___" "City clinic, room 210" \
            "Ivan Petrov" "43-21-98 /  8-903-1112-233" "(null)"
    else
        printf '%s\n%s\n%s\n' "Смирнова Анна" "12-34-56 /  8-912-3456-789" "ул. Ленина, 12, кв. 4" \
            "Стоматолог" "55-20-10 /  _-___-____-___" "Городская поликлиника, каб. 210" \
            "Петров Иван" "43-21-98 /  8-903-1112-233" "(null)"
    fi
}

sample_note() { # language
    if [ "$1" = en ]; then
        printf '%s\n' "Things to take to the dacha:" "- seeds, gloves" "- the radio" "" "Call Ivan about the car."
    else
        printf '%s\n' "Взять на дачу:" "- семена, перчатки" "- радиоприёмник" "" "Позвонить Ивану насчёт машины."
    fi
}

shoot() { # window, file
    sleep 0.7 # the page drawn, the status bar hint shown
    import -window "$1" "$2"
    echo "wrote ${2#"$root"/}"
}

for language in en ru; do
    folder=$(new_folder "$language")
    # Window at start, double click, not on top, the language, blue frames.
    if [ "$language" = en ]; then printf '00010' >"$folder/tolvik.ini"; else printf '00000' >"$folder/tolvik.ini"; fi
    sample_diary "$language" | write_cp1251 "$folder/tolvik.dat"
    sample_phones "$language" | write_cp1251 "$folder/phones.dat"
    sample_note "$language" | write_cp1251 "$folder/note.txt" open
    pid=$(start_planner "$folder")
    pids+=("$pid")
    window=$(window_of "$pid")
    wait_until 20 is_viewable "$window" || {
        echo "the planner's window did not come up"
        exit 1
    }
    xdotool mousemove 1000 740 # the pointer out of the pictures
    press_in "$window" Escape
    sleep 1.5 # the first tick: the clock and today's line
    for page in records add options reminder notes phones; do
        if [ "$page" = phones ]; then
            # The book is read by its button.
            xdotool mousemove --window "$window" 60 55 click 1 mousemove 1000 740
        fi
        [ "$page" = reminder ] || shoot "$window" "$out/$language-$page.png"
        press_in "$window" ctrl+Tab
    done
    stop "$pid" || true # its status is that of SIGTERM
done
