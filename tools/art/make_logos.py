"""Generates the title logos, the studio's animated logo, the four app tiles of the promotion screens
and the game's own icon (the desktop's and the window's).

Run: python3 tools/art/make_logos.py (writes under assets/sprites/ui/ and assets/icons/).
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenery as sc  # noqa: E402
import svgkit as k  # noqa: E402
import ui_kit as ui  # noqa: E402

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "ui")
ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "icons")


def title_logo(name, w=600, h=260, with_rays=True):
    svg = k.Svg(w, h)
    cx = w / 2
    sun_x, sun_y = cx + 150, 98
    if with_rays:
        rays = []
        for i in range(12):
            a = math.radians(i * 30 + 8)
            rays.append(f"M{sun_x + 62 * math.cos(a - 0.09):.1f},{sun_y + 62 * math.sin(a - 0.09):.1f} "
                        f"L{sun_x + 86 * math.cos(a):.1f},{sun_y + 86 * math.sin(a):.1f} "
                        f"L{sun_x + 62 * math.cos(a + 0.09):.1f},{sun_y + 62 * math.sin(a + 0.09):.1f} Z")
        svg.add(f'<path d="{" ".join(rays)}" fill="#FFC857" stroke="#FFC857" stroke-width="4" '
                f'stroke-linejoin="round"/>')
    sc.disc(svg, sun_x, sun_y, 54, "#FFE08A", "#FF9F43")
    fill = svg.linear(0, 60, 0, 200, [(0, "#FFF4DC"), (0.55, "#FFE08A"), (1, "#FFB347")])
    svg.text("Summer", cx - 18, 128, fill, font="lobster", size=112, stroke="#3A2350", stroke_width=12,
             shadow="#2B2140", shadow_dy=7, shadow_opacity=0.55)
    fill2 = svg.linear(0, 130, 0, 240, [(0, "#FFF4DC"), (0.5, "#FFD0B0"), (1, "#FF8A5C")])
    svg.text("Story", cx + 60, 224, fill2, font="lobster", size=104, stroke="#3A2350", stroke_width=12,
             shadow="#2B2140", shadow_dy=7, shadow_opacity=0.55)
    # A little wave under "Story" ties the logo to the lake.
    svg.add(f'<path d="M{cx - 190},{214} q18,-12 36,0 t36,0 t36,0" fill="none" stroke="#3A2350" stroke-width="11" '
            f'stroke-linecap="round"/><path d="M{cx - 190},{214} q18,-12 36,0 t36,0 t36,0" fill="none" '
            f'stroke="#5FC0DB" stroke-width="5" stroke-linecap="round"/>')
    svg.save(os.path.join(UI, name))


def app_icon(name, size=512):
    """The title logo's sun, lake wave and lettering on a dusk tile: an "S" that reads at 48 px."""
    svg = k.Svg(size, size)
    s = size / 512
    sky = svg.linear(0, 0, 0, size, [(0, "#3A2350"), (0.55, "#8A4A78"), (0.78, "#FF8A5C"), (1, "#FFB347")])
    tile = k.rounded_rect_path(8 * s, 8 * s, 496 * s, 496 * s, 96 * s)
    svg.add(f'<path d="{tile}" fill="{sky}"/>')
    sun_x, sun_y = 352 * s, 150 * s
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 8)
        rays.append(f"M{sun_x + 78 * s * math.cos(a - 0.09):.1f},{sun_y + 78 * s * math.sin(a - 0.09):.1f} "
                    f"L{sun_x + 108 * s * math.cos(a):.1f},{sun_y + 108 * s * math.sin(a):.1f} "
                    f"L{sun_x + 78 * s * math.cos(a + 0.09):.1f},{sun_y + 78 * s * math.sin(a + 0.09):.1f} Z")
    svg.add(f'<path d="{" ".join(rays)}" fill="#FFC857" stroke="#FFC857" stroke-width="{6 * s:.1f}" '
            f'stroke-linejoin="round"/>')
    sc.disc(svg, sun_x, sun_y, 68 * s, "#FFE08A", "#FF9F43")
    # The lake along the foot of the tile, clipped to its rounded corners by drawing it as a path.
    lake = (f"M{8 * s:.1f},{392 * s:.1f} H{504 * s:.1f} V{408 * s:.1f} "
            f"A{96 * s:.1f},{96 * s:.1f} 0 0 1 {408 * s:.1f},{504 * s:.1f} H{104 * s:.1f} "
            f"A{96 * s:.1f},{96 * s:.1f} 0 0 1 {8 * s:.1f},{408 * s:.1f} Z")
    water = svg.linear(0, 392 * s, 0, 504 * s, [(0, "#5FC0DB"), (1, "#2F7FA6")])
    svg.add(f'<path d="{lake}" fill="{water}"/>')
    fill = svg.linear(0, 120 * s, 0, 420 * s, [(0, "#FFF4DC"), (0.55, "#FFE08A"), (1, "#FFB347")])
    svg.text("S", 214 * s, 400 * s, fill, font="lobster", size=380 * s, stroke="#3A2350",
             stroke_width=22 * s, shadow="#2B2140", shadow_dy=10 * s, shadow_opacity=0.55)
    wave = f"M{300 * s:.1f},{440 * s:.1f} q{26 * s:.1f},{-16 * s:.1f} {52 * s:.1f},0 t{52 * s:.1f},0 t{52 * s:.1f},0"
    svg.add(f'<path d="{wave}" fill="none" stroke="#3A2350" stroke-width="{16 * s:.1f}" stroke-linecap="round"/>'
            f'<path d="{wave}" fill="none" stroke="#BDEBF7" stroke-width="{7 * s:.1f}" stroke-linecap="round"/>')
    svg.save(os.path.join(ICONS, name))


