# Shared by the scripts: install what is missing, configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-$ROOT/build}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages of a list file that are not installed yet; does nothing otherwise.
install_packages() {
    local list="$1" missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$list")
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# Configures a build tree; further arguments go to cmake.
configure() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
}

# Configures a build tree and builds all of it.
build() {
    configure "$@"
    cmake --build "$1"
}

die() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Polls a command until it succeeds, for at most 30 seconds.
await() {
    local what="$1" deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || die "timed out waiting for $what"
        sleep 0.05
    done
}

X_SESSION_PIDS=()

# A private X server (1280 × 1024) with openbox, for the scripts that read the screen: exports
# DISPLAY and leaves the two processes in X_SESSION_PIDS for stop_x_session. $1 is a scratch
# directory that outlives them.
start_x_session() {
    local work="$1"
    # Xvfb picks a free display and writes its number to descriptor 3 once it takes connections.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    X_SESSION_PIDS=($!)
    await "Xvfb" grep -q . "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" openbox --sm-disable >/dev/null 2>&1 &
    X_SESSION_PIDS+=($!)
    await "openbox" wm_ready
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

stop_x_session() {
    local i
    for ((i = ${#X_SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${X_SESSION_PIDS[i]}" 2>/dev/null || true
        wait "${X_SESSION_PIDS[i]}" 2>/dev/null || true
    done
    X_SESSION_PIDS=()
}
