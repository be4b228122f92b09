# Shared by the project's scripts: installs Debian packages that are missing.

# The packages every build and test needs.
KORVALEN_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev googletest
    fonts-noto-cjk xvfb xauth xterm x11-utils
    lame wavpack
)

# What the Windows build and its tests under Wine need besides: MinGW-w64, wine64 and the
# tools to make a Japanese locale (Wine takes its ANSI code page from the locale).
KORVALEN_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 wine64 locales)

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

# Makes the locale of the argument, such as ja_JP.UTF-8, when the system lacks it.
ensure_locale() {
    local name=$1
    local listed=${name/UTF-8/utf8}
    if locale -a 2>/dev/null | grep -qx "$listed"; then
        return 0
    fi
    echo "Making the locale $name"
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" localedef -i "${name%%.*}" -f "${name#*.}" "$name"
}

# The number of parallel build jobs.
build_jobs() {
    nproc 2>/dev/null || echo 2
}
