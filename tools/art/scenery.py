"""Layered flat scenery for 800 x 600 backdrops: sky, sun and moon glow, clouds, hills, pines, lake, shore.

Every function adds elements to an svgkit.Svg. Randomness is seeded, so a generator run is repeatable.
"""

import math
import random

import svgkit as k

W, H = 800, 600


def sky(svg, stops, top=0, bottom=H):
    fill = svg.linear(0, top, 0, bottom, stops)
    svg.add(f'<rect x="0" y="{top}" width="{W}" height="{bottom - top}" fill="{fill}"/>')


def glow(svg, cx, cy, r, colour, strength=0.7):
    fill = svg.radial(cx, cy, r, [(0, colour, strength), (0.45, colour, strength * 0.35), (1, colour, 0)])
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>')


def disc(svg, cx, cy, r, inner, outer):
    fill = svg.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, [(0, inner), (1, outer)])
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>')


def cloud(svg, x, y, s, colour, opacity=1.0):
    """A flat-bottomed cumulus built from one path (so opacity shows no overlaps)."""
    d = (f"M{x - 60 * s:.1f},{y:.1f} A{22 * s:.1f},{22 * s:.1f} 0 0 1 {x - 30 * s:.1f},{y - 20 * s:.1f} "
         f"A{28 * s:.1f},{28 * s:.1f} 0 0 1 {x + 16 * s:.1f},{y - 30 * s:.1f} "
         f"A{22 * s:.1f},{22 * s:.1f} 0 0 1 {x + 48 * s:.1f},{y - 14 * s:.1f} "
         f"A{14 * s:.1f},{14 * s:.1f} 0 0 1 {x + 62 * s:.1f},{y:.1f} Z")
    svg.add(f'<path d="{d}" fill="{colour}" opacity="{opacity}"/>')