def vantrel_frames(count=8):
    w, h = 160, 60
    letters = "Vantrel"
    size = 25
    widths = [k.text_width(c, "quicksand", size) for c in letters]
    total = sum(widths) + 1.0 * (len(letters) - 1)
    for f in range(count):
        svg = k.Svg(w, h)
        mx, my = 26, 30
        phase = 2 * math.pi * f / count
        rot = 360 / 8 * f / count
        rays = []
        for i in range(8):
            a = math.radians(i * 45 + rot)
            rays.append(f"M{mx + 15 * math.cos(a):.1f},{my + 15 * math.sin(a):.1f} L{mx + 21 * math.cos(a):.1f},"
                        f"{my + 21 * math.sin(a):.1f}")
        svg.add(f'<path d="{" ".join(rays)}" stroke="#3A2350" stroke-width="7" stroke-linecap="round" fill="none"/>')
        svg.add(f'<path d="{" ".join(rays)}" stroke="#FFC857" stroke-width="3.5" stroke-linecap="round" fill="none"/>')
        svg.add(f'<circle cx="{mx}" cy="{my}" r="12" fill="#FF8A5C" stroke="#3A2350" stroke-width="2.5"/>')
        wave_y = my + 3 + 1.5 * math.sin(phase)
        svg.add(f'<path d="M{mx - 10},{wave_y:.1f} q5,-4 10,0 t10,0" fill="none" stroke="#FFF4DC" stroke-width="2.5" '
                f'stroke-linecap="round"/>')
        x = 52
        for i, c in enumerate(letters):
            dy = -3.0 * max(0.0, math.sin(phase - i * 0.8))
            svg.text(c, x, 39 + dy, "#FFF4DC", font="quicksand", size=size, anchor="start", stroke="#3A2350",
                     stroke_width=5)
            x += widths[i] + 1.0
        svg.save(os.path.join(UI, f"vantrel_logo_{f}.svg"))
    return total


def tile(name, label, draw, body):
    w, h = 170, 200
    svg = k.Svg(w, h)
    # Icon: a rounded square with its own little illustration.
    svg.add(f'<path d="{k.rounded_rect_path(17, 10, 136, 136, 32)}" fill="#12324A" opacity="0.45"/>')
    draw(svg, 15, 4, 140)
    svg.add(f'<path d="{k.rounded_rect_path(15, 4, 140, 140, 32)}" fill="none" stroke="#FFE8B0" stroke-width="4"/>')
    gloss = svg.linear(0, 6, 0, 70, [(0, "#FFFFFF", 0.3), (1, "#FFFFFF", 0)])
    svg.add(f'<path d="{k.rounded_rect_path(22, 8, 126, 60, 26)}" fill="{gloss}"/>')
    ui.button(svg, 5, 148, 160, 50, body)
    ui.caption(svg, label, 85, ui.centred_baseline("quicksand", 22, 170), 22)
    svg.save(os.path.join(UI, name))


def icon_tidewell(svg, x, y, s):
    r = k.rounded_rect_path(x, y, s, s, 32)
    svg.add(f'<path d="{r}" fill="{svg.linear(0, y, 0, y + s, [(0, "#FF9F43"), (0.5, "#FFC9A0"), (1, "#2FA7B8")])}"/>')
    svg.add(f'<circle cx="{x + 70}" cy="{y + 70}" r="26" fill="#FFF4DC"/>')
    svg.add(f'<path d="M{x + 4},{y + 84} q17,-10 33,0 t33,0 t33,0 t33,0 V{y + s - 32} a32,32 0 0 1 -32,32 '
            f'H{x + 36} a32,32 0 0 1 -32,-32 Z" fill="#17707F"/>')
    svg.add(f'<path d="M{x + 18},{y + 108} q13,-8 26,0 t26,0 t26,0 t26,0" fill="none" stroke="#BDEBF5" '
            f'stroke-width="4" stroke-linecap="round"/>')
    svg.add(f'<path d="M{x + 98},{y + 84} l4,-44 h12 l4,44 Z" fill="#FFF4DC" stroke="#5C3B28" stroke-width="2"/>'
            f'<path d="M{x + 99},{y + 66} h18 v8 h-18 Z" fill="#E0553A"/>'
            f'<path d="M{x + 100},{y + 40} l8,-10 l8,10 Z" fill="#E0553A"/>')
    svg.text("T", x + 34, y + 62, "#FFF4DC", font="lobster", size=46, stroke="#2B2140", stroke_width=5)


