#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Fernquill need,
# skipping the ones already present. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    build-essential cmake make pkgconf
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-qpa-plugins qt6-wayland libgl-dev libqt6opengl6-dev
    # Qt's SVG icon engine, a plug-in loaded at run time, draws the icons
    libqt6svg6
    libgtest-dev libbenchmark-dev
    xvfb xauth valgrind
    # the scale-factor test reads the window with xwd
    x11-apps
    # the asset test renders the pictures' SVG sources with rsvg-convert
    librsvg2-bin
    # the screen-reader test
    # (the tree read through python3-pyatspi, other processes named orca found with pgrep)
    orca speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus dbus-x11 xdotool python3
    python3-pyatspi procps
    # the desktop tests: two window managers (xfwm4 reads its settings over a session bus the
    # tests start), a Wayland compositor
    weston openbox xfwm4 dbus-daemon dbus-bin libxcb1-dev
    desktop-file-utils appstream dpkg-dev file
    clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
