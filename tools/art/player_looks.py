"""The eight player looks as data, and the drawing of the player's head and bust for every look.

Frame k of the look chooser, of the player's heads and of the player's portrait is look k, so every
generator that draws the player imports this module instead of repeating the colours and shapes.

Figures are drawn in "head units": the face is about 90 units wide with its centre at (0, 0), the
figure faces right (three-quarter view), the neck base is at y = 72 and the torso reaches `bottom`.
`figure_shapes` returns a list of Shape records; `render` turns them into SVG elements placed with a
translate/scale, and `render_silhouette` draws their outline as a sticker rim.
"""

import math

import faces
import turn
from figure_shape import Shape, ellipse

LOOKS = [
    dict(name="Copper", presentation="feminine", skin="#FBE1D2", skin_shade="#EDBBA6", freckles="#D9896B",
         hair_style="bob_swept", hair="#C4562D", hair_light="#E07A45", hair_dark="#8E3A1E",
         outfit="stripes", cloth="#FFF4DC", cloth2="#2B3A67", cloth_shade="#D9CDB5",
         eyes="#4F7A45", lips="#C46A5E", lashes=True,
         face=dict(length=-1, jaw=-2, chin="pointed", cheek=2, nose="small", eye="big", brow="thin", ear=0.9, mouth=0.9),
         sleeve="long"),
    dict(name="Chestnut", presentation="masculine", skin="#F5D5BE", skin_shade="#E2B197",
         hair_style="tousled", hair="#7A4A2A", hair_light="#A8703F", hair_dark="#4E2E1A",
         outfit="open_shirt", cloth="#5FB7E5", cloth2="#FFF4DC", cloth_shade="#3F93C2",
         eyes="#4A3426", lips="#B8705E", lashes=False,
         face=dict(length=4, jaw=4, chin="square", cheek=1, nose="straight", eye="almond", brow="straight", ear=1.05),
         sleeve="short"),
    dict(name="Sunflower", presentation="feminine", skin="#EBC09E", skin_shade="#D49F7C",
         hair_style="long_wavy", hair="#E6B65A", hair_light="#F7D88E", hair_dark="#B8863A",
         outfit="tank", cloth="#FF7B54", cloth2="#FFC857", cloth_shade="#E85A3C",
         eyes="#3F6FA0", lips="#C4645A", lashes=True,
         face=dict(length=1, chin="round", cheek=1, nose="button", eye="almond", eye_size=1.05, brow="arched", ear=0.95),
         sleeve="none"),
    dict(name="Lavender", presentation="neutral", skin="#D4A07A", skin_shade="#B98562",
         hair_style="bob_fringe", hair="#A98BDB", hair_light="#C9B3EE", hair_dark="#7A5FB0",
         outfit="hoodie", cloth="#F2B134", cloth2="#FFF4DC", cloth_shade="#C98D1E",
         eyes="#3A2A22", lips="#A4604A", lashes=False,
         face=dict(length=-3, jaw=2, chin="round", nose="button", eye="narrow", brow="straight", mouth=0.85),
         sleeve="long"),
    dict(name="Curls", presentation="masculine", skin="#B97A56", skin_shade="#9C6142",
         hair_style="curls", hair="#231B1F", hair_light="#4A3A40", hair_dark="#120D10",
         outfit="flannel", cloth="#4E9F5C", cloth2="#FFF4DC", cloth_shade="#2F6E4A",
         eyes="#2E1F18", lips="#84483A", lashes=False,
         face=dict(length=2, jaw=6, chin="square", cheek=2, nose="broad", eye="round", eye_size=0.95, brow="thick", ear=1.1, mouth=1.1),
         sleeve="long"),
    dict(name="Braids", presentation="feminine", skin="#8E5B3D", skin_shade="#744730",
         hair_style="braids", hair="#1E1718", hair_light="#3E3234", hair_dark="#0E0A0B", accent="#FFC857",
         outfit="denim", cloth="#4A78B5", cloth2="#FFC857", cloth_shade="#345A8E",
         eyes="#241611", lips="#4A2218", lashes=True,
         face=dict(length=2, jaw=-1, chin="pointed", cheek=4, nose="broad", eye="almond", brow="arched", ear=0.95, mouth=1.05),
         sleeve="long"),
    dict(name="Glasses", presentation="neutral", skin="#6A4330", skin_shade="#55331F",
         hair_style="afro", hair="#1A1414", hair_light="#3A2E2E", hair_dark="#0C0909",
         outfit="tee_stripe", cloth="#2E9C9A", cloth2="#FFF4DC", cloth_shade="#1F7674",
         eyes="#1E120C", lips="#2A140C", lashes=False, glasses=True,
         face=dict(length=-2, jaw=4, chin="round", cheek=1, nose="broad", eye="round", eye_size=0.9, brow="soft", ear=1.1),
         sleeve="short"),
    dict(name="Fade", presentation="masculine", skin="#4B2E20", skin_shade="#3A2218",
         hair_style="fade", hair="#141010", hair_light="#2E2626", hair_dark="#080606",
         outfit="camp_shirt", cloth="#E4574A", cloth2="#FFF4DC", cloth_shade="#B83E34",
         eyes="#1E120C", lips="#1A0C08", lashes=False, beard=True,
         face=dict(length=5, jaw=5, chin="square", cheek=3, nose="long", eye="narrow", brow="thick", mouth=1.05),
         sleeve="short"),
]