def ridge(svg, base, amplitude, colour, seed, bottom=H, waves=3, detail=0.25, x0=0, x1=W):
    """A smooth hill line along y = base, filled down to `bottom`."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    pts = []
    steps = 80
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        t = x / W * 2 * math.pi
        y = base - amplitude * (0.6 * math.sin(t * waves / 2 + phases[0]) +
                                detail * math.sin(t * waves * 1.7 + phases[1]) +
                                detail * 0.5 * math.sin(t * waves * 3.3 + phases[2]))
        pts.append((x, y))
    d = f"M{x0},{bottom} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts) + f" L{x1},{bottom} Z"
    svg.add(f'<path d="{d}" fill="{colour}"/>')
    return pts


def pine(cx, base, h, w=None):
    """Path data of a three-tier rounded pine standing on (cx, base)."""
    w = w or h * 0.42
    parts = [f"M{cx - w * 0.07:.1f},{base:.1f} h{w * 0.14:.1f} v{-h * 0.16:.1f} h{-w * 0.14:.1f} Z"]
    for i, (top, bot, width) in enumerate([(0.0, 0.42, 0.55), (0.22, 0.7, 0.8), (0.42, 0.9, 1.0)]):
        yt, yb = base - h + top * h, base - h + bot * h
        parts.append(f"M{cx:.1f},{yt:.1f} L{cx + w * width / 2:.1f},{yb:.1f} Q{cx:.1f},{yb + h * 0.05:.1f} "
                     f"{cx - w * width / 2:.1f},{yb:.1f} Z")
    return " ".join(parts)


def pine_row(svg, line, colour, seed, every=18, hmin=40, hmax=80, x0=0, x1=W, sink=4):
    """Pines along a ridge line (list of (x, y) points) between x0 and x1."""
    rng = random.Random(seed)
    d = []
    x = x0 + rng.uniform(0, every)
    while x < x1:
        y = _height_at(line, x) + sink
        d.append(pine(x, y, rng.uniform(hmin, hmax)))
        x += every * rng.uniform(0.6, 1.3)
    svg.add(f'<path d="{" ".join(d)}" fill="{colour}" stroke="{colour}" stroke-width="2" stroke-linejoin="round"/>')


def _height_at(line, x):
    for (xa, ya), (xb, yb) in zip(line, line[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa or 1)
    return line[-1][1]


def lake(svg, top, stops, bottom=H):
    fill = svg.linear(0, top, 0, bottom, stops)
    svg.add(f'<rect x="0" y="{top}" width="{W}" height="{bottom - top}" fill="{fill}"/>')


def glints(svg, top, bottom, colour, seed, count=26, opacity=0.5, x0=0, x1=W):
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        y = rng.uniform(top + 4, bottom)
        depth = (y - top) / max(1, bottom - top)
        length = 10 + 50 * depth * rng.uniform(0.5, 1.0)
        x = rng.uniform(x0, x1 - length)
        parts.append(f"M{x:.1f},{y:.1f} h{length:.1f}")
    svg.add(f'<path d="{" ".join(parts)}" stroke="{colour}" stroke-width="2.5" stroke-linecap="round" '
            f'opacity="{opacity}" fill="none"/>')


def sun_path(svg, cx, top, bottom, colour, seed, opacity=0.8):
    """The broken column of light that the sun or moon throws on the water."""
    rng = random.Random(seed)
    parts = []
    y = top + 3
    while y < bottom:
        depth = (y - top) / max(1, bottom - top)
        half = 10 + 70 * depth * rng.uniform(0.5, 1.0)
        x = cx + rng.uniform(-6, 6) * (1 + depth * 3)
        parts.append(f"M{x - half:.1f},{y:.1f} h{2 * half:.1f}")
        y += 5 + 12 * depth
    svg.add(f'<path d="{" ".join(parts)}" stroke="{colour}" stroke-width="3" stroke-linecap="round" '
            f'opacity="{opacity}" fill="none"/>')


def stars(svg, count, seed, top=0, bottom=330, colour="#FFF4DC"):
    rng = random.Random(seed)
    small, big = [], []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(top, bottom) ** 1.0
        r = rng.choice([0.9, 1.1, 1.3, 1.6, 2.2])
        (big if r > 2 else small).append(f"M{x - r:.1f},{y:.1f} a{r},{r} 0 1 0 {2 * r:.1f},0 a{r},{r} 0 1 0 {-2 * r:.1f},0 Z")
    svg.add(f'<path d="{" ".join(small)}" fill="{colour}" opacity="0.75"/>')
    svg.add(f'<path d="{" ".join(big)}" fill="{colour}"/>')


def sparkle(svg, cx, cy, r, colour="#FFF4DC", opacity=1.0):
    d = (f"M{cx},{cy - r} Q{cx + r * 0.18},{cy - r * 0.18} {cx + r},{cy} Q{cx + r * 0.18},{cy + r * 0.18} {cx},{cy + r} "
         f"Q{cx - r * 0.18},{cy + r * 0.18} {cx - r},{cy} Q{cx - r * 0.18},{cy - r * 0.18} {cx},{cy - r} Z")
    svg.add(f'<path d="{d}" fill="{colour}" opacity="{opacity}"/>')


def birds(svg, spots, colour, width=2.2):
    parts = [f"M{x - 7 * s:.1f},{y - 2 * s:.1f} q{4 * s:.1f},{-4 * s:.1f} {7 * s:.1f},{2 * s:.1f} "
             f"q{3 * s:.1f},{-6 * s:.1f} {7 * s:.1f},{-2 * s:.1f}" for x, y, s in spots]
    svg.add(f'<path d="{" ".join(parts)}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def grass_bank(svg, points, colour, bottom=H, edge=None):
    d = f"M{points[0][0]},{bottom} " + " ".join(f"L{x},{y}" for x, y in points) + f" L{points[-1][0]},{bottom} Z"
    svg.add(f'<path d="{d}" fill="{colour}"' + (f' stroke="{edge}" stroke-width="2" stroke-linejoin="round"' if edge else "")
            + "/>")


def reeds(svg, x0, base, count, colour, seed, height=46):
    rng = random.Random(seed)
    parts, heads = [], []
    for i in range(count):
        x = x0 + i * 7 + rng.uniform(-2, 2)
        h = height * rng.uniform(0.6, 1.0)
        bend = rng.uniform(-8, 8)
        parts.append(f"M{x:.1f},{base} q{bend / 2:.1f},{-h / 2:.1f} {bend:.1f},{-h:.1f}")
        if i % 3 == 1:
            heads.append((x + bend, base - h))
    svg.add(f'<path d="{" ".join(parts)}" stroke="{colour}" stroke-width="3" stroke-linecap="round" fill="none"/>')
    for x, y in heads:
        svg.add(f'<ellipse cx="{x:.1f}" cy="{y + 6:.1f}" rx="3.2" ry="8" fill="#8A5A3C"/>')


def jetty(svg, x_near, y_near, x_far, y_far, w_near, w_far, plank, edge, post):
    """A wooden jetty running from the foreground out over the water."""
    d = (f"M{x_near - w_near / 2},{y_near} L{x_far - w_far / 2},{y_far} L{x_far + w_far / 2},{y_far} "
         f"L{x_near + w_near / 2},{y_near} Z")
    for t in (0.15, 0.45, 0.75, 1.0):
        px = x_far + (x_near - x_far) * t
        py = y_far + (y_near - y_far) * t
        pw = (w_far + (w_near - w_far) * t) / 2
        for side in (-1, 1):
            svg.add(f'<path d="M{px + side * pw - 3 * (0.5 + t)},{py} h{6 * (0.5 + t):.1f} v{14 + 30 * t:.1f} '
                    f'h{-6 * (0.5 + t):.1f} Z" fill="{post}"/>')
    svg.add(f'<path d="{d}" fill="{plank}" stroke="{edge}" stroke-width="2" stroke-linejoin="round"/>')
    lines = []
    for i in range(1, 12):
        t = (i / 12) ** 1.6
        py = y_far + (y_near - y_far) * t
        pw = (w_far + (w_near - w_far) * t) / 2
        px = x_far + (x_near - x_far) * t
        lines.append(f"M{px - pw:.1f},{py:.1f} L{px + pw:.1f},{py:.1f}")
    svg.add(f'<path d="{" ".join(lines)}" stroke="{edge}" stroke-width="1.6" opacity="0.6" fill="none"/>')


def cabin(svg, x, base, w, h, wall, roof, edge, window, door="#8A5A3C"):
    roof_h = h * 0.55
    svg.add(f'<path d="M{x},{base} v{-h} h{w} v{h} Z" fill="{wall}" stroke="{edge}" stroke-width="2" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="M{x - w * 0.12},{base - h} L{x + w / 2},{base - h - roof_h} L{x + w * 1.12},{base - h} Z" '
            f'fill="{roof}" stroke="{edge}" stroke-width="2" stroke-linejoin="round"/>')
    svg.add(f'<path d="{k.rounded_rect_path(x + w * 0.14, base - h * 0.72, w * 0.28, h * 0.3, 3)}" '
            f'fill="{window}" stroke="{edge}" stroke-width="2"/>')
    svg.add(f'<path d="{k.rounded_rect_path(x + w * 0.58, base - h * 0.62, w * 0.24, h * 0.62, 3)}" '
            f'fill="{door}" stroke="{edge}" stroke-width="2"/>')


def panel(svg, x, y, w, h, r, colour, opacity, rim="#FFE8B0", rim_opacity=0.55):
    svg.add(f'<path d="{k.rounded_rect_path(x, y, w, h, r)}" fill="{colour}" fill-opacity="{opacity}" '
            f'stroke="{rim}" stroke-opacity="{rim_opacity}" stroke-width="2"/>')
