"""Generates the story backgrounds, one 800 x 600 picture per background index of the chapters.

Run: python3 tools/art/backgrounds/make_backgrounds.py [index ...] (writes the pictures under
assets/backgrounds/story/ and, on a full run, the manifest assets/manifest/backgrounds.toml).

The top 125 px lie under the dialogue box and the portraits stand at the left and right, so every
scene keeps its focal point in the middle band (x 262 to 538, y 140 to 460) and a ground plane at
the bottom. Light follows the time of day of each place; see docs/art-direction.md.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

import bg_kit as b  # noqa: E402
import scenery as sc  # noqa: E402
import svgkit as k  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "..", "assets")
OUT = os.path.join(ASSETS, "backgrounds", "story")
MANIFEST = os.path.join(ASSETS, "manifest", "backgrounds.toml")
W, H = 800, 600
CREAM, WARM = b.CREAM, b.WARM_CREAM
WOOD, DARK, BARK = b.WOOD, b.DARK_WOOD, b.BARK

FILES = {
    0: "bg_00_kitchen.svg", 1: "bg_01_marina.svg", 2: "bg_02_vintage_shop.svg", 3: "bg_03_phone.svg",
    4: "bg_04_hollow_hill.svg", 5: "bg_05_front_hall.svg", 6: "bg_06_bathroom.svg", 7: "bg_07_guest_room.svg",
    8: "bg_08_porch.svg", 9: "bg_09_hermit_cabin.svg", 10: "bg_10_car.svg", 11: "bg_11_auditorium.svg",
    12: "bg_12_pine_path_night.svg", 13: "bg_13_nightclub.svg", 14: "bg_14_cafe.svg", 15: "bg_15_lighthouse.svg",
    16: "bg_16_galleria.svg", 17: "bg_17_beach.svg", 18: "bg_18_ferris_wheel.svg", 19: "bg_19_closing_dusk.svg",
    25: "bg_25_night_sky.svg", 26: "bg_26_cove_morning.svg", 27: "bg_27_campsite.svg", 28: "bg_28_pier.svg",
    29: "bg_29_cove_sunset.svg", "bg_road_snowy": "bg_road_snowy.svg",
}

SCENES = {}


def scene(key):
    def register(fn):
        SCENES[key] = fn
        return fn
    return register


# ------------------------------------------------------------------------------------------------
# 7: the guest room under the eaves
# ------------------------------------------------------------------------------------------------

@scene(7)
def guest_room(svg):
    b.wall(svg, 0, 450, "#FFF1D6", "#F7DDB0")
    # sloping ceiling planes in the upper corners, with rafters
    b.poly(svg, [(0, 0), (250, 0), (0, 330)], svg.linear(0, 0, 180, 200, [(0, "#E2C79A"), (1, "#F2DDB6")]))
    b.poly(svg, [(800, 0), (550, 0), (800, 330)], svg.linear(800, 0, 620, 200, [(0, "#E2C79A"), (1, "#F2DDB6")]))
    b.line(svg, "M250,0 L0,330 M550,0 L800,330", DARK, 5, 0.5)
    b.line(svg, "M120,0 L0,158 M680,0 L800,158 M190,0 L0,250 M610,0 L800,250", "#D9BF94", 3)
    # collar beam with fairy lights
    b.rect(svg, 120, 136, 560, 22, WOOD, DARK)
    b.line(svg, "M126,150 H674", DARK, 1.5, 0.4)
    b.fairy_lights(svg, 140, 160, 400, 160, 16, 9)
    b.fairy_lights(svg, 400, 160, 660, 160, 16, 9)
    # the small window with sheer curtains, glowing white
    b.spill_glow(svg, 400, 260, 220, 160, "#FFFFFF", 0.5)
    b.glowing_pane(svg, 345, 190, 110, 120, [(0, "#FFFFFF"), (1, "#FFF8EA")], WOOD, DARK, (1, 1))
    b.sheer_curtain(svg, 330, 180, 60, 150, -1, "#FFF4DC", "#D9C2A0")
    b.sheer_curtain(svg, 410, 180, 60, 150, 1, "#FFF4DC", "#D9C2A0")
    b.line(svg, "M346,190 C352,230 348,260 352,290 M454,190 C448,230 452,260 448,290", "#E8D6B8", 2)
    b.line(svg, "M322,180 H478", DARK, 4)
    b.circle(svg, 322, 180, 5, DARK)
    b.circle(svg, 478, 180, 5, DARK)
    b.picture(svg, 486, 206, 60, 48, scene="sunset")
    b.picture(svg, 262, 214, 44, 56, scene="lake")
    # wardrobe with a mirror door on the left
    b.rect(svg, 80, 178, 170, 300, "#B98558", DARK, 6)
    b.rect(svg, 94, 196, 68, 262, "#C99A6B", DARK, 4)
    b.rect(svg, 104, 206, 48, 242, svg.linear(104, 206, 152, 448, [(0, "#E8F6FB"), (0.5, "#BFDCE8"), (1, "#DDEFF5")]),
           "#8AA8B4", 3)
    b.line(svg, "M112,240 l26,-26 M112,270 l34,-34", "#FFFFFF", 4, 0.7)
    b.rect(svg, 166, 196, 70, 262, "#C99A6B", DARK, 4)
    b.circle(svg, 160, 330, 4, "#FFC857", DARK, 1.5)
    b.circle(svg, 172, 330, 4, "#FFC857", DARK, 1.5)
    b.rect(svg, 70, 168, 190, 14, DARK, BARK, 3)
    # desk and lamp on the right
    b.rect(svg, 570, 330, 180, 14, WOOD, DARK, 3)
    b.rect(svg, 580, 344, 12, 120, DARK, BARK)
    b.rect(svg, 728, 344, 12, 120, DARK, BARK)
    b.rect(svg, 660, 344, 74, 50, "#B98558", DARK, 3)
    b.lamp(svg, 610, 330, "#FFB347", "#C9962E")
    b.books(svg, 660, 330, 60, 3, 34)
    # floor and rug
    b.floorboards(svg, 450, "#C99A6B", "#A87A50", DARK)
    b.path(svg, "M200,590 L270,490 L530,490 L600,590 Z", "#C86B98", "#8E4F7E", 2, 0.85)
    b.line(svg, "M236,574 L286,502 L514,502 L564,574 Z", "#F58FA0", 3, 0.8, "6,6")
    # bed under the window, seen from its foot: headboard, pillow, patchwork quilt
    b.shadow(svg, 400, 530, 170, 20)
    b.rect(svg, 300, 330, 200, 90, "#A8703F", DARK, 10)
    b.rect(svg, 314, 344, 172, 20, "#B98558", DARK, 6)
    b.rect(svg, 322, 380, 156, 40, CREAM, "#D9C9A6", 16)
    quilt = [(318, 412), (482, 412), (528, 510), (272, 510)]
    b.poly(svg, quilt, "#FFF4DC", "#B8865A")
    colours = ["#FF7B54", "#FFC857", "#8FD3F4", "#7BC67E", "#C86B98", "#FFB347", "#5FC0DB", "#F58FA0"]
    rows, cols = 4, 6
    for r in range(rows):
        for c in range(cols):
            if (r + c) % 3 == 2:
                continue
            t0, t1 = r / rows, (r + 1) / rows

            def at(t, u):
                xl = 318 + (272 - 318) * t
                xr = 482 + (528 - 482) * t
                return (xl + (xr - xl) * u, 412 + 98 * t)
            pts = [at(t0, c / cols), at(t0, (c + 1) / cols), at(t1, (c + 1) / cols), at(t1, c / cols)]
            b.poly(svg, pts, colours[(r * 5 + c * 3) % len(colours)], None, 0, 0.9)
    b.poly(svg, quilt, "none", "#B8865A", 2.5)
    b.path(svg, "M272,510 L528,510 L528,530 L272,530 Z", "#E0B884", "#B8865A")
    b.rect(svg, 276, 528, 14, 30, DARK, BARK)
    b.rect(svg, 510, 528, 14, 30, DARK, BARK)
    # slippers by the bed and a pair of trainers kicked off on the rug
    b.ellipse(svg, 560, 556, 22, 9, "#F58FA0", "#C86B98", 2)
    b.ellipse(svg, 590, 566, 22, 9, "#F58FA0", "#C86B98", 2)
    # a stool tucked under the desk, a plant on the desk
    b.rect(svg, 600, 410, 70, 12, "#B98558", DARK, 5)
    b.line(svg, "M610,422 L604,476 M660,422 L666,476 M606,456 H664", DARK, 5)
    b.plant(svg, 730, 330, 0.6)
    svg.add('<g transform="translate(46 84) scale(0.85)">')
    suitcase(svg, 300, 548)
    svg.add("</g>")


def suitcase(svg, cx, base):
    """The player's open suitcase on the floor, lid up, clothes exploding out of it (chapter 1)."""
    x0, x1 = cx - 92, cx + 92
    b.shadow(svg, cx + 10, base + 4, 120, 14, opacity=0.22)
    # the lid standing open behind the case, its lining and elastic pocket showing
    b.path(svg, f"M{x0 + 6},{base - 58} L{x0 + 14},{base - 148} Q{x0 + 16},{base - 160} {x0 + 30},{base - 160} "
                f"L{x1 - 30},{base - 160} Q{x1 - 16},{base - 160} {x1 - 14},{base - 148} L{x1 - 6},{base - 58} Z",
           "#2F7B9C", "#1B4560", 2.5)
    b.path(svg, f"M{x0 + 18},{base - 62} L{x0 + 25},{base - 144} L{x1 - 25},{base - 144} L{x1 - 18},{base - 62} Z",
           "#8FD3F4", "#2D7FA6", 2)
    b.path(svg, f"M{x0 + 24},{base - 100} L{x1 - 24},{base - 100} L{x1 - 21},{base - 66} L{x0 + 21},{base - 66} Z",
           "#5FC0DB", "#2D7FA6", 2)
    b.line(svg, f"M{x0 + 24},{base - 100} Q{cx},{base - 90} {x1 - 24},{base - 100}", "#2D7FA6", 2)
    # a sticker or two on the lid's rim
    b.circle(svg, x1 - 40, base - 126, 9, "#FFC857", "#C9962E", 1.5)
    b.rect(svg, x0 + 36, base - 134, 24, 14, "#FF7B54", "#E85A3C", 3, 1.5)
    # the base: its inside, then the front wall
    b.path(svg, f"M{x0},{base - 58} L{x1},{base - 58} L{x1 + 4},{base - 40} L{x0 - 4},{base - 40} Z",
           "#1B4560", "#12324A", 2)
    # the heap of clothes
    b.path(svg, f"M{x0 + 4},{base - 50} C{x0 + 10},{base - 92} {cx - 40},{base - 96} {cx - 20},{base - 78} "
                f"C{cx - 6},{base - 100} {cx + 40},{base - 96} {cx + 44},{base - 74} "
                f"C{cx + 70},{base - 88} {x1 - 4},{base - 70} {x1},{base - 50} Z", "#FFF4DC", "#D9C9A6", 2)
    b.line(svg, f"M{x0 + 14},{base - 62} C{cx - 50},{base - 70} {cx - 30},{base - 66} {cx - 18},{base - 72} "
                f"M{x0 + 20},{base - 72} C{cx - 56},{base - 82} {cx - 40},{base - 80} {cx - 26},{base - 82}",
           "#2B3A67", 4)
    b.path(svg, f"M{cx - 6},{base - 70} C{cx + 10},{base - 92} {cx + 50},{base - 92} {cx + 60},{base - 66} "
                f"C{cx + 40},{base - 60} {cx + 10},{base - 58} {cx - 6},{base - 70} Z", "#FF7B54", "#E85A3C", 2)
    b.path(svg, f"M{cx + 50},{base - 62} C{cx + 66},{base - 84} {x1 - 10},{base - 80} {x1 - 6},{base - 56} Z",
           "#FFC857", "#C9962E", 2)
    # front wall of the base with its zip and handle
    b.path(svg, f"M{x0 - 4},{base - 44} L{x1 + 4},{base - 44} L{x1},{base - 4} Q{x1},{base} {x1 - 6},{base} "
                f"L{x0 + 6},{base} Q{x0},{base} {x0},{base - 4} Z", "#2F7B9C", "#1B4560", 2.5)
    b.path(svg, f"M{x0 + 2},{base - 40} L{x1 - 2},{base - 40} L{x1 - 3},{base - 30} L{x0 + 3},{base - 30} Z",
           "#3A86A8", None, 0, 0.8)
    b.line(svg, f"M{x0 + 6},{base - 24} H{x1 - 6}", "#12324A", 2, 0.6, "3,3")
    b.rect(svg, cx - 22, base - 16, 44, 9, "#1B4560", "#12324A", 4, 1.5)
    # spilled over the front: a denim leg, a striped sleeve, a sock on the floor
    b.path(svg, f"M{x1 - 20},{base - 48} C{x1 + 10},{base - 46} {x1 + 36},{base - 30} {x1 + 52},{base - 4} "
                f"L{x1 + 30},{base + 4} C{x1 + 18},{base - 18} {x1},{base - 30} {x1 - 22},{base - 34} Z",
           "#4A78B5", "#2F5A8E", 2)
    b.line(svg, f"M{x1 + 30},{base + 2} L{x1 + 52},{base - 6}", "#2F5A8E", 3)
    b.path(svg, f"M{x0 + 26},{base - 48} C{x0 + 10},{base - 36} {x0 - 4},{base - 20} {x0 - 14},{base - 2} "
                f"L{x0 + 2},{base + 4} C{x0 + 10},{base - 14} {x0 + 24},{base - 28} {x0 + 40},{base - 40} Z",
           "#FFF4DC", "#D9C9A6", 2)
    b.line(svg, f"M{x0 + 18},{base - 40} L{x0 + 30},{base - 34} M{x0 + 8},{base - 26} L{x0 + 20},{base - 20} "
                f"M{x0 - 2},{base - 12} L{x0 + 10},{base - 6}", "#2B3A67", 3)
    b.path(svg, f"M{cx + 70},{base + 22} c6,-10 22,-12 30,-8 l8,-14 l10,6 l-10,16 c-4,8 -20,12 -38,0 Z",
           "#FFC857", "#C9962E", 2)
    b.line(svg, f"M{cx + 103},{base + 4} l10,6", "#FF7B54", 3)


# ------------------------------------------------------------------------------------------------
# 16: the Tamsin Galleria
# ------------------------------------------------------------------------------------------------

@scene(16)
def galleria(svg):
    b.band(svg, 0, 600, [(0, "#EAF6FB"), (1, "#FFF4DC")])
    # skylight: glass panes and struts across the top
    b.rect(svg, 0, 0, 800, 110, svg.linear(0, 0, 0, 110, [(0, "#8FD3F4"), (1, "#CFEFFF")]))
    b.line(svg, " ".join(f"M{x},0 L{400 + (x - 400) * 0.7:.0f},110" for x in range(-200, 1001, 100)), "#FFFFFF", 6)
    b.line(svg, "M0,40 H800 M0,80 H800", "#FFFFFF", 5)
    b.rect(svg, 0, 108, 800, 16, "#D9E4EA", "#AFC2CC")
    sc.glow(svg, 400, 220, 360, "#FFFFFF", 0.6)
    # upper level: gallery with a railing and shop fronts
    b.rect(svg, 0, 124, 800, 136, "#F4EADA")
    for i, (x, c) in enumerate([(30, "#FFB347"), (200, "#8FD3F4"), (560, "#B5E08A"), (700, "#F58FA0")]):
        b.rect(svg, x, 150, 120, 80, c, "#9C8E78", 4, opacity=0.8)
        b.rect(svg, x + 10, 160, 100, 60, "#FFFFFF", None, 3, 0.6)
        # a little window display in each upper shop
        if i == 0:
            for j, cc in enumerate(["#E85A3C", "#2A6F8F", "#FFC857"]):
                b.path(svg, f"M{x + 20 + j * 30},212 q0,-14 10,-14 h8 v14 Z", cc, "#2B2140", 1.2)
        elif i == 1:
            b.books(svg, x + 18, 214, 84, 7, 34)
        elif i == 2:
            b.plant(svg, x + 40, 216, 0.45)
            b.plant(svg, x + 80, 216, 0.55)
        else:
            for j, cc in enumerate(["#C86B98", "#FFF4DC", "#5FC0DB"]):
                b.path(svg, f"M{x + 30 + j * 28},172 l-8,10 v30 h16 v-30 Z", cc, "#2B2140", 1.2)
        b.line(svg, f"M{x + 12},{164} l20,-2", "#FFFFFF", 3, 0.7)
    b.rect(svg, 0, 244, 800, 18, "#D9CDB5", "#B8A88A")
    b.line(svg, "M0,238 H800", "#AFC2CC", 4)
    b.line(svg, " ".join(f"M{x},238 v-26" for x in range(10, 800, 24)), "#AFC2CC", 2.5)
    b.line(svg, "M0,212 H800", "#AFC2CC", 4)
    # the Starlite Six marquee in the middle, with NOW SHOWING
    b.rect(svg, 268, 262, 264, 200, "#2B2140", "#1A1428", 6)
    b.rect(svg, 282, 276, 236, 60, "#3A2350", "#1A1428", 4)
    for i in range(18):
        x = 290 + i * 13
        b.circle(svg, x, 282, 3, "#FFC857")
        b.circle(svg, x, 330, 3, "#FFC857")
    svg.text("STARLITE SIX", 400, 316, "#FFE8B0", size=24)
    b.rect(svg, 282, 344, 236, 32, "#E85A3C", "#A83A26", 4)
    svg.text("NOW SHOWING", 400, 367, "#FFF4DC", size=18, spacing=1.5)
    # glass doors and posters
    b.rect(svg, 300, 384, 200, 78, svg.linear(0, 384, 0, 462, [(0, "#6B5B95"), (1, "#3C3F77")]), "#1A1428", 3)
    b.line(svg, "M400,384 V462", "#C9C6D6", 3)
    b.rect(svg, 310, 392, 40, 60, "#FF8A65", "#A83A26", 2)
    b.rect(svg, 450, 392, 40, 60, "#5FC0DB", "#2D7FA6", 2)
    # electronics shop on the left, food court sign on the right
    b.rect(svg, 40, 270, 210, 190, "#DDE7EE", "#9AAAB6", 4)
    b.rect(svg, 40, 270, 210, 34, "#2A6F8F", "#1B4560", 4)
    svg.text("VOLT", 145, 295, "#FFF4DC", size=20, spacing=2)
    for x in (60, 130, 190):
        b.rect(svg, x, 330, 46, 34, "#2B2140", "#1A1428", 3)
        b.rect(svg, x + 4, 334, 38, 26, "#8FD3F4", None, 2)
    b.rect(svg, 550, 270, 210, 190, "#FFF1D6", "#C9B79A", 4)
    b.rect(svg, 550, 270, 210, 34, "#FFC857", "#C9962E", 4)
    svg.text("FOOD COURT", 655, 295, "#8A5A3C", size=18, spacing=1)
    # the food court: menu boards over a counter, and a table under a sunshade
    for j, c in enumerate(["#FF8A65", "#7BC67E", "#8FD3F4"]):
        x = 566 + j * 62
        b.rect(svg, x, 314, 54, 36, "#2B2140", "#1A1428", 3)
        b.rect(svg, x + 5, 319, 44, 14, c, None, 2)
        b.line(svg, f"M{x + 8},{340} h30 M{x + 8},{345} h20", "#FFF4DC", 2, 0.7)
    b.rect(svg, 560, 370, 190, 40, "#FFB347", "#C9962E", 4)
    b.rect(svg, 560, 364, 190, 10, "#FFF4DC", "#C9B79A", 3)
    b.line(svg, "M580,384 h150", "#C9962E", 2, 0.6)
    for x in (600, 712):
        b.line(svg, f"M{x},400 V452", "#9AAAB6", 4)
        b.path(svg, f"M{x - 34},404 Q{x},378 {x + 34},404 Z", "#FF7B54", "#E85A3C", 2)
        b.line(svg, f"M{x - 17},400 L{x},386 L{x + 17},400", "#FFF4DC", 3, 0.7)
        b.ellipse(svg, x, 436, 24, 6, "#FFF4DC", "#C9B79A", 2)
        b.line(svg, f"M{x - 22},442 v14 M{x + 22},442 v14", "#9AAAB6", 3)
    # columns between the shop fronts, and banners hanging from the gallery
    for x in (14, 258, 542, 786):
        b.rect(svg, x - 9, 262, 18, 200, "#FFF4DC", "#C9B79A", 3)
        b.rect(svg, x - 12, 452, 24, 10, "#E6DAC4", "#C9B79A", 2)
    # floor
    b.tiles(svg, 462, "#F2EADB", "#E6DAC4", "#C9B79A", vp=(400, 250))
    b.line(svg, "M0,462 H800", "#C9B79A", 3)
    # fountain in the middle foreground
    b.ellipse(svg, 400, 548, 170, 36, "#C9D6DD", "#8FA4B0", 3)
    b.ellipse(svg, 400, 542, 150, 26, svg.linear(0, 516, 0, 568, [(0, "#8FD3F4"), (1, "#3FA7C9")]), "#5F8FA6", 2)
    for x, y in [(350, 546), (380, 550), (440, 540), (460, 552), (420, 556)]:
        b.ellipse(svg, x, y, 4, 2, "#FFC857", "#C9962E", 1)
    b.rect(svg, 390, 480, 20, 60, "#C9D6DD", "#8FA4B0", 4)
    b.ellipse(svg, 400, 480, 40, 10, "#C9D6DD", "#8FA4B0", 3)
    b.line(svg, "M400,476 C390,440 360,440 344,500 M400,476 C410,440 440,440 456,500 M400,476 V440",
           "#BDEBF5", 5, 0.9)
    b.line(svg, "M370,520 h20 M420,526 h24", "#FFFFFF", 3, 0.8)
    # potted palms either side of the fountain
    for x in (205, 595):
        for a in (-70, -40, -10, 20, 50, 80):
            t = math.radians(a - 90)
            tx, ty = x + math.cos(t) * 70, 420 + math.sin(t) * 50
            b.path(svg, f"M{x},440 Q{(x + tx) / 2},{ty - 30} {tx:.0f},{ty + 20:.0f} Q{(x + tx) / 2 + 6},{ty - 10} {x},440 Z",
                   "#4E9F5C", "#2F6E4A")
        b.rect(svg, x - 4, 440, 8, 50, BARK)
        b.path(svg, f"M{x - 30},490 h60 l-8,50 h-44 Z", "#E0B884", DARK)