INK = "#2B2140"


def bumpy_blob(cx, cy, rx, ry, bumps, depth, start=0.0, end=2 * math.pi, close=True):
    """A rounded outline with `bumps` soft scallops: curls and an afro without any texture."""
    points = []
    steps = bumps * 6
    for i in range(steps + 1):
        t = start + (end - start) * i / steps
        wobble = 1 + depth * (0.5 + 0.5 * math.cos(bumps * (t - start) * 2 * math.pi / (end - start)))
        points.append((cx + rx * wobble * math.cos(t), cy + ry * wobble * math.sin(t)))
    d = f"M{points[0][0]:.2f},{points[0][1]:.2f} " + " ".join(f"L{x:.2f},{y:.2f}" for x, y in points[1:])
    return d + (" Z" if close else "")


FACE = ("M-44,-10 C-46,-40 -24,-57 2,-57 C30,-57 47,-38 46,-8 C45,18 37,38 21,50 "
        "C12,56 2,58 -6,55 C-24,48 -42,28 -44,-10 Z")


def torso_path(bottom, neck_w, neck_d, cx=-4.0, half=80.0):
    """Shoulders and chest from the neck base (y 72) down to `bottom`, with a neckline dip."""
    return (f"M{cx - neck_w:.1f},74 C{cx - 40:.1f},76 {cx - half + 14:.1f},80 {cx - half + 4:.1f},94 "
            f"C{cx - half:.1f},102 {cx - half:.1f},112 {cx - half:.1f},124 L{cx - half:.1f},{bottom:.1f} "
            f"L{cx + half:.1f},{bottom:.1f} L{cx + half:.1f},124 C{cx + half:.1f},112 {cx + half:.1f},102 "
            f"{cx + half - 4:.1f},94 C{cx + half - 14:.1f},80 {cx + 40:.1f},76 {cx + neck_w:.1f},74 "
            f"Q{cx:.1f},{74 + neck_d:.1f} {cx - neck_w:.1f},74 Z")


def _hair_back(look):
    h, dark, style = look["hair"], look["hair_dark"], look["hair_style"]
    out = []
    if style == "bob_swept":
        out.append(Shape("M-50,-30 C-62,10 -60,46 -56,70 C-44,78 -26,76 -14,72 L30,72 C46,78 58,72 62,64 "
                         "C64,36 62,0 54,-30 Z", h, dark, 2.5))
    elif style == "long_wavy":
        out.append(Shape("M-52,-30 C-70,20 -64,64 -70,108 C-62,118 -52,108 -44,116 C-34,124 -24,112 -14,114 "
                         "L30,114 C40,122 52,112 60,116 C70,110 70,92 66,80 C72,40 66,0 54,-30 Z", h, dark, 2.5))
    elif style == "bob_fringe":
        out.append(Shape("M-52,-30 C-60,0 -60,30 -57,50 L59,50 C62,30 62,0 54,-30 Z", h, dark, 2.5))
    elif style == "braids":
        for i, (x0, x1) in enumerate([(-8, -50), (-14, -60), (-20, -70), (-4, -42)]):
            d = f"M{x0 - 12},-74 C{x1 - 18},-76 {x1 - 14},10 {x1 + 2},{96 - i * 8}"
            out.append(Shape(d, stroke=look["hair_dark"], width=12))
            out.append(Shape(d, stroke=h, width=8, solid=False))
            out.append(Shape(d, stroke=look["hair_light"], width=2, solid=False, dash="6,6"))
        for i, x in enumerate([-52, -62, -72, -44]):
            y = 80 - i * 8
            out.append(Shape(f"M{x - 5},{y} h10 v6 h-10 Z", look["accent"], "#C9962E", 1.5))
    elif style == "afro":
        out.append(Shape(bumpy_blob(2, -30, 64, 56, 12, 0.05), h, dark, 2.5))
        out.append(Shape(bumpy_blob(-2, -40, 46, 36, 7, 0.05, math.pi * 1.05, math.pi * 1.6, False),
                         stroke=look["hair_light"], width=3, solid=False))
    return out


