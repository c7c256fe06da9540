# shellcheck shell=bash
# Sourced by the build scripts and the CI stages.
#   run_step MESSAGE COMMAND [ARGUMENT...]
# prints MESSAGE, one line, and runs COMMAND (a program or a shell function, under set -e) with
# its output kept aside and no input. A step that succeeds shows nothing more; one that fails
# shows all it wrote and the exit status, and run_step returns that status.
run_step() {
    local message=$1 status errexit='' log write read
    shift
    echo "$message"
    # The output goes to a file that is already deleted, so nothing is left behind on Ctrl-C.
    log=$(mktemp)
    exec {write}>"$log" {read}<"$log"
    rm -f "$log"
    [[ $- == *e* ]] && errexit=1
    set +e
    (
        set -e
        "$@"
    ) >&"$write" 2>&1 </dev/null
    status=$?
    [ -n "$errexit" ] && set -e
    if [ "$status" -ne 0 ]; then
        cat <&"$read" >&2
        echo "${0##*/}: failed with exit status $status: ${message% ...}" >&2
    fi
    exec {write}>&- {read}<&-
    return "$status"
}
