"""The interface family of the art direction: pressable rounded buttons, icons and badges."""

import math

import svgkit as k

CREAM = "#FFF4DC"
WARM_CREAM = "#FFE8B0"
INK = "#2B2140"

BODIES = {
    "teal": ("#2F7B9C", "#1B4560", "#12324A"),
    "coral": ("#FF8A5C", "#E0553A", "#A83A26"),
    "sky": ("#4FB0E6", "#2B7FBF", "#1D5A8C"),
    "blue": ("#5673C4", "#34498A", "#243364"),
    "plum": ("#7A5A9E", "#4E3670", "#33234C"),
    "sea": ("#2FA7B8", "#17707F", "#0F4F5A"),
    "amber": ("#F2A03D", "#C96A22", "#8E4614"),
    "muted": ("#6C8594", "#46606F", "#2F4450"),
}


def button(svg, x, y, w, h, body="teal", radius=None, lip=4.0, rim=3.0):
    """A pressable button filling the box (x, y, w, h): lip below, gradient body, cream rim, gloss."""
    top, bottom, lip_colour = BODIES[body]
    r = radius if radius is not None else (h - lip) * 0.32
    bx, by, bw, bh = x + rim / 2 + 0.5, y + rim / 2 + 0.5, w - rim - 1, h - lip - rim - 1
    svg.add(f'<path d="{k.rounded_rect_path(bx, by + lip, bw, bh, r)}" fill="{lip_colour}"/>')
    fill = svg.linear(0, by, 0, by + bh, [(0, top), (1, bottom)])
    svg.add(f'<path d="{k.rounded_rect_path(bx, by, bw, bh, r)}" fill="{fill}" stroke="{WARM_CREAM}" '
            f'stroke-width="{rim}"/>')
    gloss = svg.linear(0, by, 0, by + bh * 0.5, [(0, "#FFFFFF", 0.28), (1, "#FFFFFF", 0.04)])
    gx, gy, gw, gh = bx + rim + 2, by + rim, bw - 2 * rim - 4, bh * 0.42
    svg.add(f'<path d="{k.rounded_rect_path(gx, gy, gw, gh, min(r - 2, gh / 2))}" fill="{gloss}"/>')
    return bx, by, bw, bh


def caption(svg, text, cx, baseline, size=26, font="quicksand", fill=CREAM, anchor="middle"):
    svg.text(text, cx, baseline, fill, font=font, size=size, anchor=anchor, shadow=INK, shadow_dy=2,
             shadow_opacity=0.45)


def centred_baseline(font, size, centre_y):
    return centre_y + k.cap_height(font, size) / 2


def chevron(svg, x, y, size, colour=CREAM, width=4.0):
    svg.add(f'<path d="M{x - size * 0.3:.1f},{y - size / 2:.1f} L{x + size * 0.3:.1f},{y:.1f} '
            f'L{x - size * 0.3:.1f},{y + size / 2:.1f}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def star(cx, cy, r_out, r_in, points=5, rotation=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def speaker(svg, cx, cy, s, colour=CREAM, on=True):
    svg.add(f'<path d="M{cx - 12 * s:.1f},{cy - 6 * s:.1f} h{7 * s:.1f} l{9 * s:.1f},{-8 * s:.1f} v{28 * s:.1f} '
            f'l{-9 * s:.1f},{-8 * s:.1f} h{-7 * s:.1f} Z" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{2 * s:.1f}" stroke-linejoin="round"/>')
    if on:
        for r in (7, 13):
            x0 = cx + (5 + r * 0.35) * s
            svg.add(f'<path d="M{x0:.1f},{cy - r * 0.75 * s:.1f} Q{cx + (5 + r * 1.15) * s:.1f},{cy:.1f} '
                    f'{x0:.1f},{cy + r * 0.75 * s:.1f}" fill="none" stroke="{colour}" '
                    f'stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')
    else:
        svg.add(f'<path d="M{cx + 8 * s:.1f},{cy - 7 * s:.1f} l{13 * s:.1f},{14 * s:.1f} M{cx + 21 * s:.1f},'
                f'{cy - 7 * s:.1f} l{-13 * s:.1f},{14 * s:.1f}" stroke="#FF8A5C" stroke-width="{4 * s:.1f}" '
                f'stroke-linecap="round"/>')


def bird(svg, cx, cy, s, colour=CREAM):
    """A generic round songbird in profile facing right (not any company's mark)."""
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    svg.add(f'<path d="M{p(-13, 2)} L{p(-20, -4)} L{p(-17, 6)} Z" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{2 * s:.1f}" stroke-linejoin="round"/>')
    svg.add(f'<ellipse cx="{cx - 2 * s:.1f}" cy="{cy + 3 * s:.1f}" rx="{12 * s:.1f}" ry="{9 * s:.1f}" fill="{colour}"/>')
    svg.add(f'<circle cx="{cx + 7 * s:.1f}" cy="{cy - 5 * s:.1f}" r="{7 * s:.1f}" fill="{colour}"/>')
    svg.add(f'<path d="M{p(13, -7)} L{p(19, -4)} L{p(13, -2)} Z" fill="#FFC857" stroke="#FFC857" '
            f'stroke-width="{1.5 * s:.1f}" stroke-linejoin="round"/>')
    svg.add(f'<path d="M{p(-8, 1)} Q{p(-1, 10)} {p(6, 3)}" fill="none" stroke="#2B7FBF" '
            f'stroke-width="{2.2 * s:.1f}" stroke-linecap="round"/>')
    svg.add(f'<circle cx="{cx + 9 * s:.1f}" cy="{cy - 6 * s:.1f}" r="{1.6 * s:.1f}" fill="{INK}"/>')


def letter_f_badge(svg, cx, cy, s, colour=CREAM, back="#34498A"):
    """A generic rounded "f" badge."""
    svg.add(f'<path d="{k.rounded_rect_path(cx - 14 * s, cy - 14 * s, 28 * s, 28 * s, 7 * s)}" fill="{colour}"/>')
    svg.add(f'<path d="M{cx + 7 * s:.1f},{cy - 8 * s:.1f} h{-4 * s:.1f} c{-4 * s:.1f},0 {-6 * s:.1f},{2 * s:.1f} '
            f'{-6 * s:.1f},{6 * s:.1f} v{16 * s:.1f} M{cx - 7 * s:.1f},{cy + 1 * s:.1f} h{12 * s:.1f}" fill="none" '
            f'stroke="{back}" stroke-width="{4.2 * s:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')