def _hair_front(look):
    h, light, dark, style = look["hair"], look["hair_light"], look["hair_dark"], look["hair_style"]
    out = []
    if style == "bob_swept":
        out.append(Shape("M-50,-8 C-58,-50 -30,-72 4,-70 C38,-70 58,-48 52,-6 C48,-20 42,-30 34,-38 "
                         "C20,-22 -8,-14 -30,-18 C-38,-16 -44,-12 -50,-8 Z", h, dark, 2.5))
        out.append(Shape("M-50,-12 C-55,12 -53,32 -46,46 C-42,30 -41,10 -41,-12 Z", h, dark, 2.5))
        out.append(Shape("M-26,-58 C-10,-66 12,-64 26,-54", stroke=light, width=4, solid=False))
    elif style == "tousled":
        out.append(Shape("M-48,-2 C-54,-40 -42,-64 -14,-72 L-8,-82 L4,-72 C12,-82 26,-84 38,-78 L32,-70 "
                         "C50,-62 56,-40 50,-14 C46,-26 40,-36 30,-42 C18,-34 0,-34 -16,-30 C-28,-26 -38,-18 "
                         "-42,-4 Z", h, dark, 2.5))
        out.append(Shape("M-45,-8 L-38,-10 L-38,14 L-45,10 Z", h, dark, 2))
        out.append(Shape("M-20,-62 C-6,-70 12,-70 26,-64", stroke=light, width=4, solid=False))
    elif style == "long_wavy":
        out.append(Shape("M-50,0 C-58,-46 -30,-70 4,-70 C40,-70 60,-46 52,0 C48,-20 40,-34 22,-44 "
                         "C14,-32 8,-28 4,-44 C-6,-28 -30,-22 -44,-8 Z", h, dark, 2.5))
        out.append(Shape("M-50,-12 C-60,28 -52,60 -60,90 C-46,82 -42,50 -41,8 Z", h, dark, 2.5))
        out.append(Shape("M50,-12 C56,20 58,48 60,70 C52,60 48,30 45,0 Z", h, dark, 2.5))
        out.append(Shape("M-30,-58 C-18,-66 -6,-66 0,-62", stroke=light, width=4, solid=False))
    elif style == "bob_fringe":
        out.append(Shape("M-55,48 C-62,-10 -50,-70 4,-70 C58,-70 64,-10 57,48 L47,48 C50,12 48,-6 44,-20 "
                         "L-40,-20 C-44,-4 -46,20 -45,48 Z", h, dark, 2.5))
        out.append(Shape("M-28,-56 C-12,-64 14,-64 30,-56", stroke=light, width=4, solid=False))
    elif style == "curls":
        out.append(Shape("M-48,-6 C-54,-50 -28,-70 4,-70 C36,-70 56,-50 50,-10 C44,-26 30,-34 4,-36 "
                         "C-20,-34 -38,-26 -48,-6 Z", h, dark, 2.5))
        for i in range(9):
            t = math.pi * (1.02 + 0.96 * i / 8)
            cx, cy = 2 + 48 * math.cos(t), -28 + 42 * math.sin(t)
            out.append(Shape(ellipse(cx, cy, 13, 12), h, dark, 2.5))
        for i in range(5):
            t = math.pi * (1.2 + 0.6 * i / 4)
            cx, cy = 2 + 40 * math.cos(t), -34 + 30 * math.sin(t)
            out.append(Shape(f"M{cx - 5:.1f},{cy + 1:.1f} q5,-6 10,0", stroke=light, width=2.5, solid=False))
    elif style == "braids":
        out.append(Shape("M-47,-4 C-52,-50 -28,-68 4,-68 C36,-68 54,-48 50,-8 C44,-28 26,-38 4,-38 "
                         "C-18,-38 -38,-28 -47,-4 Z", h, dark, 2.5))
        for x in (-30, -12, 8, 28):
            out.append(Shape(f"M{x},-40 C{x * 0.7:.1f},-52 {x * 0.4 - 10:.1f},-62 -14,-70",
                             stroke=light, width=2, solid=False))
        out.append(Shape(ellipse(-14, -74, 15, 12), h, dark, 2.5))
        out.append(Shape("M-26,-70 h24 v7 h-24 Z", look["accent"], "#C9962E", 1.5))
    elif style == "afro":
        out.append(Shape("M-48,-14 C-50,-40 -30,-52 4,-52 C38,-52 54,-40 50,-14 C44,-32 30,-38 4,-38 "
                         "C-22,-38 -40,-32 -48,-14 Z", h))
    elif style == "fade":
        out.append(Shape("M-46,-12 C-48,-26 -46,-34 -42,-40 L-36,-14 Z", look["hair_light"], "none", 0,
                         opacity=0.8, solid=False))
        out.append(Shape("M-47,-14 C-50,-50 -28,-64 4,-64 C36,-64 52,-50 50,-16 C44,-32 28,-40 4,-40 "
                         "C-20,-40 -38,-32 -47,-14 Z", h, dark, 2.5))
        for i in range(8):
            x = -36 + i * 11
            y = -62 - 5 * math.sin(math.pi * i / 7)
            out.append(Shape(ellipse(x, y, 7, 8), h, dark, 2))
    return out


