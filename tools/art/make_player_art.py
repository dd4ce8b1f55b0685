"""Generates the player's look chooser cards and head badges, one frame per look (see player_looks.py).

Run: python3 tools/art/make_player_art.py (writes under assets/sprites/player/).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import player_looks as pl  # noqa: E402
import scenery as sc  # noqa: E402
import svgkit as k  # noqa: E402
import ui_kit as ui  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "player")


def chooser_card(look):
    w, h = 220, 280
    svg = k.Svg(w, h)
    card = k.rounded_rect_path(4, 4, 212, 270, 24)
    svg.add(f'<path d="{k.rounded_rect_path(4, 9, 212, 270, 24)}" fill="#12324A" opacity="0.5"/>')
    svg.add(f'<path d="{card}" fill="{svg.linear(0, 4, 0, 226, [(0, "#8FD3F4"), (0.6, "#CFEFFF"), (1, "#FFE8C4")])}"/>')
    sc.glow(svg, 168, 64, 70, "#FFF4DC", 0.8)
    sc.disc(svg, 168, 64, 18, "#FFF4DC", "#FFC857")
    sc.cloud(svg, 52, 60, 0.55, "#FFFFFF", 0.9)
    far = sc.ridge(svg, 168, 10, "#9CC9C4", 91 + look, 226, waves=4, x0=4, x1=216)
    sc.pine_row(svg, far, "#86B8B0", 92 + look, every=12, hmin=14, hmax=24, x0=10, x1=210)
    svg.add(f'<path d="M4,186 H216 V226 H4 Z" fill="{svg.linear(0, 186, 0, 226, [(0, "#9FDDEB"), (1, "#5FC0DB")])}"/>')
    shapes = pl.figure_shapes(look, bottom=(226 - 98) / 0.9)
    svg.add(pl.render(shapes, 114, 98, 0.9))
    footer = (f"M4,226 H216 V250 A24,24 0 0 1 192,274 H28 A24,24 0 0 1 4,250 Z")
    svg.add(f'<path d="{footer}" fill="{svg.linear(0, 226, 0, 274, [(0, "#2F7B9C"), (1, "#1B4560")])}"/>')
    svg.add(f'<path d="M4,226 H216" stroke="#FFE8B0" stroke-width="3"/>')
    count = len(pl.LOOKS)
    x0 = 110 - (count - 1) * 8
    for i in range(count):
        if i == look:
            svg.add(f'<circle cx="{x0 + i * 16}" cy="250" r="6" fill="#FF8A5C" stroke="#FFF4DC" stroke-width="2"/>')
        else:
            svg.add(f'<circle cx="{x0 + i * 16}" cy="250" r="3.5" fill="#FFF4DC" opacity="0.6"/>')
    # A tap on the card always steps to the next look (after the last comes the first again), so
    # the footer shows the one way it goes: forward.
    ui.chevron(svg, 197, 250, 14, width=3.5)
    svg.add(f'<path d="{card}" fill="none" stroke="#FFE8B0" stroke-width="4"/>')
    svg.save(os.path.join(OUT, f"look_choose_{look}.svg"))


def head_badge(look, name, bob=0.0, blink=False):
    w, h = 120, 120
    svg = k.Svg(w, h)
    svg.add(f'<circle cx="60" cy="62" r="50" fill="{svg.linear(0, 12, 0, 112, [(0, "#FFC857"), (1, "#FF8A5C")])}" '
            f'stroke="#FFE8B0" stroke-width="3"/>')
    cy = 50 + bob
    bottom = (114 - cy) / 0.52
    shapes = pl.figure_shapes(look, bottom=bottom, blink=blink)
    svg.add(pl.render_silhouette(shapes, 62, cy, 0.52, "#FFF4DC", 3))
    svg.add(pl.render(shapes, 62, cy, 0.52))
    svg.save(os.path.join(OUT, name))


def main():
    for look in range(len(pl.LOOKS)):
        chooser_card(look)
        head_badge(look, f"head_{look}.svg")
    # The animated head: a small breathing bob with one blink.
    for frame, (bob, blink) in enumerate([(0, False), (-1.2, False), (-2, False), (-1.2, False), (0, True),
                                          (0, False)]):
        head_badge(0, f"head_pj_{frame}.svg", bob, blink)


if __name__ == "__main__":
    main()
