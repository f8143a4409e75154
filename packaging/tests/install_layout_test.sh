#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr and checks what a Debian
# package would hold: the exact file layout, RUNPATHs that point inside the installed tree,
# libraries that all resolve, and an installed fernquill that starts and loads the
# installed game library (found through the engine's ../lib/fernquill/ search).
# Usage: install_layout_test.sh CMAKE BUILD_DIR
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 CMAKE BUILD_DIR" >&2; exit 2; }
cmake=$1
build=$2

stage=$(mktemp -d)
pid=
cleanup() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$stage"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$stage/root" "$cmake" --install "$build" --prefix /usr >"$stage/install.log" ||
    { cat "$stage/install.log"; fail "cmake --install failed"; }
root="$stage/root"
usr="$root/usr"

# The layout, exactly: anything missing or extra is a fault.
expected="usr/bin/fernquill
usr/lib/fernquill/libApp.so
usr/lib/fernquill/libfernquill-ui.so
usr/share/applications/org.fernquill.Fernquill.desktop
usr/share/icons/hicolor/128x128/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/16x16/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/24x24/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/256x256/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/32x32/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/48x48/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/64x64/apps/org.fernquill.Fernquill.png
usr/share/icons/hicolor/scalable/apps/org.fernquill.Fernquill.svg
usr/share/metainfo/org.fernquill.Fernquill.metainfo.xml"
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [[ "$actual" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$actual") || true
    fail "installed files differ from the expected layout (< expected, > installed)"
fi
[[ -x "$usr/bin/fernquill" ]] || fail "bin/fernquill is not executable"

# Each fixed-size icon is a picture of the size its folder names.
for icon in "$usr"/share/icons/hicolor/*x*/apps/org.fernquill.Fernquill.png; do
    side=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "PNG image data, ${side/x/ x }," ||
        fail "${icon#"$root"/} is not a $side PNG: $(file -b "$icon")"
done

# RUNPATHs are relative to the installed files, never into the build tree.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
declare -A want_runpath=(
    [bin/fernquill]='$ORIGIN:$ORIGIN/../lib/fernquill'
    [lib/fernquill/libApp.so]='$ORIGIN'
    [lib/fernquill/libfernquill-ui.so]='$ORIGIN'
)
for file in "${!want_runpath[@]}"; do
    got=$(runpath "$usr/$file")
    [[ "$got" == "${want_runpath[$file]}" ]] ||
        fail "$file has RUNPATH '$got', expected '${want_runpath[$file]}'"
done

# Every library resolves, and ours from the installed tree.
for file in bin/fernquill lib/fernquill/libApp.so; do
    deps=$(env -u LD_LIBRARY_PATH ldd "$usr/$file")
    if grep -q "not found" <<<"$deps"; then
        echo "$deps"
        fail "$file has unresolved libraries"
    fi
    grep -qF "libfernquill-ui.so => $usr/bin/../lib/fernquill/libfernquill-ui.so" <<<"$deps" ||
        grep -qF "libfernquill-ui.so => $usr/lib/fernquill/libfernquill-ui.so" <<<"$deps" ||
        { echo "$deps"; fail "$file does not take libfernquill-ui.so from the installed tree"; }
done

# The installed executable runs and maps the installed game library. It stays up until it
# is told to quit, so the check ends it (SIGTERM) once the library is mapped; a game library it
# cannot find or start makes it exit with status 2 first.
game="$usr/lib/fernquill/libApp.so"
env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$usr/bin/fernquill" >"$stage/run.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    grep -qF "$game" "/proc/$pid/maps" 2>/dev/null && break
    sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    cat "$stage/run.log"
    fail "the installed fernquill exited with status $status before loading $game"
fi
grep -qF "$game" "/proc/$pid/maps" || fail "the installed fernquill never loaded $game"
grep -qF "$usr/lib/fernquill/libfernquill-ui.so" "/proc/$pid/maps" ||
    fail "the installed fernquill did not map the installed libfernquill-ui.so"
kill "$pid"
status=0
wait "$pid" || status=$?
pid=
# SIGTERM closes the game as closing its window does: status 0, having run the game until then.
[[ $status -eq 0 ]] || { cat "$stage/run.log"; fail "fernquill ended with status $status"; }
echo "installed layout ok; the installed fernquill runs the installed game library"
