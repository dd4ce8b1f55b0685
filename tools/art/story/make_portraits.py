"""Generates the speaker portraits: the player's eight looks and one bust for each of the cast.

Run: python3 tools/art/story/make_portraits.py (writes under assets/sprites/portraits/).

Every bust is built from the same parts as the player's heads in tools/art/player_looks.py: a face in
"head units" (face centre at (0, 0), about 90 units wide) of the character's own shape (faces.py),
hair behind and in front of it, a torso from the neck base (y 72) down to the waist, drawn face-on
and turned into three-quarter view with its arms (turn.py). Figures are drawn facing right; the cast
is mirrored so that they face left, towards the middle of the screen, from the right-hand portrait
spot. The lower 50 px of every portrait fade out, flattened first so that no shape shows through
another (flatten.py), so the cut at the bottom of the screen is soft.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))

import flatten as flat  # noqa: E402
import faces  # noqa: E402
import player_looks as pl  # noqa: E402
import turn  # noqa: E402
import svgkit as k  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "..", "assets", "sprites", "portraits")

W, H = 250, 420
SCALE = 1.07          # canvas pixels per head unit: the face is about 96 px wide
CX, CY = 125, 92      # face centre on the canvas: hair top near y 20, chin near y 154
FADE_TOP, FADE_BOTTOM = 370, 420
BOTTOM = (H - CY) / SCALE + 4   # the torso runs past the bottom edge
INK = pl.INK
CREAM = "#FFF4DC"
Shape = pl.Shape
ell = pl.ellipse


# ----------------------------------------------------------------------------------------------
# Rendering: shapes to SVG with the bottom fade
# ----------------------------------------------------------------------------------------------

class Painter:
    """Writes the shapes of one portrait: as they are above the fade, cut off at its top, and the
    fading band below it flattened into pieces that do not overlap (see flatten.py)."""

    def __init__(self, svg, mirror, scale=SCALE, cy=CY):
        self.svg = svg
        self.mirror = mirror
        self.scale = scale
        self.cy = cy
        self.paint = flat.cut_paint(svg, FADE_TOP, lambda y: (y - cy) / scale)
        self.layers = []   # (canvas area, colour, opacity) in drawing order, for the band

    def shape(self, s):
        attrs = [f'd="{s.d}"', f'fill="{self.paint(s.fill)}"']
        if s.stroke != "none":
            attrs.append(f'stroke="{self.paint(s.stroke)}" stroke-width="{s.width:.2f}" '
                         f'stroke-linejoin="round" stroke-linecap="round"')
            if s.dash:
                attrs.append(f'stroke-dasharray="{s.dash}"')
        if s.opacity < 1:
            attrs.append(f'opacity="{s.opacity}"')
        return "<path " + " ".join(attrs) + "/>"

    def group(self, shapes, stretch=1.0, about=-4.0):
        sx = -self.scale if self.mirror else self.scale

        def to_canvas(z):
            x = about + (z.real - about) * stretch
            return (CX + sx * x, self.cy + self.scale * z.imag)
        for s in shapes:
            for area, colour in flat.regions(s, to_canvas, self.scale):
                self.layers.append((area, colour, s.opacity))
        inner = "".join(self.shape(s) for s in shapes)
        if stretch != 1.0:
            inner = (f'<g transform="translate({about} 0) scale({stretch} 1) translate({-about} 0)">'
                     f"{inner}</g>")
        return f'<g transform="translate({CX} {self.cy}) scale({sx:.4f} {self.scale:.4f})">{inner}</g>'


def save(groups, name, mirror, scale=SCALE, cy=CY):
    svg = k.Svg(W, H)
    painter = Painter(svg, mirror, scale, cy)
    for shapes, stretch in groups:
        svg.add(painter.group(shapes, stretch))
    svg.add(*flat.faded_band(svg, painter.layers, FADE_TOP, FADE_BOTTOM, W, H))
    svg.save(os.path.join(OUT, name))


# ----------------------------------------------------------------------------------------------
# The player: the eight looks, drawn by the same code as the look chooser and the heads
# ----------------------------------------------------------------------------------------------

# The player's tallest hairstyles (the afro, the braided bun) need a little more headroom than the
# cast's, so the player's bust is drawn a touch smaller and lower.
PLAYER_SCALE, PLAYER_CY = 1.03, 98


def player_portrait(look):
    data = pl.LOOKS[look]
    bottom = (H - PLAYER_CY) / PLAYER_SCALE + 4
    # The chooser card and heads show a narrow bust; the portrait widens only the clothes so the
    # shoulders fill the frame. Face and hair stay exactly as in the chooser.
    groups = [
        (pl._hair_back(data), 1.0),
        (pl._outfit(data, bottom), 1.1),
        (pl._face(data) + pl._hair_front(data), 1.0),
    ]
    save(groups, f"player_{look}.svg", mirror=False, scale=PLAYER_SCALE, cy=PLAYER_CY)


# ----------------------------------------------------------------------------------------------
# Shared parts for the cast
# ----------------------------------------------------------------------------------------------

def face(p):
    """The character's own face (faces.py) with what only some of the cast have: stubble, a scar,
    heavy lids, eyeliner, laughter lines, a septum ring, lipstick and glasses."""
    skin, shade, f = p["skin"], p["shade"], p["face"]
    mx, my = faces.mouth_centre(f)
    ex, fx, ey = faces.NEAR_EYE, faces.FAR_EYE, faces.EYE_Y
    out = faces.face_shapes(f, skin, shade, p["eyes"], p["lips"], p["brow"],
                            lashes=p.get("lashes") and not p.get("liner"), blush=p.get("blush", 0.35),
                            smile=p.get("smile", "line"), brow_width=p.get("brow_width"))
    if p.get("stubble"):
        out.insert(5, Shape(faces.polygon_path(faces.beard_area(f, mouth_gap=False)), p["stubble"],
                            opacity=p.get("stubble_opacity", 0.3)))
    if p.get("scar"):
        out.append(Shape(f"M{ex - 6},-21 L{ex},-7", stroke=skin, width=3))
        out.append(Shape(f"M{ex - 6},-21 L{ex},-7", stroke="#F0C8B0", width=1.4, opacity=0.9))
    if p.get("lidded"):
        # heavy lids: skin over the top third of each eye, lined along the lid's edge
        for x, w in ((ex, 8), (fx, 6)):
            out.append(Shape(f"M{x - w},{ey - 10} L{x + w},{ey - 10} L{x + w},{ey - 2} Q{x},{ey - 5} {x - w},{ey - 2} Z",
                             skin))
            out.append(Shape(f"M{x - w},{ey - 2} Q{x},{ey - 5} {x + w},{ey - 2}", stroke=faces.INK, width=2.5))
    if p.get("liner"):
        thick = p["liner"]
        out += [Shape(f"M{ex + 7},{ey - 4} Q{ex},{ey - 10} {ex - 7},{ey - 3} L{ex - 12},{ey - 6}", stroke=faces.INK,
                      width=thick),
                Shape(f"M{fx - 5},{ey - 4} Q{fx},{ey - 10} {fx + 5},{ey - 3} L{fx + 9},{ey - 6}", stroke=faces.INK,
                      width=thick * 0.9)]
        if thick > 2.5:
            out += [Shape(f"M{ex - 6},{ey + 5} Q{ex},{ey + 10} {ex + 6},{ey + 5}", stroke=faces.INK, width=thick * 0.6),
                    Shape(f"M{fx - 4},{ey + 5} Q{fx},{ey + 9} {fx + 4},{ey + 5}", stroke=faces.INK, width=thick * 0.55)]
    if p.get("age_lines"):
        out += [Shape(f"M{ex - 13},6 l-6,-2 M{ex - 13},10 l-6,2", stroke=shade, width=1.8),
                Shape(f"M{mx + 12},{my - 8} C{mx + 10},{my - 2} {mx + 12},{my + 4} {mx + 15},{my + 6}", stroke=shade,
                      width=1.8, opacity=0.8),
                Shape("M-12,-26 Q0,-29 12,-26", stroke=shade, width=1.6, opacity=0.7)]
    if p.get("septum"):
        out.append(Shape("M22,25 C22,30 28,30 28,25", stroke="#C9C6D6", width=2.2))
    if p.get("lipstick"):
        out.append(Shape(f"M{mx - 11},{my + 1} C{mx - 5},{my + 6} {mx + 3},{my + 5} {mx + 8},{my} "
                         f"C{mx + 2},{my + 2} {mx - 5},{my + 2.5} {mx - 11},{my + 1} Z", p["lipstick"]))
    if p.get("freckle_colour"):
        out += faces.freckles(p["freckle_colour"])
    if p.get("glasses"):
        out += faces.glasses(p["glasses"], p.get("glasses_width", 2.0))
    return out


def neck(p, width=15, top=38):
    skin, shade = p["skin"], p["shade"]
    return [Shape(f"M{-2 - width},{top} L{-2 - width},82 L{-2 + width},82 L{-2 + width},{top + 2} Z", skin, shade, 2.5,
                  turns=False),
            Shape(f"M{-2 - width},44 C-6,56 6,56 {-2 + width},50 L{-2 + width},60 C4,66 -8,64 {-2 - width},58 Z",
                  shade, opacity=0.7, turns=False)]


def torso(half, neck_w, neck_d, fill, stroke, cx=-4.0):
    return Shape(pl.torso_path(BOTTOM, neck_w, neck_d, cx, half), fill, stroke, 2.5)


def open_front(half, fill, stroke, lapel, gap=18, neck_w=26, cx=-4.0, top=74):
    """Two panels of an open shirt or jacket over whatever is drawn underneath."""
    left = (f"M{cx - half},124 C{cx - half},100 {cx - half + 6},82 {cx - neck_w},{top} "
            f"L{cx - gap * 0.4},118 L{cx - gap},{BOTTOM} L{cx - half},{BOTTOM} Z")
    right = (f"M{cx + half},124 C{cx + half},100 {cx + half - 6},82 {cx + neck_w},{top} "
             f"L{cx + gap * 0.4},118 L{cx + gap},{BOTTOM} L{cx + half},{BOTTOM} Z")
    out = [Shape(left, fill, stroke, 2.5), Shape(right, fill, stroke, 2.5)]
    if lapel:
        out += [Shape(f"M{cx - neck_w},{top} L{cx - gap * 0.4},118 L{cx - neck_w - 6},104 L{cx - neck_w - 14},{top + 6} Z",
                      lapel, stroke, 2),
                Shape(f"M{cx + neck_w},{top} L{cx + gap * 0.4},118 L{cx + neck_w + 6},104 L{cx + neck_w + 14},{top + 6} Z",
                      lapel, stroke, 2)]
    return out


def heart(cx, cy, s):
    return (f"M{cx},{cy + 6 * s} C{cx - 10 * s},{cy - 1 * s} {cx - 8 * s},{cy - 9 * s} {cx - 3 * s},{cy - 8 * s} "
            f"C{cx - 1 * s},{cy - 8 * s} {cx},{cy - 6 * s} {cx},{cy - 5 * s} C{cx},{cy - 6 * s} {cx + 1 * s},{cy - 8 * s} "
            f"{cx + 3 * s},{cy - 8 * s} C{cx + 8 * s},{cy - 9 * s} {cx + 10 * s},{cy - 1 * s} {cx},{cy + 6 * s} Z")


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def headphones_round_neck(band, cup, rim):
    """Over-ear headphones resting on the collarbones, cups to either side of the neck."""
    return [Shape("M-40,86 C-36,112 28,112 32,86", stroke=band, width=7, turns=False),
            Shape(ell(-38, 92, 13, 15), cup, rim, 2.5, turns=False),
            Shape(ell(-38, 92, 6, 8), rim, opacity=0.6, turns=False),
            Shape(ell(32, 92, 11, 14), cup, rim, 2.5, turns=False),
            Shape(ell(32, 92, 5, 7), rim, opacity=0.6, turns=False)]


# ----------------------------------------------------------------------------------------------
# The cast, one function each: (hair behind, body, face, hair and items in front)
# ----------------------------------------------------------------------------------------------

def sophia():
    p = dict(skin="#EDC3A0", shade="#D4A07E", eyes="#7A6A30", brow="#5A2E18", lips="#B8605A", lashes=True,
             freckle_colour="#B9765A",
             face=dict(length=2, jaw=-1, chin="pointed", cheek=2, nose="small", eye="almond", brow="arched", ear=0.95))
    hair, light, dark = "#8A4B2A", "#B56E3E", "#5A2E18"
    back = [Shape(ell(-10, -66, 24, 14), hair, dark, 2.5),
            Shape("M-26,-71 C-16,-79 2,-78 8,-70", stroke=light, width=3.5, solid=False),
            Shape("M-32,-66 C-38,-74 -34,-78 -28,-77", stroke=hair, width=5),
            # pencil through the bun
            Shape("M-46,-76 L22,-58", stroke="#8A5A3C", width=7.5),
            Shape("M-46,-76 L22,-58", stroke="#FFC857", width=5),
            Shape("M22,-58 L29,-56", stroke="#F2D7A6", width=5),
            Shape("M-46,-76 L-50,-77", stroke="#F58FA0", width=6)]
    body = neck(p) + [
        torso(86, 30, 18, p["skin"], p["shade"]),
        # sundress with thin straps and a sweetheart neckline
        Shape(f"M-90,{BOTTOM} L-90,124 C-90,112 -86,104 -78,100 L-62,100 C-50,116 -30,122 -18,112 "
              f"C-10,106 2,106 10,112 C22,122 42,116 54,100 L70,100 C78,104 82,112 82,124 L82,{BOTTOM} Z",
              "#E0609E", "#B8437C", 2.5),
        Shape("M-56,100 L-40,76 M48,100 L32,76", stroke="#B8437C", width=4),
    ]
    for x, y in [(-60, 140), (-30, 160), (0, 138), (30, 160), (56, 140), (-50, 200), (-14, 196), (22, 204),
                 (54, 196), (-64, 250), (-30, 240), (8, 250), (40, 244), (-44, 290), (-6, 294), (30, 288),
                 (60, 282), (-70, 176), (66, 232)]:
        body.append(Shape(f"M{x - 4},{y} a4,4 0 1 0 8,0 a4,4 0 1 0 -8,0 Z M{x},{y - 8} a3,3 0 1 0 0.1,0 Z",
                          "#FFF4DC", opacity=0.9))
        body.append(Shape(ell(x, y, 1.8, 1.8), "#FFC857"))
    body += turn.arms(p["skin"], p["shade"], p["skin"], p["shade"], "none", BOTTOM, half=86)
    front = [
        Shape("M-48,-4 C-56,-48 -30,-70 4,-70 C38,-70 58,-50 51,-10 C44,-28 30,-40 8,-44 "
              "C-12,-40 -32,-30 -44,-16 Z", hair, dark, 2.5),
        Shape("M-8,-68 C6,-58 22,-50 36,-46", stroke=dark, width=2),
        Shape("M-20,-62 C-6,-68 12,-68 26,-62", stroke=light, width=4),
        # loose waves at the temples
        Shape("M-46,-16 C-56,2 -46,18 -54,36 C-58,46 -52,54 -46,56 C-46,44 -40,34 -42,18 C-44,6 -40,-4 -40,-14 Z",
              hair, dark, 2.5),
        Shape("M50,-16 C58,0 52,14 58,28", stroke=hair, width=5),
        Shape("M50,-16 C58,0 52,14 58,28", stroke=dark, width=1.4),
        # the magenta scrunchie round the bun
        Shape("M-30,-62 C-28,-72 6,-74 12,-64 C14,-57 -28,-54 -30,-62 Z", "#D63C8F", "#9E2266", 2.5),
        Shape("M-22,-65 q4,-3 8,0 M-6,-67 q4,-3 8,0", stroke="#F07AB8", width=2),
    ]
    return [back, turn.turn_shapes(body, half=86), face(p), front], 1.0


def chris():
    p = dict(skin="#6E4530", shade="#56331F", eyes="#2A1810", brow="#1A1212", lips="#3A1E14", smile="line",
             face=dict(length=5, jaw=-2, chin="round", cheek=1, nose="broad", eye="round", eye_size=0.95, brow="soft", ear=1.1, mouth=0.95))
    hair, light, dark = "#1C1414", "#3A2C2C", "#0C0808"
    body = neck(p, 14) + [
        torso(84, 24, 16, "#4A4A5E", "#34344A"),
        # faded band tee graphic: a sun over waves
        Shape("M-30,140 a20,20 0 0 1 40,0 Z", "#C9A0A0", opacity=0.7),
        Shape("M-36,148 q9,-6 18,0 q9,6 18,0 q9,-6 18,0", stroke="#8FB0C0", width=4, opacity=0.7),
        Shape("M-36,158 q9,-6 18,0 q9,6 18,0 q9,-6 18,0", stroke="#8FB0C0", width=4, opacity=0.7),
    ] + open_front(88, "#C9A66B", "#9E7E4A", "#D8B87E", gap=40, neck_w=24) + [
        # overshirt pockets, too many of them
        Shape("M-80,130 h30 v28 h-30 Z", "#BB9860", "#9E7E4A", 2),
        Shape("M-80,130 h30 v9 h-30 Z", "#D8B87E", "#9E7E4A", 2),
        Shape("M38,130 h28 v28 h-28 Z", "#BB9860", "#9E7E4A", 2),
        Shape("M38,130 h28 v9 h-28 Z", "#D8B87E", "#9E7E4A", 2),
        Shape("M-82,220 h30 v30 h-30 Z", "#BB9860", "#9E7E4A", 2),
        Shape("M40,220 h28 v30 h-28 Z", "#BB9860", "#9E7E4A", 2),
        # the phone peeking from the left pocket
        Shape("M-74,118 h16 v20 h-16 Z", "#2B2140", "#1A1428", 2),
        Shape("M-72,121 h12 v8 h-12 Z", "#5FC0DB"),
    ] + turn.arms("#C9A66B", "#9E7E4A", p["skin"], p["shade"], "long", BOTTOM, half=88) + headphones_round_neck("#2F8A4A", "#3FAE5A", "#22703A")
    # Twists on top, the sides faded short
    front = [Shape("M-47,-12 C-50,-44 -28,-58 4,-58 C36,-58 52,-44 50,-14 C44,-32 28,-40 4,-40 "
                   "C-20,-40 -38,-32 -47,-12 Z", light, dark, 2, opacity=0.95)]
    for i in range(10):
        x = -34 + i * 8
        top = -60 - 16 * math.sin(math.pi * i / 9)
        lean = (i - 4.5) * 1.6
        front.append(Shape(f"M{x},-46 L{x + lean:.1f},{top:.1f}", stroke=dark, width=11))
        front.append(Shape(f"M{x},-46 L{x + lean:.1f},{top:.1f}", stroke=hair, width=7))
        front.append(Shape(f"M{x - 1},-52 L{x + lean - 1:.1f},{top + 6:.1f}", stroke=light, width=1.6, dash="4,5"))
    return [[], turn.turn_shapes(body, half=88), face(p), front], 1.0


def alyssa():
    p = dict(skin="#A86F4C", shade="#8C5739", eyes="#2E1E14", brow="#141010", lips="#6A3A2A",
             face=dict(length=1, jaw=5, chin="square", cheek=3, nose="straight", eye="narrow", brow="straight"))
    hair, light, dark = "#161212", "#4A4450", "#060404"
    back = [Shape("M-22,-74 C-56,-90 -80,-62 -78,-24 C-76,0 -84,26 -92,44 C-70,38 -60,10 -60,-20 "
                  "C-60,-46 -44,-62 -24,-64 Z", hair, dark, 2.5),
            Shape("M-66,-50 C-72,-30 -70,-8 -76,14", stroke=light, width=3)]
    body = neck(p, 16) + [
        torso(96, 30, 20, "#E0403A", "#B02E2A"),            # red lifeguard suit
        Shape("M-14,88 L-14,110 M-2,88 L-2,112", stroke="#FFF4DC", width=3, opacity=0.0),
    ] + open_front(100, "#35B5C8", "#23899A", None, gap=34, neck_w=30) + [
        # hood lying on the shoulders
        Shape("M-70,84 C-60,66 -40,68 -34,76 C-44,90 -30,100 -6,100 C18,100 30,90 24,76 C32,68 52,66 60,84 "
              "C54,94 40,96 30,92 C14,108 -26,108 -40,92 C-50,96 -64,94 -70,84 Z", "#2FA5B8", "#23899A", 2.5),
        Shape(f"M-10,118 L-14,{BOTTOM} M6,118 L10,{BOTTOM}", stroke="#C9C6D6", width=2.5, dash="3,3"),
        Shape("M-84,214 C-50,204 -10,206 0,214", stroke="#23899A", width=2.5),
        # team lettering as a simple stripe on the hoodie
        Shape("M-86,150 h40 v7 h-40 Z M40,150 h40 v7 h-40 Z", "#FFF4DC", opacity=0.85),
        # cyan lanyard and silver whistle
        Shape("M-30,78 C-28,110 -14,130 -6,142 C2,130 14,110 20,78", stroke="#1FC4DA", width=4),
        Shape("M-6,140 l0,8", stroke="#9A9AAE", width=2.5),
        Shape("M-16,148 h18 a6,6 0 0 1 0,12 h-18 Z", "#DADAE6", "#8A8A9E", 2),
        Shape(ell(-8, 154, 3, 3), "#8A8A9E"),
    ] + turn.arms("#35B5C8", "#23899A", p["skin"], p["shade"], "long", BOTTOM, half=100)
    front = [
        Shape("M-47,-8 C-52,-50 -28,-66 4,-66 C38,-66 54,-46 50,-10 C44,-28 32,-38 8,-40 "
              "C-16,-40 -36,-30 -47,-8 Z", hair, dark, 2.5),
        Shape("M-34,-52 C-20,-60 0,-62 20,-58 M-40,-40 C-26,-50 -6,-54 14,-52", stroke=light, width=2.5),
        Shape("M-30,-70 C-28,-78 -14,-78 -12,-70 L-16,-62 C-20,-60 -26,-62 -30,-70 Z", "#1FC4DA", "#1489A0", 2),
    ]
    return [back, turn.turn_shapes(body, half=100), face(p), front], 1.0


def peter():
    p = dict(skin="#F4C7AC", shade="#DDA084", eyes="#4A6A8A", brow="#B7AC9C", lips="#B0605A", smile="open",
             blush=0.6, age_lines=True,
             face=dict(length=-1, jaw=8, chin="round", nose="round", nose_red="#F08A7A", eye="round", eye_size=0.85, brow="bushy", ear=1.15, mouth=1.1))
    beard, beard_light, beard_dark = "#C4733F", "#D8CFC4", "#8E4E2A"
    body = neck(p, 18) + [
        torso(100, 30, 14, "#C9BE92", "#A3976A"),             # faded fishing shirt
        Shape("M-30,76 L-6,100 L18,76 L8,72 L-6,86 L-20,72 Z", "#D8CEA4", "#A3976A", 2),
        Shape("M-56,120 h34 v34 h-34 Z M14,120 h34 v34 h-34 Z", "#BFB486", "#A3976A", 2),
        Shape("M-58,116 h38 v12 h-38 Z M12,116 h38 v12 h-38 Z", "#D8CEA4", "#A3976A", 2),
        Shape(f"M-6,100 L-6,{BOTTOM}", stroke="#A3976A", width=2),
        Shape("M-40,212 C-10,224 20,224 48,212", stroke="#A3976A", width=2.5, opacity=0.7),
    ] + open_front(104, "#D2483C", "#A8342C", "#E2584A", gap=78, neck_w=44, top=80) + turn.arms("#D2483C", "#A8342C", p["skin"], p["shade"], "long", BOTTOM, half=104)
    # Full greying ginger beard with a moustache
    # Full greying ginger beard with a moustache, out past the jaw
    mx, my = faces.mouth_centre(p["face"])
    beard_shapes = [
        Shape(faces.polygon_path(faces.beard_area(p["face"], full=True)), beard, beard_dark, 2),
        Shape(f"M-20,{my + 14} C-16,{my + 20} -10,{my + 24} -4,{my + 26} M{mx - 2},{my + 20} C{mx},{my + 26} "
              f"{mx + 6},{my + 28} {mx + 10},{my + 28} M{mx + 18},{my + 16} C{mx + 22},{my + 18} {mx + 26},{my + 12} "
              f"{mx + 28},{my + 8}", stroke=beard_light, width=2.5),
        Shape(f"M{mx - 14},{my - 4} C{mx - 6},{my - 11} {mx + 6},{my - 11} {mx + 13},{my - 5} "
              f"C{mx + 6},{my - 1} {mx - 6},{my - 1} {mx - 14},{my - 4} Z", beard, beard_dark, 1.5),
    ]
    front = [
        # greying ginger hair below the hat
        Shape("M-48,-36 C-51,-24 -50,-14 -47,-6 L-40,-12 L-40,-36 Z", beard, beard_dark, 2),
        Shape("M-47,-28 l5,4", stroke=beard_light, width=2),
        # the lucky fishing hat
        Shape("M-46,-40 C-46,-72 -22,-80 4,-80 C32,-80 54,-72 50,-40 Z", "#C9B88A", "#A8966A", 2.5),
        Shape("M-70,-34 C-44,-50 50,-50 76,-32 C66,-22 44,-28 4,-30 C-32,-30 -58,-22 -70,-34 Z",
              "#BFAE80", "#A8966A", 2.5),
        Shape("M-46,-50 C-20,-58 30,-58 50,-50 L50,-40 C30,-46 -20,-46 -46,-40 Z", "#D2483C", "#A8342C", 2),
        Shape("M-24,-64 C-10,-72 14,-74 30,-68", stroke="#E0D4A6", width=3.5),
        # lures: a little fish, a spoon, a feather and a hook
        Shape("M-30,-70 C-24,-76 -14,-76 -10,-70 C-14,-64 -24,-64 -30,-70 Z M-10,-70 l6,-4 l0,8 Z",
              "#FFC857", "#C9962E", 1.5),
        Shape(ell(20, -68, 5, 7), "#BDEBF5", "#5F8FA6", 1.5),
        Shape("M36,-60 C40,-70 44,-74 46,-76 C46,-68 42,-64 36,-60 Z", "#4E9F5C", "#2F6E4A", 1.5),
        Shape("M0,-64 q0,8 6,8 q6,0 6,-6", stroke="#8A8A9E", width=2),
        Shape(ell(-30, -48, 3, 3) + " " + ell(40, -48, 3, 3), "#FFF4DC"),
    ]
    features = face(p)
    return [[], turn.turn_shapes(body, half=104), features[:5] + beard_shapes + features[5:], front], 1.0


def beth():
    p = dict(skin="#9A6444", shade="#7E4F33", eyes="#2E1C12", brow="#2A1E1A", lips="#6E3428", lashes=True,
             age_lines=True, lipstick="#B8403A",
             face=dict(jaw=4, chin="round", cheek=2, nose="broad", eye="almond", brow="thin", mouth=1.1))
    curls, light, dark, grey = "#3A2A26", "#5A4640", "#1E1412", "#BDB2AC"
    back = [Shape(pl.bumpy_blob(0, -30, 68, 50, 14, 0.07), curls, dark, 2.5),
            Shape("M-54,-60 q8,-8 16,-2 M30,-66 q10,-6 18,2 M-66,-20 q4,-8 12,-6 M56,-30 q8,2 10,10 "
                  "M-40,-74 q6,-6 14,-2", stroke=grey, width=3.5)]
    body = neck(p, 15) + [
        torso(92, 34, 34, "#D2453C", "#A8342C"),
        Shape("M-37,76 L-6,122 L25,76 Z", p["skin"]),
        Shape("M-20,78 C-12,92 0,92 8,80", stroke=p["shade"], width=2),
        Shape("M-38,76 L-6,124 L26,76", stroke="#A8342C", width=3),
    ]
    for x, y in [(-70, 130), (-46, 150), (-76, 180), (-52, 200), (-24, 180), (10, 170), (36, 148), (60, 130),
                 (58, 176), (34, 196), (-8, 214), (-64, 240), (-36, 250), (-8, 262), (22, 236), (50, 226),
                 (66, 266), (36, 276), (-74, 286), (-46, 300), (10, 296), (-20, 140)]:
        body.append(Shape(ell(x, y, 5, 5), "#FFF4DC", opacity=0.9))
    body += turn.arms("#D2453C", "#A8342C", p["skin"], p["shade"], "short", BOTTOM, half=92) + [
        # tape measure round her neck
        Shape("M-28,80 C-34,110 -38,150 -40,196", stroke="#FFC857", width=7),
        Shape("M18,80 C24,112 26,150 28,180", stroke="#FFC857", width=7),
        Shape("M-28,80 C-34,110 -38,150 -40,196", stroke="#8A5A3C", width=3, dash="1,5"),
        Shape("M18,80 C24,112 26,150 28,180", stroke="#8A5A3C", width=3, dash="1,5"),
        # beaded glasses chain with her reading glasses hanging on it
        Shape("M-36,30 C-40,80 -30,120 -12,134 M40,26 C42,80 30,118 12,134", stroke="#E0B040", width=2.8,
              dash="0.1,5"),
        Shape(ell(-12, 138, 11, 9), "#CFEFFF", "#6A3A4A", 2.5),
        Shape(ell(12, 138, 11, 9), "#CFEFFF", "#6A3A4A", 2.5),
        Shape("M-2,136 q2,-3 4,0", stroke="#6A3A4A", width=2.5),
        Shape(ell(-15, 135, 3, 1.6) + " " + ell(9, 135, 3, 1.6), "#FFFFFF", opacity=0.6),
    ]
    front = [
        Shape(pl.bumpy_blob(2, -44, 48, 14, 9, 0.1, math.pi, 2 * math.pi, False) + " L50,-30 L-46,-30 Z",
              curls, dark, 2.5),
        # silk headscarf tied as a wide band
        Shape("M-52,-34 C-50,-58 -26,-68 4,-68 C34,-68 54,-58 54,-34 C44,-46 26,-52 4,-52 C-18,-52 -40,-46 "
              "-52,-34 Z", "#FFB347", "#D98A2A", 2.5),
        Shape("M-40,-52 C-20,-62 20,-62 44,-54", stroke="#E85A3C", width=3, dash="2,7"),
        Shape("M-50,-46 C-62,-54 -70,-48 -66,-38 C-60,-40 -56,-42 -50,-40 Z", "#FFB347", "#D98A2A", 2),
        Shape("M-60,-42 C-72,-34 -74,-20 -70,-8 C-64,-18 -60,-28 -56,-38 Z", "#FF9F43", "#D98A2A", 2),
        Shape("M-56,-46 C-70,-60 -80,-56 -78,-46 C-70,-46 -62,-44 -56,-42 Z", "#FF9F43", "#D98A2A", 2),
        # gold hoop earring
        Shape(ell(-43, 24, 5, 6), stroke="#FFC857", width=2.5),
    ]
    return [back, turn.turn_shapes(body, half=92), face(p), front], 1.0


def jacob():
    p = dict(skin="#C98E66", shade="#AD7250", eyes="#3A2418", brow="#1E1612", lips="#7E4A38",
             stubble="#3A2A22", stubble_opacity=0.2, scar=True, brow_width=4.2,
             face=dict(length=6, jaw=7, chin="square", cheek=2, nose="long", eye="narrow", brow="thick", ear=1.05))
    hair, light, dark = "#2A1F1A", "#4E3E34", "#140E0A"
    back = [Shape("M-50,-24 C-60,6 -58,34 -50,52 C-42,54 -36,46 -34,36 L-36,-20 Z", hair, dark, 2.5)]
    body = neck(p, 17) + [
        torso(94, 26, 14, "#46464E", "#30303A"),           # charcoal tee
    ] + open_front(98, "#5A5E68", "#3E414A", None, gap=46, neck_w=30) + [
        # work jacket collar and chest pockets
        Shape("M-60,80 C-48,70 -36,70 -30,74 L-22,100 L-44,92 Z", "#6A6E78", "#3E414A", 2.5),
        Shape("M52,80 C40,70 28,70 22,74 L14,100 L36,92 Z", "#6A6E78", "#3E414A", 2.5),
        Shape("M-82,126 h30 v30 h-30 Z M44,126 h30 v30 h-30 Z", stroke="#3E414A", width=2.5),
        Shape("M-82,126 h30 v8 h-30 Z M44,126 h30 v8 h-30 Z", "#6A6E78", "#3E414A", 2),
        Shape(f"M-74,150 L-74,160", stroke="#C9C6D6", width=2.5),
        Shape("M-92,200 h36 M40,200 h36", stroke="#3E414A", width=2.5, dash="3,4"),
    ] + turn.arms("#5A5E68", "#3E414A", p["skin"], p["shade"], "long", BOTTOM, half=98)
    front = [
        Shape("M-48,-4 C-58,-48 -32,-74 4,-74 C40,-74 58,-52 52,-14 C46,-34 32,-46 12,-48 "
              "C-12,-48 -34,-38 -44,-22 Z", hair, dark, 2.5),
        Shape("M-36,-56 C-20,-66 6,-68 24,-60 M-40,-42 C-24,-54 0,-58 20,-52", stroke=light, width=2.5),
        Shape("M46,-30 C52,-18 52,-6 48,4", stroke=hair, width=4),
    ]
    return [back, turn.turn_shapes(body, half=98), face(p), front], 1.0


def chandra():
    p = dict(skin="#B07850", shade="#92603C", eyes="#2A1810", brow="#141010", lips="#7A3A32", lashes=True,
             face=dict(length=3, jaw=-2, chin="pointed", cheek=3, nose="long", eye="almond", brow="sharp", ear=0.9))
    hair, light, dark = "#181214", "#3E3438", "#080506"
    back = [Shape("M-50,-24 C-58,16 -54,46 -44,64 L-20,62 L-30,-20 Z", hair, dark, 2.5)]
    body = neck(p, 14) + [
        torso(84, 22, 12, "#7E2A3A", "#5E1C2A"),          # maroon cinema polo
        Shape("M-26,74 L-10,96 L-2,78 L6,96 L20,74 L10,70 L-2,80 L-14,70 Z", "#8E3446", "#5E1C2A", 2),
    ] + open_front(88, "#C4367F", "#9C2862", "#D84C92", gap=50, neck_w=28) + [
        Shape(f"M-36,104 L-40,{BOTTOM} M30,104 L34,{BOTTOM}", stroke="#E8D8E0", width=2.2, dash="2,2"),
        Shape("M-84,170 h30 M48,170 h30", stroke="#E8D8E0", width=2.2, dash="2,2"),
        Shape("M-84,176 h30 v2 h-30 Z", "#9C2862"),
        # name badge on the polo
        Shape(k.rounded_rect_path(-4, 120, 24, 12, 2), "#FFF4DC", "#C9B79A", 1.5),
        Shape("M0,126 h16", stroke="#7E2A3A", width=2),
    ] + turn.arms("#C4367F", "#9C2862", p["skin"], p["shade"], "long", BOTTOM, half=88, near=False) + [
        # the clipboard held up against her chest
        Shape("M-90,196 L-36,206 L-48,300 L-100,290 Z", "#C99A6B", "#8A5A3C", 2.5),
        Shape("M-84,206 L-42,214 L-52,290 L-94,282 Z", "#FFF4DC", "#D9CDB5", 1.5),
        Shape("M-78,226 l30,5 M-80,240 l30,5 M-82,254 l28,5", stroke="#9C9AB0", width=2),
        Shape("M-70,198 l18,3 l-1,8 l-18,-3 Z", "#C9C6D6", "#8A8A9E", 1.5),
        Shape(f"M-80,128 C-96,190 -86,250 -88,{BOTTOM} L-64,{BOTTOM} C-78,250 -62,190 -60,132 Z",
              "#C4367F", "#9C2862", 2.5),
    ]
    braid = []
    for i in range(9):
        y = 46 + i * 20
        x = -46 + i * 1.6
        braid.append(Shape(f"M{x - 11},{y} C{x - 12},{y + 12} {x + 2},{y + 20} {x + 11},{y + 18} "
                           f"C{x + 12},{y + 6} {x - 2},{y - 2} {x - 11},{y} Z", hair, dark, 2.2))
    braid.append(Shape("M-42,228 h14 v7 h-14 Z", "#D63C8F", "#9E2266", 1.5))
    braid.append(Shape("M-42,236 C-46,248 -40,256 -36,260 C-32,254 -30,246 -30,236 Z", hair, dark, 2))
    front = [
        Shape("M-48,-2 C-54,-48 -28,-68 4,-68 C38,-68 56,-48 50,-6 C46,-26 34,-40 14,-46 "
              "C-8,-44 -32,-32 -48,-2 Z", hair, dark, 2.5),
        Shape("M14,-46 C10,-56 6,-62 4,-68", stroke=dark, width=2),
        Shape("M-30,-54 C-18,-62 -4,-64 6,-62", stroke=light, width=3.5),
        Shape("M-52,-8 C-58,16 -54,36 -48,48", stroke=hair, width=6),
        # pen behind her ear
        Shape("M-56,-8 L-34,-20", stroke="#2B2140", width=5.5),
        Shape("M-56,-8 L-40,-17", stroke="#D63C8F", width=3.5),
    ]
    return [back, turn.turn_shapes(body, half=88) + braid, face(p), front], 1.0


def anna():
    p = dict(skin="#FCE3D6", shade="#EEBCA8", eyes="#4F86B8", brow="#C9B27E", lips="#C45A5A", lashes=True,
             smile="open", blush=0.6,
             face=dict(length=-5, jaw=3, chin="round", nose="button", eye="big", brow="thin", ear=0.95, mouth=1.1))
    hair, light, dark = "#F3E6C0", "#FFF8E4", "#C9B585"
    back = [Shape(ell(-40, -60, 20, 19), hair, dark, 2.5), Shape(ell(40, -62, 19, 18), hair, dark, 2.5),
            Shape("M-50,-62 C-46,-72 -34,-74 -28,-67 M30,-69 C36,-76 46,-74 50,-66", stroke=light, width=3),
            Shape("M-40,-60 m-8,0 a8,8 0 1 1 8,8", stroke=dark, width=2),
            Shape("M40,-62 m-8,0 a8,8 0 1 1 8,8", stroke=dark, width=2)]
    body = neck(p, 14) + [
        torso(84, 28, 16, p["skin"], p["shade"]),
        # yellow crop top, then a strip of midriff and high-waisted shorts
        Shape("M-88,124 C-88,108 -84,100 -76,96 L-62,96 C-46,112 -28,116 -6,116 C16,116 36,112 50,96 L66,96 "
              "C74,100 80,108 80,124 L78,226 C40,236 -50,236 -86,226 Z", "#FFD23F", "#E0A81E", 2.5),
        Shape("M-56,96 L-40,74 M44,96 L30,74", stroke="#E0A81E", width=4),
        Shape("M-80,206 C-40,214 30,214 74,206", stroke="#FFF4DC", width=4),
        Shape(f"M-88,256 C-40,264 30,264 80,256 L82,{BOTTOM} L-90,{BOTTOM} Z", "#5C8CC8", "#3F6FA0", 2.5),
        Shape("M-10,262 L-10,300", stroke="#3F6FA0", width=2.5),
        Shape(ell(-10, 272, 3, 3), "#FFC857"),
        Shape(heart(-4, 160, 2.2), "#FF7B54"),
    ] + turn.arms(p["skin"], p["shade"], p["skin"], p["shade"], "none", BOTTOM, half=84)
    front = [
        Shape("M-48,-6 C-54,-50 -28,-70 4,-70 C36,-70 56,-50 50,-10 C46,-24 36,-34 22,-38 C14,-30 4,-28 -4,-36 "
              "C-16,-28 -34,-22 -48,-6 Z", hair, dark, 2.5),
        Shape("M-48,-10 C-54,10 -50,28 -46,38 C-42,24 -42,8 -42,-8 Z", hair, dark, 2),
        Shape("M-26,-58 C-12,-66 10,-66 24,-60", stroke=light, width=4),
        # yellow heart sunglasses pushed up on her head
        Shape(heart(-16, -60, 2.0), "#FF7B54", "#FFC857", 3),
        Shape(heart(18, -60, 1.8), "#FF7B54", "#FFC857", 3),
        Shape("M-4,-66 q6,-4 11,0", stroke="#FFC857", width=3),
        Shape(ell(-20, -66, 3, 2) + " " + ell(14, -66, 3, 2), "#FFFFFF", opacity=0.6),
    ]
    return [back, turn.turn_shapes(body, half=84), face(p), front], 1.0


def isaac():
    p = dict(skin="#F8DCCB", shade="#E6B59E", eyes="#5A7A5A", brow="#6E5034", lips="#B8706A",
             blush=0.55, stubble="#8A6A50", stubble_opacity=0.14, glasses="#8A6A3A", glasses_width=1.8,
             face=dict(length=7, jaw=-3, chin="pointed", cheek=1, nose="long", eye="round", eye_size=0.9, brow="soft", ear=1.1))
    hair, light, dark = "#A07850", "#C9A070", "#6E5034"
    back = [Shape("M-52,-26 C-60,4 -58,30 -52,46 L-40,40 L-38,-20 Z", hair, dark, 2.5)]
    body = neck(p, 13, 40) + [
        torso(80, 24, 16, "#F2E6CC", "#CFC2A4"),           # vintage film tee
        Shape(ell(-6, 150, 24, 24), "#4A4A5E", "#34344A", 2),
        Shape(ell(-6, 150, 5, 5) + " " + ell(-6, 136, 5, 5) + " " + ell(-6, 164, 5, 5) + " "
              + ell(-20, 150, 5, 5) + " " + ell(8, 150, 5, 5), "#F2E6CC"),
        Shape("M-6,150 C10,176 40,172 60,186", stroke="#4A4A5E", width=3),
    ] + open_front(86, "#3BAFC4", "#2A8A9C", None, gap=50, neck_w=24) + [
        Shape(f"M-30,110 L-32,{BOTTOM}", stroke="#2A8A9C", width=2),
        Shape(ell(-34, 140, 3, 3) + " " + ell(-35, 180, 3, 3) + " " + ell(-35, 220, 3, 3), "#FFF4DC"),
        Shape("M-88,238 h40 M42,238 h40", stroke="#2A8A9C", width=3),
        # camera strap across the chest and the super-8 camera at his side
        Shape("M-44,78 C-20,140 20,200 54,240", stroke="#5C3B28", width=6),
        Shape("M30,230 h44 v34 h-44 Z", "#4A4A5E", "#2B2140", 2.5),
        Shape("M38,224 h20 v8 h-20 Z", "#6A6A80", "#2B2140", 2),
        Shape(ell(78, 247, 9, 12), "#2B2140", "#2B2140", 2),
        Shape(ell(78, 247, 5, 8), "#5FC0DB"),
        Shape("M40,264 l6,20 h12 l-4,-20 Z", "#4A4A5E", "#2B2140", 2),
        Shape("M36,238 h14", stroke="#C9C6D6", width=2.5),
    ] + turn.arms("#3BAFC4", "#2A8A9C", p["skin"], p["shade"], "elbow", BOTTOM, half=86, band="#6FD0DE")
    front = [
        Shape("M-50,0 C-58,-46 -30,-72 4,-72 C40,-72 60,-48 52,-4 L46,-20 L40,-12 L36,-30 L26,-18 L18,-34 "
              "L8,-22 L-2,-36 L-12,-24 L-22,-36 L-30,-22 L-40,-30 L-44,-10 Z", hair, dark, 2.5),
        Shape("M-50,-14 C-58,8 -54,24 -46,34 C-44,20 -42,6 -42,-12 Z", hair, dark, 2.5),
        Shape("M-24,-60 C-10,-68 10,-68 24,-62 M-36,-46 C-30,-52 -24,-54 -18,-54", stroke=light, width=3.5),
    ]
    return [back, turn.turn_shapes(body, half=86), face(p), front], 1.0


def lily():
    p = dict(skin="#F7E0D0", shade="#E4BCA6", eyes="#2A1E1A", brow="#1C1820", lips="#C0706A", lashes=True,
             blush=0.4,
             face=dict(length=-2, jaw=-3, chin="pointed", cheek=1, nose="small", eye="narrow", eye_size=0.95, brow="straight", ear=0.85, mouth=0.85))
    hair, light, dark, streak = "#1C1820", "#3E3844", "#0A080C", "#C8508E"
    back = [Shape("M-54,-30 C-62,0 -62,30 -58,54 L-48,48 L-42,58 L-32,48 L-24,56 L-20,40 L44,40 L48,54 "
                  "L54,44 L60,50 C62,26 62,0 56,-30 Z", hair, dark, 2.5)]
    shirt, shirt_shade = "#F2EEF8", "#C9C2D8"
    body = neck(p, 13) + [
        torso(76, 22, 12, shirt, shirt_shade),            # loose long-sleeved shirt
        Shape("M-80,124 L-80,170 M72,124 L72,170", stroke=shirt_shade, width=2.5),
        # paint-spattered overalls: bib, straps and buttons
        Shape(f"M-48,140 L40,140 L44,230 C56,236 68,238 76,240 L76,{BOTTOM} L-84,{BOTTOM} L-84,240 "
              f"C-76,238 -64,236 -52,230 Z", "#7FA6D0", "#5A82AE", 2.5),
        Shape("M-48,142 L-68,82 M40,142 L58,82", stroke="#5A82AE", width=12),
        Shape("M-48,142 L-68,82 M40,142 L58,82", stroke="#7FA6D0", width=8),
        Shape(ell(-46, 146, 4.5, 4.5) + " " + ell(38, 146, 4.5, 4.5), "#FFC857", "#C9962E", 1.5),
        # the battered sketchbook in the bib pocket, with its magenta band
        Shape("M-30,168 L-28,140 L16,138 L18,166 Z", "#8A5A3C", "#5C3B28", 2),
        Shape("M-14,139 L-13,168", stroke="#D63C8F", width=4),
        Shape("M-34,166 h52 v40 h-52 Z", "#6F95C0", "#5A82AE", 2.5),
    ]
    for x, y, c, r in [(-20, 190, "#FF7B54", 3.5), (8, 178, "#FFC857", 2.5), (-60, 260, "#D63C8F", 4),
                       (30, 250, "#2E9C9A", 3), (-10, 286, "#FF7B54", 2.5), (50, 300, "#FFC857", 3.5),
                       (-40, 312, "#2E9C9A", 3), (20, 222, "#D63C8F", 2), (-70, 300, "#FFC857", 2.5),
                       (62, 262, "#FF7B54", 2)]:
        body.append(Shape(ell(x, y, r, r * 0.9), c))
        body.append(Shape(ell(x + r * 1.6, y + r, r * 0.4, r * 0.4), c))
    body += turn.arms(shirt, shirt_shade, p["skin"], p["shade"], "long", BOTTOM, half=76)
    front = [
        Shape("M-50,-4 C-58,-48 -30,-70 4,-70 C40,-70 60,-48 52,0 L46,-14 L40,-20 L34,-12 L28,-24 L18,-16 "
              "L10,-28 L0,-18 L-10,-28 L-18,-16 L-28,-26 L-36,-14 L-42,-20 Z", hair, dark, 2.5),
        Shape("M-50,-10 C-56,12 -54,30 -50,46 L-42,38 C-42,20 -42,6 -42,-10 Z", hair, dark, 2.5),
        Shape("M-34,-60 C-40,-44 -42,-32 -40,-22 L-34,-15 C-34,-30 -30,-44 -24,-62 Z", streak, "#9E3A70", 1.5),
        Shape("M-4,-64 C8,-68 20,-66 30,-60", stroke=light, width=3.5),
    ]
    return [back, turn.turn_shapes(body, half=76), face(p), front], 1.0


def cory():
    p = dict(skin="#D2A07C", shade="#B58260", eyes="#3A2A1E", brow="#3A2420", lips="#9A5A4C", liner=2.4,
             lidded=True, septum=True,
             face=dict(length=4, jaw=-1, chin="pointed", cheek=4, nose="straight", eye="almond", brow="arched", ear=0.9))
    hair, light, dark = "#D63C8F", "#F07AB8", "#9E2266"
    body = neck(p, 13) + [
        torso(80, 22, 14, "#2B2140", "#1A1428"),          # patterned shirt
    ]
    for i, (x, y) in enumerate([(-70, 110), (-50, 130), (-76, 160), (40, 114), (62, 136), (70, 170),
                                (-72, 210), (66, 212), (-62, 256), (60, 260), (-30, 100), (20, 100)]):
        colour = ["#FFC857", "#F58FA0", "#5FC0DB"][i % 3]
        body.append(Shape(f"M{x - 5},{y} L{x},{y - 6} L{x + 5},{y} L{x},{y + 6} Z", colour, opacity=0.9))
    body += [
        # denim apron bib with its straps, covered in enamel pins
        Shape(f"M-46,124 L38,124 L42,226 C54,232 64,234 72,236 L72,{BOTTOM} L-80,{BOTTOM} L-80,236 "
              f"C-72,234 -62,232 -50,226 Z", "#4A6FA0", "#345286", 2.5),
        Shape("M-46,126 L-30,80 M38,126 L22,80", stroke="#4A6FA0", width=7),
        Shape("M-80,250 C-40,258 30,258 72,250", stroke="#9FB6D8", width=2, dash="3,3"),
        Shape(star(-28, 150, 9), "#FFC857", "#C9962E", 1.5),
        Shape(heart(10, 148, 1.5), "#F58FA0", "#C86B98", 1.5),
        Shape("M22,176 l-8,12 h6 l-4,12 l12,-16 h-6 l4,-8 Z", "#5FC0DB", "#2D7FA6", 1.5),
        Shape(ell(-20, 190, 7, 7), "#FF7B54", "#E85A3C", 1.5),
        Shape(ell(-20, 190, 2.5, 2.5), "#FFF4DC"),
        Shape("M-40,212 h14 v10 h-14 Z", "#B5E08A", "#4E9F5C", 1.5),
        Shape(k.rounded_rect_path(6, 206, 18, 10, 5), "#C86B98", "#8E4F7E", 1.5),
    ] + turn.arms("#2B2140", "#1A1428", p["skin"], p["shade"], "short", BOTTOM, half=80) + headphones_round_neck("#2B2140", "#2B2140", "#D63C8F")
    front = [
        # shaved side, long magenta top swept over to the far side
        Shape("M-47,-8 C-50,-34 -40,-48 -26,-52 L-14,-44 C-28,-34 -40,-20 -44,-4 Z", "#3A2A2A", opacity=0.55),
        Shape("M-40,-44 C-46,-70 -18,-84 12,-82 C42,-80 62,-58 58,-20 C56,-6 52,6 46,14 C44,-8 38,-24 24,-32 "
              "C6,-40 -18,-42 -40,-44 Z", hair, dark, 2.5),
        Shape("M-24,-66 C-6,-74 18,-74 36,-64 M-10,-56 C8,-58 26,-54 40,-44", stroke=light, width=3.5),
        Shape(ell(-43, 18, 3, 3), "#C9C6D6", "#8A8A9E", 1),
    ]
    return [[], turn.turn_shapes(body, half=80), face(p), front], 1.0


def adam():
    p = dict(skin="#C08A64", shade="#A26F4C", eyes="#3A2418", brow="#1E1612", lips="#7A4230", smile="grin",
             face=dict(length=3, jaw=10, chin="square", cheek=2, nose="broad", eye="narrow", eye_size=0.9, brow="thick", ear=1.15, mouth=1.15))
    hair, light, dark = "#2A201C", "#4E4038", "#140E0A"
    half = 104
    body = neck(p, 21) + [
        # bare shoulders and arms, the sleeveless shirt over them
        torso(half, 34, 14, p["skin"], p["shade"]),
        Shape("M-100,120 C-94,104 -86,98 -78,100 M92,120 C86,104 78,98 70,100", stroke=p["shade"], width=2.5),
        Shape(f"M-74,{BOTTOM} L-74,128 C-70,108 -62,96 -52,86 L-30,78 C-18,94 10,94 22,78 L44,86 C54,96 62,108 "
              f"66,128 L66,{BOTTOM} Z", "#3E9E56", "#2C7A40", 2.5),
        Shape("M-30,78 C-18,96 10,96 22,78", stroke="#2C7A40", width=4),
        Shape("M-56,150 h44 v30 h-44 Z", "#FFF4DC", opacity=0.0),
        # his number, as two bold bars
        Shape("M-74,150 h140 v9 h-140 Z M-74,166 h140 v9 h-140 Z", "#FFF4DC", opacity=0.85),
        Shape("M82,150 C80,200 78,250 78,300", stroke=p["shade"], width=2.5),
        # the football tucked under his near arm
        Shape("M-110,262 C-98,226 -60,216 -42,234 C-50,272 -90,290 -110,262 Z", "#8A5A3C", "#5C3B28", 2.5),
        Shape("M-94,252 C-84,242 -70,236 -56,236", stroke="#FFF4DC", width=2.5),
        Shape("M-86,244 l2,6 M-78,240 l2,6 M-70,238 l2,6", stroke="#FFF4DC", width=2),
    ]
    body += turn.arms(p["skin"], p["shade"], p["skin"], p["shade"], "none", BOTTOM, half=104)
    front = [Shape("M-46,-12 C-50,-48 -26,-64 4,-64 C36,-64 52,-46 49,-14 C44,-30 28,-40 4,-40 "
                   "C-20,-40 -38,-30 -46,-12 Z", hair, dark, 2),
             Shape("M-30,-54 l2,2 M-18,-58 l2,2 M-6,-60 l2,2 M8,-60 l2,2 M22,-56 l2,2 M34,-50 l2,2 "
                   "M-38,-44 l2,2 M-24,-48 l2,2 M-10,-50 l2,2 M6,-52 l2,2 M20,-48 l2,2",
                   stroke=light, width=2.2)]
    return [[], turn.turn_shapes(body, half=104), face(p), front], 1.0


def estella():
    p = dict(skin="#C28E68", shade="#A4714E", eyes="#2A1810", brow="#5A4A4A", lips="#7A3A32", liner=3.2,
             lipstick="#A8342C", age_lines=True,
             face=dict(length=-2, jaw=1, chin="round", cheek=3, nose="hook", eye="almond", brow="arched", ear=0.9, mouth=0.9))
    silver, silver_dark = "#DCDCE6", "#A8A8B8"
    body = neck(p, 13) + [
        torso(80, 22, 14, "#8E2A3A", "#6A1C2A"),
        # layered shawls: a gold one under, a red one over, fringed
        Shape(f"M-86,{BOTTOM} L-86,118 C-84,96 -60,82 -30,78 C-16,100 8,100 22,78 C52,82 76,96 78,118 "
              f"L78,{BOTTOM} Z", "#E8B040", "#B8862A", 2.5),
        Shape("M-88,124 C-80,92 -56,80 -30,78 C-20,120 -6,170 -2,230 C-30,214 -70,196 -88,180 Z",
              "#C43A3A", "#962A2A", 2.5),
        Shape("M80,124 C72,92 48,80 22,78 C14,120 4,170 -2,230 C26,214 62,196 80,180 Z", "#C43A3A", "#962A2A", 2.5),
        Shape("M-88,182 C-70,198 -30,216 -2,232 C26,216 62,198 80,182", stroke="#E8B040", width=6, dash="1,5"),
        Shape("M-70,120 C-54,150 -36,170 -20,184 M60,120 C46,150 30,170 14,184", stroke="#E8B040", width=2.5,
              dash="4,5"),
        # the crystal ball, held low in front of her
        Shape(ell(-4, 226, 42, 40), "#B8A8E8", "#6B5B95", 2.5),
        Shape(ell(-16, 212, 17, 13), "#E6DEFA", opacity=0.7),
        Shape(ell(8, 242, 12, 7), "#8E7CC8", opacity=0.6),
        Shape("M-40,262 C-30,254 22,254 32,262 L40,290 L-48,290 Z", "#5C3B28", "#3A2418", 2.5),
        # her hands cupping the ball, a ring on every finger
        Shape("M-64,268 C-68,246 -60,226 -48,218 C-42,222 -40,230 -42,236 C-36,240 -36,250 -40,254 "
              "C-36,258 -36,266 -42,270 C-48,276 -58,276 -64,268 Z", p["skin"], p["shade"], 2.5),
        Shape("M54,268 C58,246 50,226 38,218 C32,222 30,230 32,236 C26,240 26,250 30,254 "
              "C26,258 26,266 32,270 C38,276 48,276 54,268 Z", p["skin"], p["shade"], 2.5),
        Shape("M-42,236 C-48,238 -54,238 -58,236 M-40,254 C-46,256 -52,256 -58,254 "
              "M32,236 C38,238 44,238 48,236 M30,254 C36,256 42,256 48,254", stroke=p["shade"], width=2),
        Shape("M-46,224 v8 M-44,241 v9 M-44,258 v9 M36,224 v8 M34,241 v9 M34,258 v9", stroke="#FFC857", width=3.5),
        Shape(ell(-45, 245, 2, 2) + " " + ell(35, 245, 2, 2), "#D63C8F"),
        # her sleeves
        Shape(f"M-88,182 C-84,230 -76,262 -62,276 L-36,270 C-44,300 -60,320 -70,{BOTTOM} L-88,{BOTTOM} Z",
              "#C43A3A", "#962A2A", 2.5),
        Shape(f"M80,182 C76,230 68,262 54,276 L28,270 C36,300 52,320 62,{BOTTOM} L80,{BOTTOM} Z",
              "#C43A3A", "#962A2A", 2.5),
        # gold necklace
        Shape("M-26,80 C-18,100 8,100 18,80", stroke="#FFC857", width=2.5, dash="0.1,5"),
    ]
    front = [
        Shape("M-50,-26 C-58,0 -56,22 -50,36 L-42,22 L-42,-22 Z", silver, silver_dark, 2),
        Shape("M50,-26 C56,-6 54,10 50,20 L44,-20 Z", silver, silver_dark, 2),
        # red silk turban with a jewelled brooch
        Shape("M-54,-24 C-62,-62 -30,-80 6,-80 C44,-80 64,-60 56,-22 C46,-40 28,-48 4,-48 C-20,-48 -42,-40 "
              "-54,-24 Z", "#C43A3A", "#962A2A", 2.5),
        Shape("M-46,-44 C-30,-66 10,-76 46,-58 M-50,-34 C-30,-54 20,-60 52,-42", stroke="#962A2A", width=2.5),
        Shape("M-34,-72 C-20,-80 0,-82 18,-78", stroke="#E2584A", width=4),
        Shape(ell(14, -58, 9, 11), "#FFC857", "#C9962E", 2),
        Shape(ell(14, -58, 4.5, 6), "#6B5B95"),
        Shape("M14,-47 C10,-38 12,-30 8,-24", stroke="#FFC857", width=2.5),
        Shape(ell(-43, 26, 5, 7), stroke="#FFC857", width=2.5),
    ]
    return [[], turn.turn_shapes(body, half=80), face(p), front], 1.0


CAST = {"sophia": sophia, "chris": chris, "alyssa": alyssa, "peter": peter, "jacob": jacob,
        "chandra": chandra, "anna": anna, "isaac": isaac, "lily": lily, "cory": cory, "adam": adam,
        "estella": estella, "beth": beth}


def main():
    for look in range(len(pl.LOOKS)):
        player_portrait(look)
    most = (CX - 12) / SCALE   # head units from the face's centre to 12 px inside the canvas edge
    for name, build in CAST.items():
        layers, stretch = build()
        layers[1] = turn.fit_width(layers[1], most)
        save([(layer, stretch) for layer in layers], f"{name}.svg", mirror=True)


if __name__ == "__main__":
    main()