def icon_ashgrove(svg, x, y, s):
    r = k.rounded_rect_path(x, y, s, s, 32)
    svg.add(f'<path d="{r}" fill="{svg.linear(0, y, 0, y + s, [(0, "#6B5B95"), (0.6, "#FFB36B"), (1, "#C98A4A")])}"/>')
    for cx, cy, rr, c in [(x + 34, y + 84, 28, "#E0553A"), (x + 106, y + 80, 30, "#F2A03D"),
                          (x + 70, y + 96, 26, "#C9542E")]:
        svg.add(f'<path d="M{cx - 3},{cy + 20} v26 h6 v-26 Z" fill="#5C3B28"/>')
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="{c}" stroke="#8A3A2E" stroke-width="2"/>')
    svg.add(f'<path d="M{x + 4},{y + 118} H{x + s - 4} V{y + s - 32} a32,32 0 0 1 -32,32 H{x + 36} a32,32 0 0 1 '
            f'-32,-32 Z" fill="#8A5A3C"/>')
    svg.text("A", x + 70, y + 56, "#FFF4DC", font="lobster", size=50, stroke="#2B2140", stroke_width=5)


def icon_orbitel(svg, x, y, s):
    r = k.rounded_rect_path(x, y, s, s, 32)
    svg.add(f'<path d="{r}" fill="{svg.radial(x + 50, y + 40, 150, [(0, "#3C3F77"), (1, "#141B33")])}"/>')
    sc_stars = [(x + 24, y + 30), (x + 110, y + 24), (x + 120, y + 110), (x + 30, y + 116), (x + 70, y + 18)]
    for sx, sy in sc_stars:
        sc.sparkle(svg, sx, sy, 5, "#FFF4DC")
    cx, cy = x + 70, y + 72
    svg.add(f'<ellipse cx="{cx}" cy="{cy}" rx="56" ry="18" fill="none" stroke="#FFC857" stroke-width="5" '
            f'transform="rotate(-18 {cx} {cy})"/>')
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="30" fill="{svg.linear(0, cy - 30, 0, cy + 30, [(0, "#5FD0E0"), (1, "#2D7FA6")])}"/>')
    svg.add(f'<path d="M{cx - 52},{cy + 10} A56,18 0 0 0 {cx + 50},{cy - 22}" fill="none" stroke="#FFC857" '
            f'stroke-width="5" transform="rotate(-4 {cx} {cy})"/>')
    svg.add(f'<circle cx="{cx + 50}" cy="{cy - 26}" r="8" fill="#FF8A5C"/>')


def icon_whimsey(svg, x, y, s):
    r = k.rounded_rect_path(x, y, s, s, 32)
    svg.add(f'<path d="{r}" fill="{svg.linear(0, y, 0, y + s, [(0, "#FFD6E0"), (1, "#F58FA0")])}"/>')
    svg.add(f'<path d="{k.rounded_rect_path(x + 34, y + 26, 74, 92, 10)}" fill="#FFF4DC" stroke="#C86B98" '
            f'stroke-width="3"/>')
    svg.add(f'<path d="M{x + 34},{y + 36} h-8 M{x + 34},{y + 56} h-8 M{x + 34},{y + 76} h-8 M{x + 34},{y + 96} h-8" '
            f'stroke="#C86B98" stroke-width="4" stroke-linecap="round"/>')
    svg.add(f'<path d="M{x + 71},{y + 88} C{x + 52},{y + 74} {x + 58},{y + 52} {x + 71},{y + 62} C{x + 84},{y + 52} '
            f'{x + 90},{y + 74} {x + 71},{y + 88} Z" fill="#FF7B54"/>')
    svg.add(f'<path d="M{x + 46},{y + 104} h48" stroke="#F58FA0" stroke-width="3" stroke-linecap="round"/>')
    sc.sparkle(svg, x + 116, y + 30, 10, "#FFFFFF")
    sc.sparkle(svg, x + 24, y + 118, 7, "#FFFFFF")
    svg.add(f'<path d="{ui.star(x + 112, y + 108, 10, 4.5)}" fill="#FFC857"/>')


def main():
    title_logo("title.svg")
    title_logo("menu_title.svg", with_rays=False)
    vantrel_frames()
    tile("button_tidewell.svg", "Tidewell", icon_tidewell, "sea")
    tile("button_ashgrove.svg", "Ashgrove", icon_ashgrove, "amber")
    tile("button_orbitel.svg", "Orbitel", icon_orbitel, "plum")
    tile("button_whimsey.svg", "Whimsey", icon_whimsey, "coral")
    app_icon("summerstory.svg")


if __name__ == "__main__":
    main()
