"""A soft bottom edge for a figure made of many overlapping shapes, without showing the overlaps.

The game's rasteriser has no masks, so a figure cannot be drawn opaque and then faded as one layer.
Fading every shape on its own shows each shape through the one in front of it (the shirt through the
jacket, the torso through the arm). So the figure is flattened first, where it fades: the band is
cut into pieces that do not overlap, each holding the colour that is seen there (a translucent
shape's colour already mixed into what is under it), and only those pieces fade. Above the band the
shapes are drawn as they are and stop at its top with a hard edge, under the band's opaque top rows.

Needs python3-shapely (polygon arithmetic) and python3-svg.path (reading path data).
"""

import math

from shapely.geometry import LinearRing, LineString, MultiPolygon, Polygon, box
from shapely.ops import substring, unary_union
from shapely.validation import make_valid
from svg.path import Arc, Close, CubicBezier, Line, Move, QuadraticBezier, parse_path

OVERLAP = 3.0     # the band's pieces start this far above the fade, under the shapes' hard edge
TUCK = 0.6        # a piece reaches this far under the piece in front of it: no hairline seams


def _subpaths(d, to_canvas, step):
    """The path's subpaths as lists of canvas points, each with whether it was closed."""
    out, points, closed = [], [], False
    for seg in parse_path(d):
        if isinstance(seg, Move):
            if len(points) > 1:
                out.append((points, closed))
            points, closed = [to_canvas(seg.end)], False
            continue
        if isinstance(seg, Close):
            closed = True
            if seg.start != seg.end:
                points.append(to_canvas(seg.end))
            continue
        if isinstance(seg, Line):
            count = 1
        else:
            # Enough points that no chord is longer than `step` canvas pixels.
            probe = [to_canvas(seg.point(t / 8)) for t in range(9)]
            length = sum(math.dist(a, b) for a, b in zip(probe, probe[1:]))
            count = max(2, math.ceil(length / step))
        if not points:
            points = [to_canvas(seg.start)]
        points += [to_canvas(seg.point(t / count)) for t in range(1, count + 1)]
    if len(points) > 1:
        out.append((points, closed))
    return out


def _valid(geometry):
    if geometry.is_empty:
        return geometry
    return geometry if geometry.is_valid else make_valid(geometry)


def _areas(geometry):
    """Only the polygons of a geometry (make_valid may leave lines and points beside them)."""
    if isinstance(geometry, (Polygon, MultiPolygon)):
        return geometry
    parts = [g for g in getattr(geometry, "geoms", []) if isinstance(g, (Polygon, MultiPolygon))]
    return unary_union(parts) if parts else Polygon()


def _dashed(line, dash, scale):
    lengths = [float(v) * scale for v in dash.replace(",", " ").split()]
    if not lengths or sum(lengths) <= 0:
        return [line]
    pieces, at, i = [], 0.0, 0
    while at < line.length:
        end = at + lengths[i % len(lengths)]
        if i % 2 == 0:
            pieces.append(substring(line, at, min(end, line.length)))
        at, i = end, i + 1
    return pieces


def regions(shape, to_canvas, scale, step=1.0):
    """The canvas areas a shape paints: its fill, then its stroke (drawn over the fill)."""
    paths = _subpaths(shape.d, to_canvas, step)
    out = []
    if shape.fill != "none":
        polygons = [_valid(Polygon(points)) for points, _ in paths if len(points) > 2]
        fill = _areas(unary_union(polygons)) if polygons else Polygon()
        out.append((fill, shape.fill))
    if shape.stroke != "none" and shape.width > 0:
        lines = []
        for points, closed in paths:
            line = LinearRing(points) if closed and len(points) > 2 else LineString(points)
            lines += _dashed(LineString(line.coords), shape.dash, scale) if shape.dash else [line]
        half = shape.width * scale / 2
        stroke = unary_union([ln.buffer(half, resolution=6) for ln in lines if not ln.is_empty])
        out.append((_areas(stroke), shape.stroke))
    return out