# ------------------------------------------------------------------------------------------------
# 10: inside the Tangerine, looking forward between the front seats
# ------------------------------------------------------------------------------------------------

@scene(10)
def car(svg):
    # the road seen through the windshield under a golden low sun
    sc.sky(svg, [(0, "#C86B98"), (0.45, "#FF8A65"), (1, "#FFD98A")], 60, 330)
    sc.glow(svg, 450, 262, 260, "#FFE8B0", 0.9)
    sc.disc(svg, 450, 262, 26, "#FFF4DC", "#FFC857")
    far = sc.ridge(svg, 300, 12, "#D98A84", 21, 340, waves=3)
    sc.pine_row(svg, far, "#C07480", 22, every=12, hmin=20, hmax=36)
    b.path(svg, "M0,330 L800,330 L800,420 L0,420 Z", "#8E5A6E")
    b.poly(svg, [(385, 300), (415, 300), (620, 420), (180, 420)], "#6A4A60")
    b.line(svg, "M400,304 L400,318 M400,330 L400,352 M400,366 L401,400", "#FFE8B0", 4)
    b.line(svg, "M388,302 L250,420 M412,302 L550,420", "#FFE8B0", 2.5, 0.7)
    for side, xs in ((-1, [330, 290, 240, 170, 80]), (1, [470, 510, 560, 630, 720])):
        for i, x in enumerate(xs):
            h = 60 + i * 45
            sc_base = 322 + i * 12
            b.tall_pine(svg, x, sc_base, h, ["#A85A78", "#8E4A6E", "#7A3E62", "#6A345A", "#5A2C50"][i])
    # car body: roof lining, pillars and the dashboard
    b.path(svg, "M0,0 H800 V90 C640,70 160,70 0,90 Z", "#E8D2B8", "#B8A080")
    b.path(svg, "M0,90 C60,84 100,84 130,86 L60,430 L0,440 Z", "#D9BFA0", "#A88A6A")
    b.path(svg, "M800,90 C740,84 700,84 670,86 L740,430 L800,440 Z", "#D9BFA0", "#A88A6A")
    b.path(svg, "M130,86 C300,74 500,74 670,86", "none", "#A88A6A", 3)
    b.path(svg, "M0,430 C200,404 600,404 800,430 L800,600 L0,600 Z", "#E08A4C", "#A8502C", 2.5)
    b.path(svg, "M0,440 C200,414 600,414 800,440 L800,470 C600,446 200,446 0,470 Z", "#F2A066", None, 0)
    b.path(svg, "M0,480 C200,456 600,456 800,480 L800,600 L0,600 Z", "#C9703A", "#A8502C")
    # tape deck and vents in the middle of the dash
    b.rect(svg, 330, 470, 140, 62, "#3A2350", "#1A1428", 6)
    b.rect(svg, 344, 482, 112, 18, "#2B2140", "#1A1428", 3)
    b.rect(svg, 352, 486, 96, 10, "#5C3B28", None, 2)
    b.circle(svg, 354, 516, 7, "#C9C6D6", "#8A8A9E")
    b.circle(svg, 446, 516, 7, "#C9C6D6", "#8A8A9E")
    b.rect(svg, 372, 510, 56, 12, "#FFC857", "#C9962E", 3)
    # bobblehead on the dash (a little fish in a hat)
    bx, by = 500, 428
    b.rect(svg, bx - 14, by - 4, 28, 10, "#5C3B28", None, 2)
    b.rect(svg, bx - 9, by - 24, 18, 20, "#2A6F8F", "#1B4560", 6)
    b.line(svg, f"M{bx},{by - 24} V{by - 32}", "#8A8A9E", 2)
    b.ellipse(svg, bx, by - 46, 17, 15, "#FFC857", "#C9962E")
    b.circle(svg, bx - 6, by - 48, 2.5, "#2B2140")
    b.circle(svg, bx + 6, by - 48, 2.5, "#2B2140")
    b.line(svg, f"M{bx - 5},{by - 40} q5,4 10,0", "#2B2140", 2)
    b.path(svg, f"M{bx - 18},{by - 56} C{bx - 14},{by - 68} {bx + 14},{by - 68} {bx + 18},{by - 56} Z", "#E85A3C",
           "#A83A26")
    # steering wheel on the left
    b.ellipse(svg, 190, 600, 118, 78, "none", "#2B2140", 22)
    b.ellipse(svg, 190, 600, 118, 78, "none", "#4A3A5A", 14)
    b.line(svg, "M190,600 L96,560 M190,600 L284,560", "#4A3A5A", 12)
    b.ellipse(svg, 190, 600, 34, 22, "#3A2350", "#2B2140", 3)
    b.line(svg, "M110,540 C140,528 170,524 196,523", "#8A7A9A", 3, 0.7)
    # sunglasses and a parking ticket on the dash
    svg.add('<g transform="translate(-290 -12)">')
    b.path(svg, "M586,446 q14,-12 30,0 q-2,14 -16,14 q-12,0 -14,-14 Z M620,446 q14,-12 30,0 q-2,14 -16,14 "
                "q-12,0 -14,-14 Z", "#2B2140", "#1A1428", 1.5)
    b.line(svg, "M612,444 q4,-4 10,0", "#1A1428", 2.5)
    b.line(svg, "M594,446 l6,-4 M628,446 l6,-4", "#8A7A9A", 2, 0.8)
    svg.add("</g>")
    b.path(svg, "M420,440 l40,-6 l4,18 l-40,6 Z", "#FFF4DC", "#C9B79A", 1.5)
    b.line(svg, "M428,444 l26,-4", "#E85A3C", 2)
    # rear-view mirror with the string of shells
    b.line(svg, "M400,88 V104", "#4A3A5A", 6)
    b.rect(svg, 340, 100, 120, 34, "#3A2350", "#1A1428", 10)
    b.rect(svg, 348, 106, 104, 22, svg.linear(0, 106, 0, 128, [(0, "#FFB36B"), (1, "#C86B98")]), None, 7)
    b.line(svg, "M390,134 C388,170 396,196 400,214 M410,134 C414,170 404,196 400,214", "#8A5A3C", 1.8)
    for i, (x, y) in enumerate([(389, 150), (392, 170), (397, 190), (411, 152), (407, 174), (400, 216)]):
        b.path(svg, f"M{x},{y - 6} L{x - 9},{y + 4} Q{x - 9},{y + 9} {x - 5},{y + 10} Q{x},{y + 12} {x + 5},{y + 10} "
                    f"Q{x + 9},{y + 9} {x + 9},{y + 4} Z", ["#FFF4DC", "#F58FA0", "#FFE8B0"][i % 3], "#C9A080", 1.5)
        b.line(svg, f"M{x},{y - 5} L{x - 4},{y + 10} M{x},{y - 5} V{y + 11} M{x},{y - 5} L{x + 4},{y + 10}",
               "#C9A080", 1.2)
    # front seat backs framing the view
    b.path(svg, "M0,330 C40,300 150,300 210,340 C240,400 250,500 240,600 L0,600 Z", "#6B4A3A", "#4A3026", 2.5)
    b.path(svg, "M800,330 C760,300 650,300 590,340 C560,400 550,500 560,600 L800,600 Z", "#6B4A3A", "#4A3026", 2.5)
    b.path(svg, "M40,250 C60,220 150,220 170,250 L166,320 C140,330 70,330 44,320 Z", "#7A5646", "#4A3026", 2.5)
    b.path(svg, "M760,250 C740,220 650,220 630,250 L634,320 C660,330 730,330 756,320 Z", "#7A5646", "#4A3026", 2.5)
    b.line(svg, "M90,322 V340 M120,322 V340 M710,322 V340 M680,322 V340", "#C9C6D6", 4)
    b.line(svg, "M30,400 C100,380 180,390 226,420 M770,400 C700,380 620,390 574,420", "#8A6452", 3, 0.6)
    # cel shadow on the inner side of each seat, and a worn highlight on the upper left
    b.path(svg, "M150,312 C190,320 216,336 228,360 C240,420 246,500 240,600 L200,600 C206,500 200,420 150,312 Z",
           "#5A3C2E", None, 0, 0.8)
    b.path(svg, "M650,312 C610,320 584,336 572,360 C560,420 554,500 560,600 L600,600 C594,500 600,420 650,312 Z",
           "#5A3C2E", None, 0, 0.8)
    b.path(svg, "M60,244 C80,232 110,230 130,234", "none", "#A27A64", 4, 0.7)
    b.path(svg, "M670,244 C690,232 720,230 740,234", "none", "#A27A64", 4, 0.7)


# ------------------------------------------------------------------------------------------------
# 5: the Hales' front hall
# ------------------------------------------------------------------------------------------------

@scene(5)
def front_hall(svg):
    b.wall(svg, 0, 470, "#F7E6C8", "#EFD3A6")
    # wainscoting
    b.rect(svg, 0, 330, 800, 140, "#E8C99A", None)
    b.line(svg, " ".join(f"M{x},340 V460" for x in range(20, 800, 60)), "#C9A070", 3, 0.5)
    b.rect(svg, 0, 326, 800, 10, WOOD, DARK)
    # the front door with a frosted pane glowing with outside light
    b.spill_glow(svg, 400, 300, 240, 220, "#FFFFFF", 0.45)
    b.rect(svg, 318, 136, 164, 340, "#F4EADA", "#C9B79A", 4)
    b.rect(svg, 330, 148, 140, 328, "#4A86A0", "#2D5F78", 4)
    b.rect(svg, 350, 168, 100, 130, svg.linear(0, 168, 0, 298, [(0, "#FFFFFF"), (1, "#E6F2F6")]), "#2D5F78", 6)
    b.line(svg, "M356,190 l30,-18 M356,230 l60,-40 M380,270 l60,-40", "#FFFFFF", 5, 0.7)
    b.rect(svg, 350, 320, 100, 60, "#3F7890", "#2D5F78", 4)
    b.rect(svg, 350, 396, 100, 60, "#3F7890", "#2D5F78", 4)
    b.circle(svg, 456, 330, 6, "#FFC857", "#C9962E")
    b.rect(svg, 430, 300, 16, 10, "#FFC857", "#C9962E", 2)
    # stairs going up on the left
    for i in range(8):
        y = 470 - i * 38
        b.rect(svg, 0, y - 38, 270 - i * 30, 38, "#B98558" if i % 2 else "#C99A6B", DARK)
        b.rect(svg, 0, y - 38, 270 - i * 30, 7, "#D9AE7E", DARK)
    b.line(svg, "M20,120 L250,380", DARK, 8)
    b.line(svg, " ".join(f"M{40 + i * 30},{142 + i * 34} V{204 + i * 38}" for i in range(7)), DARK, 4)
    b.rect(svg, 240, 376, 18, 96, DARK, BARK, 3)
    b.circle(svg, 249, 374, 10, DARK, BARK)
    # coat hooks with a raincoat and a scarf
    svg.add('<g transform="translate(90 0)">')
    b.rect(svg, 520, 190, 150, 14, WOOD, DARK, 3)
    for x in (540, 590, 640):
        b.line(svg, f"M{x},204 v10 q0,6 6,6", BARK, 4)
    b.path(svg, "M528,214 C516,250 514,320 520,360 L572,360 C576,320 572,250 552,214 Z", "#FFC857", "#C9962E")
    b.line(svg, "M540,230 V350", "#C9962E", 2)
    b.path(svg, "M584,218 C576,260 580,300 574,330 L590,334 C596,300 600,260 596,218 Z", "#E85A3C", "#A83A26")
    b.line(svg, "M576,320 l4,14 M584,322 l2,14", "#A83A26", 2)
    b.path(svg, "M632,216 C620,240 622,276 628,300 L656,300 C662,276 660,240 648,216 Z", "#2A6F8F", "#1B4560")
    svg.add("</g>")
    # framed family photo
    b.picture(svg, 504, 200, 84, 64, scene="family")
    # key bowl on a little table, and the bench with shoes
    b.rect(svg, 512, 380, 130, 12, WOOD, DARK, 3)
    b.rect(svg, 520, 392, 10, 80, DARK, BARK)
    b.rect(svg, 624, 392, 10, 80, DARK, BARK)
    b.path(svg, "M540,380 C544,362 584,362 588,380 Z", "#5FC0DB", "#2D7FA6")
    b.line(svg, "M556,370 l10,-10 M570,372 l6,-12", "#C9C6D6", 3)
    b.plant(svg, 620, 380, 0.6)
    # floor and runner
    b.floorboards(svg, 470, "#C99A6B", "#A87A50", DARK, vp=(400, 200))
    b.path(svg, "M330,476 L470,476 L520,600 L280,600 Z", "#C86B98", "#8E4F7E", 2, 0.85)
    b.line(svg, "M340,490 L460,490 M318,530 L482,530", "#F58FA0", 3, 0.8, "8,6")
    # bench with a jumble of shoes and flip-flops
    b.rect(svg, 250, 500, 180, 16, WOOD, DARK, 4)
    b.rect(svg, 260, 516, 12, 50, DARK, BARK)
    b.rect(svg, 408, 516, 12, 50, DARK, BARK)
    for x, y, c, e in [(270, 574, "#FF7B54", "#E85A3C"), (310, 580, "#5FC0DB", "#2D7FA6"),
                       (360, 576, "#FFF4DC", "#C9B79A"), (440, 584, "#FFC857", "#C9962E"),
                       (480, 578, "#7BC67E", "#4E9F5C")]:
        b.ellipse(svg, x, y, 22, 8, c, e)
    b.line(svg, "M434,584 l6,-6 l6,6 M474,578 l6,-6 l6,6", "#2B2140", 2)
    b.path(svg, "M300,496 C300,480 336,478 344,494 Z", "#2B3A67", "#1A2448")
    # a pair of trainers kicked off under the bench
    for x, y in ((322, 560), (352, 566)):
        b.path(svg, f"M{x - 16},{y} q0,-12 12,-12 q8,0 12,6 q10,2 10,8 Z", "#FFF4DC", "#C9B79A", 2)
        b.line(svg, f"M{x - 16},{y} h34", "#E85A3C", 3)
    # an umbrella stand by the door and a doormat in front of it
    b.rect(svg, 486, 420, 26, 52, "#2F7B9C", "#1B4560", 4)
    b.line(svg, "M492,420 L484,352 M504,420 L512,362", "#2B2140", 3)
    b.path(svg, "M484,352 q-4,-6 2,-8 M512,362 q4,-6 -2,-8", "none", "#2B2140", 3)
    b.path(svg, "M488,420 C480,396 486,380 492,372 C498,384 500,400 496,420 Z", "#FFC857", "#C9962E", 1.5)
    b.path(svg, "M340,476 h120 l4,12 h-128 Z", "#8A5A3C", BARK, 2)
    b.line(svg, "M346,482 h108", "#C99A6B", 2, 0.6, "4,4")


# ------------------------------------------------------------------------------------------------
# 12: the Pine Path at night
# ------------------------------------------------------------------------------------------------

@scene(12)
def pine_path(svg):
    sc.sky(svg, [(0, "#141B33"), (0.6, "#1F2A4D"), (1, "#3C3F77")], 0, 420)
    sc.stars(svg, 80, 120, 0, 260)
    sc.glow(svg, 560, 90, 160, "#CFEFFF", 0.5)
    sc.disc(svg, 560, 90, 24, "#FFF4DC", "#E6E6F0")
    far = sc.ridge(svg, 360, 14, "#26325A", 121, 600, waves=4)
    sc.pine_row(svg, far, "#222C52", 122, every=14, hmin=70, hmax=130)
    # a distant warm light through the trunks
    sc.glow(svg, 420, 330, 70, "#FFC857", 0.8)
    b.circle(svg, 420, 330, 5, "#FFE8B0")
    # moonlight in shafts
    for x0, x1 in [(470, 330), (560, 440), (640, 560)]:
        fill = svg.linear(0, 0, 0, 560, [(0, "#CFEFFF", 0.22), (1, "#CFEFFF", 0)])
        b.poly(svg, [(x0, 0), (x0 + 30, 0), (x1 + 60, 560), (x1, 560)], fill)
    # ground and the sandy path winding towards the light
    b.band(svg, 380, 600, [(0, "#243A4A"), (1, "#1E3040")])
    b.path(svg, "M410,380 C440,400 330,430 350,460 C370,500 520,520 470,600 L250,600 C330,540 250,500 290,460 "
                "C310,430 400,410 396,380 Z", svg.linear(0, 380, 0, 600, [(0, "#8E8CA6"), (1, "#A49C9E")]), None)
    b.path(svg, "M404,382 C420,400 350,430 362,460 C380,500 470,520 420,600 L330,600 C370,540 300,500 320,460 "
                "C336,430 402,408 400,382 Z", "#BDB8C8", None, 0, 0.55)
    # a pool of moonlight on the sand, pebbles and pine cones along the edges
    b.ellipse(svg, 400, 540, 70, 16, "#CFEFFF", None, 0, 0.18)
    rng_p = random.Random(125)
    for _ in range(16):
        t = rng_p.uniform(0, 1)
        y = 400 + t * 190
        side = rng_p.choice((-1, 1))
        x = 370 + side * (40 + 90 * t) + rng_p.uniform(-10, 10) + math.sin(t * 6) * 40
        b.ellipse(svg, x, y, 3 + 5 * t, 2 + 3 * t, "#6E6C88", "#4A4A66", 1)
    for x, y in [(300, 560), (478, 500), (272, 512)]:
        b.ellipse(svg, x, y, 7, 4, "#4A3A40", "#2A2030", 1.5)
        b.line(svg, f"M{x - 5},{y} h10", "#6A5A60", 1.5)
    # trunks, near ones darker and bigger
    rng = random.Random(12)
    for x, w, c in [(300, 10, "#2A3450"), (350, 8, "#2A3450"), (480, 9, "#2A3450"), (520, 12, "#2A3450"),
                    (240, 18, "#1E2640"), (560, 20, "#1E2640"), (150, 34, "#161C30"), (650, 36, "#161C30"),
                    (40, 52, "#10142A"), (760, 56, "#10142A")]:
        base = 380 + w * 4
        b.rect(svg, x - w / 2, 0, w, base, c)
        b.line(svg, f"M{x - w / 4},{rng.randint(150, 250)} v60", "#3C4A6E", max(2, w / 8), 0.5)
    for x, h, c in [(150, 300, "#161C30"), (650, 320, "#161C30"), (40, 380, "#10142A"), (760, 400, "#10142A")]:
        b.tall_pine(svg, x, 300 if h < 350 else 340, h, c)
    # undergrowth and ferns along the path
    for x, y, s in [(200, 520, 1.2), (580, 530, 1.3), (120, 580, 1.6), (680, 590, 1.6), (300, 470, 0.7),
                    (500, 470, 0.7)]:
        for a in range(-60, 61, 30):
            t = math.radians(a - 90)
            b.line(svg, f"M{x},{y} q{math.cos(t) * 20 * s:.0f},{math.sin(t) * 30 * s - 10:.0f} "
                        f"{math.cos(t) * 40 * s:.0f},{math.sin(t) * 30 * s:.0f}", "#1E4A3A", 5 * s)
    b.fireflies(svg, [(270, 300), (330, 380), (460, 290), (520, 400), (380, 440), (600, 340), (200, 420),
                      (440, 500), (310, 250)])


# ------------------------------------------------------------------------------------------------
# 8: the Hales' front porch
# ------------------------------------------------------------------------------------------------

