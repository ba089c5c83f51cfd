#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of its own inside the build folder.
#
#   scripts/wine.sh [--prefix NAME] [--region de|en] [--window] [--own-frames] 64|32 PROGRAM [ARGUMENT...]
#
# Without --window no display is needed: windows and the clipboard exist, but nothing is drawn.
# With --own-frames a new prefix draws title bars itself, for a display that has no window manager.
# Runs that share a prefix take turns.
set -euo pipefail

build=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build
name='' region=de graphics=null own_frames=false
while [[ $1 == --* ]]; do
    case $1 in
    --prefix) name=$2 && shift ;;
    --region) region=$2 && shift ;;
    --window) graphics=x11 ;;
    --own-frames) own_frames=true ;;
    *) echo "wine.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift
done
width=$1
shift

lib=/usr/lib/wine
export WINEPREFIX=$build/wine/${name:-$width-$region-$graphics}
export WINESERVER=$lib/wineserver64 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe='
[[ $graphics == x11 ]] || unset DISPLAY

mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9

# Wine takes its regional settings from the Unix locale.
unset LANGUAGE "${!LC_@}"
export LANG=C.UTF-8
if [[ $region == de ]]; then
    export LOCPATH=$WINEPREFIX/locales
    mkdir -p "$LOCPATH"
    [[ -d $LOCPATH/de_DE.UTF-8 ]] || localedef -i de_DE -f UTF-8 "$LOCPATH/de_DE.UTF-8"
    LANG=de_DE.UTF-8
fi

kernel_runs_i386() { "$lib/wine" --version &>/dev/null; }

wine64() { "$lib/wine64" "$@" 9>&-; }

wine32() {
    if kernel_runs_i386; then
        "$lib/wine" "$@" 9>&-
    else
        WINELOADERNOEXEC=1 qemu-i386 "$lib/wine" "$@" 9>&-
    fi
}

stop_server() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w
}

create_prefix() {
    wine64 wineboot --init
    wine64 reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f
    if $own_frames; then
        wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    fi
    # Wine links Documents and its like to the real home folder; nothing run here may write there.
    find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' _ {} \;
    stop_server
    # Links in place of 700 MB of copies. Updates stay off, for they would write through the links.
    echo disable >"$WINEPREFIX/.update-timestamp"
    ln -sf /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/*.dll "$WINEPREFIX/drive_c/windows/system32/"
}

# Wine fills in the 32-bit half of a prefix only where the kernel starts i386 programs.
add_emulated_half() {
    ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64/"
    wine32 'C:\windows\syswow64\regsvr32.exe' /s oleaut32.dll vbscript.dll scrrun.dll
}

# Debian's Wine does not find its own fonts. Title bars need Marlett; its Tahoma is not drawn as wide as it measures.
add_fonts() {
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d 'Liberation Sans' /f
    stop_server
}

once() {
    [[ -e $WINEPREFIX/.$1 ]] && return
    "$1" &>>"$WINEPREFIX.log"
    touch "$WINEPREFIX/.$1"
}

trap stop_server EXIT
once create_prefix
[[ $graphics == null ]] || once add_fonts
"$WINESERVER" -p 9>&-
if [[ $width == 32 ]] && ! kernel_runs_i386; then
    wine64 wineboot &>>"$WINEPREFIX.log" # an emulated program cannot start Wine's services itself
    once add_emulated_half
fi
"wine$width" "$@"