def _rgb(colour):
    colour = colour.lstrip("#")
    if len(colour) == 3:
        colour = "".join(c * 2 for c in colour)
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def _over(top, alpha, under):
    """`top` at `alpha` over `under` ((rgb, alpha)): what the eye sees there, as (rgb, alpha)."""
    rgb_u, a_u = under
    out_a = alpha + a_u * (1 - alpha)
    if out_a <= 0:
        return rgb_u, 0.0
    rgb = tuple((t * alpha + u * a_u * (1 - alpha)) / out_a for t, u in zip(top, rgb_u))
    return rgb, out_a


def flatten(layers, band):
    """Cuts the band into pieces that do not overlap, each with the colour seen there.

    `layers` is a list of (area, colour, opacity) in drawing order, areas in canvas coordinates.
    Returns [(area, (rgb, alpha))] with every area inside `band`.
    """
    pieces = []
    for area, colour, opacity in layers:
        area = area.intersection(band)
        if area.is_empty or area.area < 0.05:
            continue
        if opacity >= 1:
            tucked = area.buffer(-TUCK)
            pieces = [(p.difference(tucked), c) for p, c in pieces]
            pieces = [(p, c) for p, c in pieces if not p.is_empty and p.area >= 0.05]
            pieces.append((area, (_rgb(colour), 1.0)))
            continue
        rest, mixed = area, []
        for p, c in pieces:
            inside = p.intersection(area)
            if inside.is_empty:
                mixed.append((p, c))
                continue
            mixed.append((p.difference(area), c))
            mixed.append((inside, _over(_rgb(colour), opacity, c)))
            rest = rest.difference(p)
        mixed.append((rest, (_rgb(colour), opacity)))
        pieces = [(_areas(p), c) for p, c in mixed if not p.is_empty and p.area >= 0.05]
    return pieces


def _path_data(area):
    polygons = area.geoms if isinstance(area, MultiPolygon) else [area]
    out = []
    for polygon in polygons:
        if polygon.is_empty:
            continue
        for ring in [polygon.exterior, *polygon.interiors]:
            coords = list(ring.coords)[:-1]
            out.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in coords) + " Z")
    return " ".join(out)


EASE_STOPS = (0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1)


def _ease(t):
    """The fade's opacity at t (0 at the band's top, 1 at its bottom): it leaves full opacity
    gently, so that no edge shows where the fade begins."""
    return 1 - t * t * (3 - 2 * t)


def faded_band(svg, layers, top, bottom, width, height):
    """The flattened band from `top` - OVERLAP down to the canvas bottom, fading from `top` to
    `bottom`, as SVG elements in canvas coordinates (draw them after the figure)."""
    band = box(-width, top - OVERLAP, 2 * width, height + 2)
    fades = {}
    out = []
    for area, (rgb, alpha) in flatten(layers, band):
        area = area.simplify(0.12)
        if area.is_empty:
            continue
        colour = _hex(rgb)
        if colour not in fades:
            fades[colour] = svg.linear(0, top, 0, bottom, [(t, colour, round(_ease(t), 3)) for t in EASE_STOPS])
        opacity = f' opacity="{alpha:.3f}"' if alpha < 0.999 else ""
        out.append(f'<path d="{_path_data(area)}" fill="{fades[colour]}" fill-rule="evenodd"{opacity}/>')
    return out


def cut_paint(svg, top, to_user_y):
    """A paint function for the shapes above the band: each colour as it is down to `top` (canvas
    y), nothing below it. `to_user_y` turns a canvas y into the y of the shapes' own coordinates."""
    cache = {}
    y1, y2 = to_user_y(top), to_user_y(top + 1)

    def paint(colour):
        if colour == "none":
            return colour
        if colour not in cache:
            cache[colour] = svg.linear(0, y1, 0, y2, [(0, colour), (1, colour, 0)])
        return cache[colour]
    return paint