def _face(look, blink=False):
    skin, shade, f = look["skin"], look["skin_shade"], look["face"]
    brow = look["hair_dark"] if look["hair_style"] != "bob_fringe" else "#6A4FA0"
    out = faces.face_shapes(f, skin, shade, look["eyes"], look["lips"], brow, lashes=look.get("lashes"),
                            blink=blink)
    if look.get("beard"):
        # a short trimmed beard along the jaw and round the mouth, drawn under the features
        beard = Shape(faces.polygon_path(faces.beard_area(f)), look["hair"], look["hair_dark"], 1.5, solid=False)
        mx, my = faces.mouth_centre(f)
        moustache = Shape(f"M{mx - 11:.1f},{my - 6:.1f} C{mx - 5:.1f},{my - 9:.1f} {mx + 5:.1f},{my - 9:.1f} "
                          f"{mx + 10:.1f},{my - 6:.1f}", stroke=look["hair"], width=4, solid=False)
        out = out[:5] + [beard, moustache] + out[5:]
    if look.get("freckles"):
        out += faces.freckles(look["freckles"])
    if look.get("glasses"):
        out += faces.glasses(INK, 2.6)
    if look["hair_style"] == "braids":
        out.append(Shape(ellipse(-41, 25, 6, 7), stroke=look["accent"], width=2.5, solid=False))
    return out


def _open_front(out, c, c2, cs, inner, lapel, under_shade="#D9CDB5", v_depth=110, wide=1.0):
    """An open shirt or jacket: the garment is the whole torso, what is worn under it shows in the
    opening, and the lapels lie over it. The outer edge is the garment's alone, so nothing worn under
    it shows past its outline."""
    a, b = -30 * wide, 22 * wide
    out.append(Shape(f"M{a:.1f},74 L-12,{v_depth} L-20,{inner} L12,{inner} L6,{v_depth} L{b:.1f},74 "
                     f"Q-4,88 {a:.1f},74 Z", c2, under_shade, 2))
    out.append(Shape(f"M{a:.1f},74 L-12,{v_depth} L-20,{inner}", stroke=cs, width=2.5, solid=False))
    out.append(Shape(f"M{b:.1f},74 L6,{v_depth} L12,{inner}", stroke=cs, width=2.5, solid=False))
    out.append(Shape(f"M{a:.1f},74 L-12,{v_depth} L{a:.1f},{v_depth - 6} L{a - 8:.1f},80 Z", lapel, cs, 2,
                     solid=False))
    out.append(Shape(f"M{b:.1f},74 L6,{v_depth} L{b + 4:.1f},{v_depth - 6} L{b + 10:.1f},80 Z", lapel, cs, 2,
                     solid=False))


