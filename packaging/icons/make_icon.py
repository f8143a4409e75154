#!/usr/bin/env python3
"""Writes Fernquill's application icon, the happy fox's head on a rounded fern-green
square, to packaging/icons/org.fernquill.Fernquill.svg and renders it, with rsvg-convert (and
optipng when present), at every size the package installs for desktops that take a fixed-size
picture (16 to 256 px, in hicolor/<size>x<size>/apps/ beside it). The 128 px one is also the
window's own icon: the most a window shows it at (the About panel's 64 px at 2x); title and
task bars scale it down. The head is drawn by the same code as the pet's artwork,
assets/src/make_svgs.py, so the two stay alike."""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # leave no cache in assets/src/
sys.path.insert(0, os.path.join(REPO, "assets", "src"))

import make_svgs as art  # noqa: E402

APP_ID = "org.fernquill.Fernquill"
# The fixed sizes of the hicolor theme that launchers, docks and task bars ask for.
SIZES = (16, 24, 32, 48, 64, 128, 256)
# The one of them that is also the window's own icon.
WINDOW_SIZE = 128


def head():
    """Ears, head and happy face of the pet, in the pet artwork's 500 x 500 grid."""
    return "".join([
        art.ear(-1, False), art.ear(1, False),
        f'<path d="{art.HEAD}" fill="{art.FUR}"/>'
        f'<clipPath id="headc"><path d="{art.HEAD}"/></clipPath>'
        f'<g clip-path="url(#headc)">'
        f'<ellipse cx="236" cy="150" rx="80" ry="26" fill="{art.FUR_LIGHT}" opacity="0.6"/>'
        f'<path d="{art.MASK}" fill="{art.CREAM}"/>'
        f'<path d="M96 300 C170 330 330 330 404 300 L404 340 L96 340 Z" fill="{art.CREAM_SHADE}"/>'
        f'</g>'
        f'<path d="{art.HEAD}" fill="none" {art.OUT}/>',
        art.cheeks("happy"), art.eyes("happy"), art.mouth("happy"),
    ])


def icon():
    # The head spans x 96..404 and y 40..318 of the pet's grid; the square is centred on it.
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        'viewBox="42 -28 416 416">\n'
        '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8fd19e"/><stop offset="1" stop-color="#4f9a5a"/>'
        '</linearGradient></defs>\n'
        '<rect x="50" y="-20" width="400" height="400" rx="88" fill="url(#bg)" '
        'stroke="#2f6b3a" stroke-width="6"/>\n'
        f'<g transform="translate(250 190) scale(1.12) translate(-250 -180)">{head()}</g>\n'
        '</svg>\n')


def main():
    svg_path = os.path.join(HERE, APP_ID + ".svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(icon())
    print(os.path.relpath(svg_path, REPO))
    for side in SIZES:
        folder = os.path.join(HERE, "hicolor", f"{side}x{side}", "apps")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, APP_ID + ".png")
        subprocess.run(["rsvg-convert", "--format=png", f"--width={side}", f"--height={side}",
                        "-o", path, svg_path], check=True)
        if shutil.which("optipng"):
            # The window's icon, decoded before the first frame, has no row filters and is
            # stored uncompressed: reading it costs less than inflating it.
            options = ["-f0"] if side == WINDOW_SIZE else ["-o3"]
            subprocess.run(["optipng", "-quiet", "-strip", "all", *options, path], check=True)
        if side == WINDOW_SIZE:
            subprocess.run([sys.executable, os.path.join(REPO, "scripts", "store-png.py"), path],
                           check=True)
        print(os.path.relpath(path, REPO))


if __name__ == "__main__":
    main()
