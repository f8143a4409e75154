#!/usr/bin/env bash
# Takes the README's screenshots from the real game window: runs the built fernquill in a
# virtual X display (xvfb-run), plays through the screens with key presses (xdotool) and
# captures the window after each move (ImageMagick import), then optimises the PNGs.
# Usage: packaging/take-screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
# Needs: xvfb xauth xdotool imagemagick optipng (not part of scripts/install-deps.sh).
set -euo pipefail
if [[ "${1:-}" == --in-display ]]; then
    build=$2
    out=$3
else
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    build=$(realpath "${1:-$root/build}")
    out=$(realpath -m "${2:-$root/docs/screenshots}")
    for tool in xvfb-run xdotool import convert optipng; do
        command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
    done
    [[ -x "$build/bin/fernquill" ]] || { echo "no $build/bin/fernquill: build first" >&2; exit 1; }
    mkdir -p "$out"
    exec xvfb-run -a -s "-screen 0 720x1000x24" "$0" --in-display "$build" "$out"
fi

"$build/bin/fernquill" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Fernquill$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
    sleep 0.2
done
[[ -n "$window" ]] || { echo "the game window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"
xdotool mousemove 0 0 # away from the window, so nothing shows as hovered

settle() { sleep 0.8; }
keys() {
    for key in "$@"; do
        xdotool key --window "$window" "$key"
        sleep 0.1
    done
    settle
}
shot() {
    settle
    import -window "$window" "$out/$1.png"
    echo "  $1.png"
}
tabs() { for _ in $(seq "$1"); do printf 'Tab '; done; }

settle
shot 1-login                           # each screen opens with the focus on its first control
keys Tab Tab Return                    # "Don't have an account?"
shot 2-sign-up
keys Escape $(tabs 3) Return           # back, then "Login"
shot 3-pet
keys Return                            # "Tasks"
shot 4-tasks
for _ in $(seq 16); do keys Return; done # complete the first task again and again
shot 4-tasks-paid                      # what the last one paid, for a moment
keys Escape Tab Return                 # back to the pet, then "Shop"
shot 5-shop
keys Return                            # buy the top hat
shot 5-shop-bought
keys Escape                            # back to the pet, in his hat
shot 6-pet-top-hat
keys shift+Tab Return                  # "FAQ"
shot 7-faq

# 256 colours, dithered, keep the night-sky screens faithful at a third of the size; the
# flat screens stay smaller in full colour, so each keeps whichever is smaller.
for png in "$out"/*.png; do
    optipng -quiet -strip all -o5 "$png"
    convert "$png" -dither FloydSteinberg -colors 256 "$png.256.png"
    optipng -quiet -strip all -o5 "$png.256.png"
    if [[ $(stat -c %s "$png.256.png") -lt $(stat -c %s "$png") ]]; then
        mv "$png.256.png" "$png"
    else
        rm "$png.256.png"
    fi
done
