"""Faces in three-quarter view, each built from its own measurements.

Every speaker's face is drawn by `face_shapes` from a small table of what makes it theirs: how long
the face is, how wide and square the jaw, the shape of the chin, the cheekbones, the nose, the eyes,
the brows and the ears. The face is in head units (centre at (0, 0), about 90 units wide) and turned
towards +x: the near ear shows on the left, the features sit towards the right, the far eye is the
narrower one, the nose points right and the far cheek and chin make the right-hand contour. The
cranium stays the same for everyone so that the hair drawn over it fits every face.

A face's measurements (all optional; the defaults give a soft oval face):
- length: how much longer (> 0) or shorter (< 0) the lower face is, in head units;
- jaw: how much wider and squarer the jaw is; chin: "round", "pointed" or "square";
- cheek: how far the far cheekbone stands out;
- nose: "button", "small", "straight", "long", "broad", "hook" or "round";
- eye: "round", "big", "almond" or "narrow"; eye_size scales the eyes;
- brow: "soft", "arched", "straight", "thick", "sharp", "thin" or "bushy";
- ear: the size of the ear; mouth: the width of the mouth.
"""

from shapely import affinity
from shapely.geometry import Point, Polygon, box

import flatten
from figure_shape import Shape, ellipse

INK = "#2B2140"
CREAM = "#FFF4DC"
BLUSH = "#FF9E8A"

NEAR_EYE, FAR_EYE, EYE_Y = -8.0, 26.0, 4.0




def chin_point(f):
    return 14.0, 55.0 + 1.4 * f.get("length", 0.0)


def outline(f):
    """The face's contour (cranium, far temple, far cheekbone, chin, near jaw) as path data."""
    L, J, ch = 1.4 * f.get("length", 0.0), 1.2 * f.get("jaw", 0.0), f.get("cheek", 0.0)
    cx, cy = chin_point(f)
    style = f.get("chin", "round")
    d = (f"M-44,-10 C-46,-40 -24,-57 2,-57 C30,-57 47,-38 46,-8 "
         f"C{47 + ch:.1f},0 {48 + ch:.1f},8 {46 + ch * 0.6:.1f},18 ")
    if style == "square":
        d += (f"C{44 + J * 0.3:.1f},{32 + L * 0.5:.1f} {38 + J * 0.4:.1f},{cy - 8:.1f} {cx + 12:.1f},{cy - 1:.1f} "
              f"L{cx - 8:.1f},{cy + 1:.1f} "
              f"C{-20 - J:.1f},{cy - 2:.1f} {-36 - J:.1f},{36 + L * 0.5:.1f} {-40 - J * 0.6:.1f},{20 + L * 0.3:.1f} ")
    elif style == "pointed":
        d += (f"C{43:.1f},{32 + L * 0.4:.1f} {30 + J * 0.4:.1f},{cy - 8:.1f} {cx + 2:.1f},{cy:.1f} "
              f"C{cx - 4:.1f},{cy + 1.5:.1f} {cx - 10:.1f},{cy:.1f} {cx - 16:.1f},{cy - 4:.1f} "
              f"C{-26 - J:.1f},{cy - 12:.1f} {-38 - J:.1f},{30 + L * 0.4:.1f} {-41 - J * 0.5:.1f},{16 + L * 0.2:.1f} ")
    else:
        d += (f"C{44:.1f},{32 + L * 0.45:.1f} {34 + J * 0.4:.1f},{cy - 6:.1f} {cx + 6:.1f},{cy - 1:.1f} "
              f"C{cx:.1f},{cy + 1.5:.1f} {cx - 8:.1f},{cy + 1:.1f} {cx - 14:.1f},{cy - 2:.1f} "
              f"C{-24 - J:.1f},{cy - 8:.1f} {-38 - J:.1f},{32 + L * 0.4:.1f} {-41 - J * 0.6:.1f},{16 + L * 0.2:.1f} ")
    return d + "C-43,6 -44,-2 -44,-10 Z"


def outline_polygon(f):
    """The contour as a polygon (head units), for beards and stubble that follow the jaw."""
    (points, _), = flatten._subpaths(outline(f), lambda z: (z.real, z.imag), 1.0)
    return Polygon(points).buffer(0)


def polygon_path(area):
    polygons = getattr(area, "geoms", [area])
    out = []
    for polygon in polygons:
        if polygon.is_empty or not hasattr(polygon, "exterior"):
            continue
        for ring in [polygon.exterior, *polygon.interiors]:
            out.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in list(ring.coords)[:-1]) + " Z")
    return " ".join(out)


def mouth_centre(f):
    return 13.0, 35.0 + f.get("length", 0.0) * 0.6


