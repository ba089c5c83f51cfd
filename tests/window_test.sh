#!/usr/bin/env bash
# From real mouse clicks to the cell, through the window and the shipped library: window_test.sh PROGRAM LIBRARY_FOLDER
set -euo pipefail
source "$(dirname "$0")/../scripts/virtual_screen.sh"

program=("$@")
start() { start_program 64-window "${program[@]}" "$scratch/profile"; }

expect_cell() {
    [[ $(date_of "$1") == "$2" && $(text_of "$1") == "$3" ]] ||
        fail "$1 holds $(date_of "$1") and shows \"$(text_of "$1")\"; expected $2 and \"$3\"."
}

start_screen
start

# The calendar follows a typed date, which makes the test independent of today's.
select_cell A2
xdotool type $'10.2.2024\r'
await "the typed date" holds_date A2
expect_cell A2 2024-02-10 10.02.2024
select_cell A2
await "February 2024" eval 'shows d4 1 && shows d32 29'
click_day 29 B3
expect_cell B3 2024-02-29 29.02.2024

click btnMonatVor
await "March 2024" eval 'shows d5 1 && shows d35 31'
click_day 31 C4
expect_cell C4 2024-03-31 31.03.2024

# A note lasts until the next run.
click btnSeite2
click txtNotiz1
xdotool type 'Milch kaufen'
await "the typed note" shows txtNotiz1 'Milch kaufen'
close_program
start
click btnSeite2
await "the stored note" shows txtNotiz1 'Milch kaufen'
close_program