def _outfit(look, bottom):
    """Neck, chest, clothing and arms down to `bottom`, turned towards the way the face looks."""
    skin, shade = look["skin"], look["skin_shade"]
    c, c2, cs = look["cloth"], look["cloth2"], look["cloth_shade"]
    kind = look["outfit"]
    inner = bottom - 2
    out = []
    if kind == "hoodie":
        out.append(Shape("M-58,90 C-62,60 52,60 48,90 Z", cs, "#A8761A", 2.5))
    out += [
        Shape("M-17,38 L-17,80 L13,80 L13,40 Z", skin, shade, 2.5, turns=False),
        Shape("M-17,44 C-6,56 6,56 13,50 L13,60 C4,66 -8,64 -17,58 Z", shade, solid=False, opacity=0.7,
              turns=False),
    ]

    def body(neck_w, neck_d, fill, stroke):
        out.append(Shape(torso_path(bottom, neck_w, neck_d), fill, stroke, 2.5))

    sleeve, sleeve_shade, band = c, cs, None
    if kind == "stripes":
        body(36, 10, c, cs)
        y = 100
        while y + 7 < inner:
            x = 70 if y < 118 else 78  # inside the torso (half width 80) with its outline
            out.append(Shape(f"M{-4 - x},{y} h{2 * x} v8 h{-2 * x} Z", c2, solid=False))
            y += 18
        out.append(Shape(torso_path(bottom, 36, 10), stroke=cs, width=2.5, solid=False))
    elif kind == "open_shirt":
        body(20, 14, c, cs)
        _open_front(out, c, c2, cs, inner, c)
        out.append(Shape("M-12,84 Q-4,92 6,84", stroke="#D9CDB5", width=2.5, solid=False))
    elif kind == "tank":
        body(20, 14, skin, shade)
        out.append(Shape(f"M-62,{inner} L-62,116 C-54,104 -44,98 -38,92 L-36,76 L-30,76 L-28,94 "
                         f"C-12,106 6,106 22,94 L24,76 L30,76 L32,92 C38,98 48,104 54,116 L54,{inner} Z",
                         c, cs, 2.5))
        out.append(Shape("M-18,88 Q-4,104 10,88", stroke="#E0B040", width=1.5, solid=False))
        out.append(Shape(ellipse(-4, 100, 3.5, 4), c2, "#C9962E", 1.2, solid=False))
        sleeve, sleeve_shade = skin, shade
    elif kind == "hoodie":
        body(22, 12, c, cs)
        out.append(Shape("M-26,74 Q-4,92 18,74", stroke="#A8761A", width=3, solid=False))
        out.append(Shape(f"M-14,90 L-16,{min(140, inner)}", stroke=c2, width=3, solid=False))
        out.append(Shape(f"M6,90 L8,{min(136, inner)}", stroke=c2, width=3, solid=False))
        out.append(Shape(ellipse(-16, min(140, inner) + 2, 2.5, 3.5), c2, solid=False))
        out.append(Shape(ellipse(8, min(136, inner) + 2, 2.5, 3.5), c2, solid=False))
    elif kind == "flannel":
        body(20, 14, c, cs)
        for x in (-70, -50, 30, 48, 66):
            out.append(Shape(f"M{x},{108 if abs(x) > 60 else 96} L{x},{inner}", stroke=cs, width=5,
                             opacity=0.55, solid=False))
        y = 112
        while y < inner - 4:
            out.append(Shape(f"M-78,{y} L-30,{y} M16,{y} L70,{y}", stroke=cs, width=5, opacity=0.55, solid=False))
            y += 22
        _open_front(out, c, c2, cs, inner, c)
    elif kind == "denim":
        body(20, 16, c, cs)
        _open_front(out, c, c2, cs, inner, "#5C8CC8", "#D9A23A", v_depth=118)
        if inner > 140:
            out.append(Shape("M-66,128 h30 v16 h-30 Z M22,128 h30 v16 h-30 Z", stroke="#A9C4E8", width=1.5,
                             solid=False, dash="3,3"))
    elif kind == "tee_stripe":
        body(18, 16, c, cs)
        out.append(Shape("M-22,74 Q-4,96 14,74", stroke=cs, width=5, solid=False))
        if inner > 132:
            out.append(Shape("M-84,118 h160 v14 h-160 Z", c2, solid=False))
            out.append(Shape(torso_path(bottom, 18, 16), stroke=cs, width=2.5, solid=False))
        band = c2
    elif kind == "camp_shirt":
        body(16, 22, c, cs)
        out.append(Shape(f"M-24,74 L-6,122 L12,74 Q-4,96 -24,74 Z", skin, shade, 2, solid=False))
        for x, y in [(-66, 112), (-50, 130), (-30, 116), (-60, 150), (-34, 146), (30, 112), (50, 128),
                     (64, 108), (36, 150), (60, 152), (-70, 176), (-40, 172), (46, 176), (20, 170)]:
            if y < inner - 5:
                out.append(Shape(ellipse(x, y, 3, 3), c2, solid=False))
        out.append(Shape(f"M-6,122 L-6,{inner}", stroke=cs, width=2.5, solid=False))
        out.append(Shape("M-24,74 L-6,122 L-30,98 L-46,82 Z", "#F07A6E", cs, 2, solid=False))
        out.append(Shape("M12,74 L-6,122 L14,98 L30,82 Z", "#F07A6E", cs, 2, solid=False))
        for i in range(7):
            t = math.pi * (0.15 + 0.7 * i / 6)
            out.append(Shape(ellipse(-5 + 22 * math.cos(t), 78 + 16 * math.sin(t), 3, 2.4), c2, "#C9B79A", 1,
                             solid=False))
    out += turn.arms(sleeve, sleeve_shade, skin, shade, look["sleeve"], bottom, band=band)
    if kind == "stripes":
        xn = -84
        y = 118
        while y + 8 < inner:
            out.append(Shape(f"M{xn - 11.5},{y} h28 v8 h-28 Z", c2, solid=False, turns=False))
            y += 18
    return turn.turn_shapes(out)


