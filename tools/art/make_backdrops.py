"""Generates the menu scene backdrops (title, main menu, credits, stay tuned, edition promotions, chapter card).

Run: python3 tools/art/make_backdrops.py (writes under assets/backgrounds/menu/).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenery as sc  # noqa: E402
import svgkit as k  # noqa: E402
import ui_kit as ui  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "backgrounds", "menu")


def golden_lake(svg, horizon=330, sun=(560, 300)):
    """The golden-hour lake the game opens on; shared by the title and the stay-tuned screen."""
    sc.sky(svg, [(0, "#9A5A9A"), (0.35, "#E0769A"), (0.7, "#FF9A6B"), (1, "#FFD98A")], 0, horizon)
    sc.glow(svg, sun[0], sun[1], 300, "#FFE8B0", 0.8)
    sc.disc(svg, sun[0], sun[1], 44, "#FFF4DC", "#FFC857")
    sc.cloud(svg, 150, 120, 1.2, "#FFB7A0", 0.85)
    sc.cloud(svg, 690, 80, 0.9, "#F59AA8", 0.8)
    sc.cloud(svg, 330, 190, 0.7, "#FFC9A6", 0.8)
    far = sc.ridge(svg, horizon - 30, 26, "#C87A9A", 3, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#A8628A", 4, every=14, hmin=18, hmax=32)
    mid = sc.ridge(svg, horizon - 6, 14, "#8E4F7E", 5, horizon + 2, waves=5, x0=0, x1=330)
    sc.pine_row(svg, mid, "#7A4272", 6, every=16, hmin=28, hmax=52, x0=0, x1=320)
    sc.lake(svg, horizon, [(0, "#FFC07A"), (0.3, "#F08A84"), (1, "#6B5B95")])
    sc.glints(svg, horizon, 600, "#FFE8B0", 7, count=30, opacity=0.45)
    sc.sun_path(svg, sun[0], horizon, 560, "#FFE8B0", 8, 0.75)
    sc.birds(svg, [(260, 90, 1.3), (290, 76, 1.0), (312, 96, 0.8)], "#7A4272")


def title():
    svg = k.Svg(800, 600)
    # The sun sets on the left, so that it does not compete with the sun of the logo.
    golden_lake(svg, sun=(250, 318))
    # Left shore with pines, right jetty: frame the centre where the logo pulses.
    bank = [(0, 400), (60, 396), (130, 410), (190, 440), (240, 500), (270, 600)]
    sc.grass_bank(svg, bank, "#5A3A68")
    sc.pine_row(svg, [(0, 404), (200, 440)], "#4A2E5A", 11, every=30, hmin=120, hmax=190, x0=-10, x1=190, sink=6)
    sc.reeds(svg, 190, 540, 10, "#4A2E5A", 12, 60)
    sc.jetty(svg, 640, 610, 560, 430, 150, 40, "#A8705A", "#6A3E48", "#5A3448")
    sc.grass_bank(svg, [(520, 600), (560, 570), (640, 556), (720, 548), (800, 540)], "#5A3A68")
    for x, y, r in [(120, 250, 3), (210, 300, 2.5), (700, 240, 3), (640, 330, 2)]:
        sc.sparkle(svg, x, y, r * 3, "#FFF4DC", 0.9)
    pill_w = k.text_width("Tap anywhere to start", "quicksand", 22) + 56
    sc.panel(svg, 400 - pill_w / 2, 532, pill_w, 42, 21, "#2B2140", 0.55)
    svg.text("Tap anywhere to start", 400, 560, "#FFF4DC", size=22)
    svg.save(os.path.join(OUT, "bg_title.svg"))


def main_menu():
    svg = k.Svg(800, 600)
    horizon = 350
    sc.sky(svg, [(0, "#7CC6EE"), (0.6, "#BFE6F7"), (1, "#FFE8C4")], 0, horizon)
    sc.glow(svg, 640, 250, 220, "#FFF4DC", 0.6)
    sc.cloud(svg, 110, 200, 1.0, "#FFFFFF", 0.85)
    sc.cloud(svg, 700, 150, 1.3, "#FFFFFF", 0.85)
    sc.cloud(svg, 520, 60, 0.7, "#FFFFFF", 0.7)
    far = sc.ridge(svg, horizon - 34, 24, "#9CC9C4", 21, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#86B8B0", 22, every=13, hmin=16, hmax=30)
    near = sc.ridge(svg, horizon - 8, 12, "#5E9E86", 23, horizon + 2, waves=4)
    sc.pine_row(svg, near, "#4E8E76", 24, every=22, hmin=22, hmax=44)
    sc.lake(svg, horizon, [(0, "#9FDDEB"), (0.4, "#5FC0DB"), (1, "#2D7FA6")])
    sc.glints(svg, horizon, 600, "#EFFBFF", 25, count=34, opacity=0.5)
    # Shores left and right leave the middle column of water calm for the buttons.
    sc.grass_bank(svg, [(0, 420), (70, 418), (150, 436), (210, 470), (240, 520), (250, 600)], "#7BC67E", edge="#4E9F5C")
    sc.grass_bank(svg, [(560, 600), (575, 520), (610, 470), (680, 440), (760, 428), (800, 426)], "#7BC67E",
                  edge="#4E9F5C")
    sc.pine_row(svg, [(-10, 424), (120, 428)], "#2F6E4A", 26, every=34, hmin=150, hmax=200, x0=-20, x1=60, sink=8)
    sc.pine_row(svg, [(700, 436), (830, 430)], "#2F6E4A", 27, every=36, hmin=150, hmax=210, x0=740, x1=820, sink=8)
    sc.reeds(svg, 196, 560, 8, "#4E9F5C", 28, 50)
    sc.reeds(svg, 560, 570, 7, "#4E9F5C", 29, 46)
    for x, y in [(70, 560), (110, 590), (690, 560), (740, 585), (30, 500), (770, 500)]:
        svg.add(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFF4DC"/><circle cx="{x}" cy="{y}" r="2" fill="#FFC857"/>')
    # A name plate under the player's head at (140, 330): the game writes the name from (112, 390).
    sc.panel(svg, 98, 386, 172, 34, 17, "#1B4560", 0.7, rim_opacity=0.6)
    svg.save(os.path.join(OUT, "bg_mainmenu.svg"))


def night_lake(svg, horizon=360, moon=(716, 84)):
    sc.sky(svg, [(0, "#141B33"), (0.6, "#1F2A4D"), (1, "#3C3F77")], 0, horizon)
    sc.stars(svg, 120, 31, 0, horizon - 40)
    sc.glow(svg, moon[0], moon[1], 150, "#FFF4DC", 0.35)
    sc.disc(svg, moon[0], moon[1], 30, "#FFFBEA", "#FFE8B0")
    far = sc.ridge(svg, horizon - 30, 22, "#2E3F6E", 32, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#27365F", 33, every=13, hmin=16, hmax=30)
    near = sc.ridge(svg, horizon - 8, 10, "#1E2A4A", 34, horizon + 2, waves=5)
    sc.pine_row(svg, near, "#18223E", 35, every=20, hmin=22, hmax=46)
    sc.lake(svg, horizon, [(0, "#3C4F86"), (0.5, "#24335E"), (1, "#141B33")])
    sc.glints(svg, horizon, 600, "#8FA8D8", 36, count=26, opacity=0.4)
    sc.sun_path(svg, moon[0], horizon, 520, "#FFF4DC", 37, 0.45)


def credits():
    svg = k.Svg(800, 600)
    night_lake(svg)
    sc.grass_bank(svg, [(0, 450), (60, 448), (110, 470), (130, 520), (140, 600)], "#121A30")
    sc.pine_row(svg, [(-10, 452), (100, 460)], "#0E1528", 41, every=30, hmin=170, hmax=240, x0=-20, x1=90, sink=8)
    sc.grass_bank(svg, [(660, 600), (672, 520), (700, 480), (760, 466), (800, 464)], "#121A30")
    sc.pine_row(svg, [(700, 470), (820, 466)], "#0E1528", 42, every=32, hmin=170, hmax=230, x0=720, x1=820, sink=8)
    for x, y in [(90, 300), (160, 380), (710, 330), (650, 420), (120, 520), (740, 540)]:
        svg.add(f'<circle cx="{x}" cy="{y}" r="9" fill="#FFE89A" opacity="0.25"/><circle cx="{x}" cy="{y}" r="2.6" '
                f'fill="#FFF4B0"/>')
    svg.text("Credits", 400, 104, "#FFF4DC", font="lobster", size=72, stroke="#2B2140", stroke_width=8,
             shadow="#0C0F20", shadow_dy=5)
    svg.save(os.path.join(OUT, "bg_credits.svg"))


def stay_tuned():
    svg = k.Svg(800, 600)
    golden_lake(svg, horizon=340, sun=(400, 326))
    sc.grass_bank(svg, [(0, 470), (80, 462), (150, 480), (200, 540), (220, 600)], "#5A3A68")
    sc.grass_bank(svg, [(580, 600), (600, 540), (660, 490), (740, 474), (800, 470)], "#5A3A68")
    sc.pine_row(svg, [(-10, 472), (120, 470)], "#4A2E5A", 51, every=30, hmin=130, hmax=190, x0=-20, x1=110, sink=6)
    sc.pine_row(svg, [(680, 480), (820, 470)], "#4A2E5A", 52, every=30, hmin=130, hmax=190, x0=700, x1=820, sink=6)
    sc.panel(svg, 120, 62, 560, 240, 34, "#2B2140", 0.62)
    svg.text("Stay tuned!", 400, 172, "#FFF4DC", font="lobster", size=88, stroke="#3A2350", stroke_width=8,
             shadow="#2B2140", shadow_dy=5)
    svg.text("The story continues", 400, 228, "#FFE8B0", size=30)
    svg.text("in the next edition", 400, 268, "#FFE8B0", size=30)
    for x, y, r in [(150, 72, 14), (650, 82, 10), (668, 288, 12), (136, 290, 9)]:
        sc.sparkle(svg, x, y, r, "#FFE8B0")
    hint = "Tap to continue"
    w = k.text_width(hint, "quicksand", 20) + 48
    sc.panel(svg, 400 - w / 2, 536, w, 40, 20, "#2B2140", 0.6)
    svg.text(hint, 400, 563, "#FFF4DC", size=20)
    svg.save(os.path.join(OUT, "bg_staytuned.svg"))


def edition_heading(svg, name, accent):
    svg.text("Summer Story", 400, 88, "#FFF4DC", font="lobster", size=40, stroke="#2B2140", stroke_width=6)
    svg.text(name, 400, 176, accent, font="lobster", size=96, stroke="#2B2140", stroke_width=10,
             shadow="#2B2140", shadow_dy=6)
    svg.text("The next edition is coming", 400, 226, "#FFF4DC", size=24, stroke="#2B2140", stroke_width=5)


def promo_tidewell():
    svg = k.Svg(800, 600)
    horizon = 360
    sc.sky(svg, [(0, "#3C6FB0"), (0.5, "#8FD3F4"), (1, "#FFE2B0")], 0, horizon)
    sc.glow(svg, 180, 300, 240, "#FFF4DC", 0.7)
    sc.disc(svg, 180, 310, 40, "#FFF4DC", "#FFC857")
    sc.cloud(svg, 620, 110, 1.4, "#FFFFFF", 0.8)
    sc.cloud(svg, 120, 150, 0.8, "#FFFFFF", 0.7)
    sc.lake(svg, horizon, [(0, "#5FC0DB"), (0.5, "#2D7FA6"), (1, "#1E5B7E")])
    sc.sun_path(svg, 180, horizon, 480, "#FFF4DC", 61, 0.6)
    for i, y in enumerate(range(390, 600, 34)):
        parts = []
        for x in range(-40 + (i % 2) * 30, 840, 60):
            parts.append(f"M{x},{y} q15,-10 30,0 t30,0")
        svg.add(f'<path d="{" ".join(parts)}" fill="none" stroke="#BDEBF5" stroke-width="3" stroke-linecap="round" '
                f'opacity="{0.25 + 0.06 * i:.2f}"/>')
    # Cliff and lighthouse on the right, a sandy cove on the left.
    svg.add('<path d="M560,600 L590,420 Q620,360 690,350 L800,340 L800,600 Z" fill="#8A6A5C" stroke="#5C3B28" '
            'stroke-width="2"/>')
    svg.add('<path d="M600,430 Q640,380 700,372 L800,366 L800,380 L700,388 Q650,396 612,440 Z" fill="#7BC67E"/>')
    svg.add('<path d="M690,368 L700,230 L736,230 L746,368 Z" fill="#FFF4DC" stroke="#5C3B28" stroke-width="2"/>')
    svg.add('<path d="M694,318 L742,318 L744,340 L692,340 Z M698,262 L738,262 L739,282 L697,282 Z" fill="#E0553A"/>')
    svg.add('<path d="M692,230 h52 v-8 h-52 Z" fill="#5C3B28"/><path d="M700,222 v-26 h36 v26 Z" fill="#FFE89A" '
            'stroke="#5C3B28" stroke-width="2"/><path d="M696,196 L718,176 L740,196 Z" fill="#E0553A" '
            'stroke="#5C3B28" stroke-width="2" stroke-linejoin="round"/>')
    sc.glow(svg, 718, 209, 80, "#FFE89A", 0.5)
    svg.add('<path d="M0,600 L0,500 Q90,470 200,500 Q260,520 300,600 Z" fill="#F2D7A6" stroke="#E0B884" '
            'stroke-width="2"/>')
    svg.add('<path d="M60,520 l14,-60 l4,0 l-10,60 Z" fill="#8A5A3C"/><path d="M76,462 q40,-10 70,10 q-40,-4 '
            '-70,-10 Z M76,462 q-30,-20 -70,0 q36,-6 70,0 Z M76,462 q10,-36 50,-40 q-30,14 -50,40 Z" fill="#4E9F5C"/>')
    sc.birds(svg, [(420, 290, 1.4), (450, 270, 1.0), (520, 300, 1.1)], "#2B3A67")
    edition_heading(svg, "Tidewell", "#5FD0E0")
    svg.save(os.path.join(OUT, "bg_promo_tidewell.svg"))


def promo_ashgrove():
    svg = k.Svg(800, 600)
    horizon = 380
    sc.sky(svg, [(0, "#6B5B95"), (0.5, "#E08A7A"), (1, "#FFD08A")], 0, horizon)
    sc.glow(svg, 620, 330, 240, "#FFE8B0", 0.7)
    sc.disc(svg, 620, 340, 38, "#FFF4DC", "#FFB347")
    far = sc.ridge(svg, horizon - 30, 24, "#C47A6E", 71, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#B0665E", 72, every=14, hmin=16, hmax=30)
    svg.add(f'<path d="M0,600 L0,{horizon} Q400,{horizon - 6} 800,{horizon} L800,600 Z" fill="#C98A4A"/>')
    # Campus clock tower among autumn trees, its roof below the tagline (which ends at y 232).
    svg.add('<path d="M370,380 v-110 h60 v110 Z" fill="#C99A6B" stroke="#5C3B28" stroke-width="2"/>'
            '<path d="M362,272 L400,242 L438,272 Z" fill="#8A3A2E" stroke="#5C3B28" stroke-width="2" '
            'stroke-linejoin="round"/><circle cx="400" cy="298" r="15" fill="#FFF4DC" stroke="#5C3B28" '
            'stroke-width="2"/><path d="M400,298 v-9 M400,298 h7" stroke="#5C3B28" stroke-width="2.5" '
            'stroke-linecap="round"/><path d="M386,338 h28 v42 h-28 Z" fill="#FFE89A" stroke="#5C3B28" stroke-width="2"/>')
    svg.add('<path d="M260,380 v-40 h90 v40 Z M450,380 v-46 h100 v46 Z" fill="#B07A56" stroke="#5C3B28" '
            'stroke-width="2"/>')
    import random
    rng = random.Random(73)
    colours = ["#E0553A", "#F2A03D", "#C9542E", "#FFB347", "#A8402A"]
    for x in list(range(-20, 300, 46)) + list(range(520, 840, 46)):
        h = rng.uniform(90, 160)
        c = rng.choice(colours)
        svg.add(f'<path d="M{x - 4},{horizon + 40} v{-h * 0.45:.0f} h8 v{h * 0.45:.0f} Z" fill="#5C3B28"/>')
        svg.add(f'<ellipse cx="{x}" cy="{horizon + 40 - h * 0.6:.0f}" rx="{h * 0.32:.0f}" ry="{h * 0.36:.0f}" '
                f'fill="{c}" stroke="#8A3A2E" stroke-width="2"/>')
    svg.add(f'<path d="M330,600 Q380,500 396,{horizon + 18} L404,{horizon + 18} Q420,500 470,600 Z" fill="#E8C89A"/>')
    leaves = []
    for _ in range(40):
        x, y = rng.uniform(0, 800), rng.uniform(250, 600)
        c = rng.choice(colours)
        r = rng.uniform(4, 8)
        leaves.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{r:.1f}" ry="{r * 0.55:.1f}" fill="{c}" '
                      f'transform="rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>')
    svg.add(*leaves)
    edition_heading(svg, "Ashgrove", "#FFB347")
    svg.save(os.path.join(OUT, "bg_promo_ashgrove.svg"))


def chapter_card():
    svg = k.Svg(800, 600)
    horizon = 400
    sc.sky(svg, [(0, "#2B2F5E"), (0.55, "#6B5B95"), (0.85, "#C86B98"), (1, "#FF9F43")], 0, horizon)
    sc.stars(svg, 60, 81, 0, 260)
    sc.glow(svg, 400, 410, 260, "#FFB36B", 0.55)
    far = sc.ridge(svg, horizon - 26, 20, "#4E4478", 82, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#3E3668", 83, every=14, hmin=16, hmax=30)
    sc.lake(svg, horizon, [(0, "#E08A84"), (0.35, "#6B5B95"), (1, "#1F2A4D")])
    sc.glints(svg, horizon, 600, "#FFD9B0", 84, count=22, opacity=0.4)
    sc.grass_bank(svg, [(0, 470), (70, 466), (140, 490), (180, 540), (200, 600)], "#1F2A4D")
    sc.pine_row(svg, [(-10, 472), (120, 476)], "#18223E", 85, every=30, hmin=170, hmax=240, x0=-20, x1=110, sink=6)
    sc.grass_bank(svg, [(640, 600), (660, 540), (700, 500), (770, 486), (800, 484)], "#1F2A4D")
    sc.pine_row(svg, [(700, 494), (820, 484)], "#18223E", 86, every=30, hmin=160, hmax=230, x0=720, x1=820, sink=6)
    # The card the chapter number (300, 130) and title (270, 230) are drawn on.
    sc.panel(svg, 232, 96, 496, 238, 30, "#1B1A3A", 0.72, rim_opacity=0.7)
    svg.add('<path d="M258,208 H702" stroke="#FFE8B0" stroke-opacity="0.35" stroke-width="2" stroke-linecap="round" '
            'stroke-dasharray="2,10"/>')
    sc.disc(svg, 150, 215, 40, "#FFF4DC", "#FFC857")
    sc.glow(svg, 150, 215, 95, "#FFE8B0", 0.45)
    # The moon's light lies on the lake below it, not across the moon.
    sc.sun_path(svg, 150, horizon, 466, "#FFF4DC", 87, 0.4)
    svg.save(os.path.join(OUT, "bg_chapter_card.svg"))


def main():
    title()
    main_menu()
    credits()
    stay_tuned()
    promo_tidewell()
    promo_ashgrove()
    chapter_card()


if __name__ == "__main__":
    main()