@scene(8)
def porch(svg):
    sc.sky(svg, [(0, "#6EC3E8"), (0.7, "#CFEFFF"), (1, "#FFE8B0")], 0, 360)
    sc.cloud(svg, 380, 190, 0.9, "#FFFFFF", 0.9)
    far = sc.ridge(svg, 300, 10, "#9CC9C4", 81, 360, waves=3)
    sc.pine_row(svg, far, "#86B8B0", 82, every=12, hmin=20, hmax=40)
    sc.lake(svg, 316, [(0, "#8FD3F4"), (1, "#3FA7C9")], 350)
    sc.glints(svg, 318, 348, "#FFFFFF", 83, count=12, opacity=0.7, x0=250, x1=560)
    # lawn, Larch Lane and pines beyond
    b.band(svg, 340, 600, [(0, "#9CD68A"), (1, "#7BC67E")])
    b.path(svg, "M0,362 C200,352 600,352 800,362 L800,376 C600,366 200,366 0,376 Z", "#E0D4B8")
    for x, h in [(250, 190), (300, 150), (520, 170), (570, 210), (610, 160)]:
        b.tall_pine(svg, x, 350, h, "#4E9F5C")
    # the mailbox on its post by the lane, and a low white fence along it
    b.line(svg, " ".join(f"M{x},372 v-16" for x in range(150, 660, 14) if not 372 < x < 430), "#FFF4DC", 4)
    b.line(svg, "M150,362 H372 M430,362 H660", "#FFF4DC", 3)
    b.rect(svg, 398, 338, 6, 36, DARK, BARK, 1)
    b.path(svg, "M386,326 h30 v14 h-30 Z M386,326 q15,-12 30,0", "#E85A3C", "#A83A26", 1.5)
    b.line(svg, "M414,318 v10 h6", "#FFC857", 2)
    # porch roof, posts and railing framing the view
    b.rect(svg, 0, 0, 800, 70, "#8FB8CC", "#5F8FA6")
    b.line(svg, " ".join(f"M0,{y} H800" for y in (14, 28, 42, 56)), "#6F9CB2", 2)
    b.rect(svg, 0, 66, 800, 28, "#A9CBDA", "#5F8FA6")
    b.line(svg, "M0,94 H800", "#5F8FA6", 3)
    for x in (120, 680):
        b.rect(svg, x - 14, 94, 28, 420, "#A9CBDA", "#5F8FA6")
        b.line(svg, f"M{x - 8},{140} v40 M{x + 4},{260} v30", "#FFFFFF", 3, 0.6)
    # dappled sunlight through leaves

    # porch floor
    b.floorboards(svg, 430, "#9CC0D2", "#7FA6BA", "#5F8FA6", vp=(400, 200), count=14)
    # the roof's shade on the boards near the wall, then coins of sunlight through the leaves
    b.band(svg, 430, 470, [(0, "#5F8FA6", 0.35), (1, "#5F8FA6", 0)])
    rng = random.Random(84)
    for cx, cy, spread in [(300, 480, 60), (480, 530, 80), (640, 495, 40), (150, 560, 60), (390, 585, 50)]:
        for _ in range(6):
            r = rng.uniform(6, 16)
            b.ellipse(svg, cx + rng.uniform(-spread, spread), cy + rng.uniform(-12, 12), r, r * 0.32,
                      "#FFF4DC", None, 0, 0.45)
    # railing with peeling blue paint, gap for the steps in the middle
    for x0, x1 in ((0, 330), (470, 800)):
        b.rect(svg, x0, 350, x1 - x0, 12, "#A9CBDA", "#5F8FA6")
        b.line(svg, " ".join(f"M{x},362 V430" for x in range(x0 + 14, x1, 22)), "#A9CBDA", 8)
        b.line(svg, " ".join(f"M{x + 4},362 V430" for x in range(x0 + 14, x1, 22)), "#5F8FA6", 1.5, 0.5)
    b.line(svg, "M40,352 l8,0 M210,351 l6,0 M560,352 l10,0", "#E0B884", 3)
    # steps down to the lawn
    b.poly(svg, [(330, 430), (470, 430), (478, 446), (322, 446)], "#8CB0C2", "#5F8FA6")
    # screen door behind the left rocking chair, swing on the right
    b.rect(svg, 0, 94, 104, 340, "#BFD8E4", "#5F8FA6")
    b.line(svg, " ".join(f"M0,{y} H104" for y in range(110, 430, 16)), "#8FB8CC", 2)
    b.rect(svg, 10, 150, 84, 280, "#FFF4DC", "#C9B79A", 3)
    b.rect(svg, 18, 158, 68, 266, "#6F8A96", "#4A6470", 2)
    b.line(svg, " ".join(f"M18,{y} h68" for y in range(164, 424, 8)), "#8CA4AE", 1, 0.6)
    b.rect(svg, 10, 280, 84, 10, "#FFF4DC", "#C9B79A", 2)
    b.circle(svg, 84, 300, 4, "#FFC857", "#C9962E", 1.5)
    # hanging ferns in baskets between the posts
    for x in (230, 460):
        b.line(svg, f"M{x},94 L{x - 14},130 M{x},94 L{x + 14},130", "#8A8A9E", 1.5)
        b.path(svg, f"M{x - 18},128 h36 q-4,18 -18,18 q-14,0 -18,-18 Z", "#C99A6B", DARK, 2)
        for dx, ln in ((-16, 40), (-8, 56), (0, 36), (8, 60), (16, 44)):
            b.path(svg, f"M{x + dx * 0.5},132 q{dx},{ln * 0.4} {dx * 1.6},{ln}", "none", "#4E9F5C", 5)
            b.path(svg, f"M{x + dx * 0.5},132 q{dx},{ln * 0.4} {dx * 1.6},{ln}", "none", "#7BC67E", 2)
    # wind chimes
    b.line(svg, "M560,94 V120", BARK, 2)
    b.circle(svg, 560, 122, 10, "#C99A6B", DARK)
    for i, dx in enumerate((-8, -3, 2, 7)):
        b.line(svg, f"M{560 + dx},124 v{30 + i * 8}", "#C9C6D6", 4)
    # porch swing hanging on the right
    b.line(svg, "M620,94 L630,330 M760,94 L750,330", "#8A8A9E", 2.5, dash="5,3")
    b.rect(svg, 616, 328, 148, 16, WOOD, DARK, 4)
    b.rect(svg, 622, 270, 136, 50, WOOD, DARK, 6)
    b.line(svg, "M640,276 V316 M670,276 V316 M700,276 V316 M730,276 V316", DARK, 2, 0.6)
    b.rect(svg, 640, 310, 50, 22, "#5FC0DB", "#2D7FA6", 8)
    # two rocking chairs and the potted geraniums
    for cx, cushion, cedge in ((200, "#FF7B54", "#E85A3C"), (560, "#FFC857", "#C9962E")):
        b.path(svg, f"M{cx - 62},{462} C{cx - 40},{478} {cx + 40},{478} {cx + 66},{458}", "none", DARK, 10)
        b.path(svg, f"M{cx - 62},{462} C{cx - 40},{478} {cx + 40},{478} {cx + 66},{458}", "none", WOOD, 5)
        b.line(svg, f"M{cx - 42},{396} L{cx - 46},{470} M{cx + 42},{396} L{cx + 46},{468}", DARK, 10)
        b.line(svg, f"M{cx - 42},{396} L{cx - 46},{470} M{cx + 42},{396} L{cx + 46},{468}", WOOD, 5)
        b.path(svg, f"M{cx - 44},{300} L{cx + 44},{300} L{cx + 40},{384} L{cx - 40},{384} Z", WOOD, DARK, 2.5)
        for dx in (-26, -9, 9, 26):
            b.line(svg, f"M{cx + dx},{312} V{376}", DARK, 3, 0.6)
        b.rect(svg, cx - 52, 290, 104, 16, "#B98558", DARK, 6)
        b.line(svg, f"M{cx - 56},{352} C{cx - 64},{360} {cx - 62},{380} {cx - 50},{384} "
                    f"M{cx + 56},{352} C{cx + 64},{360} {cx + 62},{380} {cx + 50},{384}", DARK, 6)
        b.rect(svg, cx - 56, 378, 112, 20, WOOD, DARK, 5)
        b.rect(svg, cx - 46, 362, 92, 22, cushion, cedge, 9)
    for x in (350, 450):
        b.path(svg, f"M{x - 22},{420} h44 l-6,30 h-32 Z", "#E07A45", "#A8502C")
        for dx, dy in ((-14, -4), (0, -14), (14, -4), (-6, 6), (8, 4)):
            b.circle(svg, x + dx, 410 + dy, 9, "#4E9F5C", "#2F6E4A", 1.5)
        for dx, dy in ((-10, -10), (6, -18), (14, -6), (-2, 0)):
            b.circle(svg, x + dx, 404 + dy, 6, "#E85A3C", "#A83A26", 1.5)


# ------------------------------------------------------------------------------------------------
# 25: the night sky over the pines, amber glow from below
# ------------------------------------------------------------------------------------------------

@scene(25)
def night_sky(svg):
    sc.sky(svg, [(0, "#0E1428"), (0.5, "#141B33"), (0.8, "#1F2A4D"), (1, "#3C3F77")], 0, 600)
    # the Milky Way: a chain of soft glows along a gentle arc across the sky
    for i in range(16):
        t = i / 15
        x = -60 + 920 * t
        y = 470 - 430 * t + 90 * math.sin(math.pi * t)
        r = 90 + 50 * math.sin(math.pi * t)
        sc.glow(svg, x, y, r, "#E6DEFA" if i % 2 else "#FFF4DC", 0.22)
    sc.stars(svg, 260, 251, 0, 480)
    rng = random.Random(252)
    for _ in range(160):
        t = rng.uniform(0, 1)
        x = -60 + 920 * t + rng.uniform(-50, 50)
        y = 470 - 430 * t + 90 * math.sin(math.pi * t) + rng.uniform(-50, 50)
        b.circle(svg, x, y, rng.choice([0.7, 0.9, 1.2]), "#FFF4DC", None, 0, 0.85)
    for x, y, r in [(300, 180, 7), (520, 240, 6), (170, 300, 5), (640, 140, 6)]:
        sc.sparkle(svg, x, y, r, "#FFF4DC", 0.95)
    # the amber glow from below
    fill = svg.radial(400, 700, 420, [(0, "#FFB347", 0.9), (0.45, "#FF9F43", 0.4), (1, "#FF7B54", 0)])
    b.circle(svg, 400, 700, 420, fill)
    # pine silhouettes all round the edge of the clearing, lower in the middle
    rng = random.Random(253)
    for x in range(-20, 820, 30):
        edge = abs(x - 400) / 400
        h = 110 + 330 * edge ** 1.5 + rng.uniform(0, 40)
        b.tall_pine(svg, x, 600, h, "#0A0E1C")
    fill = svg.radial(400, 640, 300, [(0, "#FFB347", 0.55), (0.5, "#FF9F43", 0.2), (1, "#FF7B54", 0)])
    b.circle(svg, 400, 640, 300, fill)
    # the nearest trunks, lit amber on the side that faces the glow
    b.band(svg, 560, 600, [(0, "#0A0E1C"), (1, "#0A0E1C")])
    for x, w, top, crown in [(90, 46, 230, 330), (215, 26, 380, 250), (590, 26, 380, 250), (712, 46, 230, 330)]:
        b.rect(svg, x - w / 2, top, w, 600 - top, "#0A0E1C")
        lit = svg.linear(0, top, 0, 600, [(0, "#FF9F43", 0), (0.6, "#FF9F43", 0.35), (1, "#FFB347", 0.8)])
        side = x + w / 2 - w * 0.4 if x < 400 else x - w / 2
        b.rect(svg, side, top, w * 0.4, 600 - top, lit)
        b.tall_pine(svg, x, top + 50, crown, "#0A0E1C")
    fill = svg.radial(400, 640, 280, [(0, "#FFB347", 0.7), (0.5, "#FF9F43", 0.25), (1, "#FF7B54", 0)])
    b.circle(svg, 400, 640, 280, fill)
    b.band(svg, 580, 600, [(0, "#0A0E1C"), (1, "#0A0E1C")])


# ------------------------------------------------------------------------------------------------
# 17: Bellwater Town Beach
# ------------------------------------------------------------------------------------------------

@scene(17)
def beach(svg):
    sc.sky(svg, [(0, "#5FC0DB"), (1, "#CFEFFF")], 0, 330)
    sc.glow(svg, 130, 60, 180, "#FFF4DC", 0.7)
    sc.cloud(svg, 560, 150, 1.0, "#FFFFFF", 0.9)
    sc.cloud(svg, 250, 200, 0.6, "#FFFFFF", 0.9)
    far = sc.ridge(svg, 300, 12, "#7FB8B0", 171, 340, waves=3)
    sc.pine_row(svg, far, "#5E9E94", 172, every=12, hmin=18, hmax=34)
    sc.lake(svg, 318, [(0, "#5FC0DB"), (1, "#3FA7C9")], 420)
    sc.glints(svg, 320, 410, "#BDEBF5", 173, count=24, opacity=0.8)
    # a line of swim buoys across the water
    b.line(svg, "M40,372 L560,377", "#FFF4DC", 1, 0.5)
    for i, x in enumerate(range(40, 560, 40)):
        y = 372 + (x - 40) * 0.01
        b.circle(svg, x, y, 4, "#FF9F43" if i % 2 else "#FFF4DC", "#C9702A", 1)
        # the pier at the right edge running out over the water
    b.rect(svg, 600, 340, 200, 12, "#C99A6B", DARK)
    b.line(svg, " ".join(f"M{x},352 v40" for x in range(610, 800, 30)), DARK, 5)
    # sand, gentle waves at the waterline
    b.path(svg, "M0,420 C200,404 600,404 800,420 L800,600 L0,600 Z",
           svg.linear(0, 404, 0, 600, [(0, "#F7E2B8"), (1, "#E0B884")]))
    b.line(svg, "M0,420 C200,404 600,404 800,420", "#FFFFFF", 5, 0.85)
    b.path(svg, "M0,560 C160,546 300,556 420,560 C600,566 700,552 800,556 L800,600 L0,600 Z", "#9CD68A")
    b.line(svg, " ".join(f"M{x},{558 + (x % 3) * 2} l-4,-14 M{x + 6},{560} l4,-12" for x in range(10, 800, 26)),
           "#7BC67E", 3)
    # lifeguard tower left of the middle with the red cross flag
    svg.add('<g transform="translate(-80 0)">')
    b.shadow(svg, 410, 470, 90, 12)
    b.line(svg, "M350,470 L372,330 M450,470 L428,330 M360,420 L440,380 M360,380 L440,420", "#F4EADA", 9)
    b.line(svg, "M350,470 L372,330 M450,470 L428,330", "#C9B79A", 2)
    b.rect(svg, 352, 300, 96, 40, "#FFFFFF", "#C9B79A", 4)
    b.path(svg, "M340,300 L400,262 L460,300 Z", "#E85A3C", "#A83A26")
    b.line(svg, "M430,270 V200", "#8A8A9E", 3)
    b.path(svg, "M430,202 h40 v26 h-40 Z", "#FFFFFF", "#C9B79A")
    b.path(svg, "M446,206 h8 v7 h7 v8 h-7 v7 h-8 v-7 h-7 v-8 h7 Z", "#E85A3C")
    b.line(svg, "M376,440 L424,440 M372,460 L428,460", "#F4EADA", 6)
    svg.add("</g>")
    # volleyball net on the left
    svg.add('<g transform="translate(-60 6)">')
    b.line(svg, "M270,470 V360 M120,480 V372", "#8A5A3C", 5)
    b.path(svg, "M120,376 L270,364 L270,398 L120,410 Z", "none", "#FFF4DC", 2)
    b.line(svg, " ".join(f"M{x},{376 - (x - 120) * 0.08:.0f} v34" for x in range(135, 270, 15)), "#FFF4DC", 1.5, 0.8)
    b.line(svg, " ".join(f"M120,{y} L270,{y - 12}" for y in (387, 398)), "#FFF4DC", 1.5, 0.8)
    svg.add("</g>")
    # the snack shack with its yellow ANNA'S sign, kept clear of the speaker on the right
    svg.add('<g transform="translate(-116 0)">')
    b.rect(svg, 520, 350, 170, 110, "#FFF4DC", "#C9B79A", 3)
    for i in range(7):
        b.rect(svg, 520 + i * 24.3, 350, 12, 110, "#FF7B54", None, 0, 0.9)
    b.rect(svg, 520, 350, 170, 110, "none", "#C9B79A", 3)
    b.path(svg, "M510,352 L700,352 L690,330 L520,330 Z", "#E85A3C", "#A83A26")
    b.rect(svg, 540, 390, 130, 40, "#5C3B28", "#3A2418", 3)
    b.rect(svg, 530, 430, 150, 10, "#C99A6B", DARK, 2)
    b.rect(svg, 560, 296, 90, 30, "#FFC857", "#C9962E", 6)
    svg.text("ANNA'S", 605, 318, "#8A3A26", size=20, spacing=1)
    svg.add("</g>")
    # umbrellas and towels in the foreground
    for x, y, c1, c2 in [(200, 470, "#FF7B54", "#FFF4DC"), (640, 490, "#5FC0DB", "#FFF4DC")]:
        b.line(svg, f"M{x},{y} L{x + 6},{y + 70}", "#8A5A3C", 4)
        b.path(svg, f"M{x - 70},{y + 4} Q{x},{y - 60} {x + 70},{y + 4} Z", c1, "#A83A26" if c1 == "#FF7B54" else "#2D7FA6")
        for dx in (-35, 35):
            b.path(svg, f"M{x + dx - 18},{y - 10 if dx < 0 else y - 10} Q{x + dx},{y - 40} {x + dx + 18},{y - 4} "
                        f"L{x + dx},{y + 2} Z", c2, None, 0, 0.8)
    b.path(svg, "M280,520 L380,508 L396,540 L292,552 Z", "#FFC857", "#C9962E")
    b.line(svg, "M284,530 L386,518 M288,540 L390,528", "#FF7B54", 4)
    b.path(svg, "M450,530 L560,524 L566,556 L456,560 Z", "#C86B98", "#8E4F7E")
    b.line(svg, "M470,528 V558 M490,527 V559 M510,526 V559", "#F58FA0", 4)
    b.circle(svg, 430, 500, 14, "#FFFFFF", "#C9B79A")
    b.line(svg, "M418,496 Q430,506 442,496 M430,486 V514", "#5FC0DB", 2)
    # a sandcastle with a flag, a cooler, flip-flops, a football on the lawn
    b.path(svg, "M90,530 h60 v-16 h-8 v-8 h-10 v8 h-8 v-14 h-10 v14 h-8 v-8 h-10 v8 h-6 Z", "#E0B884", "#C99A6B", 2)
    b.line(svg, "M117,492 v-16", "#8A5A3C", 1.5)
    b.path(svg, "M117,476 l12,4 l-12,4 Z", "#E85A3C")
    b.rect(svg, 700, 520, 50, 30, "#2F7B9C", "#1B4560", 5)
    b.rect(svg, 700, 516, 50, 10, "#FFF4DC", "#1B4560", 4, 2)
    b.line(svg, "M714,516 q11,-10 22,0", "#FFF4DC", 3)
    for x, y in ((412, 560), (428, 566)):
        b.ellipse(svg, x, y, 6, 12, "#FF7B54", "#E85A3C", 1.5)
        b.line(svg, f"M{x - 4},{y - 4} L{x},{y - 8} L{x + 4},{y - 4}", "#FFF4DC", 2)
    b.ellipse(svg, 600, 578, 14, 8, "#8A5A3C", "#5C3B28", 2)
    b.line(svg, "M592,578 h16 M596,575 v6 M600,575 v6 M604,575 v6", "#FFF4DC", 1.5)


# ------------------------------------------------------------------------------------------------
# 0: the Hales' kitchen
# ------------------------------------------------------------------------------------------------