def beard_area(f, full=False, mouth_gap=True):
    """The lower face a beard covers: a band along the jaw, the chin and the upper lip (`full`: out
    past the jaw, up to the cheeks)."""
    face = outline_polygon(f)
    mx, my = mouth_centre(f)
    cx, cy = chin_point(f)
    if full:
        # everything of the grown face below a dome over the eyes and cheeks: high at the ear (the
        # sideburn), lowest under the nose
        area = face.buffer(5).difference(_scaled_circle(8, -30, 56, 50))
    else:
        band = face.exterior.buffer(5).intersection(face).intersection(box(-80, 14, 80, 120))
        chin = _scaled_circle(cx - 2, cy - 6, 20, 13).intersection(face)
        lip = _scaled_circle(mx, my - 5, 14, 5).intersection(face)
        area = band.union(chin).union(lip)
    if mouth_gap:
        area = area.difference(_scaled_circle(mx, my + 0.5, 11, 5.5))
    return area


def _scaled_circle(cx, cy, rx, ry):
    return affinity.scale(Point(cx, cy).buffer(1, resolution=16), rx, ry)


def _eye(cx, cy, kind, size, far, colour, lashes):
    """One eye: the dark shape, the iris a little towards the way the face turns, one catchlight."""
    squeeze = 0.8 if far else 1.0
    rx = {"round": 6.6, "big": 7.4, "almond": 7.4, "narrow": 7.0}[kind] * size * squeeze
    ry = {"round": 8.6, "big": 9.8, "almond": 7.6, "narrow": 6.2}[kind] * size * (0.95 if far else 1.0)
    out = []
    if kind in ("almond", "narrow"):
        lift = 1.5 if kind == "almond" else 0.5
        out.append(Shape(f"M{cx - rx:.1f},{cy + lift:.1f} C{cx - rx * 0.6:.1f},{cy - ry * 1.25:.1f} "
                         f"{cx + rx * 0.6:.1f},{cy - ry * 1.3:.1f} {cx + rx:.1f},{cy - lift:.1f} "
                         f"C{cx + rx * 0.6:.1f},{cy + ry * 1.1:.1f} {cx - rx * 0.6:.1f},{cy + ry * 1.1:.1f} "
                         f"{cx - rx:.1f},{cy + lift:.1f} Z", INK, solid=False))
    else:
        out.append(Shape(ellipse(cx, cy, rx, ry), INK, solid=False))
    out.append(Shape(ellipse(cx + rx * 0.12, cy + ry * 0.22, rx * 0.7, ry * 0.64), colour, solid=False))
    out.append(Shape(ellipse(cx + rx * 0.3, cy - ry * 0.32, 2.3 * size * squeeze, 2.5 * size), CREAM, solid=False))
    if lashes:
        if far:
            out.append(Shape(f"M{cx + rx - 0.5:.1f},{cy - ry * 0.6:.1f} l4,-3", stroke=INK, width=2.2, solid=False))
        else:
            out.append(Shape(f"M{cx - rx + 0.5:.1f},{cy - ry * 0.6:.1f} l-5,-3", stroke=INK, width=2.5, solid=False))
    return out


def _brows(kind, colour, width):
    near, far = {
        "soft": ("M-20,-11 Q-10,-17 1,-12", "M17,-12 Q25,-17 34,-12"),
        "arched": ("M-20,-10 Q-12,-20 1,-13", "M17,-13 Q25,-20 34,-11"),
        "straight": ("M-21,-12 Q-10,-15 1,-13", "M17,-13 Q25,-15 34,-13"),
        "thick": ("M-21,-11 Q-10,-16 2,-13", "M17,-13 Q25,-16 35,-12"),
        "sharp": ("M-21,-10 L-9,-17 L1,-14", "M17,-14 L27,-18 L35,-12"),
        "thin": ("M-19,-11 Q-10,-18 0,-13", "M18,-13 Q25,-18 33,-12"),
        "bushy": ("M-22,-11 Q-10,-18 2,-13", "M16,-13 Q25,-18 35,-12"),
    }[kind]
    default = {"thick": 5.2, "bushy": 6.2, "thin": 2.4, "arched": 3.0}.get(kind, 3.6)
    w = width or default
    return [Shape(near, stroke=colour, width=w, solid=False), Shape(far, stroke=colour, width=w * 0.9, solid=False)]


def _nose(kind, shade, red=None):
    path = {
        "button": "M21,12 C27,17 29,22 23,24",
        "small": "M23,14 C27,18 27,21 23,22",
        "straight": "M18,2 C22,10 27,16 30,20 C29,23 25,24 21,23",
        "long": "M17,-1 C21,8 28,17 32,23 C31,26 26,27 22,25",
        "broad": "M21,10 C27,16 31,20 28,24 C25,27 18,26 14,24",
        "hook": "M16,-1 C25,6 33,16 31,23 C29,27 24,26 21,24",
        "round": "M20,10 C26,15 30,20 26,25",
    }[kind]
    out = []
    if kind == "round":
        out.append(Shape(ellipse(25, 20, 8, 6.5), red or shade, opacity=0.5, solid=False))
    out.append(Shape(path, stroke=shade, width=2.8, solid=False))
    if kind in ("broad", "round"):
        out.append(Shape(ellipse(17, 23, 2.2, 1.6), shade, solid=False))
    return out


