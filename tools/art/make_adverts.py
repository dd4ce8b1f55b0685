"""Generates the two full-screen house adverts (Orbitel and Whimsey), each with a "Tap to close" hint.

Run: python3 tools/art/make_adverts.py (writes under assets/sprites/adverts/).
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenery as sc  # noqa: E402
import svgkit as k  # noqa: E402
import ui_kit as ui  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "adverts")


def close_hint(svg, dark_text=False):
    text = "Tap to close"
    w = k.text_width(text, "quicksand", 20) + 64
    x = 800 - 20 - w
    sc.panel(svg, x, 18, w, 44, 22, "#2B2140", 0.7, rim_opacity=0.8)
    svg.text(text, x + 22, 47, "#FFF4DC", size=20, anchor="start")
    cx, cy = x + w - 24, 40
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="12" fill="#FFF4DC"/><path d="M{cx - 5},{cy - 5} l10,10 M{cx + 5},{cy - 5} '
            f'l-10,10" stroke="#2B2140" stroke-width="3" stroke-linecap="round"/>')


def ad_badge(svg):
    sc.panel(svg, 20, 24, 40, 26, 8, "#FFF4DC", 0.85, rim="#2B2140", rim_opacity=0.3)
    svg.text("Ad", 40, 43, "#2B2140", size=16)


def call_to_action(svg, text, body, cx=400, y=470):
    w = k.text_width(text, "quicksand", 30) + 90
    ui.button(svg, cx - w / 2, y, w, 76, body)
    ui.caption(svg, text, cx, ui.centred_baseline("quicksand", 30, y + 35), 30)


def sc_ellipse(cx, cy, rx, ry, dash=10):
    # The ring's dashes as short strokes of their own: nanosvg's own dashes on this arc read
    # memory they never set and draw stray strokes across the picture.
    h = ((rx - ry) / (rx + ry)) ** 2
    perimeter = math.pi * (rx + ry) * (1 + 3 * h / (10 + math.sqrt(4 - 3 * h)))
    count = max(4, round(perimeter / (2 * dash)))
    parts = []
    for i in range(count):
        points = []
        for j in range(3):
            angle = 2 * math.pi * (i + j / 4) / count
            points.append(f"{cx + rx * math.cos(angle):.1f},{cy + ry * math.sin(angle):.1f}")
        parts.append(f"M{points[0]} L{points[1]} L{points[2]}")
    return " ".join(parts)


def orbitel():
    svg = k.Svg(800, 600)
    svg.add(f'<rect width="800" height="600" fill="{svg.radial(300, 250, 650, [(0, "#3C3F77"), (0.6, "#1F2A4D"), (1, "#141B33")])}"/>')
    sc.stars(svg, 160, 101, 0, 600)
    rng = random.Random(102)
    for _ in range(10):
        sc.sparkle(svg, rng.uniform(0, 800), rng.uniform(0, 600), rng.uniform(5, 10), "#FFF4DC", 0.9)
    sc.glow(svg, 560, 300, 260, "#5FD0E0", 0.35)
    cx, cy = 560, 300
    for rx, ry, col, width in [(230, 70, "#FFC857", 4), (170, 52, "#F58FA0", 3), (290, 92, "#5FD0E0", 2.5)]:
        svg.add(f'<path d="{sc_ellipse(cx, cy, rx, ry)}" fill="none" stroke="{col}" stroke-width="{width}" '
                f'opacity="0.8" transform="rotate(-16 {cx} {cy})"/>')
    planet = svg.linear(0, cy - 90, 0, cy + 90, [(0, "#7FE0EA"), (0.5, "#2FA7B8"), (1, "#17707F")])
    svg.add(f'<path d="M{cx - 150},{cy} A150,34 0 0 1 {cx + 150},{cy}" fill="none" stroke="#C9962E" '
            f'stroke-width="9" stroke-linecap="round" transform="rotate(-16 {cx} {cy})"/>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="90" fill="{planet}" stroke="#0F4F5A" stroke-width="3"/>')
    svg.add(f'<path d="M{cx - 80},{cy - 30} q40,-14 80,-6 t80,-4 M{cx - 88},{cy + 14} q50,-10 100,0 t76,-6 '
            f'M{cx - 70},{cy + 52} q40,-10 80,0 t60,-4" fill="none" stroke="#BDEBF5" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.45"/>')
    svg.add(f'<path d="M{cx - 150},{cy} A150,34 0 0 0 {cx + 150},{cy}" fill="none" stroke="#FFC857" '
            f'stroke-width="9" stroke-linecap="round" transform="rotate(-16 {cx} {cy})"/>')
    # Small moons to line up: the puzzle of the game.
    for i, (mx, my, r, c) in enumerate([(450, 96, 22, "#FF8A5C"), (720, 170, 18, "#FFC857"), (700, 420, 26, "#C86B98"),
                                        (420, 400, 14, "#B5E08A")]):
        svg.add(f'<circle cx="{mx}" cy="{my}" r="{r}" fill="{c}" stroke="#2B2140" stroke-width="3"/>'
                f'<circle cx="{mx - r * 0.35:.1f}" cy="{my - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#FFFFFF" opacity="0.4"/>')
    # A little satellite with a face.
    sx, sy = 250, 380
    svg.add(f'<g transform="rotate(-12 {sx} {sy})"><path d="M{sx - 80},{sy - 14} h46 v28 h-46 Z M{sx + 34},{sy - 14} h46 '
            f'v28 h-46 Z" fill="#5673C4" stroke="#FFF4DC" stroke-width="3"/><path d="M{sx - 34},{sy} h68" stroke="#FFF4DC" '
            f'stroke-width="4"/><circle cx="{sx}" cy="{sy}" r="30" fill="#FFF4DC" stroke="#2B2140" stroke-width="3"/>'
            f'<circle cx="{sx - 10}" cy="{sy - 4}" r="4" fill="#2B2140"/><circle cx="{sx + 10}" cy="{sy - 4}" r="4" '
            f'fill="#2B2140"/><path d="M{sx - 8},{sy + 8} q8,7 16,0" fill="none" stroke="#2B2140" stroke-width="3" '
            f'stroke-linecap="round"/><path d="M{sx},{sy - 30} v-18" stroke="#FFF4DC" stroke-width="3"/>'
            f'<circle cx="{sx}" cy="{sy - 50}" r="6" fill="#FF8A5C"/></g>')
    svg.text("Orbitel", 250, 200, "#FFF4DC", font="lobster", size=104, stroke="#2B2140", stroke_width=10,
             shadow="#0C0F20", shadow_dy=6)
    svg.text("Line up the planets.", 250, 258, "#FFE8B0", size=28, stroke="#141B33", stroke_width=5)
    svg.text("A cosy space puzzle game", 250, 294, "#BDEBF5", size=22, stroke="#141B33", stroke_width=5)
    call_to_action(svg, "Play free", "coral", 400, 490)
    ad_badge(svg)
    close_hint(svg)
    svg.save(os.path.join(OUT, "house_advert_orbitel.svg"))


def whimsey():
    svg = k.Svg(800, 600)
    svg.add(f'<rect width="800" height="600" fill="{svg.linear(0, 0, 0, 600, [(0, "#FFE8EE"), (0.6, "#FFD6E0"), (1, "#F5B8C8")])}"/>')
    rng = random.Random(111)
    for _ in range(26):
        x, y, r = rng.uniform(0, 800), rng.uniform(80, 600), rng.uniform(5, 11)
        c = rng.choice(["#FFFFFF", "#FFC857", "#F58FA0", "#B5E08A", "#8FD3F4"])
        if rng.random() < 0.5:
            sc.sparkle(svg, x, y, r * 1.4, c, 0.9)
        else:
            svg.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r * 0.6:.1f}" fill="{c}" opacity="0.8"/>')
    # An open journal with stickers.
    bx, by = 430, 150
    svg.add(f'<path d="{k.rounded_rect_path(bx + 6, by + 12, 320, 300, 26)}" fill="#C86B98" opacity="0.35"/>')
    svg.add(f'<path d="{k.rounded_rect_path(bx, by, 320, 300, 26)}" fill="#FF9EB5" stroke="#C86B98" stroke-width="4"/>')
    svg.add(f'<path d="{k.rounded_rect_path(bx + 18, by + 16, 138, 266, 14)}" fill="#FFF4DC" stroke="#E7A8B8" stroke-width="2"/>'
            f'<path d="{k.rounded_rect_path(bx + 164, by + 16, 138, 266, 14)}" fill="#FFF4DC" stroke="#E7A8B8" stroke-width="2"/>')
    lines = " ".join(f"M{bx + 34},{by + 120 + i * 24} h104 M{bx + 180},{by + 60 + i * 24} h106" for i in range(6))
    svg.add(f'<path d="{lines}" stroke="#F5B8C8" stroke-width="3" stroke-linecap="round"/>')
    svg.add(f'<path d="{k.rounded_rect_path(bx + 34, by + 34, 104, 72, 10)}" fill="#8FD3F4" stroke="#FFFFFF" '
            f'stroke-width="5" transform="rotate(-5 {bx + 86} {by + 70})"/>')
    svg.add(f'<circle cx="{bx + 112}" cy="{by + 56}" r="12" fill="#FFC857" transform="rotate(-5 {bx + 86} {by + 70})"/>'
            f'<path d="M{bx + 38},{by + 102} l30,-30 l20,18 l16,-12 l30,26 Z" fill="#7BC67E" '
            f'transform="rotate(-5 {bx + 86} {by + 70})"/>')
    hx, hy = bx + 236, by + 226
    svg.add(f'<path d="M{hx},{hy + 30} C{hx - 44},{hy} {hx - 30},{hy - 36} {hx},{hy - 14} C{hx + 30},{hy - 36} '
            f'{hx + 44},{hy} {hx},{hy + 30} Z" fill="#FF7B54" stroke="#FFFFFF" stroke-width="4"/>')
    svg.add(f'<path d="{ui.star(bx + 56, by + 250, 18, 8)}" fill="#FFC857" stroke="#FFFFFF" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="M{bx + 160},{by - 6} v312" stroke="#C86B98" stroke-width="5"/>')
    # A round pencil friend.
    px, py = 380, 420
    svg.add(f'<g transform="rotate(-30 {px} {py})"><path d="M{px - 80},{py - 14} h130 v28 h-130 Z" fill="#FFC857" '
            f'stroke="#C9962E" stroke-width="3"/><path d="M{px + 50},{py - 14} l30,14 l-30,14 Z" fill="#F2D7A6" '
            f'stroke="#C9962E" stroke-width="3" stroke-linejoin="round"/><path d="M{px + 72},{py - 4} l8,4 l-8,4 Z" '
            f'fill="#2B2140"/><path d="M{px - 96},{py - 14} h16 v28 h-16 Z" fill="#F58FA0" stroke="#C86B98" '
            f'stroke-width="3"/></g>')
    svg.text("Whimsey", 220, 200, "#FFFFFF", font="lobster", size=100, stroke="#C86B98", stroke_width=10,
             shadow="#A8507E", shadow_dy=6, shadow_opacity=0.6)
    svg.text("Your cute little journal", 220, 258, "#A8507E", size=28)
    svg.text("Stickers, moods and memories", 220, 294, "#C86B98", size=21)
    call_to_action(svg, "Get it free", "coral", 400, 490)
    ad_badge(svg)
    close_hint(svg)
    svg.save(os.path.join(OUT, "house_advert_whimsey.svg"))


def main():
    orbitel()
    whimsey()


if __name__ == "__main__":
    main()