@scene(0)
def kitchen(svg):
    b.wall(svg, 0, 450, "#FFF1D6", "#F7DDB0")
    b.spill_glow(svg, 400, 260, 300, 220, "#FFE8B0", 0.55)
    # upper cabinets and the window over the sink with café curtains
    b.rect(svg, 0, 130, 260, 110, "#8FB8CC", "#5F8FA6", 4)
    b.rect(svg, 540, 130, 260, 110, "#8FB8CC", "#5F8FA6", 4)
    for x in (14, 140, 554, 680):
        b.rect(svg, x, 142, 106, 86, "#A9CBDA", "#5F8FA6", 4)
        b.circle(svg, x + (96 if x in (14, 554) else 10), 214, 4, "#FFC857", "#C9962E", 1.5)
    b.glowing_pane(svg, 320, 150, 160, 130, [(0, "#CFEFFF"), (1, "#E6F4FA")], "#FFFFFF", "#C9B79A", (1, 0))
    # checked café curtains
    for x0 in (312, 404):
        b.rect(svg, x0, 214, 84, 78, "#FFFFFF", "#C9B79A", 2)
        for i in range(6):
            for j in range(5):
                if (i + j) % 2 == 0:
                    b.rect(svg, x0 + i * 14, 214 + j * 15.6, 14, 15.6, "#F58FA0", None, 0, 0.7)
    b.line(svg, "M308,214 H492", DARK, 4)
    # hanging copper pans on a rail
    b.line(svg, "M120,108 H280", BARK, 5)
    for x, r in [(140, 22), (190, 28), (248, 20)]:
        b.line(svg, f"M{x},108 v{14}", BARK, 3)
        b.line(svg, f"M{x},122 v{20}", "#A8502C", 6)
        b.circle(svg, x, 142 + r, r, "#E07A45", "#A8502C", 2.5)
        b.circle(svg, x - r * 0.3, 142 + r * 0.7, r * 0.35, "#FFB36B", None, 0, 0.6)
    # counter and sink
    b.rect(svg, 0, 300, 800, 16, "#F2D7A6", "#C9A070", 3)
    b.rect(svg, 0, 316, 800, 134, "#8FB8CC", "#5F8FA6")
    for x in range(10, 800, 130):
        b.rect(svg, x, 330, 116, 110, "#A9CBDA", "#5F8FA6", 4)
    b.rect(svg, 340, 296, 120, 10, "#C9D6DD", "#8FA4B0", 3)
    b.line(svg, "M400,296 V266 Q400,256 412,256 H420", "#C9D6DD", 6)
    # fridge covered in photos and magnets on the left
    b.rect(svg, 30, 170, 190, 330, "#FFF4DC", "#C9B79A", 14)
    b.line(svg, "M34,290 H216", "#C9B79A", 3)
    b.rect(svg, 196, 200, 8, 60, "#C9B79A", None, 3)
    b.rect(svg, 196, 310, 8, 80, "#C9B79A", None, 3)
    rng = random.Random(7)
    for i in range(9):
        x, y = rng.uniform(50, 170), rng.uniform(190, 470)
        if 276 < y < 304:
            y += 30
        c = rng.choice(["#8FD3F4", "#FFC857", "#F58FA0", "#B5E08A", "#FFB36B"])
        a = rng.uniform(-10, 10)
        svg.add(f'<g transform="rotate({a:.1f} {x:.1f} {y:.1f})">')
        b.rect(svg, x, y, 36, 28, "#FFFFFF", "#C9B79A", 1)
        b.rect(svg, x + 3, y + 3, 30, 18, c)
        svg.add("</g>")
        b.circle(svg, x + 18, y + 1, 4, rng.choice(["#E85A3C", "#2A6F8F", "#4E9F5C"]))
    # floor
    b.tiles(svg, 450, "#F2D7A6", "#E0B884", "#C9A070", vp=(400, 220))
    # the scrubbed wooden table with a bowl of lemons and mismatched chairs
    b.shadow(svg, 420, 560, 230, 24)
    # mismatched chairs on the far side: only their backs show above the table
    for cx, c, e, kind in [(300, "#4E9F5C", "#2F6E4A", "spindle"), (540, "#E85A3C", "#A83A26", "ladder")]:
        b.line(svg, f"M{cx - 34},440 V334 M{cx + 34},440 V334", e, 9)
        b.line(svg, f"M{cx - 34},440 V334 M{cx + 34},440 V334", c, 5)
        b.rect(svg, cx - 42, 324, 84, 16, c, e, 6)
        if kind == "spindle":
            b.line(svg, " ".join(f"M{cx + dx},340 V430" for dx in (-17, 0, 17)), e, 4)
        else:
            for y in (364, 392):
                b.rect(svg, cx - 34, y, 68, 10, c, e, 3)
    b.path(svg, "M240,432 L600,432 L640,480 L200,480 Z", "#E0B884", DARK, 2.5)
    b.path(svg, "M200,480 L640,480 L640,494 L200,494 Z", WOOD, DARK, 2)
    b.line(svg, "M300,440 L290,474 M420,440 L420,474 M540,440 L552,474", "#C9A070", 2, 0.6)
    for x in (214, 610):
        b.rect(svg, x, 494, 16, 90, DARK, BARK)
    for cx, e in ((300, "#2F6E4A"), (540, "#A83A26")):
        b.line(svg, f"M{cx - 30},494 V560 M{cx + 30},494 V560", e, 6)
    b.path(svg, "M360,430 C360,452 460,452 460,430 Z", "#5FC0DB", "#2D7FA6")
    for x, y in [(380, 424), (402, 420), (424, 424), (442, 426), (412, 410), (392, 412)]:
        b.ellipse(svg, x, y, 12, 9, "#FFE066", "#C9A020", 1.8)
    b.path(svg, "M412,402 q6,-8 12,-4 q-6,4 -12,4 Z", "#4E9F5C")
    # a warm pendant lamp over the table
    b.line(svg, "M420,0 V300", BARK, 2.5)
    sc.glow(svg, 420, 330, 200, "#FFE8B0", 0.6)
    b.path(svg, "M390,300 h60 l18,30 h-96 Z", "#FFB347", "#C9962E")
    b.ellipse(svg, 420, 332, 40, 5, "#FFF4DC", None, 0, 0.8)
    b.plant(svg, 740, 300, 0.7)
    # a kettle and a jar of sunflowers on the counter, a round clock on the wall, a tea towel on the oven bar
    b.path(svg, "M596,300 C592,270 650,270 646,300 Z", "#E85A3C", "#A83A26", 2)
    b.path(svg, "M604,276 C606,262 636,262 638,276", "none", "#2B2140", 3)
    b.path(svg, "M646,288 l16,-10", "none", "#A83A26", 5)
    b.circle(svg, 621, 270, 4, "#2B2140")
    b.path(svg, "M602,284 q20,-6 40,0", "none", "#FF8A65", 2.5, 0.8)
    b.rect(svg, 508, 272, 26, 28, "#BDEBF5", "#5F8FA6", 5, 1.5)
    for dx, dy in ((-10, -22), (8, -28), (0, -40)):
        b.line(svg, f"M521,276 L{521 + dx},{272 + dy}", "#4E9F5C", 2.5)
        b.circle(svg, 521 + dx, 272 + dy, 8, "#FFC857", "#C9962E", 1.5)
        b.circle(svg, 521 + dx, 272 + dy, 3.5, "#8A5A3C")
    b.circle(svg, 515, 180, 20, "#FFF4DC", "#8A5A3C", 3)
    b.line(svg, "M515,180 v-12 M515,180 l9,5", "#2B2140", 2.5)
    b.line(svg, "M515,164 v3 M515,193 v3 M499,180 h3 M528,180 h3", "#C9B79A", 2)
    b.rect(svg, 700, 352, 34, 46, "#FFF4DC", "#C9B79A", 3, 1.5)
    b.line(svg, "M700,364 h34 M700,370 h34", "#E85A3C", 2.5)


# ------------------------------------------------------------------------------------------------
# 1: Hale's Marina
# ------------------------------------------------------------------------------------------------

@scene(1)
def marina(svg):
    sc.sky(svg, [(0, "#5FC0DB"), (1, "#CFEFFF")], 0, 300)
    sc.glow(svg, 620, 80, 200, "#FFF4DC", 0.7)
    sc.cloud(svg, 220, 170, 0.9, "#FFFFFF", 0.9)
    sc.cloud(svg, 640, 200, 0.6, "#FFFFFF", 0.9)
    far = sc.ridge(svg, 272, 16, "#8CC2BA", 11, 310, waves=3)
    sc.pine_row(svg, far, "#6EAAA0", 12, every=11, hmin=18, hmax=36)
    sc.lake(svg, 292, [(0, "#5FC0DB"), (0.5, "#3FA7C9"), (1, "#2D7FA6")], 600)
    sc.glints(svg, 296, 600, "#BDEBF5", 13, count=40, opacity=0.8)
    for x, y in [(300, 340), (460, 380), (520, 320), (380, 420)]:
        sc.sparkle(svg, x, y, 7, "#FFFFFF", 0.9)
    # sailboats far out on the lake, gulls overhead
    for x, y, sz in [(600, 300, 1.0), (720, 306, 0.7)]:
        b.path(svg, f"M{x - 14 * sz},{y} h{28 * sz} l{-4 * sz},{5 * sz} h{-20 * sz} Z", "#FFFFFF", None)
        b.path(svg, f"M{x},{y - 2} V{y - 30 * sz} L{x + 14 * sz},{y - 4} Z", "#FFFFFF", None)
        b.path(svg, f"M{x - 2},{y - 4} V{y - 24 * sz} L{x - 12 * sz},{y - 4} Z", "#FF9F43", None, 0, 0.9)
    sc.birds(svg, [(380, 180, 1.2), (410, 196, 0.9), (560, 150, 1.0)], "#3A6A80")
    # red-roofed boathouse in the middle with HALE'S MARINA painted on it, clear of the portraits
    svg.add('<g transform="translate(242 0)">')
    b.rect(svg, 40, 230, 240, 150, "#D9CDB5", "#A89878")
    b.line(svg, " ".join(f"M40,{y} H280" for y in range(246, 380, 16)), "#B8A88A", 2)
    b.path(svg, "M20,236 L160,160 L300,236 Z", "#D2483C", "#A8342C")
    b.line(svg, "M40,226 L160,170 L280,226", "#E2584A", 3, 0.7)
    b.line(svg, "M160,160 V126", BARK, 3)
    b.path(svg, "M160,128 l26,7 l-26,7 Z", "#FFC857", "#C9962E", 1.5)
    b.rect(svg, 60, 246, 200, 30, "#FFF4DC", "#A89878", 3)
    svg.text("HALE'S MARINA", 160, 268, "#A8342C", size=19, spacing=0.5)
    b.rect(svg, 100, 290, 110, 90, "#5C4A48", "#3A2A2A", 3)
    b.line(svg, " ".join(f"M{x},292 V380" for x in range(112, 210, 14)), "#6E5A58", 3)
    svg.add("</g>")
    # the dock reaching across the front
    b.path(svg, "M0,420 L800,400 L800,452 L0,472 Z", "#C99A6B", DARK, 2.5)
    b.line(svg, " ".join(f"M{x},{420 - x * 0.025:.1f} l-8,52" for x in range(30, 800, 40)), DARK, 1.5, 0.6)
    b.line(svg, " ".join(f"M{x},{470 - x * 0.025:.1f} v70" for x in range(60, 800, 120)), BARK, 10)
    b.band(svg, 520, 600, [(0, "#2D7FA6"), (1, "#1E5B7E")])
    sc.glints(svg, 524, 600, "#8FD3F4", 14, count=14, opacity=0.6)
    # front boards (a second deck in the foreground)
    b.path(svg, "M0,548 L800,548 L800,600 L0,600 Z", "#B98558", DARK, 2.5)
    b.line(svg, "M0,566 H800 M0,584 H800", DARK, 1.5, 0.5)
    # the pontoon boat Second Chance moored in the middle
    b.path(svg, "M300,380 L540,380 L530,404 L310,404 Z", "#FFFFFF", "#9AAAB6")
    b.path(svg, "M300,404 L540,404 L536,416 L304,416 Z", "#C9D6DD", "#9AAAB6")
    b.line(svg, "M320,380 V350 M520,380 V350 M320,352 H520", "#C9D6DD", 4)
    b.path(svg, "M330,340 L510,340 L500,330 L340,330 Z", "#2A6F8F", "#1B4560")
    b.line(svg, "M330,340 V380 M510,340 V380", "#9AAAB6", 3)
    b.rect(svg, 350, 360, 60, 20, "#5FC0DB", "#2D7FA6", 4)
    b.rect(svg, 430, 360, 60, 20, "#5FC0DB", "#2D7FA6", 4)
    b.line(svg, "M540,396 C560,404 570,412 580,420", "#F2D7A6", 2.5)
    svg.text("SECOND CHANCE", 420, 399, "#2A6F8F", size=11, spacing=1)
    b.circle(svg, 318, 368, 9, "none", "#FF7B54", 4)
    b.line(svg, "M332,336 H508", "#FFF4DC", 3, 0.7)
    # fuel pump and bait fridge with its handwritten sign on the dock
    b.rect(svg, 590, 330, 40, 80, "#E85A3C", "#A83A26", 6)
    b.rect(svg, 598, 340, 24, 16, "#FFF4DC", "#A83A26", 2)
    b.line(svg, "M630,360 C650,362 650,390 640,404", "#2B2140", 4)
    b.rect(svg, 660, 320, 80, 100, "#FFFFFF", "#9AAAB6", 6)
    b.line(svg, "M664,356 H736", "#9AAAB6", 2)
    b.rect(svg, 670, 330, 56, 22, "#FFF4DC", "#C9B79A", 1)
    svg.text("BAIT", 698, 348, "#2A6F8F", font="quicksand", size=17)
    b.rect(svg, 728, 364, 5, 30, "#9AAAB6", None, 2)
    # rental kayaks in a rack
    b.line(svg, "M20,420 V330 M180,416 V326 M20,346 H180 M20,380 H180", DARK, 6)
    for i, (c, e) in enumerate([("#FF7B54", "#E85A3C"), ("#FFC857", "#C9962E"), ("#5FC0DB", "#2D7FA6")]):
        y = 338 + i * 24
        b.path(svg, f"M2,{y} C40,{y - 12} 160,{y - 12} 200,{y} C160,{y + 10} 40,{y + 10} 2,{y} Z", c, e)
        b.path(svg, f"M10,{y} C60,{y - 6} 140,{y - 6} 192,{y}", "none", "#FFF4DC", 1.5, 0.7)
        b.ellipse(svg, 100, y - 3, 18, 5, "#2B2140", e, 2)
    # two paddles leaning on the rack
    for x in (196, 210):
        b.line(svg, f"M{x},420 L{x + 14},322", "#8A8A9E", 4)
        b.path(svg, f"M{x + 12},332 q-2,-20 6,-30 q8,10 2,30 Z", "#FF9F43", "#C9702A", 1.5)
    # coiled rope and a life ring
    b.circle(svg, 250, 560, 18, "none", "#F2D7A6", 6)
    b.circle(svg, 250, 560, 8, "none", "#F2D7A6", 5)
    b.circle(svg, 560, 505, 22, "none", "#FFFFFF", 10)
    b.circle(svg, 560, 505, 22, "none", "#E85A3C", 10, 0.0)
    b.line(svg, "M541,494 A22,22 0 0 1 549,486 M579,494 A22,22 0 0 0 571,486 M541,516 A22,22 0 0 0 549,524 "
                "M579,516 A22,22 0 0 1 571,524", "#E85A3C", 10)


# ------------------------------------------------------------------------------------------------
# 19: closing image, summer sky over Lake Tamsin at dusk
# ------------------------------------------------------------------------------------------------

