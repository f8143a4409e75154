#!/usr/bin/env python3
"""Writes the SVG sources of Fernquill's artwork (fox moods x costumes, shop
items, background, the pet's stage, logo) into assets/src/.
scripts/render-assets.sh renders them to the PNGs the game loads.  Plain
Python 3, no packages needed; the logo's word mark is traced from
assets/fonts/Origami-Bold.ttf when fontTools is available (otherwise the
committed logo.svg is kept)."""

import math
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

# ---------------------------------------------------------------- palette --
INK = "#4a2a1f"          # outlines
FUR = "#f28a3c"          # fox orange
FUR_DARK = "#d96a2b"     # shade
FUR_LIGHT = "#ffb06a"    # highlight
CREAM = "#fff4e3"
CREAM_SHADE = "#f3dcc0"
SOCK = "#6e3b2c"         # dark paws / ear tips
EAR_IN = "#f7b3a6"
NOSE = "#3a221c"
BLUSH = "#ff8a8a"
TEAR = "#7cc6f2"
W = 6                    # outline width at 2x



def out(width=W, color=INK):
    return (f'stroke="{color}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


OUT = out()


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# ------------------------------------------------------------------ fox ----
HEAD = ("M250 118 C322 118 370 158 373 212 C375 236 386 250 402 262 "
        "C386 268 376 271 368 274 C376 281 381 287 386 296 "
        "C352 304 312 318 250 318 C188 318 148 304 114 296 "
        "C119 287 124 281 132 274 C124 271 114 268 98 262 "
        "C114 250 125 236 127 212 C130 158 178 118 250 118 Z")

MASK = ("M96 262 C130 250 170 236 204 246 C222 252 236 240 250 240 "
        "C264 240 278 252 296 246 C330 236 370 250 404 262 "
        "C404 300 330 330 250 330 C170 330 96 300 96 262 Z")

BODY = ("M186 282 C160 320 140 372 140 420 C140 452 160 468 196 468 "
        "L304 468 C340 468 360 452 360 420 C360 372 340 320 314 282 Z")

BIB = ("M190 286 C196 330 206 372 222 410 L278 410 C294 372 304 330 310 286 Z")

# Each mood shows in the whole fox, not only in the face: the head (tilted when
# happy, sunk between the shoulders when sad), the ears (perked,
# upright, drooping) and the tail (waved high, resting against the side, lying
# limp on the ground).  Colours, outlines, body and legs are the same in all
# twelve pictures.
POSES = {
    "happy": {"head": "rotate(-8 250 300)", "ear_angle": -8, "ear_stretch": 1.08},
    "neutral": {"head": None, "ear_angle": 0, "ear_stretch": 1.0},
    "sad": {"head": "translate(0 18) rotate(4 250 300)", "ear_angle": -96, "ear_stretch": 1.0},
}

TAILS = {
    "happy": ("M322 446 C384 458 444 430 456 366 C466 312 452 250 424 200 "
              "C410 240 402 270 394 302 C384 356 360 398 322 410 Z"),
    "neutral": ("M320 446 C372 460 426 446 446 400 C466 352 452 300 420 262 "
                "C412 290 404 312 392 332 C380 376 356 404 320 410 Z"),
    "sad": ("M318 470 C364 478 426 480 462 470 C482 464 486 440 466 432 "
            "C436 422 396 430 360 420 C342 414 332 408 322 402 Z"),
}
# cream tip of the tail: a circle (cx, cy, r) clipped to the tail
TAIL_TIPS = {"happy": (436, 196, 62), "neutral": (432, 256, 62), "sad": (500, 452, 54)}
# shade along the underside of the tail
TAIL_SHADES = {
    "happy": "M320 430 C380 440 440 420 460 370 L480 470 L320 470 Z",
    "neutral": "M320 430 C370 440 420 430 446 400 L470 470 L320 470 Z",
    "sad": "M318 458 C370 466 430 468 480 456 L490 490 L318 490 Z",
}

# shoes: blue sneakers, far from the fur's orange, with white soles and toes
SHOE = "#2559c8"
SHOE_DARK = "#183f8c"
SHOE_LIGHT = "#6c9ef2"
SOLE_LINE = "#b9c9e6"
ACCENT = "#ffd166"

# where the front paws stand
LEGS = (206, 294)


def ear(side, droop, angle=None, stretch=1.0):
    """side -1 = left, +1 = right.  Ear drawn for the left side then mirrored.
    angle turns the left ear about its root (negative = tip outwards), by
    default upright or, with droop, hanging; stretch lengthens it from the root."""
    outer = "M152 172 C140 128 138 84 150 44 C186 62 214 96 228 138 Z"
    inner = "M162 150 C154 118 154 92 160 68 C182 84 198 106 206 134 Z"
    tip = "M144 70 C146 60 147 52 150 44 C166 52 180 62 191 74 C176 70 160 68 144 70 Z"
    if angle is None:
        angle = -78 if droop else 0
    turn = f"rotate({angle} 190 156)"
    if stretch != 1.0:
        turn += f" translate(190 156) scale({stretch}) translate(-190 -156)"
    g = (f'<g transform="{turn}">'
         f'<path d="{outer}" fill="{FUR}" {OUT}/>'
         f'<clipPath id="earclip{side}{int(droop)}"><path d="{outer}"/></clipPath>'
         f'<g clip-path="url(#earclip{side}{int(droop)})">'
         f'<path d="M130 20 L210 20 L200 82 C180 70 160 66 130 76 Z" fill="{SOCK}"/></g>'
         f'<path d="{inner}" fill="{EAR_IN}"/>'
         f'<path d="{outer}" fill="none" {OUT}/>'
         f'</g>')
    if side > 0:
        g = f'<g transform="translate(500 0) scale(-1 1)">{g}</g>'
    return g


# Where each mood's eyes sit (their centres are 48 to either side of x = 250), in the head's
# own frame, before its pose turns it; the closed-eye overlay shows a patch this size around
# each of them, large enough for the open eye and its highlights.
EYE_Y = {"happy": 206, "neutral": 208, "sad": 212}
BLINK_PATCH = (27, 30)   # the patch's half width and half height


def closed_eyes(mood):
    """The eyes shut: a lid line where each eye was, its ends where the eye's sides were.
    Happy, they squeeze shut in arcs bent up; neutral, calm lids bent down; sad, heavy lids
    over the same wet lower rims and raised brows."""
    res = []
    for sx in (-1, 1):
        x = 250 + sx * 48
        if mood == "happy":
            res.append(f'<path d="M{x - 18} 214 Q{x} 192 {x + 18} 214" fill="none" {out(7)}/>'
                       f'<path d="M{x - 20} 172 Q{x} 160 {x + 20} 172" fill="none" {out(5)}/>')
        elif mood == "neutral":
            res.append(f'<path d="M{x - 16} 206 Q{x} 220 {x + 16} 206" fill="none" {out(6)}/>')
        else:
            res.append(f'<path d="M{x - 16} 208 Q{x} 222 {x + 16} 208" fill="none" {out(6)}/>'
                       f'<path d="M{x - 14} 220 Q{x} 232 {x + 14} 220" fill="none" {out(4, TEAR)}/>'
                       f'<path d="M{x + 24 * sx} 184 Q{x + 4 * sx} 182 {x - 18 * sx} 168" '
                       f'fill="none" {out(5)}/>')
    return "".join(res)


def eyes(mood, closed=False):
    if closed:
        return closed_eyes(mood)
    res = []
    for sx in (-1, 1):
        x = 250 + sx * 48
        if mood == "happy":
            res.append(f'<ellipse cx="{x}" cy="206" rx="19" ry="23" fill="{NOSE}"/>'
                       f'<circle cx="{x + 6}" cy="197" r="8" fill="#fff"/>'
                       f'<circle cx="{x - 7}" cy="214" r="4" fill="#fff"/>'
                       f'<path d="M{x - 20} 172 Q{x} 160 {x + 20} 172" fill="none" {out(5)}/>')
        elif mood == "neutral":
            res.append(f'<ellipse cx="{x}" cy="208" rx="15" ry="19" fill="{NOSE}"/>'
                       f'<circle cx="{x + 5}" cy="200" r="6" fill="#fff"/>'
                       f'<circle cx="{x - 5}" cy="215" r="2.5" fill="#fff"/>')
        else:  # sad: big watery eyes, brows raised at the inner ends
            res.append(f'<ellipse cx="{x}" cy="212" rx="17" ry="20" fill="{NOSE}"/>'
                       f'<path d="M{x - 14} 220 Q{x} 232 {x + 14} 220" fill="none" {out(4, TEAR)}/>'
                       f'<circle cx="{x + 6}" cy="203" r="7" fill="#fff"/>'
                       f'<circle cx="{x - 7}" cy="216" r="3" fill="#fff"/>'
                       f'<path d="M{x + 24 * sx} 184 Q{x + 4 * sx} 182 {x - 18 * sx} 168" '
                       f'fill="none" {out(5)}/>')
    return "".join(res)


def mouth(mood):
    nose = (f'<path d="M232 246 C232 238 268 238 268 246 C268 256 256 262 250 262 '
            f'C244 262 232 256 232 246 Z" fill="{NOSE}"/>'
            f'<ellipse cx="244" cy="245" rx="6" ry="3" fill="#fff" opacity="0.55"/>')
    if mood == "happy":
        m = (f'<path d="M214 270 C222 314 278 314 286 270 C270 276 230 276 214 270 Z" fill="#7a2d2a" {out(5)}/>'
             f'<clipPath id="mclip"><path d="M214 270 C222 314 278 314 286 270 C270 276 230 276 214 270 Z"/></clipPath>'
             f'<ellipse cx="250" cy="304" rx="22" ry="14" fill="#f47c7c" clip-path="url(#mclip)"/>'
             f'<path d="M250 262 L250 272" fill="none" {out(5)}/>')
    elif mood == "neutral":
        m = (f'<path d="M250 262 L250 276" fill="none" {out(5)}/>'
             f'<path d="M228 280 L272 280" fill="none" {out(5)}/>')
    else:
        m = (f'<path d="M250 262 L250 274" fill="none" {out(5)}/>'
             f'<path d="M222 296 Q250 270 278 296" fill="none" {out(5)}/>')
    return nose + m


def cheeks(mood):
    if mood == "happy":
        return (f'<ellipse cx="178" cy="252" rx="22" ry="13" fill="{BLUSH}" opacity="0.55"/>'
                f'<ellipse cx="322" cy="252" rx="22" ry="13" fill="{BLUSH}" opacity="0.55"/>')
    if mood == "sad":
        return (f'<path d="M318 232 C318 232 304 252 304 262 C304 271 311 277 318 277 '
                f'C325 277 332 271 332 262 C332 252 318 232 318 232 Z" fill="{TEAR}" {out(4)}/>'
                f'<ellipse cx="313" cy="262" rx="3" ry="5" fill="#fff"/>')
    return ""


def front_leg(x):
    leg = (f"M{x - 20} 300 C{x - 22} 380 {x - 22} 414 {x - 22} 440 "
           f"L{x + 22} 440 C{x + 22} 414 {x + 22} 380 {x + 20} 300 Z")
    paw = (f"M{x - 27} 452 C{x - 27} 430 {x - 16} 424 {x} 424 C{x + 16} 424 {x + 27} 430 {x + 27} 452 "
           f"C{x + 27} 466 {x - 27} 466 {x - 27} 452 Z")
    cid = f"leg{x}"
    return (f'<path d="{leg}" fill="{FUR}"/>'
            f'<clipPath id="{cid}"><path d="{leg}"/></clipPath>'
            f'<g clip-path="url(#{cid})">'
            f'<rect x="{x - 30}" y="330" width="12" height="140" fill="{FUR_DARK}" opacity="0.35"/>'
            f'<path d="M{x - 40} 404 C{x - 10} 398 {x + 10} 398 {x + 40} 404 L{x + 40} 480 L{x - 40} 480 Z" fill="{SOCK}"/>'
            f'</g>'
            f'<path d="M{x - 20} 300 C{x - 22} 380 {x - 22} 414 {x - 22} 440 M{x + 22} 440 '
            f'C{x + 22} 414 {x + 22} 380 {x + 20} 300" fill="none" {OUT}/>'
            f'<path d="{paw}" fill="{SOCK}" {OUT}/>'
            f'<path d="M{x - 8} 448 L{x - 8} 460 M{x + 8} 448 L{x + 8} 460" fill="none" {out(4, "#2c1712")}/>')


def shoe(x, worn=True):
    """A sneaker seen from the front on the paw at x; its sole stands on y = 478.
    Not worn, its opening shows at the top instead of the leg."""
    d = 1 if x > 250 else -1
    upper = (f"M{x - 28} 398 C{x - 37} 412 {x - 44} 432 {x - 44} 458 L{x + 44} 458 "
             f"C{x + 44} 432 {x + 37} 412 {x + 28} 398 Z")
    toe = (f"M{x - 38} 458 C{x - 36} 442 {x - 20} 434 {x} 434 C{x + 20} 434 {x + 36} 442 {x + 38} 458 Z")
    cid = f"shoe{x}"
    return (f'<path d="{upper}" fill="{SHOE}"/>'
            f'<clipPath id="{cid}"><path d="{upper}"/></clipPath>'
            f'<g clip-path="url(#{cid})">'
            f'<ellipse cx="{x + 40 * d}" cy="440" rx="16" ry="40" fill="{SHOE_DARK}" opacity="0.55"/>'
            f'<ellipse cx="{x - 26 * d}" cy="420" rx="8" ry="14" fill="{SHOE_LIGHT}" opacity="0.9"/>'
            f'<path d="M{x + 30 * d} 416 L{x + 42 * d} 428 L{x + 34 * d} 432 L{x + 48 * d} 446" '
            f'fill="none" stroke="{ACCENT}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>'
            f'</g>'
            f'<rect x="{x - 14}" y="400" width="28" height="40" rx="8" fill="{SHOE_LIGHT}" {out(4)}/>'
            f'<path d="M{x - 12} 410 L{x + 12} 418 M{x - 12} 418 L{x + 12} 410 '
            f'M{x - 12} 424 L{x + 12} 432 M{x - 12} 432 L{x + 12} 424" fill="none" {out(5, "#fff")}/>'
            f'<path d="{toe}" fill="#fff" {out(4)}/>'
            f'<path d="{upper}" fill="none" {OUT}/>'
            f'<rect x="{x - 31}" y="392" width="62" height="14" rx="7" fill="{SHOE_DARK}" {out(5)}/>'
            + ("" if worn else f'<ellipse cx="{x}" cy="399" rx="22" ry="4" fill="#2a1a14"/>')
            + f'<rect x="{x - 47}" y="454" width="94" height="24" rx="12" fill="#fff" {OUT}/>'
            f'<path d="M{x - 39} 467 L{x + 39} 467" fill="none" stroke="{SOLE_LINE}" stroke-width="5" '
            f'stroke-linecap="round"/>')


def tophat():
    return (f'<g transform="rotate(-8 250 128)">'
            f'<ellipse cx="250" cy="131" rx="86" ry="20" fill="#2f2a3a" {OUT}/>'
            f'<path d="M196 128 L204 40 C204 30 296 30 296 40 L304 128 C290 140 210 140 196 128 Z" fill="#3b3548" {OUT}/>'
            f'<path d="M200 104 C214 114 286 114 300 104 L302 124 C286 134 214 134 198 124 Z" fill="#c8384a"/>'
            f'<path d="M212 48 L214 100" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.22"/>'
            f'<ellipse cx="250" cy="38" rx="46" ry="9" fill="#4a4358" {OUT}/>'
            f'<circle cx="282" cy="118" r="9" fill="#ffd166" {out(4)}/>'
            f'</g>')


def birthday_hat():
    cone = "M250 18 L306 134 C280 146 220 146 194 134 Z"
    return (f'<g transform="rotate(10 250 130)">'
            f'<path d="{cone}" fill="#7ec8e3"/>'
            f'<clipPath id="cone"><path d="{cone}"/></clipPath>'
            f'<g clip-path="url(#cone)">'
            f'<path d="M150 70 L350 40 L350 64 L150 94 Z M150 112 L350 82 L350 106 L150 136 Z" fill="#ffd166"/>'
            f'<circle cx="236" cy="126" r="6" fill="#ff7aa2"/><circle cx="270" cy="110" r="6" fill="#ff7aa2"/>'
            f'<circle cx="250" cy="72" r="5" fill="#ff7aa2"/>'
            f'<path d="M194 0 L230 0 L230 160 L194 160 Z" fill="#000" opacity="0.08"/>'
            f'</g>'
            f'<path d="{cone}" fill="none" {OUT}/>'
            f'<path d="M196 134 C222 148 278 148 304 134" fill="none" stroke="#ff7aa2" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M196 134 C222 148 278 148 304 134" fill="none" {out(3)} opacity="0.5"/>'
            f'<g transform="translate(250 18)">'
            + "".join(f'<ellipse cx="0" cy="-12" rx="8" ry="14" fill="#ff7aa2" {out(4)} transform="rotate({a})"/>'
                      for a in range(0, 360, 60))
            + f'<circle r="9" fill="#ffd166" {out(4)}/></g>'
            f'</g>')


def tail(mood):
    d = TAILS[mood]
    cx, cy, r = TAIL_TIPS[mood]
    return (f'<path d="{d}" fill="{FUR}"/>'
            f'<clipPath id="tailc"><path d="{d}"/></clipPath>'
            f'<g clip-path="url(#tailc)">'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{CREAM}"/>'
            f'<path d="{TAIL_SHADES[mood]}" fill="{FUR_DARK}" opacity="0.45"/></g>'
            f'<path d="{d}" fill="none" {OUT}/>'
            + (f'<path d="M464 200 Q480 220 476 246 M450 164 Q468 166 482 180" fill="none" {out(5)}/>'
               if mood == "happy" else ""))


def fox(mood, costume=None):
    return svg(500, 500, fox_body(mood, costume))


def fox_blink(mood, costume=None):
    """The closed-eye overlay of the pet picture of mood and costume: the same fox with his
    eyes shut, seen only through a patch around each eye (turned with the head's pose) and
    transparent everywhere else.  Drawn over the picture it closes his eyes and leaves every
    other pixel as it was, whatever the costume puts near them."""
    pose = POSES[mood]
    turn = f' transform="{pose["head"]}"' if pose["head"] else ""
    rx, ry = BLINK_PATCH
    patches = "".join(f'<ellipse cx="{250 + sx * 48}" cy="{EYE_Y[mood]}" rx="{rx}" ry="{ry}"{turn}/>'
                      for sx in (-1, 1))
    return svg(500, 500, f'<g clip-path="url(#blink)">{fox_body(mood, costume, closed=True)}</g>',
               defs=f'<clipPath id="blink">{patches}</clipPath>')


def fox_body(mood, costume=None, closed=False):
    pose = POSES[mood]
    parts = []
    parts.append('<ellipse cx="262" cy="472" rx="170" ry="16" fill="#5a3a2a" opacity="0.16"/>')
    parts.append(tail(mood))
    # body
    parts.append(f'<path d="{BODY}" fill="{FUR}"/>'
                 f'<clipPath id="bodyc"><path d="{BODY}"/></clipPath>'
                 f'<g clip-path="url(#bodyc)">'
                 f'<ellipse cx="160" cy="420" rx="60" ry="70" fill="{FUR_DARK}" opacity="0.35"/>'
                 f'<ellipse cx="340" cy="420" rx="60" ry="70" fill="{FUR_DARK}" opacity="0.35"/>'
                 f'<path d="{BIB}" fill="{CREAM}"/></g>'
                 f'<path d="{BODY}" fill="none" {OUT}/>'
                 # haunch lines
                 f'<path d="M168 386 C150 404 150 440 170 462" fill="none" {out(5)}/>'
                 f'<path d="M332 386 C350 404 350 440 330 462" fill="none" {out(5)}/>')
    parts.append("".join(front_leg(x) for x in LEGS))
    if costume == "shoes":
        parts.append("".join(shoe(x) for x in LEGS))
    head = []
    # ears behind head
    droop = mood == "sad"
    head.append(ear(-1, droop, pose["ear_angle"], pose["ear_stretch"])
                + ear(1, droop, pose["ear_angle"], pose["ear_stretch"]))
    head.append(f'<path d="{HEAD}" fill="{FUR}"/>'
                f'<clipPath id="headc"><path d="{HEAD}"/></clipPath>'
                f'<g clip-path="url(#headc)">'
                f'<ellipse cx="236" cy="150" rx="80" ry="26" fill="{FUR_LIGHT}" opacity="0.6"/>'
                f'<path d="{MASK}" fill="{CREAM}"/>'
                f'<path d="M96 300 C170 330 330 330 404 300 L404 340 L96 340 Z" fill="{CREAM_SHADE}"/>'
                f'</g>'
                f'<path d="{HEAD}" fill="none" {OUT}/>')
    head.append(cheeks(mood) if mood == "happy" else "")
    head.append(eyes(mood, closed))
    head.append(mouth(mood))
    if mood == "sad":
        head.append(cheeks(mood))
    if costume == "tophat":
        head.append(tophat())
    elif costume == "birth-hat":
        # a little smaller than in the shop, so that the flower stays inside the picture
        head.append(f'<g transform="translate(250 134) scale(0.82) translate(-250 -134)">'
                    f'{birthday_hat()}</g>')
    if pose["head"]:
        parts.append(f'<g transform="{pose["head"]}">' + "".join(head) + '</g>')
    else:
        parts.append("".join(head))
    return "\n".join(parts)


# ---------------------------------------------------------------- items ----
def item(content, backdrop="#fde9d2", ring="#f8d3ad"):
    body = (f'<circle cx="160" cy="160" r="148" fill="{backdrop}"/>'
            f'<circle cx="160" cy="160" r="148" fill="none" stroke="{ring}" stroke-width="6"/>'
            f'<ellipse cx="160" cy="250" rx="92" ry="13" fill="#5a3a2a" opacity="0.14"/>'
            + content)
    return svg(320, 320, body)


def items():
    hat = f'<g transform="translate(160 168) scale(1.45) translate(-250 -88)">{tophat()}</g>'
    shoes = (f'<g transform="translate(160 172) scale(1.35) translate(-250 -435)">'
             + "".join(shoe(x, worn=False) for x in LEGS) + "</g>")
    bhat = f'<g transform="translate(160 164) scale(1.45) translate(-250 -80)">{birthday_hat()}</g>'
    return {"Items/tophat.svg": item(hat),
            "Items/Shoes.svg": item(shoes),
            "Items/birthday-hat.svg": item(bhat)}


# ----------------------------------------------------------- background ----
class Rng:
    """Small deterministic generator so the scene is reproducible."""

    def __init__(self, seed):
        self.s = seed

    def __call__(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF


def hill(y0, amp, phase, freq, w=1600, h=1200, steps=32):
    pts = []
    for i in range(steps + 1):
        x = w * i / steps
        y = y0 - amp * math.sin(freq * x / w * math.pi * 2 + phase) \
            - amp * 0.4 * math.sin(freq * 2.3 * x / w * math.pi * 2 + phase * 1.7)
        pts.append((x, y))
    d = f"M0 {h} L{pts[0][0]:.0f} {pts[0][1]:.1f} "
    for (x0, y0_), (x1, y1) in zip(pts, pts[1:]):
        mx = (x0 + x1) / 2
        d += f"Q{x0:.1f} {y0_:.1f} {mx:.1f} {(y0_ + y1) / 2:.1f} "
    d += f"L{w} {pts[-1][1]:.1f} L{w} {h} Z"
    return d


def pine(x, base, height, color):
    w = height * 0.42
    tiers = []
    for k in range(3):
        top = base - height + k * height * 0.24
        bot = base - height * (0.52 - k * 0.22)
        ww = w * (0.55 + k * 0.25)
        tiers.append(f"M{x:.0f} {top:.0f} C{x + ww * 0.3:.0f} {top + (bot - top) * 0.4:.0f} "
                     f"{x + ww * 0.5:.0f} {bot - 10:.0f} {x + ww * 0.55:.0f} {bot:.0f} "
                     f"C{x + ww * 0.2:.0f} {bot + 8:.0f} {x - ww * 0.2:.0f} {bot + 8:.0f} {x - ww * 0.55:.0f} {bot:.0f} "
                     f"C{x - ww * 0.5:.0f} {bot - 10:.0f} {x - ww * 0.3:.0f} {top + (bot - top) * 0.4:.0f} {x:.0f} {top:.0f} Z")
    trunk = f'<rect x="{x - height * 0.035:.0f}" y="{base - height * 0.12:.0f}" width="{height * 0.07:.0f}" height="{height * 0.14:.0f}" fill="{color}"/>'
    return trunk + f'<path d="{" ".join(tiers)}" fill="{color}"/>'


def fern(x, y, size, angle, color, flip=1):
    """A fern frond: a curved stem with paired leaflets."""
    parts = [f'<path d="M0 0 C{flip * size * 0.1:.0f} {-size * 0.5:.0f} {flip * size * 0.35:.0f} {-size * 0.85:.0f} '
             f'{flip * size * 0.55:.0f} {-size:.0f}" fill="none" stroke="{color}" stroke-width="{size * 0.035:.1f}" '
             f'stroke-linecap="round"/>']
    n = 9
    for i in range(1, n):
        t = i / n
        # point on the stem (approx. cubic)
        px = flip * size * (0.3 * t * (1 - t) * 3 * 0.1 / 0.3 * (1 - t) + 3 * t * t * (1 - t) * 0.35 + t ** 3 * 0.55)
        py = -size * (3 * t * (1 - t) ** 2 * 0.5 + 3 * t * t * (1 - t) * 0.85 + t ** 3)
        leaf = size * 0.26 * (1 - t * 0.75)
        for side in (-1, 1):
            rot = -50 * side + flip * 20
            parts.append(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{leaf:.1f}" ry="{leaf * 0.28:.1f}" '
                         f'fill="{color}" transform="rotate({rot + (0 if side > 0 else 180):.0f} {px:.1f} {py:.1f}) '
                         f'translate({leaf * 0.9:.1f} 0)"/>')
    return f'<g transform="translate({x} {y}) rotate({angle})">{"".join(parts)}</g>'


MOON = (1070, 100, 30)  # centre x, y and radius in scene units
STAR = "#fff8e0"
FLY_GLOW = (("0", "#fff3b0", "1"), ("0.3", "#ffd36b", "0.8"), ("1", "#ffb347", "0"))
# The stars and fireflies as the scene draws them (x, y, r, opacity, as written into the
# SVG), which the game's own night scene also reads (scene_art.h) to make them twinkle and
# glow where the picture has them.
NIGHT_LIGHTS = {}


def background_scene():
    """The night forest, 1600 x 1200 units: its SVG body and defs."""
    w, h = 1600, 1200
    rnd = Rng(7)
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#141d3b"/><stop offset="0.45" stop-color="#1f3457"/>'
            '<stop offset="0.75" stop-color="#2c5566"/><stop offset="1" stop-color="#1d3d48"/></linearGradient>'
            '<radialGradient id="moonglow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#ffe9b8" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#ffe9b8" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="calm" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#0d1630" stop-opacity="0.55"/>'
            '<stop offset="0.6" stop-color="#0d1630" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#0d1630" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="fly" cx="0.5" cy="0.5" r="0.5">' +
            "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in FLY_GLOW) +
            '</radialGradient>')
    p = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>']
    # stars
    stars = NIGHT_LIGHTS["stars"] = []
    for _ in range(140):
        x, y = rnd() * w, rnd() * h * 0.55
        r = 0.8 + rnd() * 2.2
        if 330 < x < 1270 and y > 230:
            continue  # keep the sky behind the text plain
        star = (f"{x:.0f}", f"{y:.0f}", f"{r:.1f}", f"{0.35 + rnd() * 0.5:.2f}")
        stars.append(star)
        p.append(f'<circle cx="{star[0]}" cy="{star[1]}" r="{star[2]}" fill="{STAR}" opacity="{star[3]}"/>')
    # moon: small and high, just right of the logo.  The login screen at 480 x 672 points
    # shows units 371..1229 across (the 480 / 524 middle of Background.svg) and draws the
    # logo over units 586..1014 across, 50..264 down (its word mark ends near 1006 and
    # starts near 132 down).  The moon's disc, units 1040..1100 across and 70..130 down,
    # is whole in that view and in the middle 360 / 480 of it (479..1121), clear of the
    # word mark.  Login windows 672 high and 270 to 336 wide cut it; narrower ones leave it out.
    mx, my, mr = MOON
    p.append(f'<circle cx="{mx}" cy="{my}" r="{mr * 3.4:.0f}" fill="url(#moonglow)"/>'
             f'<circle cx="{mx}" cy="{my}" r="{mr}" fill="#fff1c9"/>'
             f'<circle cx="{mx - 11}" cy="{my - 8}" r="6" fill="#f3dfae"/>'
             f'<circle cx="{mx + 9}" cy="{my + 11}" r="4.5" fill="#f3dfae"/>'
             f'<circle cx="{mx + 7}" cy="{my - 13}" r="3" fill="#f3dfae"/>')
    # far hills and layers of forest
    p.append(f'<path d="{hill(690, 60, 0.8, 1.3)}" fill="#2a4a63"/>')
    for i in range(26):
        x = i * 64 + rnd() * 30
        p.append(pine(x, 720 + rnd() * 40, 120 + rnd() * 70, "#24415a"))
    p.append(f'<path d="{hill(780, 50, 2.1, 1.7)}" fill="#203a52"/>')
    for i in range(22):
        x = i * 78 + rnd() * 40
        p.append(pine(x, 820 + rnd() * 40, 170 + rnd() * 90, "#1b3248"))
    p.append(f'<path d="{hill(880, 40, 4.0, 1.1)}" fill="#18304a"/>')
    # calm, darker zone behind the text in the middle
    p.append(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="760" ry="560" fill="url(#calm)"/>')
    # near ground
    p.append(f'<path d="{hill(1000, 30, 1.0, 1.0)}" fill="#142a3f"/>')
    p.append(f'<path d="{hill(1090, 26, 3.0, 1.6)}" fill="#10233a"/>')
    # ferns at the edges
    for (x, y, s, a, fl) in ((60, 1210, 330, -8, 1), (170, 1220, 260, 10, 1), (-10, 1100, 220, 30, 1),
                             (1540, 1210, 330, 8, -1), (1430, 1220, 260, -10, -1), (1610, 1100, 220, -30, -1),
                             (420, 1230, 180, -5, 1), (1180, 1230, 180, 5, -1)):
        p.append(fern(x, y, s, a, "#1f4a4a", fl))
    # fireflies
    flies = NIGHT_LIGHTS["fireflies"] = []
    for _ in range(26):
        x = rnd() * w
        y = 640 + rnd() * 520
        if 420 < x < 1180 and y < 950:
            x = x * 0.25 if x < 800 else w - (w - x) * 0.25
        r = 10 + rnd() * 12
        fly = (f"{x:.0f}", f"{y:.0f}", f"{r:.0f}", "1")
        flies.append(fly)
        p.append(f'<circle cx="{fly[0]}" cy="{fly[1]}" r="{fly[2]}" fill="url(#fly)"/>')
    return "\n".join(p), defs


# The default window's view is 480 x 672 to 680 points (its menu bar takes 16 to 24,
# depending on the desktop's font); the screens with a title bar show the backdrop 56 points
# shorter below it. Background.svg is the middle of the scene, 480 x 680 points, at 2 pixels
# per point: each of those views is cut from it at its own size, never resampled.
# Background-full.svg is the whole scene, for windows of other shapes.
TALL_SCALE = 680 / 1200
TALL_WIDTH = 480  # points


def background_full():
    body, defs = background_scene()
    return svg(1600, 1200, body, defs)


def background():
    body, defs = background_scene()
    units = TALL_WIDTH / TALL_SCALE
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * TALL_WIDTH}" height="{2 * 680}" '
            f'viewBox="{(1600 - units) / 2:.3f} 0 {units:.3f} 1200">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


# ---------------------------------------------------------------- stage ----
# The pet's home: a daytime meadow, 1600 x 900 points (stage.png; stage@2x.png at 2
# pixels per point).  The fox stands at the centre with his feet at y = 450 (half the
# height), on a soft shadow centred at (800, 455); the hills meet the ground at the
# horizon, y = 400.  The left and right edges match, so the picture tiles sideways,
# and nothing but the flat colours of the top and bottom rows reaches the top and
# bottom edges: beyond the picture, the screen fills with
#   the sky's colour at the very top edge:       #A8DAF0  (STAGE_SKY_TOP)
#   the ground's colour at the very bottom edge: #C4E4A4  (STAGE_GROUND_BOTTOM)
STAGE_W, STAGE_H = 1600, 900
STAGE_HORIZON = 400
STAGE_FEET = (800, 455)        # centre of the fox's shadow; his feet stand at y = 450
STAGE_SKY_TOP = "#A8DAF0"
STAGE_SKY_MID = "#DCEFEF"
STAGE_SKY_LOW = "#FFEED6"      # warm haze at the horizon
STAGE_HILL_FAR = "#BFDDB4"
STAGE_HILL_NEAR = "#A6D28E"
STAGE_TREE = "#8CC27A"
STAGE_TREE_LIGHT = "#A2D18C"
STAGE_GROUND_TOP = "#8FC870"
STAGE_GROUND_BOTTOM = "#C4E4A4"


def rolling(waves, w=STAGE_W, bottom=STAGE_HORIZON + 40, steps=80):
    """A line of hills: y(x) = base - sum of amp * sin(2 pi k x / w + phase) over
    waves = (base, [(amp, k, phase), ...]) with whole k, so both ends are at the same
    height and slope.  Returns the path (filled down to `bottom`) and y(x)."""
    base, terms = waves

    def y(x):
        return base - sum(a * math.sin(2 * math.pi * k * x / w + ph) for a, k, ph in terms)

    pts = [(w * i / steps, y(w * i / steps)) for i in range(steps + 1)]
    d = f"M0 {bottom} L0 {pts[0][1]:.1f} "
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d += f"Q{x0:.1f} {y0:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f} "
    d += f"L{w} {pts[-1][1]:.1f} L{w} {bottom} Z"
    return d, y


CLOUD_FILL, CLOUD_UNDERSIDE = "#ffffff", "#f3e3d3"
STAGE_CLOUDS = []  # as drawn: puffs (cx, cy, r), base (x, y, w, h, rx), underside's drop


def cloud(x, y, s):
    """A flat cloud of overlapping puffs on a rounded base, about 220 s wide."""
    puffs = [(f"{x + dx * s:.0f}", f"{y + dy * s:.0f}", f"{r * s:.0f}")
             for dx, dy, r in ((-62, 4, 34), (-22, -18, 46), (30, -10, 40), (72, 8, 28))]
    base = (f"{x - 96 * s:.0f}", f"{y - 6 * s:.0f}", f"{192 * s:.0f}", f"{42 * s:.0f}", f"{21 * s:.0f}")
    drop = f"{6 * s:.0f}"
    STAGE_CLOUDS.append((puffs, base, drop, s))
    body = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>' for cx, cy, r in puffs)
    body += (f'<rect x="{base[0]}" y="{base[1]}" width="{base[2]}" '
             f'height="{base[3]}" rx="{base[4]}"/>')
    # a warm underside: the same shape a little lower, behind
    return (f'<g fill="{CLOUD_UNDERSIDE}" transform="translate(0 {drop})">{body}</g>'
            f'<g fill="{CLOUD_FILL}">{body}</g>')


def round_tree(x, base, r):
    return (f'<rect x="{x - r * 0.12:.1f}" y="{base - r * 0.9:.1f}" width="{r * 0.24:.1f}" '
            f'height="{r * 0.95:.1f}" rx="{r * 0.1:.1f}" fill="#9d8a6a"/>'
            f'<circle cx="{x:.1f}" cy="{base - r * 1.55:.1f}" r="{r:.1f}" fill="{STAGE_TREE}"/>'
            f'<circle cx="{x - r * 0.3:.1f}" cy="{base - r * 1.8:.1f}" r="{r * 0.45:.1f}" '
            f'fill="{STAGE_TREE_LIGHT}"/>')


def tuft(x, y, s, color):
    """Three blades of grass growing from (x, y), s high."""
    d = (f"M{x - s * 0.35:.1f} {y:.1f} Q{x - s * 0.3:.1f} {y - s * 0.5:.1f} {x - s * 0.6:.1f} {y - s * 0.8:.1f} "
         f"Q{x - s * 0.1:.1f} {y - s * 0.5:.1f} {x - s * 0.05:.1f} {y:.1f} Z "
         f"M{x - s * 0.15:.1f} {y:.1f} Q{x - s * 0.05:.1f} {y - s * 0.7:.1f} {x + s * 0.05:.1f} {y - s:.1f} "
         f"Q{x + s * 0.12:.1f} {y - s * 0.6:.1f} {x + s * 0.18:.1f} {y:.1f} Z "
         f"M{x + s * 0.05:.1f} {y:.1f} Q{x + s * 0.3:.1f} {y - s * 0.45:.1f} {x + s * 0.65:.1f} {y - s * 0.7:.1f} "
         f"Q{x + s * 0.35:.1f} {y - s * 0.3:.1f} {x + s * 0.35:.1f} {y:.1f} Z")
    return f'<path d="{d}" fill="{color}"/>'


STAGE_SKY = (("0", STAGE_SKY_TOP), ("0.04", STAGE_SKY_TOP), ("0.55", STAGE_SKY_MID), ("1", STAGE_SKY_LOW))


def stage():
    STAGE_CLOUDS.clear()
    w, h, hz = STAGE_W, STAGE_H, STAGE_HORIZON
    fx, fy = STAGE_FEET
    rnd = Rng(11)
    # The first and last few per cent of each gradient are flat, so that the top and
    # bottom rows are exactly STAGE_SKY_TOP and STAGE_GROUND_BOTTOM.
    defs = (f'<linearGradient id="stsky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{hz}">'
            + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in STAGE_SKY) +
            '</linearGradient>'
            f'<linearGradient id="stground" gradientUnits="userSpaceOnUse" x1="0" y1="{hz}" x2="0" y2="{h}">'
            f'<stop offset="0" stop-color="{STAGE_GROUND_TOP}"/>'
            f'<stop offset="0.94" stop-color="{STAGE_GROUND_BOTTOM}"/>'
            f'<stop offset="1" stop-color="{STAGE_GROUND_BOTTOM}"/></linearGradient>'
            '<radialGradient id="stsun" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fffbe8" stop-opacity="0.95"/>'
            '<stop offset="0.18" stop-color="#fff4cf" stop-opacity="0.8"/>'
            '<stop offset="0.5" stop-color="#ffe7b8" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#ffe7b8" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="stshadow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#4f8a3e" stop-opacity="0.42"/>'
            '<stop offset="0.6" stop-color="#5f9a48" stop-opacity="0.2"/>'
            '<stop offset="1" stop-color="#6fa852" stop-opacity="0"/></radialGradient>')
    p = [f'<rect width="{w}" height="{hz + 40}" fill="url(#stsky)"/>']
    # sun glow, up to the right of the fox's head; it stays clear of the top edge
    p.append('<circle cx="1060" cy="185" r="170" fill="url(#stsun)"/>')
    # clouds, none across an edge
    p.append(cloud(360, 130, 1.0))
    p.append(cloud(1340, 250, 0.7))
    p.append(cloud(690, 95, 0.45))
    # hills: hazy far ones, then nearer ones with a few round trees
    far, _ = rolling((352, [(22, 2, 0.6), (12, 5, 2.0)]))
    near, near_y = rolling((384, [(14, 3, 2.4), (7, 7, 0.3)]))
    p.append(f'<path d="{far}" fill="{STAGE_HILL_FAR}"/>')
    p.append(f'<path d="{near}" fill="{STAGE_HILL_NEAR}"/>')
    for x, r in ((150, 15), (186, 11), (420, 12), (1230, 13), (1262, 10), (1470, 16), (1505, 12)):
        p.append(round_tree(x, near_y(x) + 6, r))
    # the ground: a calm gradient from the horizon down
    p.append(f'<rect y="{hz}" width="{w}" height="{h - hz}" fill="url(#stground)"/>')
    p.append(f'<rect y="{hz}" width="{w}" height="3" fill="#b5dc98" opacity="0.6"/>')
    # the fox's spot: a soft oval shadow
    p.append(f'<ellipse cx="{fx}" cy="{fy}" rx="170" ry="30" fill="url(#stshadow)"/>')
    # a few tufts, smaller towards the horizon; none on the fox's spot, near the edges
    # or near the bottom edge
    for _ in range(46):
        x = 40 + rnd() * (w - 80)
        y = hz + 16 + rnd() ** 1.4 * (h - hz - 90)
        dark = rnd() < 0.65
        if abs(x - fx) < 230 and y < fy + 50:
            continue
        s = 8 + (y - hz) / (h - hz) * 22
        p.append(tuft(x, y, s, "#6fae57" if dark else "#d4ecb8"))
    # a few small flowers near the horizon, at the sides
    for x, y, c in ((236, 428, "#fff4e3"), (252, 436, "#ffb06a"), (268, 426, "#fff4e3"),
                    (1318, 432, "#fff4e3"), (1336, 424, "#ffb06a"), (1352, 438, "#fff4e3")):
        p.append(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{c}" opacity="0.9"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * w}" height="{2 * h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n' + "\n".join(p) + '\n</svg>\n')


# ----------------------------------------------------------------- logo ----
def word_paths(text, size, x, baseline):
    """Outline `text` with the Origami Bold font; returns SVG path data."""
    from fontTools.ttLib import TTFont
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    font = TTFont(os.path.join(REPO, "assets", "fonts", "Origami-Bold.ttf"))
    gs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    pen = SVGPathPen(gs)
    cx = x
    for ch in text:
        g = cmap[ord(ch)]
        tp = TransformPen(pen, (scale, 0, 0, -scale, cx, baseline))
        gs[g].draw(tp)
        cx += gs[g].width * scale
    return pen.getCommands(), cx - x


def logo():
    body = []
    # fox head mark: same head, ears and face as the pet, scaled down
    head = (f'<g transform="translate(2 32) scale(0.43)">'
            f'{ear(-1, False)}{ear(1, False)}'
            f'<path d="{HEAD}" fill="{FUR}"/>'
            f'<clipPath id="lhead"><path d="{HEAD}"/></clipPath>'
            f'<g clip-path="url(#lhead)"><ellipse cx="236" cy="150" rx="80" ry="26" fill="{FUR_LIGHT}" opacity="0.6"/>'
            f'<path d="{MASK}" fill="{CREAM}"/></g>'
            f'<path d="{HEAD}" fill="none" {out(8)}/>'
            f'{cheeks("happy")}{eyes("happy")}{mouth("happy")}</g>')
    # cream "sticker" halo behind the head
    body.append(f'<g transform="translate(2 32) scale(0.43)">'
                f'<path d="{HEAD}" fill="{CREAM}" stroke="{CREAM}" stroke-width="28" stroke-linejoin="round"/>'
                f'<g transform="rotate(0)">'
                + ear(-1, False).replace(FUR, CREAM).replace(SOCK, CREAM).replace(EAR_IN, CREAM)
                .replace(f'stroke="{INK}" stroke-width="{W}"', f'stroke="{CREAM}" stroke-width="28"')
                + ear(1, False).replace(FUR, CREAM).replace(SOCK, CREAM).replace(EAR_IN, CREAM)
                .replace(f'stroke="{INK}" stroke-width="{W}"', f'stroke="{CREAM}" stroke-width="28"')
                + '</g></g>')
    body.append(head)
    try:
        d, width = word_paths("Fernquill", 78, 0, 0)
    except ImportError:
        return None
    x = 174
    scale = 296 / width
    word = f'<g transform="translate({x:.1f} 150) scale({scale:.3f})">'
    word += (f'<path d="{d}" fill="{CREAM}" stroke="{CREAM}" stroke-width="18" stroke-linejoin="round"/>'
             f'<path d="{d}" fill="{FUR}" stroke="{INK}" stroke-width="7" stroke-linejoin="round" paint-order="stroke"/>'
             f'</g>')
    body.append(word)
    # a little fern frond curling under the word
    body.append(f'<path d="M176 186 C240 206 380 208 470 176" fill="none" stroke="{CREAM}" stroke-width="16" stroke-linecap="round"/>'
                f'<path d="M176 186 C240 206 380 208 470 176" fill="none" stroke="#4f9a5a" stroke-width="6" stroke-linecap="round"/>')
    for i in range(1, 11):
        t = i / 11
        px = (1 - t) ** 3 * 176 + 3 * (1 - t) ** 2 * t * 240 + 3 * (1 - t) * t * t * 380 + t ** 3 * 470
        py = (1 - t) ** 3 * 186 + 3 * (1 - t) ** 2 * t * 206 + 3 * (1 - t) * t * t * 208 + t ** 3 * 176
        ln = 14 * (1 - abs(t - 0.45))
        for side in (-1, 1):
            body.append(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{ln:.1f}" ry="{ln * 0.4:.1f}" fill="#5fb36a" '
                        f'stroke="#2f6b3a" stroke-width="2" '
                        f'transform="rotate({-60 * side - 10:.0f} {px:.1f} {py:.1f}) translate({ln * 0.8:.1f} 0)"/>')
    return svg(480, 240, "\n".join(body))


def rgb(colour):
    return "0x" + colour.lstrip("#").lower()


def scene_art():
    """The game's own header of the scenes' live parts: the night scene's stars and fireflies
    and the meadow's clouds and sky, from the numbers the pictures were drawn with."""
    def lights(name):
        return ",\n".join(f"    {{{x}, {y}, {r}, {o}}}" for x, y, r, o in NIGHT_LIGHTS[name])

    def clouds():
        rows = []
        for puffs, base, drop, s in STAGE_CLOUDS:
            ps = ", ".join(f"{{{cx}, {cy}, {r}}}" for cx, cy, r in puffs)
            rows.append(f"    {{{{{{{ps}}}}}, {{{', '.join(base)}}}, {drop}, {s}}}")
        return ",\n".join(rows)

    glow = ", ".join(f"{{{o}, {rgb(c)}, {a}}}" for o, c, a in FLY_GLOW)
    sky = ", ".join(f"{{{o}, {rgb(c)}, 1}}" for o, c in STAGE_SKY)
    return f"""#pragma once

// Written by assets/src/make_svgs.py, from the numbers it draws the night scene
// (Background.svg, Background-full.svg) and the meadow (stage.svg) with: the live parts of
// the game's scenes stand exactly where the pictures have them. Do not edit by hand.

#include <array>

namespace sceneArt {{

struct Light {{
    float x, y, r, opacity; // in scene units
}};
struct Stop {{
    float offset;
    unsigned rgb;
    float alpha;
}};
struct Puff {{
    float cx, cy, r;
}};
struct CloudBase {{
    float x, y, width, height, radius;
}};
struct Cloud {{
    std::array<Puff, 4> puffs;
    CloudBase base;
    float drop;  // the warm underside: the same shape this much lower, behind
    float scale; // its size against the nearest cloud's, 1; smaller ones are farther away
}};

// The night scene: 1600 x 1200 units, the whole of Background-full.png.
inline constexpr float nightWidth = 1600;
inline constexpr float nightHeight = 1200;
inline constexpr unsigned starRgb = {rgb(STAR)};
inline constexpr std::array<Light, {len(NIGHT_LIGHTS["stars"])}> stars{{{{
{lights("stars")}}}}};
// Each firefly is a radial glow of radius r through these stops.
inline constexpr std::array<Stop, {len(FLY_GLOW)}> fireflyGlow{{{{{glow}}}}};
inline constexpr std::array<Light, {len(NIGHT_LIGHTS["fireflies"])}> fireflies{{{{
{lights("fireflies")}}}}};

// The meadow: {STAGE_W} x {STAGE_H} units (stage.png's logical pixels). Its sky is a vertical
// gradient from y = 0 to the horizon; the clouds lie on plain sky.
inline constexpr float meadowWidth = {STAGE_W};
inline constexpr float meadowHorizon = {STAGE_HORIZON};
inline constexpr std::array<Stop, {len(STAGE_SKY)}> meadowSky{{{{{sky}}}}};
inline constexpr unsigned cloudRgb = {rgb(CLOUD_FILL)};
inline constexpr unsigned cloudUndersideRgb = {rgb(CLOUD_UNDERSIDE)};
inline constexpr std::array<Cloud, {len(STAGE_CLOUDS)}> clouds{{{{
{clouds()}}}}};

}} // namespace sceneArt
"""


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for mood in ("sad", "neutral", "happy"):
        for costume in (None, "tophat", "shoes", "birth-hat"):
            name = f"{mood}-fox" + (f"-{costume}" if costume else "")
            write(f"fox-images/{name}.svg", fox(mood, costume))
            write(f"fox-images/{name}-blink.svg", fox_blink(mood, costume))
    for rel, text in items().items():
        write(rel, text)
    write("images/Background.svg", background())
    write("images/Background-full.svg", background_full())
    write("images/stage.svg", stage())
    # In the tree's own C++ layout when clang-format is there.
    header = os.path.join(REPO, "app", "widgets", "scene_art.h")
    with open(header, "w", encoding="utf-8") as f:
        f.write(scene_art())
    if shutil.which("clang-format"):
        subprocess.run(["clang-format", "-i", header], check=True)
    text = logo()
    if text is None:
        print("fontTools not available: keeping the existing images/logo.svg")
    else:
        write("images/logo.svg", text)


if __name__ == "__main__":
    main()
