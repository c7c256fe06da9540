#!/usr/bin/env bash
# Key waits of the Windows build on a console: runs kavrel-poker.exe under Wine in a detached
# tmux terminal and checks that each wait takes one key press, an arrow key (two codes from
# _getch) included, so that no second code ends the following wait; and that in a window too
# small for the board the size notice comes first and a key there plays anyway. (Wine's
# console keeps the size it started with, so a resize cannot be checked here.)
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
# Waits up to 60 seconds for the screen to show the pattern (an extended regular expression).
wait_for() {
    for _ in $(seq 300); do
        screen | grep -Eq "$1" && return 0
        sleep 0.2
    done
    fail "timed out waiting for: $1"
}
outcome='You got|its a flush'

tmux new-session -d -s small -x 80 -y 24 "$(printf '%q ' "$wine" "$exe"); sleep 60"
session=small
wait_for 'needs a window of at least 113 columns and 31 rows'
screen | grep -q 'this one has 80 columns and 24 rows' || fail "the notice does not give the size"
tmux send-keys -t small x
wait_for 'Press any key to'
tmux kill-session -t small
session=keys

tmux new-session -d -s keys -x 130 -y 50 "$(printf '%q ' "$wine" "$exe"); sleep 60"
wait_for 'Press any key to'
tmux send-keys -t keys Right
wait_for 'place your wager'

for round in 1 2; do
    tmux send-keys -t keys 5 Enter
    wait_for 'enter the cards you want to hold'
    tmux send-keys -t keys 12345 Enter
    wait_for "$outcome"
    # The game now waits for a key; an arrow's second code left over would have ended it.
    sleep 2
    screen | grep -q 'place your wager' && fail "round $round: the key wait ended without a key"
    [ "$round" = 1 ] && tmux send-keys -t keys Left || tmux send-keys -t keys a
    wait_for 'place your wager'
    screen | grep -Eq "$outcome" && fail "round $round: the next game's screen was not cleared"
done
echo "console keys: the size notice, then each key wait took exactly one key, arrows included"
