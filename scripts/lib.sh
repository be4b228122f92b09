# Shared by the project's scripts: installs Debian packages that are missing.

# The packages every build and test needs.
KORVALEN_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    fonts-noto-cjk fonts-dejavu-core xvfb xauth xterm x11-utils xdotool qt6-translations-l10n
    locales lame wavpack parallel fusefat dosfstools
    desktop-file-utils appstream gettext man-db
)

# What scripts/package needs besides: dpkg-shlibdeps and dpkg-buildflags, file (CPack finds
# the programs with it), and lintian.
KORVALEN_PACKAGING_PACKAGES=(dpkg-dev file lintian)

# What the Windows build and its tests under Wine need besides: MinGW-w64, wine64 and the
# tools to make a Japanese locale (Wine takes its ANSI code page from the locale); Wine's own
# fonts (its Tahoma) and IPA's Japanese ones, which stand in for Windows' fonts under Wine;
# rsvg-convert and ImageMagick, which make the program's icons from the SVG pictures.
KORVALEN_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 wine64 locales fonts-wine fonts-ipafont-gothic
                           librsvg2-bin imagemagick)

# What scripts/package --windows needs besides: NSIS, which makes the installer (CPack packs
# the zip itself).
KORVALEN_WINDOWS_PACKAGING=(nsis)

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

# The programs that the program looks for, and the Debian package that provides each (empty
# where Debian has none).
KORVALEN_CODECS=(
    "lame|lame" "faac|" "wavpack|wavpack" "wvunpack|wavpack" "wvselfx|" "ttaenc|"
    "neroAacEnc_SSE2|" "neroAacEnc|" "neroAacDec|"
)

# What each format needs: any one of the programs named.
KORVALEN_FORMAT_CODECS=(
    "MP3(LAME)|lame"
    "AAC(FAAC)|faac"
    "AAC(Nero)|neroAacEnc_SSE2 neroAacEnc"
    "WV(WavPack)|wavpack"
    "WV(WavPack), self-extracting|wvselfx"
    "TTA(TTA)|ttaenc"
    "WAV from .mp3|lame"
    "WAV from .wv|wvunpack"
    "WAV from .tta|ttaenc"
    "WAV from .mp4 and others|neroAacDec"
)

# The Debian package that provides a program; empty for none.
codec_package() {
    local entry
    for entry in "${KORVALEN_CODECS[@]}"; do
        if [[ ${entry%%|*} == "$1" ]]; then
            printf '%s' "${entry#*|}"
            return
        fi
    done
}

# The user's Codec folder: $XDG_DATA_HOME/korvalen/Codec, by default under ~/.local/share.
user_codec_folder() {
    local data=${XDG_DATA_HOME:-}
    [[ $data == /* ]] || data=$HOME/.local/share
    printf '%s/korvalen/Codec' "${data%/}"
}

# Where the program finds the program named by the first argument, looking as it does: in the
# user's Codec folder, in the program's Codec folder (the second argument), then in the
# absolute folders of the PATH, where only a file that may run counts. Prints nothing when
# none has it.
find_encoder() {
    local name=$1 folder folders
    for folder in "$(user_codec_folder)" "$2"; do
        if [[ -f "$folder/$name" ]]; then
            printf '%s/%s' "$folder" "$name"
            return
        fi
    done
    IFS=: read -r -a folders <<<"$PATH"
    for folder in "${folders[@]}"; do
        if [[ $folder == /* && -f "$folder/$name" && -x "$folder/$name" ]]; then
            printf '%s/%s' "${folder%/}" "$name"
            return
        fi
    done
}

# Says which encoder each name finds for the program whose Codec folder is the argument, then
# names the formats that have none, with the Debian package to install where there is one.
show_encoders() {
    local codec=$1 user entry name found format programs program package
    user=$(user_codec_folder)
    echo "Encoders found in $user/, $codec/ and on the PATH:"
    for entry in "${KORVALEN_CODECS[@]}"; do
        name=${entry%%|*}
        found=$(find_encoder "$name" "$codec")
        if [[ -n $found ]]; then
            printf '  %-16s %s\n' "$name" "$found"
        fi
    done
    local header=0
    for entry in "${KORVALEN_FORMAT_CODECS[@]}"; do
        format=${entry%%|*}
        read -r -a programs <<<"${entry#*|}"
        found=
        for program in "${programs[@]}"; do
            found+=$(find_encoder "$program" "$codec")
        done
        [[ -n $found ]] && continue
        if ((header == 0)); then
            echo "No encoder yet for (put the program, or a link to it, into $user/):"
            header=1
        fi
        package=$(codec_package "${programs[0]}")
        programs=$(printf '%s or ' "${programs[@]}")
        programs=${programs% or }
        if [[ -n $package ]]; then
            printf '  %-30s %s: sudo apt-get install %s\n' "$format" "$programs" "$package"
        else
            printf '  %-30s %s: not packaged for Debian\n' "$format" "$programs"
        fi
    done
}
