#!/usr/bin/env bash
# The screens of the Windows build on a console: runs kavrel-poker.exe under Wine in detached
# tmux terminals (130 x 40, UTF-8) and checks
# - the wager typed (57, Backspace) shows after the prompt as 5, and Enter stakes it;
# - the hold screen: the five cards' frames and suits, which the game writes through the
#   console's wide-character calls (Wine's console turns them into UTF-8 for the terminal);
# - the player's screen kept: the screens are on the alternate screen, and every way out shows
#   the terminal's own lines again, here the end of input (Ctrl-Z, Enter) and Ctrl-C;
# - the ending: a console of the game's own (Wine reports one for any program started from a
#   Unix shell) keeps the last screen with "Press any key to close this window." until a key;
#   one shared with cmd ends at once;
# - the left edge: Wine's console expands the tabs itself, counting the escape sequences in
#   front of them as columns, so each screen puts the cursor in column 0 after its clear; the
#   top border starts at column 16 (counted from 0) on the first screen and on a screen printed
#   once more on the player's screen (the end of input after the coach's session figures, in
#   cmd's session, which plays with --coach).
# The three runs go side by side. Usage: tests/windows/console_screens.sh path/to/kavrel-poker.exe
# (WINE names the launcher)
set -euo pipefail
exe=$(realpath "${1:?usage: console_screens.sh path/to/kavrel-poker.exe}")
wine=${WINE:-wine}
here=$(cd "$(dirname "$0")" && pwd)
socket=kavrel-win-screens-$$
tmux() { command tmux -u -L "$socket" "$@"; }
trap 'tmux kill-server 2>/dev/null || true' EXIT

screen() { tmux capture-pane -p -t "$1"; }
fail() {
    echo "console screens ($1): $2" >&2
    screen "$1" >&2
    exit 1
}
shows() { screen "$1" | grep -Fq -e "$2"; }
# The column (from 0) where the first row showing $2 has its first underscore.
top_column() { screen "$1" | grep -F -e "$2" | head -n 1 | awk '{ print index($0, "_") - 1 }'; }
# Waits up to 60 seconds for session $1 to show the line $2 (a fixed string).
wait_for() {
    for _ in $(seq 300); do
        shows "$1" "$2" && return 0
        sleep 0.2
    done
    fail "$1" "timed out waiting for: $2"
}

texts="$here/../texts/screen_texts.py"
text_line() { python3 "$texts" line "$@"; }
title=$(text_line title 7)
title_top=$(text_line title 1)
wager_prompt=$(text_line wagerPrompt 2)
hold_prompt=$(text_line holdPrompt 2)
board_top=$(text_line boardTop 1)
close_line=$(text_line closeWindowLine 1)
marker="the player's own line, before the game"

# Each session: a line of the player's, the game, then its exit status. Ctrl-Z reaches the game
# as a key only when the terminal does not take it for a stop. In cmd's session the game is
# not alone on its console.
start() {
    local session=$1 command=$2
    tmux new-session -d -s "$session" -x 130 -y 40 \
        "stty susp undef; echo \"$marker\"; LC_ALL=C.UTF-8 $command; echo \"status \$?\"; sleep 120"
}
run_exe="$(printf '%q ' "$wine" "$exe")"
start own "$run_exe"
start interrupted "$run_exe"
start shared "cd $(printf '%q' "$(dirname "$exe")") && $(printf '%q ' "$wine" cmd /c "$(basename "$exe")" --coach)"
for session in own interrupted shared; do
    wait_for "$session" "$title"
    shows "$session" "$marker" && fail "$session" "the title screen is not on a screen of its own"
    [ "$(top_column "$session" "$title_top")" = 16 ] ||
        fail "$session" "the title's top border does not start at column 16"
    tmux send-keys -t "$session" x
    wait_for "$session" "$wager_prompt"
done

# The game echoes what is typed at a prompt and Backspace takes it back.
tmux send-keys -t own 5 7 BSpace
for _ in $(seq 300); do
    screen own | grep -Fxq -e "${wager_prompt}5" && break
    sleep 0.2
done
screen own | grep -Fxq -e "${wager_prompt}5" || fail own "the prompt does not show the 5 typed"
tmux send-keys -t own Enter
wait_for own "$hold_prompt"
screen own | python3 "$here/check_hand_rows.py" || fail own "the hold screen does not show the hand"

# End of input at the hold prompt: the last screen stays, with the closing line, until a key.
tmux send-keys -t own C-z Enter
wait_for own "$close_line"
shows own "$board_top" || fail own "the closing line is not under the last screen"
sleep 1
shows own "status " && fail own "the game ended without waiting for a key"
tmux send-keys -t own y
wait_for own "status 0"
shows own "$marker" || fail own "the player's screen did not come back"
shows own "$board_top" && fail own "the game's screen is left on the player's"
echo "console screens: the hand's frames and suits; end of input kept the last screen until a key"

tmux send-keys -t interrupted C-c
wait_for interrupted "status "
shows interrupted "$marker" || fail interrupted "Ctrl-C did not give the player's screen back"
shows interrupted "$board_top" && fail interrupted "Ctrl-C left the game's screen on the player's"
shows interrupted "status 0" && fail interrupted "Ctrl-C ended the game with status 0"
echo "console screens: Ctrl-C gave the player's screen back"

# A hand settled, so the end of input brings the coach's figures and the last screen once more.
tmux send-keys -t shared 5 Enter
wait_for shared "$hold_prompt"
tmux send-keys -t shared 12345 Enter
for _ in $(seq 300); do
    shows shared "$hold_prompt" || break
    sleep 0.2
done
sleep 1
tmux send-keys -t shared x
wait_for shared "$wager_prompt"
tmux send-keys -t shared C-z Enter
wait_for shared "status 0"
[ "$(top_column shared "$board_top")" = 16 ] ||
    fail shared "the top border of the screen printed once more does not start at column 16"
shows shared "$close_line" && fail shared "a console shared with cmd waited to be closed"
shows shared "$marker" || fail shared "the player's screen did not come back"
echo "console screens: started from cmd, the game ended at once"