def face_shapes(f, skin, shade, eyes, lips, brow_colour, lashes=False, blink=False, blush=0.35,
                smile="line", brow_width=None):
    """Ear, face, brows, eyes, nose, mouth and blush of one face (see the module's note)."""
    ear = f.get("ear", 1.0)
    cx, cy = chin_point(f)
    mx, my = mouth_centre(f)
    out = [
        Shape(ellipse(-41, 8, 8 * ear, 11 * ear), skin, shade, 2.5),
        Shape(f"M{-44 * ear + 1:.1f},3 q4,4 1,{10 * ear:.1f}", stroke=shade, width=2, solid=False),
        Shape(outline(f), skin, shade, 2.5),
        # the shade under the chin and the jaw's turn on the far side
        Shape(f"M{cx - 16:.1f},{cy - 3:.1f} C{cx - 4:.1f},{cy + 2:.1f} {cx + 8:.1f},{cy - 2:.1f} {cx + 12:.1f},{cy - 6:.1f} "
              f"C{cx + 6:.1f},{cy + 4:.1f} {cx - 8:.1f},{cy + 5:.1f} {cx - 16:.1f},{cy - 3:.1f} Z",
              shade, solid=False, opacity=0.6),
        Shape(f"M{45 + f.get('cheek', 0) * 0.6:.1f},14 C42,22 40,28 36,34", stroke=shade, width=2,
              solid=False, opacity=0.45),
    ]
    out += _brows(f.get("brow", "soft"), brow_colour, brow_width)
    size = f.get("eye_size", 1.0)
    kind = f.get("eye", "round")
    if blink:
        out += [Shape(f"M{NEAR_EYE - 7},{EYE_Y + 1} q7,5 14,0", stroke=INK, width=3, solid=False),
                Shape(f"M{FAR_EYE - 5},{EYE_Y + 1} q5,4 10,0", stroke=INK, width=3, solid=False)]
    else:
        out += _eye(NEAR_EYE, EYE_Y, kind, size, False, eyes, lashes)
        out += _eye(FAR_EYE, EYE_Y, kind, size, True, eyes, lashes)
    out += _nose(f.get("nose", "button"), shade, f.get("nose_red"))
    w = f.get("mouth", 1.0)
    left, right = mx - 13 * w, mx + 10 * w
    if smile in ("open", "grin"):
        wide = 3 if smile == "grin" else 0
        l, r = left - wide, right + wide
        out.append(Shape(f"M{l:.1f},{my - 2:.1f} C{l + 7:.1f},{my + 12:.1f} {r - 6:.1f},{my + 11:.1f} {r:.1f},{my - 3:.1f} "
                         f"C{r - 8:.1f},{my:.1f} {l + 7:.1f},{my + 1:.1f} {l:.1f},{my - 2:.1f} Z", "#8E3B3B", lips, 2.2,
                         solid=False))
        out.append(Shape(f"M{l + 3:.1f},{my - 0.5:.1f} C{l + 9:.1f},{my + 3:.1f} {r - 7:.1f},{my + 3:.1f} {r - 3:.1f},{my - 1.5:.1f} "
                         f"C{r - 9:.1f},{my + 0.5:.1f} {l + 9:.1f},{my + 0.5:.1f} {l + 3:.1f},{my - 0.5:.1f} Z", "#FFFFFF",
                         solid=False))
    else:
        out.append(Shape(f"M{left:.1f},{my - 1:.1f} C{left + 7:.1f},{my + 6:.1f} {right - 6:.1f},{my + 5:.1f} {right:.1f},{my - 2:.1f}",
                         stroke=lips, width=3, solid=False))
    out += [Shape(ellipse(-20, 22, 8, 5), BLUSH, opacity=blush, solid=False),
            Shape(ellipse(34, 21, 5.5, 4.5), BLUSH, opacity=blush, solid=False)]
    return out


def glasses(frame, width=2.4, size=1.0):
    """Round glasses over the eyes of a three-quarter face, the near arm running to the ear."""
    return [Shape(ellipse(NEAR_EYE, EYE_Y, 12.5 * size, 11.5 * size), stroke=frame, width=width, solid=False),
            Shape(ellipse(FAR_EYE + 1, EYE_Y, 9.5 * size, 11 * size), stroke=frame, width=width, solid=False),
            Shape(f"M{NEAR_EYE + 12.5 * size:.1f},2 Q{(NEAR_EYE + FAR_EYE) / 2 + 2:.1f},-1 {FAR_EYE - 8.5 * size:.1f},2",
                  stroke=frame, width=width, solid=False),
            Shape(f"M{NEAR_EYE - 12.5 * size:.1f},2 L-40,-1", stroke=frame, width=width, solid=False),
            Shape(ellipse(NEAR_EYE - 4, 0, 3, 1.6), "#FFFFFF", opacity=0.5, solid=False)]


def freckles(colour):
    spots = [(-24, 15), (-18, 18), (-28, 20), (-21, 24), (-14, 14), (32, 14), (36, 18), (20, 15), (16, 11)]
    return [Shape(ellipse(x, y, 1.3, 1.3), colour, solid=False) for x, y in spots]