def figure_shapes(k, bottom=200.0, blink=False):
    look = LOOKS[k]
    return _hair_back(look) + _outfit(look, bottom) + _face(look, blink) + _hair_front(look)


def _shape_svg(s, paint=lambda colour: colour):
    attrs = [f'd="{s.d}"', f'fill="{paint(s.fill)}"']
    if s.stroke != "none":
        attrs.append(f'stroke="{paint(s.stroke)}" stroke-width="{s.width:.2f}" '
                     f'stroke-linejoin="round" stroke-linecap="round"')
        if s.dash:
            attrs.append(f'stroke-dasharray="{s.dash}"')
    if s.opacity < 1:
        attrs.append(f'opacity="{s.opacity}"')
    return "<path " + " ".join(attrs) + "/>"


def render(shapes, x, y, scale):
    """Elements for the figure with its face centre at (x, y), `scale` screen pixels per head unit.
    (A portrait's soft bottom edge is made by story/make_portraits.py, which flattens the figure
    before fading it.)"""
    inner = "".join(_shape_svg(s) for s in shapes)
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">{inner}</g>'


def render_silhouette(shapes, x, y, scale, colour, rim):
    """The figure's outline widened by `rim` pixels in one colour: a sticker edge behind the figure."""
    parts = []
    for s in shapes:
        if not s.solid:
            continue
        fill = colour if s.fill != "none" else "none"
        width = (s.width if s.stroke != "none" else 0) + 2 * rim / scale
        parts.append(f'<path d="{s.d}" fill="{fill}" stroke="{colour}" stroke-width="{width:.2f}" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')
    return f'<g transform="translate({x:.2f} {y:.2f}) scale({scale:.4f})">{"".join(parts)}</g>'


def back_hair_shapes(k):
    """Hair that falls behind the body (long hair, braids, the afro): draw it first."""
    return _hair_back(LOOKS[k])


def face_shapes(k, blink=False):
    """Ear, face, features, beard, glasses and earrings."""
    return _face(LOOKS[k], blink)


def front_hair_shapes(k):
    """Hair over the forehead and the face's sides: draw it last."""
    return _hair_front(LOOKS[k])


def outfit_shapes(k, bottom):
    """Neck and the bust's clothing down to `bottom` (head units)."""
    return _outfit(LOOKS[k], bottom)
