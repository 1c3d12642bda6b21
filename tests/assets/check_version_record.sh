#!/bin/sh
# Compiles the Windows resource script with windres, decompiles the result and
# checks the version record and the icon that ludrava.exe will carry.
#
# usage: check_version_record.sh RC_FILE WORK_DIR [WINDRES]
# Exits 77 (skipped) when no windres is available.
set -u

rc="$1"
work="$2"
windres="${3:-}"

if [ -z "$windres" ] || ! command -v "$windres" >/dev/null 2>&1; then
    windres=""
    for candidate in i686-w64-mingw32-windres x86_64-w64-mingw32-windres windres; do
        if command -v "$candidate" >/dev/null 2>&1; then
            windres="$candidate"
            break
        fi
    done
fi
if [ -z "$windres" ]; then
    echo "SKIP: no windres found (install binutils-mingw-w64-i686 to run this test)"
    exit 77
fi

# windres runs the script through a C preprocessor; without the cross
# compiler next to it, the host's one does the same job.
prefix="${windres%windres}"
set -- "$windres"
if ! command -v "${prefix}gcc" >/dev/null 2>&1; then
    if command -v cpp >/dev/null 2>&1; then
        set -- "$windres" --preprocessor=cpp
    else
        echo "SKIP: $windres found but no C preprocessor for it"
        exit 77
    fi
fi

mkdir -p "$work"
res="$work/ludrava.res"
out="$work/ludrava.decompiled.rc"
rm -f "$res" "$out"

"$@" -i "$rc" -O res -o "$res" || { echo "FAIL: $windres could not compile $rc"; exit 1; }
"$@" -i "$res" -O rc -o "$out" || { echo "FAIL: $windres could not read back $res"; exit 1; }

# Compare with blanks removed, since windres spaces its output freely.
flat="$work/ludrava.flat"
tr -d ' \t' <"$out" >"$flat"

failed=0
expect() {
    if grep -qF -- "$2" "$flat"; then
        echo "ok: $1"
    else
        echo "FAIL: $1 (no '$2' in the compiled resources)"
        failed=1
    fi
}

expect "file version 1.0.0.0" 'FILEVERSION1,0,0,0'
expect "product version 1.0.0.0" 'PRODUCTVERSION1,0,0,0'
expect "made for 32-bit Windows" 'FILEOS0x4'
expect "an application" 'FILETYPE0x1'
expect "US English, Unicode string block" 'BLOCK"040904b0"'
expect "file version text" 'VALUE"FileVersion","1.00"'
expect "product version text" 'VALUE"ProductVersion","1.00"'
expect "translation entry" 'VALUE"Translation",0x409,1200'
expect "original file name" 'VALUE"OriginalFilename","ludrava.exe"'
expect "an icon group" 'RT_GROUP_ICON'

icons=$(grep -c 'RT_ICON \*/' "$out")
if [ "$icons" -eq 3 ]; then
    echo "ok: icon group holds 3 images"
else
    echo "FAIL: expected 3 icon images, found $icons"
    failed=1
fi

exit "$failed"
