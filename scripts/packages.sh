# Sourced by the scripts at the root. `need PACKAGE...` installs the Debian packages that are missing.

need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system. Make sure that it has the like of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    [[ ${missing[*]} != *:i386* ]] || "${as_root[@]}" dpkg --add-architecture i386
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
}

build_packages=(cmake ninja-build python3 googletest g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix)
wine_packages=(wine wine64 locales)
# For title bars, for the form's texts, and for its arrows.
font_packages=(fonts-wine fonts-liberation fonts-dejavu-core)
virtual_screen_packages=(xvfb xdotool)
