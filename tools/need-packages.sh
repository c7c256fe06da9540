# shellcheck shell=bash
# Sourced by the build scripts and the CI stages; brings run_step (tools/run-step.sh) with it.
#   need_packages PACKAGE...
# installs those of the Debian packages named that are missing, when running as root with
# apt-get, printing one line for it; otherwise it prints the exact command that installs them
# (through sudo where sudo is there, as root where it is not) and fails.
# shellcheck source=tools/run-step.sh
. "$(dirname "${BASH_SOURCE[0]}")/run-step.sh"

need_packages() {
    local missing=() p
    for p in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null) == ii* ]] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        run_step "installing ${missing[*]} ..." apt_install "${missing[@]}"
    else
        # The packages as apt_install installs them; through sudo only where sudo is there (a
        # minimal Debian has none), run as root otherwise.
        local install="apt-get install -y --no-install-recommends ${missing[*]}"
        if command -v sudo >/dev/null; then
            echo "${0##*/} needs these Debian packages: ${missing[*]}. Install them with:" >&2
            echo "    sudo apt-get update && sudo $install" >&2
        else
            echo "${0##*/} needs these Debian packages: ${missing[*]}. Install them as root with:" >&2
            echo "    apt-get update && $install" >&2
        fi
        return 1
    fi
}

apt_install() {
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "$@"
}
