"""Small helpers for writing SVG art that the game's rasteriser (nanosvg) draws correctly.

Only features nanosvg supports are produced: paths and basic shapes, hex colours, gradients in
userSpaceOnUse or percentage coordinates, url(#id) without quotes. Lettering is turned into path
outlines with fontTools, because nanosvg draws no <text>.
"""

import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIRS = ["/usr/share/fonts"]
FONT_FILES = {
    "quicksand": "truetype/quicksand/Quicksand-Bold.ttf",
    "quicksand-medium": "truetype/quicksand/Quicksand-Medium.ttf",
    "lobster": "opentype/lobster/lobster.otf",
}

_font_cache = {}


def _font(name):
    if name not in _font_cache:
        path = None
        for base in FONT_DIRS:
            candidate = os.path.join(base, FONT_FILES[name])
            if os.path.exists(candidate):
                path = candidate
        if path is None:
            raise SystemExit(f"font {name} not found: install the Debian font package (see LICENSES.md)")
        font = TTFont(path)
        _font_cache[name] = (font, font.getGlyphSet(), font.getBestCmap(), font["hmtx"],
                             font["head"].unitsPerEm, _pair_kerning(font))
    return _font_cache[name]


def _pair_kerning(font):
    """Reads simple glyph-pair kerning (GPOS PairPos format 1 and 2), enough for Latin titles."""
    pairs = {}
    if "GPOS" not in font:
        return pairs
    gpos = font["GPOS"].table
    if gpos.LookupList is None:
        return pairs
    for lookup in gpos.LookupList.Lookup:
        subtables = lookup.SubTable
        if lookup.LookupType == 9:
            subtables = [s.ExtSubTable for s in subtables]
        elif lookup.LookupType != 2:
            continue
        for sub in subtables:
            if getattr(sub, "LookupType", 2) != 2 and lookup.LookupType == 9:
                continue
            coverage = sub.Coverage.glyphs
            if sub.Format == 1:
                for first, pset in zip(coverage, sub.PairSet):
                    for rec in pset.PairValueRecord:
                        value = getattr(rec.Value1, "XAdvance", 0) if rec.Value1 else 0
                        if value and (first, rec.SecondGlyph) not in pairs:
                            pairs[(first, rec.SecondGlyph)] = value
            elif sub.Format == 2:
                class1 = sub.ClassDef1.classDefs if sub.ClassDef1 else {}
                class2 = sub.ClassDef2.classDefs if sub.ClassDef2 else {}
                pairs.setdefault("__classes__", []).append((set(coverage), class1, class2, sub.Class1Record))
    return pairs


def _kern(kerning, left, right):
    if (left, right) in kerning:
        return kerning[(left, right)]
    for coverage, class1, class2, records in kerning.get("__classes__", []):
        if left not in coverage:
            continue
        c1 = class1.get(left, 0)
        c2 = class2.get(right, 0)
        try:
            value = records[c1].Class2Record[c2].Value1
        except (IndexError, AttributeError):
            continue
        if value is not None and getattr(value, "XAdvance", 0):
            return value.XAdvance
    return 0


def text_width(text, font="quicksand", size=24, spacing=0.0):
    return _layout(text, font, size, spacing)[1]


def _layout(text, font, size, spacing):
    _, glyphs, cmap, hmtx, upem, kerning = _font(font)
    scale = size / upem
    placed = []
    pen_x = 0.0
    previous = None
    for ch in text:
        name = cmap.get(ord(ch))
        if name is None:
            raise SystemExit(f"font {font} has no glyph for {ch!r}")
        if previous is not None:
            pen_x += _kern(kerning, previous, name) * scale
        placed.append((name, pen_x))
        pen_x += hmtx[name][0] * scale + spacing
        previous = name
    return placed, pen_x - spacing


def text_path(text, x, y, font="quicksand", size=24, anchor="middle", spacing=0.0):
    """Path data for `text` with its baseline at y; x is the left, middle or right end per `anchor`."""
    _, glyphs, _, _, upem, _ = _font(font)
    scale = size / upem
    placed, width = _layout(text, font, size, spacing)
    start = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for name, offset in placed:
        pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, start + offset, y)))
        parts.append(pen.getCommands())
    return " ".join(p for p in parts if p)


def cap_height(font="quicksand", size=24):
    font_obj = _font(font)[0]
    os2 = font_obj["OS/2"]
    cap = getattr(os2, "sCapHeight", 0) or int(font_obj["head"].unitsPerEm * 0.7)
    return cap * size / font_obj["head"].unitsPerEm


class Svg:
    """One SVG document: defs and body are lists of element strings."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next_id = 0

    def uid(self, stem):
        self._next_id += 1
        return f"{stem}{self._next_id}"

    def add(self, *elements):
        self.body.extend(elements)

    def linear(self, x1, y1, x2, y2, stops):
        """A userSpaceOnUse linear gradient; stops are (offset 0..1, colour[, opacity])."""
        gid = self.uid("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1:.1f}" y1="{y1:.1f}" '
            f'x2="{x2:.1f}" y2="{y2:.1f}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self.uid("r")
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx:.1f}" cy="{cy:.1f}" '
            f'r="{r:.1f}" fx="{cx:.1f}" fy="{cy:.1f}">{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def text(self, text, x, y, fill, font="quicksand", size=24, anchor="middle", spacing=0.0,
             stroke=None, stroke_width=0.0, shadow=None, shadow_dy=2.0, shadow_opacity=0.5):
        """Lettering as outlines, with an optional soft drop shadow and outline stroke."""
        d = text_path(text, x, y, font, size, anchor, spacing)
        if shadow:
            self.add(f'<path d="{d}" transform="translate(0 {shadow_dy:.1f})" fill="{shadow}" '
                     f'fill-opacity="{shadow_opacity}"'
                     + (f' stroke="{shadow}" stroke-opacity="{shadow_opacity}" stroke-width="{stroke_width:.1f}" '
                        f'stroke-linejoin="round"' if stroke else "") + "/>")
        if stroke:
            self.add(f'<path d="{d}" fill="{stroke}" stroke="{stroke}" stroke-width="{stroke_width:.1f}" '
                     f'stroke-linejoin="round"/>')
        self.add(f'<path d="{d}" fill="{fill}"/>')

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                      f'viewBox="0 0 {self.width} {self.height}">\n')
            if self.defs:
                out.write("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
            out.write("\n".join(self.body))
            out.write("\n</svg>\n")


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{offset * 100:.1f}%" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{x + r:.1f},{y:.1f} H{x + w - r:.1f} A{r:.1f},{r:.1f} 0 0 1 {x + w:.1f},{y + r:.1f} "
            f"V{y + h - r:.1f} A{r:.1f},{r:.1f} 0 0 1 {x + w - r:.1f},{y + h:.1f} H{x + r:.1f} "
            f"A{r:.1f},{r:.1f} 0 0 1 {x:.1f},{y + h - r:.1f} V{y + r:.1f} A{r:.1f},{r:.1f} 0 0 1 {x + r:.1f},{y:.1f} Z")
