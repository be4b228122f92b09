# Shared by the project's scripts: installs Debian packages that are missing.

# The packages every build and test needs.
KORVALEN_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev googletest
    fonts-noto-cjk xvfb xauth xterm x11-utils
    lame wavpack
)

# Prints the packages of the arguments that are not installed.
missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            printf '%s\n' "$package"
        fi
    done
}

# Installs the packages of the arguments that are missing; says what it does.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# The number of parallel build jobs.
build_jobs() {
    nproc 2>/dev/null || echo 2
}
