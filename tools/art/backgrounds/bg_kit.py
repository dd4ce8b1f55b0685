"""Props and room pieces for the story backgrounds (800 x 600), on top of tools/art/scenery.py.

Foreground props get a 2 px outline in a darker shade of their fill; far layers get none. Every
function adds elements to an svgkit.Svg and uses only what the game's SVG rasteriser draws.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import scenery as sc  # noqa: E402,F401
import svgkit as k  # noqa: E402

W, H = 800, 600
CREAM, WARM_CREAM = "#FFF4DC", "#FFE8B0"
WOOD, DARK_WOOD, BARK = "#C99A6B", "#8A5A3C", "#5C3B28"


def _style(fill, edge, width, opacity):
    out = f'fill="{fill}"'
    if edge:
        out += f' stroke="{edge}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        out += f' opacity="{opacity}"'
    return out


def path(svg, d, fill, edge=None, width=2, opacity=None):
    svg.add(f'<path d="{d}" {_style(fill, edge, width, opacity)}/>')


def rect(svg, x, y, w, h, fill, edge=None, r=0, width=2, opacity=None):
    d = k.rounded_rect_path(x, y, w, h, r) if r else f"M{x:.1f},{y:.1f} h{w:.1f} v{h:.1f} h{-w:.1f} Z"
    path(svg, d, fill, edge, width, opacity)


def poly(svg, pts, fill, edge=None, width=2, opacity=None):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    path(svg, d, fill, edge, width, opacity)


def line(svg, d, colour, width=2, opacity=None, dash=None):
    extra = f' opacity="{opacity}"' if opacity is not None else ""
    if dash:
        extra += f' stroke-dasharray="{dash}"'
    svg.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def circle(svg, cx, cy, r, fill, edge=None, width=2, opacity=None):
    svg.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {_style(fill, edge, width, opacity)}/>')


def ellipse(svg, cx, cy, rx, ry, fill, edge=None, width=2, opacity=None):
    svg.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_style(fill, edge, width, opacity)}/>')


def vgrad(svg, y0, y1, stops):
    return svg.linear(0, y0, 0, y1, stops)


def band(svg, y0, y1, stops, x0=0, x1=W):
    rect(svg, x0, y0, x1 - x0, y1 - y0, vgrad(svg, y0, y1, stops))


# ------------------------------------------------------------------------------------------------
# Rooms
# ------------------------------------------------------------------------------------------------

def floorboards(svg, y0, top, bottom, edge, vp=(400, 120), count=16, y1=H):
    """A plank floor from y0 to the bottom edge, boards running towards the vanishing point."""
    band(svg, y0, y1, [(0, top), (1, bottom)])
    parts = []
    for i in range(count + 1):
        xb = -400 + i * (1600 / count)
        xt = vp[0] + (xb - vp[0]) * (y0 - vp[1]) / (y1 - vp[1])
        parts.append(f"M{xt:.1f},{y0} L{xb:.1f},{y1}")
    line(svg, " ".join(parts), edge, 1.6, 0.45)
    rng = random.Random(int(y0))
    joints = []
    for i in range(count):
        t = rng.uniform(0.2, 0.9)
        y = y0 + (y1 - y0) * t
        xb0, xb1 = -400 + i * (1600 / count), -400 + (i + 1) * (1600 / count)
        s = (y - vp[1]) / (y1 - vp[1])
        joints.append(f"M{vp[0] + (xb0 - vp[0]) * s:.1f},{y:.1f} L{vp[0] + (xb1 - vp[0]) * s:.1f},{y:.1f}")
    line(svg, " ".join(joints), edge, 1.4, 0.35)
    line(svg, f"M0,{y0} H{W}", edge, 3, 0.6)


def tiles(svg, y0, a, b, edge, vp=(400, 120), count=12, rows=6, y1=H):
    """A chequered tile floor in perspective."""
    band(svg, y0, y1, [(0, a), (1, a)])
    for r in range(rows):
        ya = y0 + (y1 - y0) * (r / rows) ** 1.5
        yb = y0 + (y1 - y0) * ((r + 1) / rows) ** 1.5
        for i in range(-count, 2 * count):
            if (i + r) % 2:
                continue
            pts = []
            for y, xi in ((ya, i), (ya, i + 1), (yb, i + 1), (yb, i)):
                xb = -400 + xi * (1600 / count)
                s = (y - vp[1]) / (y1 - vp[1])
                pts.append((vp[0] + (xb - vp[0]) * s, y))
            if max(p[0] for p in pts) < -10 or min(p[0] for p in pts) > W + 10:
                continue
            poly(svg, pts, b)
    line(svg, f"M0,{y0} H{W}", edge, 3, 0.6)


def wall(svg, y0, y1, top=CREAM, bottom=WARM_CREAM, x0=0, x1=W):
    band(svg, y0, y1, [(0, top), (1, bottom)], x0, x1)


def skirting(svg, y, colour=WOOD, edge=DARK_WOOD, x0=0, x1=W, h=14):
    rect(svg, x0, y - h, x1 - x0, h, colour, edge)


def glowing_pane(svg, x, y, w, h, stops, frame, edge, muntins=(1, 1), r=4, sill=True):
    """A window whose glass is only light: frosted, sheer-curtained or glowing."""
    rect(svg, x - 8, y - 8, w + 16, h + 16, frame, edge, r + 3)
    rect(svg, x, y, w, h, vgrad(svg, y, y + h, stops), edge, r)
    cols, rows = muntins
    parts = []
    for i in range(1, cols + 1):
        parts.append(f"M{x + w * i / (cols + 1):.1f},{y} v{h}")
    for j in range(1, rows + 1):
        parts.append(f"M{x},{y + h * j / (rows + 1):.1f} h{w}")
    if parts:
        line(svg, " ".join(parts), frame, 6)
        line(svg, " ".join(parts), edge, 1.2, 0.5)
    if sill:
        rect(svg, x - 16, y + h + 6, w + 32, 10, frame, edge, 3)


def sheer_curtain(svg, x, y, w, h, side, colour="#FFFFFF", edge="#E8DCC4"):
    """A gathered sheer curtain hanging from (x, y); side -1 gathers to the left, +1 to the right."""
    tie = y + h * 0.55
    if side < 0:
        d = (f"M{x},{y} h{w} C{x + w * 0.6},{y + h * 0.3} {x + w * 0.35},{tie - 10} {x + w * 0.3},{tie} "
             f"C{x + w * 0.45},{tie + 30} {x + w * 0.5},{y + h * 0.85} {x + w * 0.55},{y + h} h{-w * 0.55} Z")
    else:
        d = (f"M{x + w},{y} h{-w} C{x + w * 0.4},{y + h * 0.3} {x + w * 0.65},{tie - 10} {x + w * 0.7},{tie} "
             f"C{x + w * 0.55},{tie + 30} {x + w * 0.5},{y + h * 0.85} {x + w * 0.45},{y + h} h{w * 0.55} Z")
    path(svg, d, colour, edge, 2, 0.85)


def lamp(svg, x, base, shade="#FFB347", edge="#C9962E", h=70, glow=True):
    """A small table lamp standing on (x, base), its glow drawn first."""
    if glow:
        sc.glow(svg, x, base - h + 8, 120, "#FFE8B0", 0.55)
    rect(svg, x - 16, base - 8, 32, 8, DARK_WOOD, BARK, 3)
    line(svg, f"M{x},{base - 8} V{base - h + 26}", BARK, 4)
    path(svg, f"M{x - 16},{base - h} h32 l12,30 h-56 Z", shade, edge, 2)
    path(svg, f"M{x - 26},{base - h + 30} h52 l-2,4 h-48 Z", "#FFF4DC", None, 0, 0.6)


def plant(svg, x, base, s=1.0, pot="#E07A45", pot_edge="#A8502C", leaf="#4E9F5C", leaf_edge="#2F6E4A"):
    for a in (-60, -30, -8, 14, 38, 62):
        t = math.radians(a - 90)
        lx, ly = x + math.cos(t) * 44 * s, base - 30 * s + math.sin(t) * 44 * s
        d = (f"M{x},{base - 26 * s} Q{(x + lx) / 2 - 10 * s * math.sin(t):.1f},{(base - 26 * s + ly) / 2:.1f} "
             f"{lx:.1f},{ly:.1f} Q{(x + lx) / 2 + 12 * s * math.sin(t + 1):.1f},{(base - 26 * s + ly) / 2 + 6 * s:.1f} "
             f"{x},{base - 26 * s} Z")
        path(svg, d, leaf, leaf_edge, 2)
    path(svg, f"M{x - 18 * s},{base - 30 * s} h{36 * s} l{-5 * s},{30 * s} h{-26 * s} Z", pot, pot_edge, 2)


def hanging_plant(svg, x, y, s=1.0):
    line(svg, f"M{x},{0} V{y}", BARK, 2)
    rng = random.Random(int(x))
    for i in range(7):
        dx = (i - 3) * 9 * s
        ln = rng.uniform(30, 70) * s
        line(svg, f"M{x + dx * 0.5},{y + 10 * s} q{dx},{ln * 0.5} {dx * 1.4},{ln}", "#4E9F5C", 4)
        ellipse(svg, x + dx * 1.4, y + 10 * s + ln, 5 * s, 4 * s, "#7BC67E", "#2F6E4A", 1.5)
    path(svg, f"M{x - 20 * s},{y} h{40 * s} q-4,{22 * s} -20,{22 * s} q-16,0 -20,{-22 * s} Z", "#E0B884", DARK_WOOD, 2)


def picture(svg, x, y, w, h, frame=DARK_WOOD, edge=BARK, scene="lake"):
    rect(svg, x, y, w, h, frame, edge, 3)
    ix, iy, iw, ih = x + 6, y + 6, w - 12, h - 12
    if scene == "lake":
        rect(svg, ix, iy, iw, ih, vgrad(svg, iy, iy + ih, [(0, "#8FD3F4"), (1, "#FFE8B0")]))
        path(svg, f"M{ix},{iy + ih * 0.6} Q{ix + iw * 0.3},{iy + ih * 0.35} {ix + iw * 0.6},{iy + ih * 0.55} "
                  f"T{ix + iw},{iy + ih * 0.5} V{iy + ih * 0.65} H{ix} Z", "#7BC67E")
        rect(svg, ix, iy + ih * 0.65, iw, ih * 0.35, "#3FA7C9")
    elif scene == "family":
        rect(svg, ix, iy, iw, ih, vgrad(svg, iy, iy + ih, [(0, "#CFEFFF"), (1, "#F2D7A6")]))
        for j, (c, hh) in enumerate([("#C4733F", 0.62), ("#3A2A26", 0.66), ("#8A4B2A", 0.5)]):
            cx = ix + iw * (0.25 + 0.25 * j)
            circle(svg, cx, iy + ih * (1 - hh) + 4, iw * 0.09, c)
            path(svg, f"M{cx - iw * 0.11},{iy + ih} q0,{-ih * hh * 0.6} {iw * 0.11},{-ih * hh * 0.6} "
                      f"q{iw * 0.11},0 {iw * 0.11},{ih * hh * 0.6} Z", ["#D2483C", "#FFB347", "#E0609E"][j])
    elif scene == "sunset":
        rect(svg, ix, iy, iw, ih, vgrad(svg, iy, iy + ih, [(0, "#C86B98"), (0.6, "#FF8A65"), (1, "#FFD98A")]))
        circle(svg, ix + iw * 0.5, iy + ih * 0.7, ih * 0.15, "#FFF4DC")
        rect(svg, ix, iy + ih * 0.72, iw, ih * 0.28, "#6B5B95")


def books(svg, x, base, width, seed, h=40):
    rng = random.Random(seed)
    colours = ["#E85A3C", "#2A6F8F", "#FFC857", "#4E9F5C", "#C86B98", "#FF9F43", "#3C3F77", "#7BC67E"]
    cx = x
    while cx < x + width - 8:
        bw = rng.uniform(7, 13)
        bh = h * rng.uniform(0.7, 1.0)
        c = rng.choice(colours)
        rect(svg, cx, base - bh, bw, bh, c, "#2B2140", 0, 1.2)
        cx += bw + 1


def shelf(svg, x, y, w, seed, colour=WOOD, edge=DARK_WOOD):
    books(svg, x + 6, y, w * 0.7, seed)
    rect(svg, x, y, w, 8, colour, edge, 2)


def fairy_lights(svg, x0, y0, x1, y1, sag, count, colours=("#FFC857", "#FFE8B0", "#FF9F43")):
    """A sagging string of small glowing bulbs."""
    mx, my = (x0 + x1) / 2, max(y0, y1) + sag
    line(svg, f"M{x0},{y0} Q{mx},{my + sag} {x1},{y1}", "#5C3B28", 1.6)
    for i in range(count):
        t = (i + 0.5) / count
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + sag) + t * t * y1
        c = colours[i % len(colours)]
        bulb_glow(svg, x, y + 4, 18, c, 0.8)
        circle(svg, x, y + 4, 3.8, c, "#C9962E", 1)


def bulb_glow(svg, x, y, r, colour, strength=0.7):
    """A small glow round a light bulb. All glows of one colour and strength share one gradient in
    the shape's own box, which keeps scenes with hundreds of bulbs small."""
    cache = svg.__dict__.setdefault("_bulb_glows", {})
    key = (colour, strength)
    if key not in cache:
        gid = svg.uid("g")
        svg.defs.append(f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%" fx="50%" fy="50%">'
                        f'<stop offset="0%" stop-color="{colour}" stop-opacity="{strength}"/>'
                        f'<stop offset="45%" stop-color="{colour}" stop-opacity="{strength * 0.35:.3f}"/>'
                        f'<stop offset="100%" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        cache[key] = f"url(#{gid})"
    svg.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{cache[key]}"/>')


def spill_glow(svg, cx, cy, rx, ry, colour, strength=0.5):
    """A soft elliptical pool of light (a radial gradient on an ellipse)."""
    fill = svg.radial(cx, cy, rx, [(0, colour, strength), (0.5, colour, strength * 0.4), (1, colour, 0)])
    svg.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"/>')


def shadow(svg, cx, cy, rx, ry, colour="#2B2140", opacity=0.18):
    ellipse(svg, cx, cy, rx, ry, colour, None, 0, opacity)


def pine_trunks(svg, xs, top, bottom, colour, edge=None, width=16):
    for x in xs:
        rect(svg, x - width / 2, top, width, bottom - top, colour, edge, 0)


def tall_pine(svg, x, base, h, colour, edge=None, w=None, trunk=None):
    """A pine from scenery.pine, without its trunk stub (whose winding would punch a hole in the
    lowest tier); give `trunk` to draw a separate trunk below the crown."""
    w = w or h * 0.42
    if trunk:
        rect(svg, x - w * 0.07, base - h * 0.16, w * 0.14, h * 0.2, trunk)
    tiers = sc.pine(x, base, h, w).split(" M")[1:]
    path(svg, " ".join("M" + t for t in tiers), colour, edge or colour, 2)


def fireflies(svg, spots, colour="#FFE8B0"):
    for x, y in spots:
        bulb_glow(svg, x, y, 16, colour, 0.7)
        circle(svg, x, y, 2.2, colour)


def snowflakes(svg, count, seed, colour="#FFFFFF", top=0, bottom=H):
    rng = random.Random(seed)
    parts = {1.4: [], 2.2: [], 3.2: []}
    for _ in range(count):
        r = rng.choice(list(parts))
        x, y = rng.uniform(0, W), rng.uniform(top, bottom)
        parts[r].append(f"M{x - r:.1f},{y:.1f} a{r},{r} 0 1 0 {2 * r:.1f},0 a{r},{r} 0 1 0 {-2 * r:.1f},0 Z")
    for r, ds in parts.items():
        svg.add(f'<path d="{" ".join(ds)}" fill="{colour}" opacity="{0.55 + r * 0.1:.2f}"/>')


def mist(svg, y, h, colour, opacity, x0=-40, x1=W + 40, fade=0.3):
    """A soft horizontal band of mist: stacked translucent strips thicken towards the middle, and a
    horizontal gradient lets it thin out towards the sides."""
    for i, frac in enumerate((1.0, 0.7, 0.45, 0.2)):
        fill = svg.linear(x0, 0, x1, 0, [(0, colour, 0), (fade, colour, opacity / 4), (1 - fade, colour, opacity / 4),
                                         (1, colour, 0)])
        hh = h * frac
        rect(svg, x0, y - hh / 2, x1 - x0, hh, fill, None, hh / 2)
