# Sourced. Runs the stand-in's window on a screen of its own, and works it with the mouse and the keyboard.
# Cells and controls go by their names; the program keeps a map of where they are and what they show.

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
patience=300 # seconds; a first start on a busy machine makes a Wine prefix, too
scratch='' screen_pid='' program_pid=''

fail() {
    echo "$*" >&2
    exit 1
}

# await WHAT COMMAND...: until the command succeeds.
await() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "Waited in vain for $what."
        [[ -z $program_pid ]] || is_running || fail "The program ended while we waited for $what."
        sleep 0.05
    done
}

is_running() { kill -0 "$program_pid" 2>/dev/null; }

# Makes the folder $scratch, too. Both go when the script ends.
start_screen() {
    scratch=$(mktemp -d)
    trap stop_screen EXIT
    Xvfb -displayfd 3 -screen 0 1500x800x24 -fbdir "$scratch" -wr -nocursor -noreset -nolisten tcp \
        3>"$scratch/display" &>"$scratch/screen.log" &
    screen_pid=$!
    await "the virtual screen" grep -qs . "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}

stop_screen() {
    local pid
    for pid in $program_pid $screen_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" || true
    done
    rm -rf "$scratch"
}

# start_program WINE_PREFIX PROGRAM LIBRARY_FOLDER PROFILE_FOLDER
start_program() {
    rm -f "$scratch/map"
    "$scripts/wine.sh" --prefix "$1" --window --own-frames 64 "${@:2}" "$scratch/map" &
    program_pid=$!
    await "the calendar" grep -qs '^fraKal' "$scratch/map"
}

# Closes the main window as a user does, and fails unless the program then ends well.
close_program() {
    select_cell D1 # gives it the keyboard
    xdotool key alt+F4
    local pid=$program_pid
    await "the program to end" eval '! is_running && program_pid='
    wait "$pid"
}

field() { awk -F '\t' -v name="$1" -v column="$2" '$1 == name { print $column }' "$scratch/map"; }
text_of() { field "$1" 4; }
# As 2026-12-24; nothing where the cell holds no date.
date_of() { field "$1" 5; }
shows() { [[ $(text_of "$1") == "$2" ]]; }
holds_date() { [[ $(date_of "$1") ]]; }
is_visible() { [[ $(field "$1" 1) ]]; }
day_button() { awk -F '\t' -v day="$1" '$1 ~ /^d[0-9]+$/ && $4 == day { print $1 }' "$scratch/map"; }

click() {
    await "$1" is_visible "$1"
    xdotool mousemove "$(field "$1" 2)" "$(field "$1" 3)" click 1
}

select_cell() {
    click "$1"
    await "the selection of $1" shows Selection "$1"
}

# click_day DAY CELL: enters that day of the month shown into an empty cell.
click_day() {
    select_cell "$2"
    click "$(day_button "$1")"
    await "a date in $2" holds_date "$2"
}

screenshot() { python3 "$scripts/screenshot.py" "$scratch/Xvfb_screen0" "$1"; }
