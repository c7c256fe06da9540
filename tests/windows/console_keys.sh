#!/usr/bin/env bash
# Key waits of the Windows build on a console: runs kavrel-poker.exe under Wine in a detached
# tmux terminal and checks that each wait takes one key press, an arrow key (two codes from
# _getch) included, so that no second code ends the following wait; that a window of 80 x 24
# plays the compact board; and that in a window too small for it the size notice comes first
# and a key there plays anyway. (Wine's console keeps the size it started with, so a resize
# cannot be checked here.)
# Usage: tests/windows/console_keys.sh path/to/kavrel-poker.exe   (WINE names the launcher)
set -euo pipefail
exe=${1:?usage: console_keys.sh path/to/kavrel-poker.exe}
wine=${WINE:-wine}
socket=kavrel-win-keys-$$
tmux() { command tmux -L "$socket" "$@"; }
trap 'tmux kill-server 2>/dev/null || true' EXIT

session=keys
screen() { tmux capture-pane -p -t "$session"; }
fail() {
    echo "console keys: $1" >&2
    screen >&2
    exit 1
}
# Waits up to 60 seconds for the screen to show one of the lines given (fixed strings).
wait_for() {
    local patterns=() line
    for line in "$@"; do patterns+=(-e "$line"); done
    for _ in $(seq 300); do
        screen | grep -Fq "${patterns[@]}" && return 0
        sleep 0.2
    done
    fail "timed out waiting for: $*"
}
shows() { local line; for line in "$@"; do screen | grep -Fq -e "$line" && return 0; done; return 1; }

# The lines looked for, from the game's texts (screen_texts.py), as the window shows them.
texts=$(cd "$(dirname "$0")/../texts" && pwd)/screen_texts.py
text_line() { python3 "$texts" line "$@"; }
notice_needs=$(text_line sizeNoticeForm 1 79 21)
notice_full=$(text_line sizeNoticeForm 2 113 31)
notice_has=$(text_line sizeNoticeForm 3 78 20)
notice_how=$(text_line windowsGrowText 1) # how a console window grows
title=$(text_line title 7) # the row with "Press any key to"
compact_title=$(text_line compactTitle 7)
# The pay table's first row, the same on every compact board (from the board's golden file).
compact_pay_row=$(sed -n '4{s/^ *//;s/ *$//;p}' "$(dirname "$texts")/../golden/compact_board_widest.out")
title_start=${title:0:60}  # as much of it as a 78-column window shows on the row, without
title_start=${title_start%"${title_start##*[! ]}"} # the spaces at its end, which it trims
wager_prompt=$(text_line wagerPrompt 2)
hold_prompt=$(text_line holdPrompt 2)
mapfile -t outcomes < <(python3 "$texts" outcomes)

tmux new-session -d -s small -x 78 -y 20 "$(printf '%q ' "$wine" "$exe"); sleep 60"
session=small
wait_for "$notice_needs"
shows "$notice_full" || fail "the notice does not give the full board's size"
shows "$notice_has" || fail "the notice does not give the size"
shows "$notice_how" || fail "the notice does not say how to make the window larger"
tmux send-keys -t small x
wait_for "$title_start"
tmux kill-session -t small

tmux new-session -d -s compact -x 80 -y 24 "$(printf '%q ' "$wine" "$exe"); sleep 60"
session=compact
wait_for "$compact_title"
tmux send-keys -t compact x
wait_for "$wager_prompt"
shows "$compact_pay_row" || fail "no compact board in an 80 x 24 window"
tmux kill-session -t compact
session=keys

tmux new-session -d -s keys -x 130 -y 50 "$(printf '%q ' "$wine" "$exe"); sleep 60"
wait_for "$title"
tmux send-keys -t keys Right
wait_for "$wager_prompt"

for round in 1 2; do
    tmux send-keys -t keys 5 Enter
    wait_for "$hold_prompt"
    tmux send-keys -t keys 12345 Enter
    wait_for "${outcomes[@]}"
    # The game now waits for a key; an arrow's second code left over would have ended it.
    sleep 2
    shows "$wager_prompt" && fail "round $round: the key wait ended without a key"
    [ "$round" = 1 ] && tmux send-keys -t keys Left || tmux send-keys -t keys a
    wait_for "$wager_prompt"
    shows "${outcomes[@]}" && fail "round $round: the next game's screen was not cleared"
done
echo "console keys: the size notice, the compact board at 80 x 24, then each key wait took exactly one key, arrows included"