@scene(19)
def closing_dusk(svg):
    horizon = 380
    sc.sky(svg, [(0, "#3C3F77"), (0.35, "#6B5B95"), (0.7, "#C86B98"), (0.92, "#FF9F43"), (1, "#FFB347")], 0, horizon)
    sc.glow(svg, 400, horizon, 300, "#FFB36B", 0.6)
    # peach and lavender clouds, lit from below
    for x, y, s_, c in [(170, 170, 1.4, "#C9A0D0"), (620, 140, 1.2, "#B894C8"), (420, 230, 1.0, "#F5A0A0"),
                        (260, 290, 0.8, "#FFB79A"), (680, 270, 0.9, "#FFB79A")]:
        sc.cloud(svg, x, y, s_, c, 0.85)
        sc.cloud(svg, x + 4, y + 2, s_ * 0.8, "#FFD9B8", 0.35)
    # the first star
    sc.glow(svg, 560, 180, 30, "#FFF4DC", 0.7)
    sc.sparkle(svg, 560, 180, 9, "#FFF4DC")
    sc.stars(svg, 18, 191, 0, 150)
    # far pine hills and the still, glowing water
    far = sc.ridge(svg, horizon - 14, 12, "#6A4A7A", 192, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#5A3E6E", 193, every=12, hmin=14, hmax=30)
    sc.lake(svg, horizon, [(0, "#FFB36B"), (0.25, "#F08A84"), (0.6, "#8E6A9E"), (1, "#3C3F77")], 600)
    sc.sun_path(svg, 400, horizon, 560, "#FFE8B0", 194, 0.6)
    sc.glints(svg, horizon, 600, "#FFD98A", 195, count=18, opacity=0.35)
    # dark pines on either shore and the small dock at the bottom
    sc.grass_bank(svg, [(0, 420), (80, 416), (150, 430), (210, 470), (250, 530), (270, 600)], "#2B2140")
    sc.pine_row(svg, [(0, 424), (220, 470)], "#221A36", 196, every=26, hmin=120, hmax=220, x0=-10, x1=210, sink=8)
    sc.grass_bank(svg, [(560, 600), (600, 520), (660, 460), (730, 430), (800, 420)], "#2B2140")
    sc.pine_row(svg, [(600, 470), (800, 420)], "#221A36", 197, every=24, hmin=120, hmax=210, x0=600, x1=810, sink=8)
    sc.jetty(svg, 400, 612, 400, 470, 140, 40, "#3A2A4E", "#221A36", "#221A36")
    sc.reeds(svg, 220, 560, 9, "#221A36", 198, 50)


# ------------------------------------------------------------------------------------------------
# 28: the town pier at blue hour
# ------------------------------------------------------------------------------------------------

@scene(28)
def pier(svg):
    horizon = 330
    sc.sky(svg, [(0, "#1F2A4D"), (0.55, "#3C3F77"), (0.85, "#6B5B95"), (1, "#C9B8D8")], 0, horizon)
    sc.glow(svg, 400, horizon, 260, "#E6DEFA", 0.5)
    sc.stars(svg, 40, 281, 0, 200)
    # the far shore with the lights of town
    far = sc.ridge(svg, horizon - 10, 8, "#2E2C5A", 282, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#28264E", 283, every=13, hmin=12, hmax=24)
    rng = random.Random(284)
    lights = [(rng.uniform(0, 800), rng.uniform(horizon - 8, horizon - 1)) for _ in range(26)]
    sc.lake(svg, horizon, [(0, "#5A5290"), (0.4, "#2E3766"), (1, "#1F2A4D")], 600)
    for x, y in lights:
        b.circle(svg, x, y, 1.8, "#FFC857")
        b.line(svg, f"M{x - 3:.1f},{horizon + 6 + (x % 5):.1f} h6 M{x - 2:.1f},{horizon + 14 + (x % 7):.1f} h4",
               "#FFC857", 2, 0.6)
    sc.glints(svg, horizon, 600, "#8E86C0", 285, count=26, opacity=0.5)
    # warm reflections of the string lights and the lamp trembling on the water beside the pier
    rng_r = random.Random(286)
    for x0, x1 in ((260, 340), (520, 600)):
        for _ in range(14):
            x = rng_r.uniform(x0, x1)
            y = rng_r.uniform(horizon + 30, 560)
            b.line(svg, f"M{x:.1f},{y:.1f} h{rng_r.uniform(6, 16):.1f}", "#FFC857", 2.5, 0.45)
    b.line(svg, "M466,392 h10 M462,404 h16 M468,418 h8", "#FFC857", 2.5, 0.5)
    # the car park's corner on the left: asphalt, a kerb, painted bays, a timber rail and one lamp
    b.path(svg, "M0,452 L168,430 L206,600 L0,600 Z", svg.linear(0, 430, 0, 600, [(0, "#34344E"), (1, "#24243A")]))
    b.path(svg, "M0,452 L168,430 L174,438 L0,462 Z", "#6A6A88", "#2B2B44", 1.5)
    b.line(svg, "M40,470 L60,600 M110,462 L140,600", "#FFF4DC", 3, 0.45)
    b.line(svg, "M12,446 L160,426 M12,446 V420 M86,436 V410 M160,426 V400 M12,428 L160,408", "#5A4A5E", 5)
    sc.glow(svg, 78, 520, 120, "#FFC857", 0.35)
    b.line(svg, "M78,480 V236", "#4A4A68", 6)
    b.path(svg, "M78,240 q0,-16 24,-16 h10", "none", "#4A4A68", 5)
    b.path(svg, "M104,224 h22 l-4,10 h-14 Z", "#4A4A68", "#2B2B44")
    sc.glow(svg, 115, 240, 90, "#FFC857", 0.7)
    b.circle(svg, 115, 236, 4, "#FFE8B0")
    b.rect(svg, 70, 476, 16, 8, "#4A4A68", "#2B2B44", 2)
    # the pier running out to its end in the middle
    sc.jetty(svg, 430, 640, 430, 372, 520, 170, "#8A6A6A", "#5A4050", "#3A2A3E")
    b.poly(svg, [(345, 372), (515, 372), (515, 380), (345, 380)], "#6A5060")
    # string lights on posts along both edges
    for side in (-1, 1):
        pts = [(430 + side * (85 + 175 * t), 372 + 268 * t) for t in (0.0, 0.35, 0.75)]
        for x, y in pts:
            h = 70 + 120 * ((y - 372) / 268)
            b.line(svg, f"M{x:.1f},{y:.1f} V{y - h:.1f}", "#3A2A3E", 3 + 5 * (y - 372) / 268)
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            ha = 70 + 120 * ((ya - 372) / 268)
            hb = 70 + 120 * ((yb - 372) / 268)
            b.fairy_lights(svg, xa, ya - ha, xb, yb - hb, 10 + 20 * (ya - 372) / 268, 7)
    b.fairy_lights(svg, 345, 302, 515, 302, 8, 8)
    # lamp post, benches and the life ring at the pier's end
    b.line(svg, "M470,376 V270", "#3A2A3E", 5)
    b.path(svg, "M458,270 h24 l-4,-14 h-16 Z", "#3A2A3E", "#221A36")
    sc.glow(svg, 470, 276, 70, "#FFC857", 0.8)
    b.circle(svg, 470, 276, 5, "#FFE8B0")
    for x0, y0, w in [(356, 402, 60), (446, 402, 60)]:
        b.rect(svg, x0, y0, w, 8, "#B08A6A", "#5A4050", 2)
        b.rect(svg, x0, y0 - 18, w, 6, "#B08A6A", "#5A4050", 2)
        b.line(svg, f"M{x0 + 6},{y0 + 8} v12 M{x0 + w - 6},{y0 + 8} v12 M{x0 + 6},{y0} v-18 M{x0 + w - 6},{y0} v-18",
               "#5A4050", 3)
    b.line(svg, "M348,374 V340 M388,374 V340 M430,374 V340 M472,374 V340 M512,374 V340", "#5A4050", 4)
    b.line(svg, "M346,340 H514 M346,357 H514", "#8A6A6A", 4)
    b.circle(svg, 400, 350, 14, "none", "#FFF4DC", 6)
    b.line(svg, "M388,342 A14,14 0 0 1 392,338 M412,342 A14,14 0 0 0 408,338 M388,358 A14,14 0 0 0 392,362 "
                "M412,358 A14,14 0 0 1 408,362", "#E85A3C", 6)
    b.line(svg, "M386,350 h28", "#5A4050", 0.1)


# ------------------------------------------------------------------------------------------------
# 29: Kestrel Cove at sunset, from the wooded shore
# ------------------------------------------------------------------------------------------------

@scene(29)
def cove_sunset(svg):
    horizon = 350
    sc.sky(svg, [(0, "#6B5B95"), (0.3, "#C86B98"), (0.6, "#FF7B54"), (0.85, "#FF9F43"), (1, "#FFD98A")], 0, horizon)
    sc.glow(svg, 430, horizon - 30, 280, "#FFD98A", 0.8)
    sc.disc(svg, 430, horizon - 26, 34, "#FFF4DC", "#FFB347")
    for x, y, s_ in [(200, 190, 1.2), (640, 160, 1.4), (360, 240, 0.8), (720, 260, 0.7)]:
        sc.cloud(svg, x, y, s_, "#E85A3C", 0.6)
        sc.cloud(svg, x - 6, y - 4, s_ * 0.8, "#F58FA0", 0.55)
    far = sc.ridge(svg, horizon - 20, 16, "#A8527A", 291, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#8E4070", 292, every=12, hmin=18, hmax=34)
    sc.lake(svg, horizon, [(0, "#FFB347"), (0.3, "#FF7B54"), (0.7, "#C86B98"), (1, "#6B5B95")], 600)
    sc.sun_path(svg, 430, horizon, 560, "#FFE8B0", 293, 0.75)
    sc.glints(svg, horizon, 600, "#FFD98A", 294, count=20, opacity=0.4)
    # first mist over the water
    for y, o in [(372, 0.5), (402, 0.4)]:
        b.mist(svg, y, 22, "#F5C0C8", o)
    # the raft in silhouette
    b.poly(svg, [(470, 430), (570, 430), (580, 446), (460, 446)], "#3A2350")
    b.line(svg, "M480,430 V416 M560,430 V416 M480,418 H560", "#3A2350", 3)
    # deep shadow under the trees on the near shore (where the trailhead would be)
    b.path(svg, "M0,330 L0,600 L360,600 C330,540 280,500 230,470 C180,440 120,420 60,410 L60,330 Z", "#2B1A38")
    for x, h in [(30, 420), (100, 360), (170, 300), (230, 220)]:
        b.tall_pine(svg, x, 470, h, "#24152F")
    b.path(svg, "M800,420 C740,430 690,460 660,500 C640,540 630,570 630,600 L800,600 Z", "#2B1A38")
    for x, h in [(700, 260), (760, 360)]:
        b.tall_pine(svg, x, 480, h, "#24152F")
    sc.reeds(svg, 270, 560, 10, "#24152F", 295, 56)
    b.path(svg, "M0,560 C160,548 420,552 640,570 L640,600 L0,600 Z", "#1E1128")


# ------------------------------------------------------------------------------------------------
# 26: Kestrel Cove on a bright golden morning
# ------------------------------------------------------------------------------------------------

@scene(26)
def cove_morning(svg):
    horizon = 300
    sc.sky(svg, [(0, "#8FD3F4"), (0.7, "#CFEFFF"), (1, "#FFE8B0")], 0, horizon)
    sc.glow(svg, 250, 262, 260, "#FFE8B0", 0.85)
    sc.disc(svg, 250, 262, 28, "#FFF4DC", "#FFC857")
    sc.cloud(svg, 560, 170, 0.9, "#FFFFFF", 0.9)
    far = sc.ridge(svg, horizon - 16, 14, "#A8CFC4", 261, horizon + 2, waves=3)
    sc.pine_row(svg, far, "#94C0B4", 262, every=12, hmin=16, hmax=30)
    # mist lifting off the far shore
    for y, o in [(horizon - 8, 0.9), (horizon + 8, 0.7)]:
        b.mist(svg, y, 24, "#FFFFFF", o, fade=0.2)
    # clear turquoise water, lighter in the shallows
    sc.lake(svg, horizon, [(0, "#8FE0E6"), (0.5, "#5FC0DB"), (1, "#3FBFB8")], 600)
    sc.sun_path(svg, 250, horizon, 480, "#FFF4DC", 263, 0.6)
    sc.glints(svg, horizon, 600, "#FFFFFF", 264, count=26, opacity=0.6)
    # pebble beach in the foreground and the shallows over the stones
    b.path(svg, "M0,520 C200,500 500,510 800,530 L800,600 L0,600 Z", "#E0D4C0")
    rng = random.Random(265)
    for _ in range(70):
        x, y = rng.uniform(0, 800), rng.uniform(530, 600)
        b.ellipse(svg, x, y, rng.uniform(4, 10), rng.uniform(3, 6),
                  rng.choice(["#C9BCA6", "#B8AA94", "#D9CDB5", "#A89A86"]), "#9A8C78", 1)
    b.line(svg, "M0,520 C200,500 500,510 800,530", "#FFFFFF", 4, 0.8)
    # water so clear the stones show through in the shallows
    rng_s = random.Random(266)
    for _ in range(26):
        x, y = rng_s.uniform(180, 560), rng_s.uniform(470, 512)
        b.ellipse(svg, x, y, rng_s.uniform(5, 12), rng_s.uniform(2, 4), "#2D8F9A", None, 0, 0.25)
    # a towel, flip-flops and a cooler left on the pebbles, gulls over the water
    b.path(svg, "M300,560 L420,552 L430,584 L306,592 Z", "#5FC0DB", "#2D7FA6", 2)
    b.line(svg, "M304,570 L424,562 M306,580 L428,572", "#FFF4DC", 4)
    for x, y in ((452, 574), (468, 580)):
        b.ellipse(svg, x, y, 6, 12, "#FFC857", "#C9962E", 1.5)
        b.line(svg, f"M{x - 4},{y - 4} L{x},{y - 8} L{x + 4},{y - 4}", "#E85A3C", 2)
    b.rect(svg, 220, 548, 48, 30, "#E85A3C", "#A83A26", 5, 2)
    b.rect(svg, 220, 544, 48, 10, "#FFF4DC", "#A83A26", 4, 2)
    sc.birds(svg, [(430, 200, 1.0), (456, 214, 0.8), (610, 236, 0.7)], "#5A8AA0")
    # the floating raft in the middle
    b.shadow(svg, 400, 418, 90, 12, "#2D7FA6", 0.4)
    b.poly(svg, [(330, 390), (470, 390), (486, 412), (314, 412)], "#C99A6B", DARK)
    b.line(svg, "M352,392 L342,410 M380,392 L374,410 M408,392 L406,410 M436,392 L438,410 M462,392 L470,410",
           DARK, 1.5, 0.6)
    b.poly(svg, [(314, 412), (486, 412), (484, 420), (316, 420)], "#8A5A3C", BARK)
    b.line(svg, "M440,390 V360 M466,390 V360 M440,366 H466 M440,378 H466", "#C9C6D6", 3)
    b.line(svg, "M300,426 h40 M460,428 h50", "#BDEBF5", 3, 0.8)
    # rocky ledge on the right with the old pine and its rope swing
    b.path(svg, "M540,600 L560,430 C590,400 660,390 720,400 L800,396 L800,600 Z", "#9A8C80", "#6E6258")
    b.path(svg, "M560,430 C590,400 660,390 720,400 L800,396 L800,420 L700,424 C640,420 590,430 568,450 Z",
           "#B8AA9C", None)
    b.path(svg, "M704,404 C698,300 708,200 704,60 L726,60 C728,200 730,300 742,404 Z", BARK, "#3A2418")
    b.tall_pine(svg, 716, 330, 300, "#2F6E4A", "#1E4A3A", 190)
    b.path(svg, "M640,300 C700,290 760,300 800,290 L800,330 L640,330 Z", "#2F6E4A", None, 0, 0.0)
    b.path(svg, "M704,214 C640,204 560,194 470,200", "none", BARK, 14)
    b.path(svg, "M704,214 C640,204 560,194 470,200", "none", "#3A2418", 2)
    b.path(svg, "M520,198 C530,186 546,184 556,190", "none", "#4E9F5C", 6)
    b.line(svg, "M520,198 C516,260 506,320 498,360", "#E0B884", 3)
    b.line(svg, "M498,360 l-6,14", "#C99A6B", 8)
    b.circle(svg, 496, 366, 6, "#C99A6B", DARK)
    # pines on the left shore
    b.path(svg, "M0,300 L120,300 C160,330 200,380 180,440 C150,480 60,500 0,510 Z", "#6EA87A")
    for x, h in [(20, 260), (70, 220), (120, 170)]:
        b.tall_pine(svg, x, 330, h, "#4E9F5C")


# ------------------------------------------------------------------------------------------------
# 27: Pine Point campsite, soft cool blue-gold light without a visible sun
# ------------------------------------------------------------------------------------------------

@scene(27)
def campsite(svg):
    # a pale, sunless sky that reads as late afternoon or the grey minute before dawn
    sc.sky(svg, [(0, "#9FBFD8"), (0.6, "#D6E2E6"), (1, "#F2E2C0")], 0, 350)
    sc.glow(svg, 420, 330, 300, "#FFE8B0", 0.35)
    sc.cloud(svg, 300, 200, 0.8, "#FFFFFF", 0.5)
    far = sc.ridge(svg, 318, 12, "#AFC2C8", 271, 360, waves=3)
    sc.pine_row(svg, far, "#9DB4BC", 273, every=11, hmin=16, hmax=30)
    sc.lake(svg, 332, [(0, "#C8DCE4"), (1, "#8FB8C8")], 392)
    sc.glints(svg, 336, 388, "#FFFFFF", 272, count=16, opacity=0.6)
    b.mist(svg, 334, 26, "#FFFFFF", 0.5)
    # the far bank of the point, then the clearing's floor
    b.path(svg, "M0,384 C160,378 300,386 420,384 C560,380 700,376 800,382 L800,600 L0,600 Z",
           svg.linear(0, 380, 0, 600, [(0, "#9CB88A"), (1, "#6E8E5E")]))
    b.path(svg, "M180,384 C260,376 520,376 640,388 C560,392 300,392 180,384 Z", "#D8C9A0", None, 0, 0.8)
    # canoes pulled up on the shore, one turned over
    b.path(svg, "M446,384 Q500,398 566,380 Q560,372 500,376 Q470,378 446,384 Z", "#E07A45", "#A8502C", 2)
    b.line(svg, "M456,382 Q500,388 556,378", "#FFB347", 2)
    b.line(svg, "M490,378 v8 M520,378 v7", "#A8502C", 2)
    b.path(svg, "M470,394 Q530,384 600,394 Q560,408 520,406 Q490,404 470,394 Z", "#2F7B9C", "#1B4560", 2)
    b.line(svg, "M478,396 Q530,402 592,395", "#5FC0DB", 2)
    b.line(svg, "M560,380 L600,392", "#C99A6B", 3)
    # middle pines behind the clearing, lighter and bluer
    for x, h in [(210, 220), (300, 160), (520, 170), (600, 240)]:
        b.rect(svg, x - 5, 330, 10, 60, "#7A6A5C")
        b.tall_pine(svg, x, 350, h, "#6E9486")
    # trunks round the clearing, nearest darkest
    for x, w, c in [(60, 40, "#4A3A34"), (160, 22, "#5A4A40"), (250, 14, "#6A5A4C"), (560, 14, "#6A5A4C"),
                    (650, 24, "#5A4A40"), (750, 44, "#4A3A34")]:
        b.rect(svg, x - w / 2, 0, w, 392 + w, c)
        b.rect(svg, x - w / 2, 0, w * 0.3, 392 + w, "#FFFFFF", opacity=0.08)
    for x, h, c in [(60, 360, "#2F5A48"), (160, 300, "#3E6A54"), (650, 310, "#3E6A54"), (750, 380, "#2F5A48")]:
        b.tall_pine(svg, x, 240 if h < 340 else 280, h, c)
    # a washing line between two trunks, with a towel and a swimsuit drying
    b.path(svg, "M160,300 Q205,318 250,300", "none", "#FFF4DC", 1.5)
    b.path(svg, "M184,308 h22 v34 h-22 Z", "#F58FA0", "#C86B98", 1.5)
    b.line(svg, "M184,330 h22", "#FFF4DC", 3)
    b.path(svg, "M220,311 h14 l-2,18 h-10 Z", "#FFC857", "#C9962E", 1.5)
    # the worn earth of the clearing
    b.ellipse(svg, 400, 486, 320, 84, "#B8A07A", None, 0, 0.55)
    b.ellipse(svg, 400, 494, 220, 54, "#C9B08A", None, 0, 0.5)
    # the well-pitched tent on the left, with its door tied back
    b.shadow(svg, 250, 466, 90, 10)
    b.poly(svg, [(168, 464), (250, 350), (332, 464)], "#FF9F43", "#C9702A", 2.5)
    b.poly(svg, [(250, 350), (296, 464), (250, 464)], "#E07A45", None, 0, 0.6)
    b.path(svg, "M232,464 L250,392 L268,464 Z", "#5C3B28", "#3A2418", 2)
    b.path(svg, "M250,392 L232,464 L222,464 Q236,420 250,392 Z", "#FFB347", "#C9702A", 1.5)
    b.line(svg, "M250,350 L250,340 M168,464 L140,476 M332,464 L360,476 M210,408 L150,470 M290,408 L352,470",
           "#5C3B28", 1.5)
    # the badly pitched one on the right: a pole leaning, one side slumped, a corner flapping
    b.shadow(svg, 590, 472, 90, 10)
    b.path(svg, "M512,472 L556,386 C576,400 600,402 618,376 L672,472 C640,466 560,466 512,472 Z", "#5FA8C8",
           "#2D7FA6", 2.5)
    b.path(svg, "M556,386 L574,470 L540,470 Z", "#3F88A8", None, 0, 0.8)
    b.path(svg, "M600,400 C606,430 600,450 610,468 L640,468 C626,440 624,420 618,378 Z", "#4F98B8", None, 0, 0.8)
    b.line(svg, "M618,376 L644,350 M672,472 L690,478 M512,472 L520,478", "#5C3B28", 2)
    b.path(svg, "M672,472 l12,-10 l6,12 Z", "#8FD3F4", "#2D7FA6", 1.5)
    # picnic table with a cooler and a lantern, seen end-on behind the fire ring
    b.shadow(svg, 400, 458, 110, 12)
    b.poly(svg, [(330, 402), (470, 402), (486, 418), (314, 418)], WOOD, DARK, 2.5)
    b.line(svg, "M360,402 L352,418 M400,402 V418 M440,402 L448,418", DARK, 1.5, 0.5)
    b.line(svg, "M336,418 L322,460 M464,418 L478,460 M330,440 L470,440", DARK, 6)
    b.poly(svg, [(296, 430), (504, 430), (512, 440), (288, 440)], "#B98558", DARK, 2)
    b.rect(svg, 340, 372, 52, 32, "#E85A3C", "#A83A26", 4)
    b.rect(svg, 340, 372, 52, 9, "#FFF4DC", "#A83A26", 3)
    b.line(svg, "M352,372 q14,-10 28,0", "#FFF4DC", 3)
    sc.glow(svg, 446, 386, 46, "#FFE8B0", 0.45)
    b.line(svg, "M440,374 V362 Q440,354 448,354 Q456,354 456,362 V374", "#5C3B28", 2)
    b.rect(svg, 436, 372, 24, 30, "#FFE8B0", "#8A5A3C", 4)
    b.rect(svg, 434, 370, 28, 6, "#5C3B28", None, 2)
    b.rect(svg, 434, 400, 28, 5, "#5C3B28", None, 2)
    b.rect(svg, 404, 390, 14, 14, "#FFF4DC", "#C9B79A", 3, 1.5)
    # stone fire ring with a cold fire, a blackened kettle beside it and a last thread of smoke
    for i in range(11):
        a = 2 * math.pi * i / 11
        b.ellipse(svg, 400 + 56 * math.cos(a), 504 + 20 * math.sin(a), 15, 10,
                  "#A8A098" if i % 2 else "#B8B0A6", "#7A7268", 2)
    b.ellipse(svg, 400, 504, 40, 12, "#4A4040", None, 0, 0.7)
    b.line(svg, "M372,506 L426,494 M378,494 L422,510 M392,490 L410,512", "#3A2A26", 8)
    b.line(svg, "M374,505 L390,502 M404,507 L416,510", "#5C4A40", 3)
    b.path(svg, "M402,488 C392,470 412,456 402,436 C396,424 404,414 400,404", "none", "#FFFFFF", 3, 0.35)
    b.path(svg, "M474,526 q0,-20 18,-20 q18,0 18,20 Z", "#3A3A4A", "#2B2140", 2)
    b.line(svg, "M484,506 q8,-10 16,0 M510,514 l10,-6", "#2B2140", 2.5)
    # a backpack by the left tent, a rolled sleeping bag by the right one
    b.path(svg, "M330,470 C326,444 350,438 358,452 L362,478 C348,482 336,482 330,470 Z", "#4E9F5C", "#2F6E4A", 2)
    b.rect(svg, 334, 458, 20, 10, "#2F6E4A", None, 3)
    b.rect(svg, 520, 478, 56, 22, "#C86B98", "#8E4F7E", 11)
    b.ellipse(svg, 574, 489, 7, 11, "#E8A3C4", "#8E4F7E", 2)
    b.line(svg, "M536,478 v22 M558,478 v22", "#2B2140", 2)
    # log seats round the fire ring
    b.shadow(svg, 400, 548, 170, 12, "#2B2140", 0.15)
    b.rect(svg, 290, 534, 80, 20, DARK, BARK, 10)
    b.ellipse(svg, 292, 544, 7, 10, "#E0B884", BARK)
    b.line(svg, "M304,540 h40 M310,548 h30", BARK, 1.5, 0.6)
    b.rect(svg, 436, 538, 80, 20, DARK, BARK, 10)
    b.ellipse(svg, 514, 548, 7, 10, "#E0B884", BARK)
    b.line(svg, "M450,544 h40 M456,552 h30", BARK, 1.5, 0.6)
    # ferns and grass in the foreground
    for x, y, s in [(30, 590, 1.0), (230, 596, 0.8), (600, 592, 0.9), (780, 596, 1.1)]:
        for a in (-70, -40, -15, 15, 40, 70):
            t = math.radians(a - 90)
            b.path(svg, f"M{x},{y} Q{x + math.cos(t) * 30 * s:.1f},{y + math.sin(t) * 40 * s - 8:.1f} "
                        f"{x + math.cos(t) * 56 * s:.1f},{y + math.sin(t) * 46 * s + 10:.1f}", "none", "#3E6A44", 5)
    b.line(svg, " ".join(f"M{x},{592 - (x % 7)} l-4,-12 M{x + 5},{592 - (x % 7)} l3,-10" for x in range(0, 800, 34)),
           "#4E7A44", 3)


# ------------------------------------------------------------------------------------------------
# 15: Gull Point Lighthouse at night
# ------------------------------------------------------------------------------------------------

@scene(15)
def lighthouse(svg):
    horizon = 420
    sc.sky(svg, [(0, "#141B33"), (0.6, "#1F2A4D"), (1, "#3C3F77")], 0, horizon)
    sc.stars(svg, 200, 151, 0, 400)
    for x, y, r in [(160, 180, 7), (620, 150, 8), (700, 300, 5), (250, 320, 5)]:
        sc.sparkle(svg, x, y, r, "#FFF4DC")
    # the thin beam across the sky
    beam = svg.linear(430, 210, 800, 140, [(0, "#FFE8B0", 0.55), (1, "#FFE8B0", 0)])
    b.poly(svg, [(430, 204), (800, 120), (800, 200), (430, 218)], beam)
    beam2 = svg.linear(370, 210, 0, 170, [(0, "#FFE8B0", 0.3), (1, "#FFE8B0", 0)])
    b.poly(svg, [(370, 206), (0, 160), (0, 200), (370, 216)], beam2)
    sc.lake(svg, horizon, [(0, "#2E3766"), (1, "#141B33")], 600)
    sc.glints(svg, horizon, 600, "#6B6BA0", 152, count=24, opacity=0.5)
    sc.sun_path(svg, 400, horizon, 560, "#FFC857", 153, 0.4)
    # dark rocks of Gull Point: a heap of rounded boulders, each with a moonlit upper-left face
    for pts, lit in [
        ("M130,600 C136,560 160,530 200,516 C230,508 262,512 286,530 L300,600 Z", "M150,560 C166,536 190,522 214,518"),
        ("M500,600 L506,556 C520,524 560,506 600,512 C640,520 664,556 670,600 Z", "M524,546 C540,526 566,516 592,516"),
        ("M224,600 C232,560 262,530 300,508 C318,480 340,452 364,440 L452,438 C474,446 490,470 500,490 "
         "C530,500 560,540 572,600 Z", "M262,536 C282,514 300,506 316,488 C330,466 346,450 364,444"),
    ]:
        b.path(svg, pts, "#22223A", "#141424", 2)
        b.path(svg, lit, "none", "#4A4A70", 5, 0.8)
    b.path(svg, "M0,600 L0,520 C40,500 90,510 130,540 C150,560 160,580 164,600 Z", "#181828")
    b.path(svg, "M800,600 L800,500 C760,490 710,510 680,540 C666,560 660,580 658,600 Z", "#181828")
    b.line(svg, "M16,514 C50,504 90,512 120,532 M790,496 C756,492 720,506 696,526", "#3A3A5A", 4, 0.8)
    # surf breaking pale round the rocks, and a few stones at the water's edge
    b.line(svg, "M120,560 q14,-6 28,0 M344,586 q14,-6 28,0 M640,560 q14,-6 28,0 M176,590 q10,-4 20,0 "
                "M600,590 q10,-4 20,0", "#8E86C0", 3, 0.7)
    for x, y, r in ((140, 584, 10), (360, 596, 8), (620, 582, 12), (690, 596, 9)):
        b.ellipse(svg, x, y, r * 1.4, r, "#1E1E33", "#141424", 1.5)
    # steps cut in the rock up to the lighthouse door
    b.line(svg, "M392,446 h20 M386,458 h26 M380,470 h30 M376,484 h32", "#3A3A58", 4)
    # the white tower with a red cap
    b.path(svg, "M362,440 L376,236 L424,236 L438,440 Z", "#F4EEF4", "#B8B0C8")
    b.path(svg, "M400,236 L424,236 L438,440 L406,440 Z", "#C9C2D8", None, 0, 0.6)
    b.path(svg, "M366,386 L434,386 L436,410 L364,410 Z M372,300 L428,300 L430,322 L370,322 Z", "#D2483C", None, 0, 0.9)
    b.rect(svg, 390, 400, 20, 40, "#3A2A3E", "#221A36", 3)
    b.rect(svg, 394, 330, 12, 18, "#FFC857", "#C9962E", 2)
    # gallery with its railing, the glowing lamp room and the red cap
    b.rect(svg, 362, 228, 76, 10, "#3A3A58", "#221A36", 2)
    b.line(svg, "M366,228 V212 M378,228 V212 M390,228 V212 M402,228 V212 M414,228 V212 M426,228 V212 M434,228 V212 "
                "M364,212 H436", "#3A3A58", 2.5)
    sc.glow(svg, 400, 200, 110, "#FFC857", 0.9)
    b.rect(svg, 380, 184, 40, 30, "#FFE8B0", "#C9962E", 3)
    b.circle(svg, 400, 199, 8, "#FFFFFF")
    b.path(svg, "M372,186 L400,158 L428,186 Z", "#D2483C", "#A8342C")
    b.circle(svg, 400, 156, 4, "#D2483C", "#A8342C", 1.5)


# ------------------------------------------------------------------------------------------------
# 14: the Driftwood café
# ------------------------------------------------------------------------------------------------

@scene(14)
def cafe(svg):
    b.wall(svg, 0, 476, "#FFEFD0", "#F7D9A8")
    b.spill_glow(svg, 400, 240, 380, 200, "#FFE8B0", 0.5)
    # big windows with warm light (no strong time of day)
    for x in (30, 600):
        b.glowing_pane(svg, x, 140, 170, 170, [(0, "#FFF4DC"), (1, "#FFD98A")], WOOD, DARK, (1, 1), sill=False)
    # the chalkboard menu with silly drink names and doodles
    b.rect(svg, 270, 140, 260, 114, "#2E3A34", DARK, 6)
    b.rect(svg, 262, 132, 276, 130, "none", WOOD, 8)
    svg.text("DRIFTWOOD", 400, 170, "#FFF4DC", size=22, spacing=2)
    for i, (t, c) in enumerate([("The Foghorn", "#FFE8B0"), ("Lake Monster Mocha", "#B5E08A"),
                                ("Regret", "#F58FA0")]):
        svg.text(t, 290, 196 + i * 21, c, font="quicksand-medium", size=14, anchor="start")
        b.line(svg, f"M{474},{192 + i * 21} h26", "#FFF4DC", 2, 0.6, "2,4")
    sc.sparkle(svg, 500, 158, 8, "#FFC857")
    # a little lake monster doodle in the corner
    b.path(svg, "M370,238 q8,-12 16,0 q8,-14 16,0 q6,-10 12,0", "none", "#5FC0DB", 2.5)
    b.circle(svg, 416, 230, 4, "none", "#5FC0DB", 2)
    b.circle(svg, 300, 158, 6, "none", "#F58FA0", 2)
    # driftwood decorations on the wall
    b.path(svg, "M240,110 C300,100 500,104 560,114 C500,120 300,118 240,110 Z", "#D9C4A6", "#A89478")
    for x in (300, 400, 500):
        b.line(svg, f"M{x},116 V130", "#A89478", 2)
    # hanging plants
    for x in (120, 680):
        b.hanging_plant(svg, x, 90, 1.1)
    # the long counter with a shiny espresso machine
    b.rect(svg, 180, 340, 440, 16, "#8A5A3C", BARK, 3)
    b.rect(svg, 190, 356, 420, 120, WOOD, DARK, 2)
    b.line(svg, " ".join(f"M{x},360 V472" for x in range(220, 610, 34)), DARK, 2, 0.4)
    # the shiny espresso machine: chrome body, gauge, two group heads with handles, cups on the tray
    b.rect(svg, 326, 262, 148, 16, "#E6EEF2", "#8FA4B0", 6)
    b.rect(svg, 332, 276, 136, 40, svg.linear(332, 0, 468, 0, [(0, "#C9D6DD"), (0.35, "#F4FAFC"), (1, "#AFC2CC")]),
           "#8FA4B0", 6)
    b.circle(svg, 400, 294, 11, "#FFF4DC", "#8FA4B0", 2)
    b.line(svg, "M400,294 l6,-5", "#E85A3C", 2)
    for x in (356, 444):
        b.rect(svg, x - 11, 316, 22, 10, "#5A5A6E", "#2B2140", 3)
        b.line(svg, f"M{x},{322} l{-30 if x < 400 else 30},6", "#2B2140", 6)
        b.rect(svg, x - 9, 328, 18, 12, "#FFF4DC", "#C9B79A", 3)
    b.rect(svg, 336, 338, 128, 4, "#8FA4B0")
    b.line(svg, "M470,290 C484,296 486,314 480,330", "#AFC2CC", 4)
    b.line(svg, "M352,326 C356,316 350,308 356,298", "#FFFFFF", 2.5, 0.6)
    # a glass pastry case with croissants and muffins, and a tip jar
    b.rect(svg, 206, 290, 84, 50, "#FFF4DC", "#C9B79A", 6)
    b.rect(svg, 212, 296, 72, 38, "#E8F6FB", "#9AAAB6", 4, 1.5)
    b.line(svg, "M212,315 h72", "#9AAAB6", 2)
    for x in (224, 246, 268):
        b.path(svg, f"M{x - 9},{312} q9,-12 18,0 q-9,4 -18,0 Z", "#E0B884", "#A8703F", 1.5)
        b.path(svg, f"M{x - 7},{332} l2,-9 h10 l2,9 Z", "#C86B98", "#8E4F7E", 1.2)
        b.circle(svg, x, 322, 6, "#8A5A3C", "#5C3B28", 1.2)
    b.line(svg, "M220,302 l14,-2", "#FFFFFF", 2.5, 0.8)
    b.rect(svg, 296, 318, 18, 22, "#DDEFF5", "#8FA4B0", 4, 1.5)
    b.circle(svg, 305, 332, 3, "#FFC857")
    b.rect(svg, 520, 306, 60, 34, "#FFFFFF", "#9AAAB6", 4, opacity=0.6)
    b.rect(svg, 530, 318, 16, 22, "#FF8A65", "#E85A3C", 2)
    b.rect(svg, 554, 322, 16, 18, "#B5E08A", "#4E9F5C", 2)
    # floor
    b.floorboards(svg, 476, "#B98558", "#9C6E48", DARK, vp=(400, 240))
    # two stools at the counter, one taller than the other
    for x, top, c, e in ((280, 420, "#E85A3C", "#A83A26"), (520, 410, "#7BC67E", "#4E9F5C")):
        b.shadow(svg, x, 544, 34, 6)
        b.line(svg, f"M{x - 16},{top + 8} L{x - 24},540 M{x + 16},{top + 8} L{x + 24},540", DARK, 5)
        b.line(svg, f"M{x - 20},{top + 70} h40", DARK, 4)
        b.ellipse(svg, x, top + 4, 30, 9, c, e, 2.5)
        b.ellipse(svg, x, top, 30, 9, c, e, 2.5)
        b.path(svg, f"M{x - 22},{top - 2} q10,-5 20,-4", "none", "#FFF4DC", 2, 0.5)
    # mismatched wooden chairs at a little table
    def chair(cx, base, c, e):
        b.line(svg, f"M{cx - 26},{base} V{base - 56} M{cx + 26},{base} V{base - 56}", e, 7)
        b.path(svg, f"M{cx - 30},{base - 150} h60 v84 h-60 Z", c, e, 2.5)
        b.line(svg, f"M{cx - 10},{base - 140} V{base - 72} M{cx + 10},{base - 140} V{base - 72}", e, 3, 0.6)
        b.rect(svg, cx - 36, base - 158, 72, 14, c, e, 6)
        b.rect(svg, cx - 40, base - 70, 80, 16, c, e, 5)
    chair(150, 580, "#FFC857", "#C9962E")
    chair(660, 580, "#5FC0DB", "#2D7FA6")
    b.ellipse(svg, 400, 530, 110, 18, "#E0B884", DARK, 2.5)
    b.line(svg, "M400,548 V600", DARK, 10)
    b.rect(svg, 372, 506, 22, 22, "#FFFFFF", "#C9B79A", 4)
    b.path(svg, "M394,512 q8,0 8,7 q0,7 -8,7", "none", "#C9B79A", 2.5)
    b.ellipse(svg, 383, 508, 8, 2, "#8A5A3C")
    b.rect(svg, 414, 512, 28, 6, "#F58FA0", "#C86B98", 3)


# ------------------------------------------------------------------------------------------------
# 3: your phone with Splashr open, warm bokeh behind it
# ------------------------------------------------------------------------------------------------

@scene(3)
def phone(svg):
    b.band(svg, 0, 600, [(0, "#6B5B95"), (0.6, "#C86B98"), (1, "#FF9F43")])
    rng = random.Random(31)
    for _ in range(34):
        x, y, r = rng.uniform(0, 800), rng.uniform(60, 600), rng.uniform(18, 60)
        c = rng.choice(["#FFC857", "#FFB347", "#FFE8B0", "#F58FA0", "#FF9F43"])
        fill = svg.radial(x, y, r, [(0, c, 0.55), (0.75, c, 0.35), (1, c, 0)])
        b.circle(svg, x, y, r, fill)
    # the phone, held slightly tilted (no hand: the player's look is theirs to choose)
    svg.add('<g transform="translate(0 24) rotate(-4 400 350)">')
    b.shadow(svg, 410, 566, 130, 16, "#2B2140", 0.3)
    b.rect(svg, 282, 120, 236, 440, "#2B2140", "#1A1428", 34, 3)
    b.rect(svg, 294, 132, 212, 416, "#FFF4DC", None, 24)
    # app bar in turquoise: the Splashr drop, the app's name and the follower counter
    b.path(svg, k.rounded_rect_path(294, 132, 212, 64, 24), "#2EC4C4")
    b.rect(svg, 294, 170, 212, 26, "#2EC4C4")
    b.rect(svg, 370, 140, 60, 10, "#1A1428", None, 5)
    b.path(svg, "M318,184 C318,172 330,162 330,156 C330,162 342,172 342,184 C342,192 318,192 318,184 Z",
           "#FFFFFF")
    svg.text("Splashr", 350, 183, "#FFFFFF", font="lobster", size=19, anchor="start")
    # the follower counter: a pill with unreadable digits
    b.rect(svg, 432, 162, 60, 22, "#FF7B54", "#E85A3C", 11)
    b.line(svg, "M444,173 h4 M452,173 h4 M460,173 h4 M468,173 h4", "#FFF4DC", 4)
    b.path(svg, "M484,168 l4,5 l-4,5", "none", "#FFF4DC", 2)
    # a photo post: the poster's avatar, name and place, the photo, likes and the caption
    avatar(svg, 314, 216, "#FCE3D6", "#F3E6C0", "#FFD23F")
    svg.text("anna.sunshine", 330, 215, "#2B2140", size=10.5, anchor="start")
    svg.text("Bellwater Beach", 330, 226, "#8A7F96", font="quicksand-medium", size=8, anchor="start")
    b.line(svg, "M482,216 h0.1 M488,216 h0.1 M494,216 h0.1", "#8A7F96", 3.2)
    b.rect(svg, 302, 234, 196, 166, svg.linear(0, 234, 0, 400, [(0, "#8FD3F4"), (0.6, "#CFEFFF"), (1, "#FFE8B0")]),
           None, 8)
    sc.disc(svg, 450, 282, 16, "#FFF4DC", "#FFC857")
    b.path(svg, "M302,350 Q350,320 400,340 T498,332 V370 H302 Z", "#7BC67E")
    b.path(svg, "M302,370 H498 V392 C498,396 494,400 490,400 H310 C306,400 302,396 302,392 Z", "#3FA7C9")
    b.line(svg, "M320,380 h30 M380,388 h40 M440,378 h30", "#BDEBF5", 2.5)
    # heart (liked), comment and share under the photo, the bookmark at the far end
    b.path(svg, "M316,424 C304,414 304,404 312,402 C316,401 316,404 316,406 C316,404 316,401 320,402 "
                "C328,404 328,414 316,424 Z", "#FF7B54", "#E85A3C", 1.5)
    b.path(svg, "M340,405 h20 v13 h-13 l-5,5 v-5 h-2 Z", "none", "#2A6F8F", 2.2)
    b.path(svg, "M372,420 l9,-14 l9,14", "none", "#2A6F8F", 2.2)
    b.path(svg, "M484,404 h12 v18 l-6,-5 l-6,5 Z", "none", "#2A6F8F", 2.2)
    svg.text("1,284 likes", 304, 442, "#2B2140", size=9.5, anchor="start")
    svg.text("anna.sunshine", 304, 456, "#2B2140", size=9, anchor="start")
    svg.text("lake day with the whole crew!", 304 + k.text_width("anna.sunshine ", size=9), 456, "#4A4060",
             font="quicksand-medium", size=9, anchor="start")
    svg.text("#bellwater #summer", 304, 468, "#1E9C9C", font="quicksand-medium", size=9, anchor="start")
    # the next post peeking in
    avatar(svg, 314, 492, "#6E4530", "#1C1414", "#3FAE5A")
    svg.text("chris.codes", 330, 491, "#2B2140", size=10.5, anchor="start")
    svg.text("Driftwood Café", 330, 502, "#8A7F96", font="quicksand-medium", size=8, anchor="start")
    b.rect(svg, 302, 510, 196, 38, svg.linear(0, 510, 0, 548, [(0, "#FF8A65"), (1, "#FFD98A")]), None, 8)
    b.path(svg, "M302,548 V536 Q330,526 360,534 T420,530 T498,536 V548 Z", "#C86B98", None, 0, 0.6)
    # the "new splash" button
    b.circle(svg, 474, 510, 24, "#FF7B54", "#E85A3C", 3)
    b.line(svg, "M474,498 v24 M462,510 h24", "#FFFFFF", 4.5)
    # glass glint
    b.path(svg, "M300,300 L360,140 L390,140 L320,330 Z", "#FFFFFF", None, 0, 0.12)
    svg.add("</g>")


def avatar(svg, x, y, skin, hair, ring):
    """A poster's round avatar: a tiny head and shoulders in a ring of their own colour."""
    b.circle(svg, x, y, 11, "#8FD3F4", ring, 2.2)
    b.path(svg, f"M{x - 7},{y + 10} C{x - 6},{y + 4} {x + 6},{y + 4} {x + 7},{y + 10} Z", ring)
    b.circle(svg, x, y - 1, 4.6, skin)
    b.path(svg, f"M{x - 5},{y - 1} C{x - 5},{y - 7} {x + 5},{y - 7} {x + 5},{y - 2} C{x + 2},{y - 4} {x - 2},{y - 4} "
                f"{x - 5},{y - 1} Z", hair)


# ------------------------------------------------------------------------------------------------
# 18: the Ferris wheel at the county fairgrounds, at night
# ------------------------------------------------------------------------------------------------

@scene(18)
def ferris_wheel(svg):
    sc.sky(svg, [(0, "#141B33"), (0.6, "#1F2A4D"), (1, "#3C3F77")], 0, 600)
    sc.stars(svg, 60, 181, 0, 300)
    cx, cy, r = 400, 290, 180
    sc.glow(svg, cx, cy, 300, "#C86B98", 0.35)
    # legs and hub
    b.line(svg, f"M{cx},{cy} L{cx - 110},520 M{cx},{cy} L{cx + 110},520", "#4A4A78", 10)
    b.line(svg, f"M{cx - 70},440 L{cx + 70},440", "#4A4A78", 6)
    spokes = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        spokes.append(f"M{cx},{cy} L{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    b.line(svg, " ".join(spokes), "#8E86C0", 2.5)
    b.circle(svg, cx, cy, r, "none", "#8E86C0", 5)
    b.circle(svg, cx, cy, r * 0.62, "none", "#6B6BA0", 3)
    colours = ["#FFC857", "#FF7B54", "#5FC0DB", "#F58FA0", "#B5E08A"]
    for i in range(48):
        a = 2 * math.pi * i / 48
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        c = colours[i % len(colours)]
        b.bulb_glow(svg, x, y, 12, c, 0.7)
        b.circle(svg, x, y, 3.2, c)
    for i in range(16):
        a = 2 * math.pi * i / 16
        for t in (0.35, 0.7):
            x, y = cx + r * t * math.cos(a), cy + r * t * math.sin(a)
            b.circle(svg, x, y, 2.4, colours[(i + int(t * 10)) % len(colours)])
    # gondolas hanging from the rim
    for i in range(8):
        a = 2 * math.pi * i / 8 + math.pi / 8
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        c, e = [("#E85A3C", "#A83A26"), ("#2A6F8F", "#1B4560"), ("#FFB347", "#C9962E"), ("#4E9F5C", "#2F6E4A")][i % 4]
        b.line(svg, f"M{x:.1f},{y:.1f} v12", "#8E86C0", 2)
        b.path(svg, f"M{x - 14:.1f},{y + 12:.1f} h28 l-3,22 h-22 Z", c, e, 2)
        b.rect(svg, x - 16, y + 8, 32, 6, c, e, 3)
    sc.glow(svg, cx, cy, 30, "#FFE8B0", 0.9)
    b.circle(svg, cx, cy, 12, "#FFE8B0", "#C9962E")
    # ground, lit from the wheel and the stalls
    b.band(svg, 500, 600, [(0, "#2B2B44"), (1, "#1E1E33")])
    b.spill_glow(svg, 400, 540, 360, 70, "#FFB36B", 0.35)
    b.spill_glow(svg, 400, 520, 220, 40, "#F58FA0", 0.3)
    # strings of lights across the front
    b.fairy_lights(svg, 0, 380, 260, 400, 20, 12, ("#FFC857", "#FF7B54", "#5FC0DB", "#F58FA0"))
    b.fairy_lights(svg, 540, 400, 800, 380, 20, 12, ("#FFC857", "#FF7B54", "#5FC0DB", "#F58FA0"))
    # a striped tent on the left
    b.path(svg, "M120,520 L150,430 L230,380 L310,430 L340,520 Z", "#FFF4DC", "#C9B79A")
    for x0 in (150, 196, 242, 288):
        b.path(svg, f"M{x0 + 8},{520} L{x0 + 20},{430} L{x0 + 40},{430} L{x0 + 34},{520} Z", "#E85A3C", None, 0, 0.9)
    b.path(svg, "M150,430 L230,380 L310,430 Z", "#E85A3C", "#A83A26")
    b.line(svg, "M230,380 V360", "#C9B79A", 3)
    b.path(svg, "M230,360 l18,6 l-18,6 Z", "#FFC857")
    b.path(svg, "M210,520 C210,470 250,470 250,520 Z", "#3A2350")
    # Madam Estella's purple tent with the painted crystal ball, its ball clear of the right portrait
    svg.add('<g transform="translate(-56 0)">')
    b.path(svg, "M470,540 C480,480 520,430 560,410 C600,430 640,480 650,540 Z", "#6B4A9E", "#4A2E78")
    b.path(svg, "M560,410 C556,450 548,500 540,540 L580,540 C572,500 564,450 560,410 Z", "#8A66C0", None, 0, 0.7)
    b.line(svg, "M560,410 V392", "#C9B79A", 3)
    b.circle(svg, 560, 390, 5, "#FFC857")
    b.circle(svg, 560, 470, 22, "#B8A8E8", "#FFC857", 3)
    b.circle(svg, 553, 463, 7, "#E6DEFA", None, 0, 0.8)
    b.path(svg, "M540,494 h40 l-6,8 h-28 Z", "#FFC857", "#C9962E", 1.5)
    for x, y in [(500, 500), (620, 500), (530, 440), (590, 440)]:
        sc.sparkle(svg, x, y, 6, "#FFC857")
    svg.add("</g>")
    # a food stall at the right edge
    b.rect(svg, 660, 440, 140, 90, "#FFF4DC", "#C9B79A", 3)
    b.path(svg, "M650,440 h160 l-10,-30 h-140 Z", "#5FC0DB", "#2D7FA6")
    b.rect(svg, 676, 460, 108, 40, "#3A2350", "#1A1428", 3)
    sc.glow(svg, 730, 480, 60, "#FFC857", 0.6)
    b.line(svg, "M680,472 H780", "#8A5A3C", 3)
    for i, c in enumerate(["#F58FA0", "#FFC857", "#5FC0DB", "#B5E08A", "#FF7B54", "#C86B98"]):
        b.circle(svg, 688 + i * 17, 464, 7, c, "#2B2140", 1.2)
    b.rect(svg, 670, 500, 120, 8, "#C99A6B", "#8A5A3C", 2)
    for i in range(7):
        x = 656 + i * 24
        sc.glow(svg, x, 414, 10, "#FFC857", 0.7)
        b.circle(svg, x, 414, 3, "#FFE8B0")
    # a popcorn stall at the left edge
    b.rect(svg, 0, 450, 100, 80, "#FFF4DC", "#C9B79A", 3)
    b.path(svg, "M-10,450 h120 l-8,-26 h-112 Z", "#E85A3C", "#A83A26")
    b.rect(svg, 12, 466, 74, 36, "#3A2350", "#1A1428", 3)
    sc.glow(svg, 50, 484, 50, "#FFE8B0", 0.6)
    for x, y in [(26, 486), (38, 480), (50, 488), (62, 482), (74, 488), (44, 494), (60, 494)]:
        b.circle(svg, x, y, 5, "#FFF4DC", "#E0B884", 1)
    b.line(svg, "M0,560 H800", "#3A3A58", 2, 0.6)
    # the ticket booth at the foot of the wheel, with its striped awning and a lit window
    b.shadow(svg, 400, 540, 50, 6)
    b.rect(svg, 372, 474, 56, 64, "#FFF4DC", "#C9B79A", 3)
    b.rect(svg, 382, 488, 36, 24, "#FFC857", "#C9962E", 3)
    b.bulb_glow(svg, 400, 500, 40, "#FFC857", 0.5)
    b.path(svg, "M364,476 h72 l-6,-16 h-60 Z", "#E85A3C", "#A83A26", 2)
    b.line(svg, "M382,460 l-4,16 M400,460 v16 M418,460 l4,16", "#FFF4DC", 4, 0.9)
    b.rect(svg, 378, 514, 44, 6, "#C99A6B", "#8A5A3C", 2)
    # hay bales and a lamp post on the trampled ground
    for x, y in ((330, 560), (480, 566), (458, 552)):
        b.rect(svg, x - 24, y - 16, 48, 24, "#C9A24A", "#8A6A2A", 4)
        b.line(svg, f"M{x - 24},{y - 6} h48 M{x - 8},{y - 16} v24 M{x + 8},{y - 16} v24", "#8A6A2A", 1.5, 0.7)
    b.line(svg, "M300,548 V396", "#4A4A68", 4)
    b.bulb_glow(svg, 300, 392, 40, "#FFE8B0", 0.7)
    b.circle(svg, 300, 392, 6, "#FFE8B0", "#C9962E", 1.5)


# ------------------------------------------------------------------------------------------------
# 13: the Lantern nightclub, empty and a little unreal
# ------------------------------------------------------------------------------------------------

@scene(13)
def nightclub(svg):
    b.band(svg, 0, 600, [(0, "#141B33"), (0.5, "#2B2140"), (1, "#3A2350")])
    # back wall with soft haze
    b.rect(svg, 0, 140, 800, 320, svg.linear(0, 140, 0, 460, [(0, "#2B2140"), (1, "#3C3F77")]))
    # coloured spotlights from the ceiling rig
    for x0, x1, c in [(200, 360, "#D63C8F"), (400, 420, "#2EC4C4"), (600, 470, "#FFC857"), (300, 220, "#2EC4C4"),
                      (520, 640, "#D63C8F")]:
        fill = svg.linear(0, 120, 0, 560, [(0, c, 0.45), (1, c, 0.05)])
        b.poly(svg, [(x0 - 8, 120), (x0 + 8, 120), (x1 + 80, 560), (x1 - 80, 560)], fill)
    b.rect(svg, 0, 110, 800, 12, "#4A4A68", "#2B2B44", 2)
    for x in (200, 300, 400, 520, 600):
        b.rect(svg, x - 12, 116, 24, 18, "#2B2B44", "#1A1428", 4)
    # paper lanterns strung across
    for row, y0 in ((0, 60), (1, 96)):
        b.line(svg, f"M0,{y0} Q400,{y0 + 50} 800,{y0}", "#5C3B28", 1.5)
        for i in range(9):
            t = (i + 0.5 + row * 0.5) / (9 + row * 0.5)
            x = 800 * t
            y = y0 + 50 * 2 * t * (1 - t) * 2 * 0.5 + 14
            c = ["#FF7B54", "#FFC857", "#F58FA0", "#5FC0DB", "#C86B98"][(i + row * 2) % 5]
            sc.glow(svg, x, y + 12, 36, c, 0.5)
            b.ellipse(svg, x, y + 12, 16, 14, c, "#3A2350", 1.5)
            b.line(svg, f"M{x - 14},{y + 8} h28 M{x - 14},{y + 16} h28", "#3A2350", 1, 0.5)
    # haze bands
    for y, o in [(260, 0.3), (330, 0.25), (420, 0.3)]:
        b.mist(svg, y, 60, "#E6DEFA", o)
    # bar with glowing bottles on the right
    b.rect(svg, 560, 200, 240, 10, "#5C3B28", "#3A2418", 2)
    b.rect(svg, 560, 260, 240, 10, "#5C3B28", "#3A2418", 2)
    rng = random.Random(131)
    for shelf in (200, 260):
        x = 572
        while x < 790:
            h = rng.uniform(26, 44)
            c = rng.choice(["#FFC857", "#5FC0DB", "#F58FA0", "#B5E08A", "#FF9F43"])
            sc.glow(svg, x + 5, shelf - h / 2, 18, c, 0.4)
            b.path(svg, f"M{x},{shelf} v{-h * 0.6:.1f} q0,-6 4,-8 v{-h * 0.3:.1f} h3 v{h * 0.3:.1f} q4,2 4,8 "
                        f"v{h * 0.6:.1f} Z", c, "#2B2140", 1.2, 0.9)
            x += 16
    b.rect(svg, 560, 380, 240, 18, "#8A5A3C", "#5C3B28", 3)
    b.rect(svg, 570, 398, 230, 110, "#5C3B28", "#3A2418", 2)
    b.line(svg, "M570,420 H800", "#D63C8F", 3, 0.8)
    # the DJ booth in the middle with a laptop and turntables
    b.rect(svg, 280, 360, 240, 18, "#3A3A58", "#1A1428", 4)
    b.rect(svg, 290, 378, 220, 110, "#2B2B44", "#1A1428", 4)
    b.line(svg, "M300,440 H500", "#2EC4C4", 4, 0.9)
    b.line(svg, "M300,452 H500", "#D63C8F", 3, 0.7)
    for x in (320, 480):
        b.ellipse(svg, x, 360, 36, 10, "#1A1428", "#4A4A68", 2)
        b.ellipse(svg, x, 360, 10, 3, "#FFC857")
    b.path(svg, "M370,360 L380,320 L430,320 L440,360 Z", "#C9C6D6", "#8A8A9E", 2)
    b.path(svg, "M376,356 L384,326 L426,326 L434,356 Z", "#5FC0DB", None, 0, 0.9)
    sc.glow(svg, 405, 340, 60, "#5FC0DB", 0.4)
    # tiny dance floor with lit tiles, in perspective towards the booth
    vp, y0, y1 = (400, 250), 494, 600
    ys = [y0, 522, 556, y1]
    for r in range(3):
        for c in range(8):
            pts = []
            for y, xi in ((ys[r], c), (ys[r], c + 1), (ys[r + 1], c + 1), (ys[r + 1], c)):
                xb = 100 + xi * 75
                s_ = (y - vp[1]) / (y1 - vp[1])
                pts.append((vp[0] + (xb - vp[0]) * s_, y))
            colour = ["#D63C8F", "#2EC4C4", "#FFC857", "#6B5B95"][(r + c) % 4]
            b.poly(svg, pts, colour, "#1A1428", 2, 0.8 if (r * 3 + c) % 3 == 0 else 0.5)


# ------------------------------------------------------------------------------------------------
# 6: the upstairs bathroom, towards the mirror over the sink
# ------------------------------------------------------------------------------------------------

@scene(6)
def bathroom(svg):
    b.wall(svg, 0, 340, "#EAF4F2", "#DCEDEA")
    # tiled lower wall
    b.rect(svg, 0, 340, 800, 260, "#BFE3E0")
    b.line(svg, " ".join(f"M0,{y} H800" for y in range(360, 600, 26)), "#FFFFFF", 2.5, 0.9)
    b.line(svg, " ".join(f"M{x},340 V600" for x in range(20, 800, 40)), "#FFFFFF", 2.5, 0.9)
    b.rect(svg, 0, 334, 800, 10, "#FFFFFF", "#9CC8C4", 2)
    # little frosted window top left, soft light
    b.spill_glow(svg, 170, 220, 160, 130, "#FFFFFF", 0.5)
    b.glowing_pane(svg, 120, 150, 100, 110, [(0, "#FFFFFF"), (1, "#E6F2F6")], "#FFFFFF", "#9CC8C4", (0, 1))
    b.line(svg, "M130,168 l24,-10 M130,210 l60,-30 M150,240 l50,-26", "#FFFFFF", 6, 0.8)
    # the mirror over the sink, with sticky notes
    b.rect(svg, 290, 140, 220, 200, "#C99A6B", DARK, 12)
    b.rect(svg, 302, 152, 196, 176, svg.linear(302, 152, 498, 328, [(0, "#E8F6FB"), (0.5, "#BFDCE8"), (1, "#DDEFF5")]),
           "#8AA8B4", 6)
    b.line(svg, "M320,200 l40,-40 M320,240 l70,-70 M440,320 l50,-50", "#FFFFFF", 6, 0.6)
    for x, y, a, c in [(318, 170, -6, "#FFE066"), (452, 166, 5, "#F58FA0"), (440, 270, -3, "#B5E08A")]:
        svg.add(f'<g transform="rotate({a} {x + 20} {y + 20})">')
        b.rect(svg, x, y, 40, 40, c, "#C9B070", 0, 1)
        svg.add("</g>")
    svg.add('<g transform="rotate(-3 400 230)">')
    b.rect(svg, 340, 208, 120, 44, "#FFE066", "#C9B070", 0, 1.2)
    svg.text("YOU GOT THIS", 400, 236, "#2A6F8F", font="quicksand", size=15)
    b.line(svg, "M356,242 q44,6 88,0", "#E85A3C", 2)
    svg.add("</g>")
    # sink and counter
    b.rect(svg, 250, 360, 300, 20, "#FFFFFF", "#9CC8C4", 6)
    b.path(svg, "M290,366 C300,400 500,400 510,366 Z", "#F4FAFA", "#9CC8C4")
    b.line(svg, "M400,362 V346 Q400,338 410,338 H420", "#C9D6DD", 6)
    b.rect(svg, 270, 380, 260, 160, "#FFF4DC", "#C9B79A", 6)
    b.line(svg, "M400,390 V530", "#C9B79A", 2.5)
    b.circle(svg, 388, 460, 5, "#C9D6DD", "#8FA4B0", 1.5)
    b.circle(svg, 412, 460, 5, "#C9D6DD", "#8FA4B0", 1.5)
    # toothbrushes in a mug
    b.line(svg, "M312,360 L306,318 M322,360 L326,314 M330,360 L338,322", "#5FC0DB", 4)
    b.line(svg, "M306,318 l-2,-10 M326,314 l1,-10 M338,322 l3,-10", "#FFFFFF", 6)
    b.line(svg, "M322,360 L326,314", "#FF7B54", 4)
    b.path(svg, "M302,334 h36 l-3,30 h-30 Z", "#FFC857", "#C9962E")
    # hairdryer on the counter
    b.path(svg, "M450,336 C450,320 500,320 500,336 C500,352 450,352 450,336 Z", "#F58FA0", "#C86B98")
    b.rect(svg, 496, 328, 22, 16, "#F58FA0", "#C86B98", 4)
    b.line(svg, "M470,350 L464,362 M464,362 C470,370 480,366 486,362", "#C86B98", 4)
    # the towel with lighthouses on a rail at the right
    b.line(svg, "M600,240 H720", "#C9D6DD", 6)
    b.path(svg, "M610,240 h100 v170 q-50,10 -100,0 Z", "#FFFFFF", "#C9B79A")
    b.rect(svg, 610, 380, 100, 12, "#5FC0DB", None, 0, 0.8)
    for x in (630, 660, 690):
        b.path(svg, f"M{x - 6},350 L{x - 3},300 L{x + 3},300 L{x + 6},350 Z", "#FFFFFF", "#E85A3C", 1.5)
        b.rect(svg, x - 5, 318, 10, 8, "#E85A3C")
        b.path(svg, f"M{x - 6},300 L{x},290 L{x + 6},300 Z", "#E85A3C")
        b.rect(svg, x - 2, 294, 4, 4, "#FFC857")
    # floor
    b.tiles(svg, 540, "#F4FAFA", "#D6EAE8", "#9CC8C4", vp=(400, 300), count=14, rows=3)
    b.ellipse(svg, 400, 580, 140, 16, "#8FD3F4", "#5F8FA6", 2, 0.8)
    # a light bar over the mirror, a glass shelf with bottles, a plant on the window sill, a soap pump
    sc.glow(svg, 400, 150, 160, "#FFF4DC", 0.5)
    b.rect(svg, 330, 124, 140, 12, "#FFF4DC", "#C9B79A", 6, 1.5)
    for x in (350, 380, 410, 440):
        b.circle(svg, x + 5, 130, 3, "#FFE8B0")
    b.rect(svg, 596, 186, 130, 8, "#DDEFF5", "#8FA4B0", 3, 1.5)
    for x, h, c, e in [(606, 30, "#FF9F43", "#C9702A"), (626, 40, "#5FC0DB", "#2D7FA6"), (650, 24, "#C86B98", "#8E4F7E"),
                       (672, 34, "#7BC67E", "#4E9F5C"), (694, 28, "#FFF4DC", "#C9B79A")]:
        b.rect(svg, x, 186 - h, 16, h, c, e, 4, 1.5)
        b.rect(svg, x + 4, 180 - h, 8, 7, "#FFFFFF", e, 2, 1.2)
    b.plant(svg, 170, 268, 0.5)
    b.rect(svg, 272, 340, 18, 24, "#FFF4DC", "#C9B79A", 4, 1.5)
    b.line(svg, "M281,340 v-8 h8", "#8FA4B0", 3)


# ------------------------------------------------------------------------------------------------
# 2: Second Wind, Beth's vintage shop
# ------------------------------------------------------------------------------------------------

@scene(2)
def vintage_shop(svg):
    b.wall(svg, 0, 470, "#FBE6D2", "#F2D0B0")
    # the front window, half painted with a lake sunset
    b.spill_glow(svg, 400, 240, 300, 200, "#FFFFFF", 0.45)
    b.rect(svg, 250, 132, 300, 190, "#FFFFFF", "#C9B79A", 4)
    b.rect(svg, 262, 144, 276, 166, svg.linear(0, 144, 0, 310, [(0, "#CFEFFF"), (1, "#FFF4DC")]), "#C9B79A", 3)
    b.rect(svg, 262, 144, 150, 166, svg.linear(0, 144, 0, 310, [(0, "#C86B98"), (0.55, "#FF8A65"), (1, "#FFD98A")]))
    b.circle(svg, 350, 240, 20, "#FFF4DC", None, 0, 0.9)
    b.path(svg, "M262,256 Q300,238 340,250 T412,246 V262 H262 Z", "#8E4F7E")
    b.rect(svg, 262, 262, 150, 48, "#6B5B95")
    b.line(svg, "M300,276 h40 M330,290 h50", "#FFD98A", 3, 0.8)
    b.path(svg, "M412,144 C418,170 406,190 414,214 C420,240 408,268 414,310", "none", "#FF8A65", 5, 0.7)
    b.rect(svg, 470, 250, 18, 40, "#FFC857", "#C9962E", 4)
    b.line(svg, "M479,250 V226", "#8A5A3C", 4)
    b.line(svg, "M400,144 V310 M262,226 H538", "#FFFFFF", 6, 0.5)
    # floor
    b.floorboards(svg, 470, "#C99A6B", "#A87A50", DARK, vp=(400, 220))
    b.ellipse(svg, 400, 560, 200, 30, "#C86B98", "#8E4F7E", 2, 0.8)
    # racks of colourful dresses and jackets either side
    for x0, x1, seed in ((20, 240, 21), (560, 780, 22)):
        b.line(svg, f"M{x0},180 H{x1} M{x0 + 10},180 V470 M{x1 - 10},180 V470", "#8A8A9E", 5)
        rng = random.Random(seed)
        x = x0 + 14
        while x < x1 - 24:
            w = rng.uniform(22, 30)
            c = rng.choice([("#E85A3C", "#A83A26"), ("#FFC857", "#C9962E"), ("#5FC0DB", "#2D7FA6"),
                            ("#7BC67E", "#4E9F5C"), ("#C86B98", "#8E4F7E"), ("#FF9F43", "#C9702A"),
                            ("#2A6F8F", "#1B4560"), ("#F58FA0", "#C86B98")])
            ln = rng.uniform(150, 230)
            b.line(svg, f"M{x + w / 2},{176} q0,-8 6,-8", "#8A8A9E", 2)
            b.path(svg, f"M{x},{190} Q{x + w / 2},{184} {x + w},{190} L{x + w + 8},{190 + ln} L{x - 8},{190 + ln} Z",
                   c[0], c[1], 2)
            x += w * 0.75
    # a shelf of striped hat boxes above the left rack
    b.rect(svg, 30, 150, 200, 8, WOOD, DARK, 2)
    for x, r, c in [(70, 18, "#F58FA0"), (118, 22, "#5FC0DB"), (170, 16, "#FFC857")]:
        b.rect(svg, x - r, 150 - r * 1.3, 2 * r, r * 1.3, c, "#8A5A3C", 4)
        b.line(svg, f"M{x - r},{150 - r * 0.9:.1f} h{2 * r} M{x - r},{150 - r * 0.5:.1f} h{2 * r}", "#FFF4DC", 3)
        b.rect(svg, x - r - 3, 150 - r * 1.3 - 6, 2 * r + 6, 8, c, "#8A5A3C", 3)
    # hat stands
    for hx, colours in ((262, ("#E0B884", "#C9702A")), (540, ("#C86B98", "#6B5B95"))):
        b.line(svg, f"M{hx},470 V340", DARK, 5)
        b.line(svg, f"M{hx - 20},470 h40", DARK, 5)
        b.ellipse(svg, hx, 340, 34, 8, colours[0], "#8A5A3C")
        b.path(svg, f"M{hx - 18},340 C{hx - 18},318 {hx + 18},318 {hx + 18},340 Z", colours[0], "#8A5A3C")
        b.rect(svg, hx - 18, 332, 36, 6, colours[1])
    # a low rail of jackets between the mannequin and the fitting room, boots and a handbag beneath
    b.line(svg, "M448,360 H568 M456,360 V470 M560,360 V470 M446,470 h20 M550,470 h20", "#8A8A9E", 4)
    rng_j = random.Random(23)
    for i, (c, e) in enumerate([("#8A5A3C", "#5C3B28"), ("#2B3A67", "#1A2448"), ("#C9A24A", "#8A6A2A"),
                                ("#4E9F5C", "#2F6E4A"), ("#E07A45", "#A8502C")]):
        x = 462 + i * 19
        ln = rng_j.uniform(60, 84)
        b.path(svg, f"M{x},364 h18 l4,{ln:.0f} h-26 Z", c, e, 2)
        b.line(svg, f"M{x + 9},364 q0,-8 6,-8", "#8A8A9E", 2)
        b.line(svg, f"M{x + 9},368 v{ln - 8:.0f}", e, 1.5, 0.7)
    for x in (470, 494):
        b.path(svg, f"M{x},470 v-34 h14 v26 q12,0 12,8 Z", "#5C3B28", "#3A2418", 2)
    b.path(svg, "M520,470 q0,-24 20,-24 q20,0 20,24 Z", "#C86B98", "#8E4F7E", 2)
    b.path(svg, "M528,448 q12,-16 24,0", "none", "#8E4F7E", 3)
    # Lily's paint pot and brushes on the window sill
    b.rect(svg, 490, 300, 22, 18, "#5FC0DB", "#2D7FA6", 3, 1.5)
    b.line(svg, "M496,300 l-6,-24 M504,300 l8,-22", "#8A5A3C", 3)
    b.circle(svg, 490, 276, 3, "#FF8A65")
    b.circle(svg, 512, 278, 3, "#C86B98")
    # hat boxes stacked on the floor by the counter
    for y, w, c in ((536, 60, "#F58FA0"), (506, 48, "#FFF4DC"), (482, 36, "#5FC0DB")):
        b.rect(svg, 300 - w / 2, y - 26, w, 28, c, "#8A5A3C", 4, 2)
        b.rect(svg, 300 - w / 2 - 3, y - 30, w + 6, 8, c, "#8A5A3C", 3, 2)
        b.line(svg, f"M{300 - w / 2},{y - 10} h{w}", "#C86B98" if c != "#F58FA0" else "#FFF4DC", 3)
    # the mannequin in a red polka-dot dress in the middle
    b.shadow(svg, 400, 504, 70, 10)
    b.line(svg, "M400,502 V430 M376,502 L400,490 L424,502", DARK, 5)
    b.ellipse(svg, 400, 258, 20, 24, "#F2D7A6", "#C99A6B")
    b.line(svg, "M400,282 V296", "#C99A6B", 8)
    b.path(svg, "M364,300 C376,292 424,292 436,300 L428,360 C440,390 450,420 456,444 Q400,454 344,444 "
                "C350,420 360,390 372,360 Z", "#E85A3C", "#A83A26", 2.5)
    for x, y in [(384, 316), (412, 322), (396, 346), (372, 390), (420, 380), (396, 410), (362, 432), (410, 436),
                 (436, 420), (384, 440)]:
        b.circle(svg, x, y, 5, "#FFF4DC")
    b.path(svg, "M372,360 C390,368 410,368 428,360", "none", "#A83A26", 3)
    # counter with an old till on the left front
    b.rect(svg, 60, 400, 200, 16, "#8A5A3C", BARK, 3)
    b.rect(svg, 70, 416, 180, 90, WOOD, DARK, 2)
    b.path(svg, "M120,400 L128,350 L200,350 L208,400 Z", "#C9A020", "#8A6A10")
    b.rect(svg, 136, 330, 56, 22, "#FFE066", "#8A6A10", 3)
    b.line(svg, " ".join(f"M{132 + i * 12},368 h6 M{136 + i * 12},384 h6" for i in range(6)), "#5C3B28", 3)
    # velvet curtain of the fitting room on the right front
    b.rect(svg, 600, 120, 200, 10, "#8A8A9E", "#5A5A6E", 2)
    b.path(svg, "M604,130 C620,250 600,380 616,520 L800,520 L800,130 Z", "#8E2A4A", "#5E1C32", 2.5)
    b.line(svg, "M640,140 C650,260 636,380 648,516 M690,140 C700,260 686,380 698,516 M740,140 C750,260 736,380 748,516",
           "#5E1C32", 3, 0.7)


# ------------------------------------------------------------------------------------------------
# 9: the Hermit's cabin (the legend), in eerie moonlight
# ------------------------------------------------------------------------------------------------

@scene(9)
def hermit_cabin(svg):
    sc.sky(svg, [(0, "#10162B"), (0.6, "#1F2A4D"), (1, "#2E3766")], 0, 460)
    sc.stars(svg, 60, 91, 0, 240)
    sc.glow(svg, 620, 80, 150, "#CFEFFF", 0.5)
    sc.disc(svg, 620, 80, 30, "#FFF4DC", "#DCDCE6")
    b.circle(svg, 608, 74, 6, "#C9C6D6", None, 0, 0.5)
    b.circle(svg, 630, 92, 4, "#C9C6D6", None, 0, 0.5)
    far = sc.ridge(svg, 360, 12, "#1E2848", 92, 600, waves=4)
    sc.pine_row(svg, far, "#1A2240", 93, every=13, hmin=80, hmax=150)
    b.band(svg, 420, 600, [(0, "#1E2C3A"), (1, "#16222E")])
    # the tumbledown log cabin with a sagging roof
    b.rect(svg, 290, 320, 220, 130, "#4A3A3A", "#2B2028")
    b.line(svg, " ".join(f"M290,{y} Q400,{y + 4} 510,{y}" for y in range(332, 450, 16)), "#2B2028", 3)
    for y in range(332, 450, 16):
        b.circle(svg, 290, y, 6, "#5A4848", "#2B2028", 1.5)
        b.circle(svg, 510, y, 6, "#5A4848", "#2B2028", 1.5)
    b.path(svg, "M270,326 L330,250 Q400,270 470,246 L532,326 Q400,312 270,326 Z", "#3A2E34", "#221A24")
    b.line(svg, "M300,300 Q400,290 500,296 M286,316 Q400,304 516,312", "#221A24", 2.5)
    b.line(svg, "M470,246 L476,226 L490,226 L488,260", "#221A24", 8)
    # the one small window glowing yellow
    sc.glow(svg, 350, 372, 90, "#FFC857", 0.8)
    b.rect(svg, 330, 356, 40, 32, "#FFC857", "#2B2028", 3)
    b.line(svg, "M350,356 V388 M330,372 H370", "#8A5A3C", 2.5)
    b.path(svg, "M420,450 L420,366 L470,364 L472,450 Z", "#2B2028")
    b.line(svg, "M426,380 L466,440", "#4A3A3A", 3)
    # crooked path up to the door
    b.path(svg, "M440,452 C460,480 360,500 380,530 C400,560 300,580 320,600 L420,600 C400,580 480,560 470,530 "
                "C460,500 500,480 470,452 Z", "#3C4A5A")
    # pines framing it
    for x, h, base in [(150, 380, 480), (230, 260, 440), (600, 280, 440), (680, 400, 480), (40, 480, 560),
                       (770, 500, 560)]:
        b.tall_pine(svg, x, base, h, "#10162B")
    # an owl on a bare branch
    b.path(svg, "M520,210 C560,200 600,206 640,196", "none", "#10162B", 6)
    b.path(svg, "M566,204 C556,204 552,190 554,178 L558,170 L564,176 H572 L578,170 L582,178 C584,190 580,204 570,204 Z",
           "#0A0E1C")
    b.circle(svg, 563, 184, 2.6, "#FFC857")
    b.circle(svg, 573, 184, 2.6, "#FFC857")
    # mist on the ground
    for y, o in [(446, 0.5), (490, 0.4), (540, 0.35)]:
        b.mist(svg, y, 44, "#CFEFFF", o)


# ------------------------------------------------------------------------------------------------
# 11: the Starlite Six auditorium
# ------------------------------------------------------------------------------------------------

@scene(11)
def auditorium(svg):
    b.band(svg, 0, 600, [(0, "#1A1428"), (1, "#2B2140")])
    # the big screen glowing white-blue
    sc.glow(svg, 400, 220, 420, "#CFEFFF", 0.35)
    b.rect(svg, 130, 70, 540, 250, svg.linear(0, 70, 0, 320, [(0, "#E6F6FF"), (1, "#BFE0F2")]), "#3A3A58", 4)
    b.path(svg, "M100,60 C120,140 120,260 100,340 L60,340 L60,60 Z", "#8E2A3A", "#5E1C2A")
    b.path(svg, "M700,60 C680,140 680,260 700,340 L740,340 L740,60 Z", "#8E2A3A", "#5E1C2A")
    # side walls
    b.poly(svg, [(0, 0), (60, 50), (60, 380), (0, 470)], "#241C36")
    b.poly(svg, [(800, 0), (740, 50), (740, 380), (800, 470)], "#241C36")
    # exit signs in green on the side walls
    for x in (2, 742):
        sc.glow(svg, x + 28, 212, 44, "#4EE08A", 0.5)
        b.rect(svg, x, 200, 56, 24, "#1E6A3A", "#0E3A20", 3)
        svg.text("EXIT", x + 28, 218, "#B5FFCA", size=15)
    # wall sconces on the side walls
    for x in (30, 770):
        sc.glow(svg, x, 300, 50, "#FFB347", 0.55)
        b.path(svg, f"M{x - 10},296 h20 l-4,14 h-12 Z", "#C9962E", "#8A6A10", 1.5)
    # the projector beam with dust in it, from behind
    beam = svg.linear(400, 0, 400, 300, [(0, "#FFFFFF", 0.28), (1, "#FFFFFF", 0.06)])
    b.poly(svg, [(380, 0), (420, 0), (660, 300), (140, 300)], beam)
    rng = random.Random(111)
    for _ in range(60):
        y = rng.uniform(10, 290)
        half = 20 + (y / 300) * 240
        x = 400 + rng.uniform(-half, half)
        b.circle(svg, x, y, rng.choice([0.8, 1.2, 1.6]), "#FFFFFF", None, 0, 0.6)
    # rows of red velvet seats, further rows smaller
    rows = [(340, 0.55), (380, 0.7), (430, 0.85), (490, 1.0), (560, 1.2)]
    for i, (y, s) in enumerate(rows):
        w = 54 * s
        count = int(800 / w) + 2
        x0 = 400 - (count / 2) * w
        shade = ["#5E1C2A", "#6E2232", "#7E2A3A", "#8E2A3A", "#A8323E"][i]
        light = ["#7E2A3A", "#8E3446", "#A83A46", "#B8404A", "#C84A50"][i]
        for j in range(count):
            x = x0 + j * w
            b.path(svg, f"M{x + 3},{y} v{-40 * s:.1f} q0,{-10 * s:.1f} {10 * s:.1f},{-10 * s:.1f} h{w - 26 * s:.1f} "
                        f"q{10 * s:.1f},0 {10 * s:.1f},{10 * s:.1f} v{40 * s:.1f} Z", light, shade, 2)
        # the screen's light catching the top of every seat back
        b.line(svg, " ".join(f"M{x0 + j * w + 10 * s:.1f},{y - 47 * s:.1f} h{w - 28 * s:.1f}" for j in range(count)),
               "#E6A0A8", 1.5 + s, 0.45)
        b.rect(svg, 0, y, 800, 60 * s, shade)
        # armrests between the seats
        b.line(svg, " ".join(f"M{x0 + j * w + 1.5:.1f},{y - 14 * s:.1f} v{12 * s:.1f}" for j in range(count + 1)),
               "#2B1420", 5 * s)
    # a spilled popcorn box on a seat in the front row
    x, y = 412, 508
    b.path(svg, f"M{x},{y} L{x + 44},{y - 12} L{x + 50},{y + 20} L{x + 8},{y + 32} Z", "#FFFFFF", "#C9B79A")
    b.line(svg, f"M{x + 12},{y - 3} L{x + 20},{y + 29} M{x + 28},{y - 7} L{x + 36},{y + 25}", "#E85A3C", 6)
    for dx, dy in [(-20, 30), (-6, 36), (10, 40), (-30, 40), (60, 30), (70, 40), (52, 44), (20, 46)]:
        b.circle(svg, x + dx, y + dy, 5, "#FFF4DC", "#E0B884", 1.2)
    for dx, dy in [(8, -8), (22, -14), (36, -16), (14, -18)]:
        b.circle(svg, x + dx, y + dy, 5, "#FFF4DC", "#E0B884", 1.2)


# ------------------------------------------------------------------------------------------------
# 4: Bellwater from Hollow Hill, a golden late-summer morning
# ------------------------------------------------------------------------------------------------

@scene(4)
def hollow_hill(svg):
    horizon = 250
    sc.sky(svg, [(0, "#8FD3F4"), (0.7, "#FFE8B0"), (1, "#FFD98A")], 0, horizon + 20)
    sc.glow(svg, 600, 200, 260, "#FFE8B0", 0.8)
    sc.disc(svg, 600, 200, 26, "#FFF4DC", "#FFC857")
    sc.cloud(svg, 200, 150, 0.9, "#FFFFFF", 0.85)
    # the lake stretching away between pine hills
    sc.ridge(svg, horizon - 10, 20, "#B8C8B0", 41, horizon + 30, waves=4)
    sc.lake(svg, horizon, [(0, "#BDEBF5"), (1, "#5FC0DB")], 420)
    sc.sun_path(svg, 600, horizon, 380, "#FFF4DC", 42, 0.6)
    b.path(svg, "M0,230 C80,226 160,250 220,290 C260,320 240,360 200,380 L0,400 Z", "#8FB88A")
    sc.pine_row(svg, [(0, 232), (100, 240), (200, 280)], "#6E9E74", 43, every=10, hmin=14, hmax=26, x0=0, x1=200)
    b.path(svg, "M800,240 C720,246 640,270 600,300 C580,320 600,340 640,350 L800,360 Z", "#8FB88A")
    sc.pine_row(svg, [(600, 300), (700, 256), (800, 244)], "#6E9E74", 44, every=10, hmin=14, hmax=26, x0=600, x1=800)
    # Gull Point with its lighthouse on the left
    b.path(svg, "M150,370 C190,350 240,344 270,356 L262,376 Z", "#9A9AA8")
    b.rect(svg, 244, 322, 8, 30, "#FFFFFF", "#B8B0C8", 1)
    b.rect(svg, 243, 318, 10, 6, "#D2483C")
    b.band(svg, 400, 600, [(0, "#A8C890"), (1, "#9CD68A")])
    b.line(svg, "M0,400 C200,412 600,412 800,400", "#BDEBF5", 4, 0.7)
    # the town: shore, streets and rooftops
    b.path(svg, "M150,420 C220,380 300,372 400,372 C500,372 580,380 660,410 L700,600 L100,600 Z", "#A8C890")
    rng = random.Random(45)
    for _ in range(60):
        x, y = rng.uniform(190, 640), rng.uniform(392, 490)
        b.circle(svg, x, y, rng.uniform(5, 9), rng.choice(["#6EAA6A", "#5E9A60", "#7BB874"]))
    roofs = ["#D2483C", "#E07A45", "#8FB8CC", "#C99A6B", "#FFF4DC", "#C86B98"]
    for row in range(4):
        for i in range(12):
            x = 220 + i * 32 + rng.uniform(-6, 6) - row * 10
            y = 396 + row * 24 + rng.uniform(-4, 4)
            if x > 600 + row * 10:
                continue
            w = rng.uniform(16, 24)
            b.rect(svg, x, y, w, 12, "#FFF4DC", "#C9B79A", 1)
            b.path(svg, f"M{x - 2},{y} L{x + w / 2},{y - 9} L{x + w + 2},{y} Z", rng.choice(roofs), None)
    # Harbor Street down to the pier, the white church steeple
    b.line(svg, "M360,500 C370,460 386,420 396,376", "#F2E6C8", 6)
    b.line(svg, "M396,376 L404,340", "#C99A6B", 4)
    b.line(svg, "M398,368 h12 M400,356 h10", "#C99A6B", 2)
    b.rect(svg, 300, 360, 20, 30, "#FFFFFF", "#C9B79A", 1)
    b.path(svg, "M300,360 L310,320 L320,360 Z", "#FFFFFF", "#C9B79A", 1)
    b.rect(svg, 306, 366, 8, 10, "#8FB8CC")
    # the marina on the right shore
    b.rect(svg, 520, 364, 26, 14, "#D9CDB5", None)
    b.path(svg, "M518,364 L533,354 L548,364 Z", "#D2483C")
    b.line(svg, "M546,376 h30 M556,376 v10", "#C99A6B", 3)
    # the fairground Ferris wheel small at the edge of town
    b.circle(svg, 620, 380, 22, "none", "#C86B98", 2.5)
    b.line(svg, "M598,380 h44 M620,358 v44 M604,364 l32,32 M604,396 l32,-32", "#C86B98", 1.5)
    b.line(svg, "M620,380 l-12,30 M620,380 l12,30", "#8E4F7E", 2)
    # Hollow Hill in the foreground with the first touch of autumn in one tree
    b.path(svg, "M0,480 C200,500 400,530 560,540 C660,546 740,540 800,530 L800,600 L0,600 Z",
           svg.linear(0, 480, 0, 600, [(0, "#9CD68A"), (1, "#7BC67E")]))
    b.path(svg, "M0,450 C80,452 160,470 260,520 L300,600 L0,600 Z", "#7BC67E", "#4E9F5C")
    # the one tree already turning: a trunk with two boughs, a crown whose blobs share one outline,
    # cel shade to the lower right, light to the upper left, and a few leaves on the wind
    b.path(svg, "M96,480 L100,380 C90,360 74,344 60,336 L66,330 C82,338 96,350 104,364 C110,346 124,332 140,326 "
                "L144,334 C128,342 116,358 112,380 L116,480 Z", BARK, "#3A2418", 2)
    crown = [(104, 300, 50), (66, 330, 38), (144, 330, 40), (80, 286, 36), (132, 282, 38), (104, 258, 34),
             (50, 352, 26), (160, 356, 28)]
    for x, y, r in crown:
        b.circle(svg, x, y, r + 2.5, "#C9702A")
    for x, y, r in crown:
        b.circle(svg, x, y, r, "#FFB347")
    for x, y, r in [(132, 340, 30), (156, 352, 20), (112, 320, 28), (70, 348, 22)]:
        b.circle(svg, x, y, r, "#FF9F43")
    for x, y, r in [(84, 276, 22), (100, 256, 18), (60, 318, 16)]:
        b.circle(svg, x, y, r, "#FFC857")
    for x, y, r in [(90, 268, 8), (104, 248, 6)]:
        b.circle(svg, x, y, r, "#FFE8B0", None, 0, 0.8)
    for x, y, a in [(190, 380, 30), (214, 420, -20), (176, 440, 60), (236, 396, 10)]:
        svg.add(f'<ellipse cx="0" cy="0" rx="6" ry="3" fill="#FF9F43" stroke="#C9702A" stroke-width="1" '
                f'transform="translate({x} {y}) rotate({a})"/>')
    b.line(svg, " ".join(f"M{x},{560 + (x % 5) * 2} l-4,-14 M{x + 6},{562} l4,-12" for x in range(10, 800, 24)),
           "#4E9F5C", 3)


# ------------------------------------------------------------------------------------------------
# bg_road_snowy: the ridge road in a snowstorm
# ------------------------------------------------------------------------------------------------

@scene("bg_road_snowy")
def road_snowy(svg):
    sc.sky(svg, [(0, "#A8B0BC"), (0.6, "#D6DAE0"), (0.9, "#F2E8D8"), (1, "#FFE8B0")], 0, 340)
    sc.glow(svg, 400, 330, 260, "#FFE8B0", 0.6)
    b.snowflakes(svg, 120, 1, "#FFFFFF", 0, 600)
    far = sc.ridge(svg, 320, 12, "#BCC4CC", 2, 360, waves=3)
    sc.pine_row(svg, far, "#AEB8C2", 3, every=12, hmin=24, hmax=44)
    b.band(svg, 330, 600, [(0, "#EEF2F6"), (1, "#DDE4EC")])
    # the two-lane road half buried, running to the glow
    b.poly(svg, [(390, 332), (410, 332), (600, 600), (200, 600)], "#9AA2AE")
    b.path(svg, "M390,332 C380,400 300,470 250,600 L200,600 Z", "#E6ECF2")
    b.path(svg, "M410,332 C430,420 520,480 560,600 L600,600 Z", "#E6ECF2")
    b.path(svg, "M392,340 C420,400 360,460 430,520 C470,560 420,580 440,600 L360,600 C380,560 330,530 350,480 "
                "C370,420 398,380 398,340 Z", "#EEF2F6", None, 0, 0.8)
    b.line(svg, "M398,336 L330,600 M402,336 L350,600", "#7A828E", 3, 0.7)
    b.line(svg, "M404,336 L470,600 M408,336 L492,600", "#7A828E", 3, 0.7)
    # snow-laden pines on both sides
    for x, base, h in [(280, 360, 110), (520, 360, 120), (200, 400, 180), (600, 400, 190), (100, 470, 280),
                       (700, 470, 300), (20, 560, 400), (790, 560, 420)]:
        b.tall_pine(svg, x, base, h, "#4A6A64")
        w = h * 0.42
        for top, bot, width in [(0.0, 0.42, 0.55), (0.22, 0.7, 0.8), (0.42, 0.9, 1.0)]:
            yt, yb = base - h + top * h, base - h + bot * h
            b.path(svg, f"M{x},{yt:.1f} L{x + w * width * 0.3:.1f},{yt + (yb - yt) * 0.45:.1f} "
                        f"Q{x},{yt + (yb - yt) * 0.3:.1f} {x - w * width * 0.35:.1f},{yt + (yb - yt) * 0.5:.1f} Z",
                   "#FFFFFF", None, 0, 0.9)
            b.path(svg, f"M{x - w * width / 2:.1f},{yb:.1f} Q{x},{yb + h * 0.05 - 8:.1f} {x + w * width / 2:.1f},{yb:.1f} "
                        f"Q{x},{yb - 10:.1f} {x - w * width / 2:.1f},{yb:.1f} Z", "#FFFFFF", None, 0, 0.9)
    # the leaning road sign, half buried
    svg.add('<g transform="rotate(-12 520 520)">')
    b.rect(svg, 514, 420, 8, 110, "#6A6E78", "#4A4E58")
    b.path(svg, "M518,380 L548,410 L518,440 L488,410 Z", "#FFC857", "#C9962E", 2.5)
    b.path(svg, "M508,420 L518,400 L528,420", "none", "#2B2140", 4)
    b.path(svg, "M518,380 L536,398 L500,398 Z", "#FFFFFF", None, 0, 0.9)
    svg.add("</g>")
    b.path(svg, "M440,540 C480,520 560,520 620,540 L640,600 L420,600 Z", "#F4F7FA")
    b.snowflakes(svg, 90, 4, "#FFFFFF", 0, 600)


def main(argv):
    keys = list(FILES)
    if argv:
        keys = [int(a) if a.isdigit() else a for a in argv]
    os.makedirs(OUT, exist_ok=True)
    for key in keys:
        if key not in SCENES:
            continue
        svg = k.Svg(W, H)
        SCENES[key](svg)
        svg.save(os.path.join(OUT, FILES[key]))
    if not argv:
        write_manifest()


def write_manifest():
    """Lists every background by its index (and bg_road_snowy by name) for the game's loader."""
    lines = ["# Story backgrounds by index (and by name), 800 x 600.",
             "# Generated by tools/art/backgrounds/make_backgrounds.py.", "", "[backgrounds]"]
    for key, name in FILES.items():
        lines.append(f'{key} = "backgrounds/story/{name}"')
    with open(MANIFEST, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
