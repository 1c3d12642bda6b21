#!/bin/sh
# Installs the build into a fresh prefix with a blank in its path, then checks the desktop entry
# with desktop-file-validate, that its Exec names the installed program and that its icons are
# there. Removes the prefix again and leaves the build's install manifest as it found it.
#
# usage: check_desktop_entry.sh CMAKE BUILD_DIR
# Exits 77 (skipped) when desktop-file-validate is missing.
set -u

cmake="$1"
build="$2"

if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "SKIP: no desktop-file-validate (install desktop-file-utils to run this test)"
    exit 77
fi

work="$(mktemp -d)"
manifest="$build/install_manifest.txt"
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$work/manifest"
    trap 'mv -f "$work/manifest" "$manifest"; rm -rf "$work"' EXIT
else
    trap 'rm -f "$manifest"; rm -rf "$work"' EXIT
fi

prefix="$work/a prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install into $prefix"
    exit 1
fi

failed=0
entries=$(find "$prefix" -name ludrava.desktop)
entry="$prefix/share/applications/ludrava.desktop"
if [ "$entries" != "$entry" ]; then
    echo "FAIL: expected the desktop entry at $entry, found: ${entries:-none}"
    exit 1
fi

if desktop-file-validate "$entry"; then
    echo "ok: desktop-file-validate accepts the entry"
else
    echo "FAIL: desktop-file-validate rejects the entry"
    failed=1
fi

# The program is the first argument of Exec, in double quotes where the path needs them (this
# prefix has a blank and nothing that would be escaped inside the quotes).
exec_value=$(sed -n 's/^Exec=//p' "$entry")
case "$exec_value" in
\"*)
    program="${exec_value#\"}"
    program="${program%%\"*}"
    ;;
*) program="${exec_value%% *}" ;;
esac
if [ "$program" = "$prefix/bin/ludrava" ] && [ -f "$program" ] && [ -x "$program" ]; then
    echo "ok: Exec names the installed program"
else
    echo "FAIL: Exec=$exec_value does not name the installed program $prefix/bin/ludrava"
    failed=1
fi

for size in 16 32; do
    if [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/ludrava.png" ]; then
        echo "ok: ${size}x${size} icon"
    else
        echo "FAIL: no ${size}x${size} icon"
        failed=1
    fi
done

exit "$failed"
