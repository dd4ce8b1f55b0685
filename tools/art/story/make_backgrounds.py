"""Generates the story backgrounds, one 800 x 600 picture per background index of the chapters.

Run: python3 tools/art/story/make_backgrounds.py [index ...] (writes under assets/backgrounds/).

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

OUT = os.path.join(HERE, "..", "..", "..", "assets", "backgrounds")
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
    b.poly(svg, [(0, 0), (250, 0), (0, 330)], "#EED7AE")
    b.poly(svg, [(800, 0), (550, 0), (800, 330)], "#EED7AE")
    b.line(svg, "M250,0 L0,330 M550,0 L800,330", DARK, 5, 0.5)
    b.line(svg, "M120,0 L0,158 M680,0 L800,158 M190,0 L0,250 M610,0 L800,250", "#D9BF94", 3)
    # collar beam with fairy lights
    b.rect(svg, 120, 136, 560, 22, WOOD, DARK)
    b.line(svg, "M126,150 H674", DARK, 1.5, 0.4)
    b.fairy_lights(svg, 140, 160, 400, 160, 16, 9)
    b.fairy_lights(svg, 400, 160, 660, 160, 16, 9)
    # the small window with sheer curtains, glowing white
    b.spill_glow(svg, 400, 260, 220, 160, "#FFFFFF", 0.5)
    b.glowing_pane(svg, 345, 190, 110, 120, [(0, "#FFFFFF"), (1, "#FFF4DC")], "#FFFFFF", "#D9C9A6", (1, 1))
    b.sheer_curtain(svg, 330, 180, 60, 150, -1)
    b.sheer_curtain(svg, 410, 180, 60, 150, 1)
    b.line(svg, "M322,180 H478", DARK, 4)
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
    b.path(svg, "M230,520 L300,470 L520,470 L600,520 Z", "#C86B98", "#8E4F7E", 2, 0.85)
    b.line(svg, "M262,508 L310,478 L510,478 L568,508 Z", "#F58FA0", 3, 0.8, "6,6")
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
    # the open suitcase spilling clothes
    b.path(svg, "M170,540 L180,488 L320,488 L330,540 Z", "#2A6F8F", "#1B4560")
    b.path(svg, "M176,490 L186,430 L314,430 L324,490 Z", "#3A86A8", "#1B4560")
    b.path(svg, "M190,484 C210,470 240,478 256,470 C276,464 300,474 316,486 Z", "#FF7B54", "#E85A3C")
    b.path(svg, "M200,488 C230,480 260,490 300,484 L310,520 C280,528 240,526 206,520 Z", CREAM, "#D9C9A6")
    b.path(svg, "M300,520 C330,522 360,532 380,552 C350,556 320,548 300,540 Z", "#FFC857", "#C9962E")
    b.line(svg, "M210,500 H290 M214,510 H286", "#2B3A67", 4)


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
    for x, c in [(30, "#FFB347"), (200, "#8FD3F4"), (560, "#B5E08A"), (700, "#F58FA0")]:
        b.rect(svg, x, 150, 120, 80, c, "#9C8E78", 4, opacity=0.8)
        b.rect(svg, x + 10, 160, 100, 60, "#FFFFFF", None, 3, 0.6)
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
    for x in (570, 640, 710):
        b.circle(svg, x + 15, 390, 16, "#FF8A65", "#E85A3C")
        b.rect(svg, x + 13, 404, 4, 40, "#9AAAB6")
    # floor
    b.tiles(svg, 462, "#F2EADB", "#E6DAC4", "#C9B79A", vp=(400, 250))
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
    sc.glow(svg, 470, 300, 260, "#FFE8B0", 0.9)
    sc.disc(svg, 470, 300, 26, "#FFF4DC", "#FFC857")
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
    b.rect(svg, 560, 440, 26, 10, "#5C3B28", None, 2)
    b.line(svg, "M573,440 V426", "#8A8A9E", 2)
    b.ellipse(svg, 573, 412, 16, 14, "#FFC857", "#C9962E")
    b.circle(svg, 579, 409, 2.5, "#2B2140")
    b.path(svg, "M556,402 C560,392 588,392 592,402 Z", "#2A6F8F", "#1B4560")
    # steering wheel on the left
    b.path(svg, "M70,600 C70,500 250,470 300,560", "none", "#2B2140", 22)
    b.path(svg, "M70,600 C70,500 250,470 300,560", "none", "#4A3A5A", 14)
    # rear-view mirror with the string of shells
    b.line(svg, "M400,88 V104", "#4A3A5A", 6)
    b.rect(svg, 340, 100, 120, 34, "#3A2350", "#1A1428", 10)
    b.rect(svg, 348, 106, 104, 22, svg.linear(0, 106, 0, 128, [(0, "#FFB36B"), (1, "#C86B98")]), None, 7)
    b.line(svg, "M390,134 C388,170 396,196 400,214 M410,134 C414,170 404,196 400,214", "#8A5A3C", 1.8)
    for i, (x, y) in enumerate([(389, 150), (392, 168), (397, 186), (411, 152), (407, 172), (400, 216)]):
        b.path(svg, f"M{x - 6},{y} C{x - 6},{y - 8} {x + 6},{y - 8} {x + 6},{y} L{x},{y + 7} Z",
               ["#FFF4DC", "#F58FA0", "#FFE8B0"][i % 3], "#C9A080", 1.5)
    # front seat backs framing the view
    b.path(svg, "M0,330 C40,300 150,300 210,340 C240,400 250,500 240,600 L0,600 Z", "#6B4A3A", "#4A3026", 2.5)
    b.path(svg, "M800,330 C760,300 650,300 590,340 C560,400 550,500 560,600 L800,600 Z", "#6B4A3A", "#4A3026", 2.5)
    b.path(svg, "M40,250 C60,220 150,220 170,250 L166,320 C140,330 70,330 44,320 Z", "#7A5646", "#4A3026", 2.5)
    b.path(svg, "M760,250 C740,220 650,220 630,250 L634,320 C660,330 730,330 756,320 Z", "#7A5646", "#4A3026", 2.5)
    b.line(svg, "M90,322 V340 M120,322 V340 M710,322 V340 M680,322 V340", "#C9C6D6", 4)
    b.line(svg, "M30,400 C100,380 180,390 226,420 M770,400 C700,380 620,390 574,420", "#8A6452", 3, 0.6)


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
        x = 60 + i * 22
        y = 470 - i * 38
        b.rect(svg, 0, y - 38, x + 40, 38, "#B98558" if i % 2 else "#C99A6B", DARK)
    b.line(svg, "M20,150 L240,420", DARK, 8)
    b.line(svg, " ".join(f"M{30 + i * 28},{160 + i * 34} v70" for i in range(8)), DARK, 4)
    b.rect(svg, 230, 400, 18, 80, DARK, BARK, 3)
    b.circle(svg, 239, 398, 10, DARK, BARK)
    # coat hooks with a raincoat and a scarf
    b.rect(svg, 520, 190, 150, 14, WOOD, DARK, 3)
    for x in (540, 590, 640):
        b.line(svg, f"M{x},204 v10 q0,6 6,6", BARK, 4)
    b.path(svg, "M528,214 C516,250 514,320 520,360 L572,360 C576,320 572,250 552,214 Z", "#FFC857", "#C9962E")
    b.line(svg, "M540,230 V350", "#C9962E", 2)
    b.path(svg, "M584,218 C576,260 580,300 574,330 L590,334 C596,300 600,260 596,218 Z", "#E85A3C", "#A83A26")
    b.line(svg, "M576,320 l4,14 M584,322 l2,14", "#A83A26", 2)
    b.path(svg, "M632,216 C620,240 622,276 628,300 L656,300 C662,276 660,240 648,216 Z", "#2A6F8F", "#1B4560")
    # framed family photo
    b.picture(svg, 560, 252, 80, 60, scene="family")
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
                "C310,430 400,410 396,380 Z", "#8A8AA8", None)
    b.path(svg, "M404,382 C420,400 350,430 362,460 C380,500 470,520 420,600 L330,600 C370,540 300,500 320,460 "
                "C336,430 402,408 400,382 Z", "#A8A8C4", None, 0, 0.6)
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
    # porch roof, posts and railing framing the view
    b.rect(svg, 0, 0, 800, 70, "#8FB8CC", "#5F8FA6")
    b.line(svg, " ".join(f"M0,{y} H800" for y in (14, 28, 42, 56)), "#6F9CB2", 2)
    b.rect(svg, 0, 66, 800, 28, "#A9CBDA", "#5F8FA6")
    b.line(svg, "M0,94 H800", "#5F8FA6", 3)
    for x in (120, 680):
        b.rect(svg, x - 14, 94, 28, 420, "#A9CBDA", "#5F8FA6")
        b.line(svg, f"M{x - 8},{140} v40 M{x + 4},{260} v30", "#FFFFFF", 3, 0.6)
    # dappled sunlight through leaves
    for x, y, r in [(300, 480, 40), (420, 500, 30), (520, 470, 44), (200, 520, 30), (620, 540, 36)]:
        b.ellipse(svg, x, y, r, r * 0.35, "#FFE8B0", None, 0, 0.35)
    # porch floor
    b.floorboards(svg, 430, "#9CC0D2", "#7FA6BA", "#5F8FA6", vp=(400, 200), count=14)
    for x, y, r in [(320, 470, 36), (470, 520, 50), (620, 500, 30), (160, 560, 40)]:
        b.ellipse(svg, x, y, r, r * 0.3, "#FFF4DC", None, 0, 0.35)
    # railing with peeling blue paint, gap for the steps in the middle
    for x0, x1 in ((0, 330), (470, 800)):
        b.rect(svg, x0, 350, x1 - x0, 12, "#A9CBDA", "#5F8FA6")
        b.line(svg, " ".join(f"M{x},362 V430" for x in range(x0 + 14, x1, 22)), "#A9CBDA", 8)
        b.line(svg, " ".join(f"M{x + 4},362 V430" for x in range(x0 + 14, x1, 22)), "#5F8FA6", 1.5, 0.5)
    b.line(svg, "M40,352 l8,0 M210,351 l6,0 M560,352 l10,0", "#E0B884", 3)
    # steps down to the lawn
    b.poly(svg, [(330, 430), (470, 430), (478, 446), (322, 446)], "#8CB0C2", "#5F8FA6")
    # screen door behind the left rocking chair, swing on the right
    b.rect(svg, 150, 130, 110, 240, "#FFF4DC", "#C9B79A", 3)
    b.rect(svg, 160, 140, 90, 220, "#6F8A96", "#4A6470", 2)
    b.line(svg, " ".join(f"M160,{y} h90" for y in range(146, 360, 8)), "#8CA4AE", 1, 0.6)
    b.rect(svg, 150, 240, 110, 10, "#FFF4DC", "#C9B79A", 2)
    # wind chimes
    b.line(svg, "M560,94 V120", BARK, 2)
    b.circle(svg, 560, 122, 10, "#C99A6B", DARK)
    for i, dx in enumerate((-8, -3, 2, 7)):
        b.line(svg, f"M{560 + dx},124 v{30 + i * 8}", "#C9C6D6", 4)
    # two rocking chairs and the potted geraniums
    for cx, flip in ((250, 1), (560, -1)):
        s = flip
        b.path(svg, f"M{cx - 40},{470} C{cx - 50},{500} {cx + 50},{500} {cx + 60},{470}", "none", DARK, 6)
        b.rect(svg, cx - 36, 360, 76, 14, WOOD, DARK, 4)
        b.line(svg, f"M{cx - 30},{360} V290 M{cx + 30},{360} V290 M{cx - 10},{360} V296 M{cx + 10},{360} V296",
               DARK, 6)
        b.rect(svg, cx - 38, 282, 76, 14, WOOD, DARK, 5)
        b.path(svg, f"M{cx - 40},{374} L{cx - 34},{470} M{cx + 36},{374} L{cx + 44},{470}", "none", DARK, 6)
        b.rect(svg, cx - 30, 344, 64, 18, "#FF7B54" if s > 0 else "#FFC857",
               "#E85A3C" if s > 0 else "#C9962E", 8)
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
    # the Milky Way: soft bands of light across the sky
    for i, (w, o) in enumerate([(190, 0.16), (120, 0.2), (60, 0.25)]):
        fill = svg.linear(0, 0, 800, 600, [(0, "#CFEFFF", 0), (0.35, "#E6DEFA", o), (0.65, "#FFF4DC", o),
                                           (1, "#CFEFFF", 0)])
        b.path(svg, f"M{-100},{560 - w * 0.5} C200,{300 - w * 0.6} 500,{180 - w * 0.5} 900,{-20 - w * 0.4} "
                    f"L900,{-20 + w * 0.4} C520,{180 + w * 0.5} 220,{300 + w * 0.6} -100,{560 + w * 0.5} Z", fill)
    sc.stars(svg, 260, 251, 0, 480)
    rng = random.Random(252)
    for _ in range(90):
        t = rng.uniform(0, 1)
        x = -50 + 900 * t + rng.uniform(-60, 60)
        y = 520 - 520 * t + rng.uniform(-50, 50)
        b.circle(svg, x, y, rng.choice([0.8, 1.0, 1.3]), "#FFF4DC", None, 0, 0.8)
    for x, y, r in [(300, 180, 7), (520, 240, 6), (170, 300, 5), (640, 140, 6)]:
        sc.sparkle(svg, x, y, r, "#FFF4DC", 0.95)
    # the amber glow from below lighting the nearest trunks
    fill = svg.radial(400, 640, 420, [(0, "#FFB347", 0.85), (0.45, "#FF9F43", 0.35), (1, "#FF7B54", 0)])
    b.ellipse(svg, 400, 640, 520, 300, fill)
    # pine silhouettes all round the edge of the clearing
    rng = random.Random(253)
    for x in range(-20, 820, 34):
        edge = abs(x - 400) / 400
        h = 150 + 260 * edge ** 1.4 + rng.uniform(0, 50)
        b.tall_pine(svg, x, 620, h, "#0A0E1C")
    for x, w in [(270, 14), (330, 10), (470, 12), (540, 16)]:
        b.rect(svg, x - w / 2, 470, w, 140, "#0A0E1C")
        b.rect(svg, x - w / 2, 520, w * 0.45, 90, "#FF9F43", None, 0, 0.55)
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
    # lifeguard tower in the middle with the red cross flag
    b.shadow(svg, 410, 470, 90, 12)
    b.line(svg, "M350,470 L372,330 M450,470 L428,330 M360,420 L440,380 M360,380 L440,420", "#F4EADA", 9)
    b.line(svg, "M350,470 L372,330 M450,470 L428,330", "#C9B79A", 2)
    b.rect(svg, 352, 300, 96, 40, "#FFFFFF", "#C9B79A", 4)
    b.path(svg, "M340,300 L400,262 L460,300 Z", "#E85A3C", "#A83A26")
    b.line(svg, "M430,270 V200", "#8A8A9E", 3)
    b.path(svg, "M430,202 h40 v26 h-40 Z", "#FFFFFF", "#C9B79A")
    b.path(svg, "M446,206 h8 v7 h7 v8 h-7 v7 h-8 v-7 h-7 v-8 h7 Z", "#E85A3C")
    b.line(svg, "M376,440 L424,440 M372,460 L428,460", "#F4EADA", 6)
    # volleyball net on the left-middle
    b.line(svg, "M270,470 V360 M120,480 V372", "#8A5A3C", 5)
    b.path(svg, "M120,376 L270,364 L270,398 L120,410 Z", "none", "#FFF4DC", 2)
    b.line(svg, " ".join(f"M{x},{376 - (x - 120) * 0.08:.0f} v34" for x in range(135, 270, 15)), "#FFF4DC", 1.5, 0.8)
    b.line(svg, " ".join(f"M120,{y} L270,{y - 12}" for y in (387, 398)), "#FFF4DC", 1.5, 0.8)
    # the snack shack with its yellow ANNA'S sign
    b.rect(svg, 520, 350, 170, 110, "#FFF4DC", "#C9B79A", 3)
    for i in range(7):
        b.rect(svg, 520 + i * 24.3, 350, 12, 110, "#FF7B54", None, 0, 0.9)
    b.rect(svg, 520, 350, 170, 110, "none", "#C9B79A", 3)
    b.path(svg, "M510,352 L700,352 L690,330 L520,330 Z", "#E85A3C", "#A83A26")
    b.rect(svg, 540, 390, 130, 40, "#5C3B28", "#3A2418", 3)
    b.rect(svg, 530, 430, 150, 10, "#C99A6B", DARK, 2)
    b.rect(svg, 560, 296, 90, 30, "#FFC857", "#C9962E", 6)
    svg.text("ANNA'S", 605, 318, "#8A3A26", size=20, spacing=1)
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
    for cx, c, e in [(300, "#4E9F5C", "#2F6E4A"), (540, "#E85A3C", "#A83A26")]:
        b.rect(svg, cx - 40, 380, 80, 12, c, e, 4)
        b.line(svg, f"M{cx - 32},392 V330 M{cx + 32},392 V330", e, 6)
        b.rect(svg, cx - 40, 322, 80, 14, c, e, 5)
    b.path(svg, "M240,432 L600,432 L640,480 L200,480 Z", "#E0B884", DARK, 2.5)
    b.path(svg, "M200,480 L640,480 L640,494 L200,494 Z", WOOD, DARK, 2)
    b.line(svg, "M300,440 L290,474 M420,440 L420,474 M540,440 L552,474", "#C9A070", 2, 0.6)
    for x in (214, 610):
        b.rect(svg, x, 494, 16, 90, DARK, BARK)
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
    # red-roofed boathouse on the left with HALE'S MARINA painted on it
    b.rect(svg, 40, 230, 240, 150, "#D9CDB5", "#A89878")
    b.line(svg, " ".join(f"M40,{y} H280" for y in range(246, 380, 16)), "#B8A88A", 2)
    b.path(svg, "M20,236 L160,160 L300,236 Z", "#D2483C", "#A8342C")
    b.line(svg, "M40,226 L160,170 L280,226", "#E2584A", 3, 0.7)
    b.rect(svg, 60, 246, 200, 30, "#FFF4DC", "#A89878", 3)
    svg.text("HALE'S MARINA", 160, 268, "#A8342C", size=19, spacing=0.5)
    b.rect(svg, 100, 290, 110, 90, "#5C4A48", "#3A2A2A", 3)
    b.line(svg, " ".join(f"M{x},292 V380" for x in range(112, 210, 14)), "#6E5A58", 3)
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
        b.path(svg, f"M6,{y} Q100,{y - 16} 196,{y} Q100,{y + 14} 6,{y} Z", c, e)
        b.ellipse(svg, 100, y - 2, 20, 4, "#2B2140", None, 0, 0.7)
    # coiled rope and a life ring
    b.circle(svg, 250, 560, 18, "none", "#F2D7A6", 6)
    b.circle(svg, 250, 560, 8, "none", "#F2D7A6", 5)
    b.circle(svg, 560, 505, 22, "none", "#FFFFFF", 10)
    b.circle(svg, 560, 505, 22, "none", "#E85A3C", 10, 0.0)
    b.line(svg, "M541,494 A22,22 0 0 1 549,486 M579,494 A22,22 0 0 0 571,486 M541,516 A22,22 0 0 0 549,524 "
                "M579,516 A22,22 0 0 1 571,524", "#E85A3C", 10)


def main(argv):
    keys = list(FILES)
    if argv:
        keys = [int(a) if a.isdigit() else a for a in argv]
    for key in keys:
        if key not in SCENES:
            continue
        svg = k.Svg(W, H)
        SCENES[key](svg)
        svg.save(os.path.join(OUT, FILES[key]))


if __name__ == "__main__":
    main(sys.argv[1:])
