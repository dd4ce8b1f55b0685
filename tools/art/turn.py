"""Turns a bust drawn face-on into three-quarter view, and gives it arms.

The clothes of every figure are drawn face-on, which is easy to write by hand. `turn_shapes` then
turns the body towards +x (the way the face looks) as a cylinder would turn: the middle of the chest
(buttons, zips, prints) moves towards the far side, the near half widens and the far half narrows.
Shapes marked `turns=False` (the neck, the arms) keep their place; shapes marked `behind` (the far
arm) move to the front of the list, behind the torso.

`arms` draws the near arm over the torso's near edge and the far arm peeking out behind its far
edge, in the sleeve of the outfit: "none" (bare arms), "short", "elbow" (rolled up) or "long".
The hands are below the frame.
"""

from svg.path import Arc, Close, CubicBezier, Line, Move, QuadraticBezier, parse_path

from figure_shape import Shape

SHIFT = 0.2     # how far the chest's middle moves towards the far side, in half widths
FAR = 0.88      # the far half is this much narrower


def _warp(x, cx, half):
    """(new x, stretch) of a point of the face-on body at x; `stretch` is the local widening."""
    u = (x - cx) / half
    if u < -1:
        v, slope = -1 + (u + 1) * (1 + 2 * SHIFT), 1 + 2 * SHIFT
    elif u > 1:
        v, slope = 1 + (u - 1) * (1 - 2 * SHIFT), 1 - 2 * SHIFT
    else:
        v, slope = u + SHIFT * (1 - u * u), 1 - 2 * SHIFT * u
    if v > 0:
        v, slope = v * FAR, slope * FAR
    return cx + half * v, slope


def far_edge(cx, half):
    return _warp(cx + half, cx, half)[0]


def warp_path(d, cx, half, warp=None):
    """The path with every x moved by `warp` (x -> (new x, local stretch)); the turn by default."""
    warp = warp or (lambda x: _warp(x, cx, half))

    def p(z):
        return f"{warp(z.real)[0]:.2f},{z.imag:.2f}"
    out = []
    for seg in parse_path(d):
        if isinstance(seg, Move):
            out.append("M" + p(seg.end))
        elif isinstance(seg, Close):
            out.append("Z")
        elif isinstance(seg, Line):
            out.append("L" + p(seg.end))
        elif isinstance(seg, CubicBezier):
            out.append(f"C{p(seg.control1)} {p(seg.control2)} {p(seg.end)}")
        elif isinstance(seg, QuadraticBezier):
            out.append(f"Q{p(seg.control)} {p(seg.end)}")
        elif isinstance(seg, Arc):
            mid = (seg.start.real + seg.end.real) / 2
            stretch = warp(mid)[1]
            out.append(f"A{seg.radius.real * stretch:.2f},{seg.radius.imag:.2f} {seg.rotation:.1f} "
                       f"{int(seg.arc)} {int(seg.sweep)} {p(seg.end)}")
    return " ".join(out)


def fit_width(shapes, most, cx=-4.0):
    """The shapes narrowed about cx, if need be, so that none reaches further out than `most` head
    units on either side (a broad bust with its arms would leave the canvas)."""
    import flatten
    reach = 0.0
    for s in shapes:
        for points, _ in flatten._subpaths(s.d, lambda z: (z.real, z.imag), 2.0):
            reach = max(reach, max(abs(x - cx) + s.width / 2 for x, _ in points))
    if reach <= most:
        return shapes
    k = most / reach
    out = []
    for s in shapes:
        d = warp_path(s.d, cx, 1.0, lambda x: (cx + (x - cx) * k, k))
        out.append(Shape(d, s.fill, s.stroke, s.width, s.opacity, s.solid, s.dash, s.turns, s.behind))
    return out


def turn_shapes(shapes, cx=-4.0, half=80.0):
    turned = []
    for s in shapes:
        if s.turns:
            s = Shape(warp_path(s.d, cx, half), s.fill, s.stroke, s.width, s.opacity, s.solid, s.dash,
                      s.turns, s.behind)
        turned.append(s)
    return [s for s in turned if s.behind] + [s for s in turned if not s.behind]


def _near_arm(x, top, bottom, fill, shade, cuff=None):
    """The near arm from the shoulder down to `cuff` (a sleeve's hem) or the bottom edge: a fill
    that runs smoothly into the shoulder, its outer contour, and the crease from the armpit down."""
    end = bottom if cuff is None else cuff
    hem = (f"L{x - 15:.1f},{end:.1f} L{x + 17:.1f},{end:.1f} " if cuff is None else
           f"L{x - 14.5:.1f},{end:.1f} C{x - 4:.1f},{end + 4:.1f} {x + 8:.1f},{end + 4:.1f} {x + 17:.1f},{end:.1f} ")
    # The arm's top runs on from the torso's shoulder line, just under it, so it adds no bump.
    outer = (f"M{x + 24:.1f},{top + 4:.1f} C{x + 2:.1f},{top + 5:.1f} {x - 13:.1f},{top + 18:.1f} "
             f"{x - 13:.1f},{top + 44:.1f} L{x - 15 if cuff is None else x - 14.5:.1f},{end:.1f}")
    body = outer + " " + hem[hem.index(" ") + 1:] + (
        f"L{x + 16:.1f},{top + 56:.1f} C{x + 18:.1f},{top + 38:.1f} {x + 26:.1f},{top + 18:.1f} "
        f"{x + 24:.1f},{top + 4:.1f} Z")
    out = [Shape(body, fill, turns=False),
           Shape(outer, stroke=shade, width=2.5, turns=False, solid=False),
           Shape(f"M{x + 16:.1f},{top + 50:.1f} L{x + 17:.1f},{end:.1f}", stroke=shade, width=2.5, turns=False,
                 solid=False)]
    if cuff is not None:
        out.append(Shape(f"M{x - 14.5:.1f},{end:.1f} C{x - 4:.1f},{end + 4:.1f} {x + 8:.1f},{end + 4:.1f} "
                         f"{x + 17:.1f},{end:.1f}", stroke=shade, width=2.5, turns=False, solid=False))
    return out


def _far_arm_path(x, top, bottom, cuff=None):
    end = bottom if cuff is None else cuff
    return (f"M{x - 14:.1f},{top + 12:.1f} C{x + 1:.1f},{top + 13:.1f} {x + 9:.1f},{top + 24:.1f} {x + 9:.1f},{top + 44:.1f} "
            f"L{x + 8:.1f},{end:.1f} L{x - 12:.1f},{end:.1f} Z")


def arms(sleeve, sleeve_shade, skin, skin_shade, length, bottom, cx=-4.0, half=80.0, top=80.0,
         near=True, far=True, band=None):
    """The near arm (drawn over the torso) and the far arm (behind it) for a bust of `half` width.

    `band` colours a rolled cuff or a sleeve's hem stripe."""
    xn, xf = cx - half, far_edge(cx, half)
    cuff = {"none": top + 4, "short": 172.0, "elbow": 232.0, "long": None}[length]
    if cuff is not None and length != "none" and cuff > bottom - 8:
        length, cuff = "long", None   # a small bust ends above the hem
    out = []
    if far:
        if length != "long":
            out.append(Shape(_far_arm_path(xf, top, bottom), skin, skin_shade, 2.5, turns=False, behind=True))
        if length != "none":
            out.append(Shape(_far_arm_path(xf, top, bottom, cuff), sleeve, sleeve_shade, 2.5, turns=False,
                             behind=True))
    if near:
        if length != "long":
            out += _near_arm(xn, top, bottom, skin, skin_shade)
        if length != "long" and bottom > 260:
            # the inner curve of the elbow
            out.append(Shape(f"M{xn + 10:.1f},250 q-5,-6 -12,-4", stroke=skin_shade,
                             width=2, turns=False, solid=False))
        if length != "none":
            out += _near_arm(xn, top, bottom, sleeve, sleeve_shade, cuff)
            out.append(Shape(f"M{xn - 6:.1f},{top + 30:.1f} C{xn - 7:.1f},{top + 60:.1f} {xn - 7:.1f},{top + 90:.1f} "
                             f"{xn - 8:.1f},{min(top + 130, (cuff or bottom) - 6):.1f}", stroke=sleeve_shade, width=2,
                             opacity=0.6, turns=False, solid=False))
            if band and cuff:
                out.append(Shape(f"M{xn - 14.5:.1f},{cuff - 9:.1f} L{xn + 17:.1f},{cuff - 9:.1f} L{xn + 17:.1f},{cuff:.1f} "
                                 f"C{xn + 8:.1f},{cuff + 4:.1f} {xn - 4:.1f},{cuff + 4:.1f} {xn - 14.5:.1f},{cuff:.1f} Z",
                                 band, sleeve_shade, 2, turns=False))
        else:
            out.append(Shape(f"M{xn - 4:.1f},{top + 14:.1f} C{xn - 8:.1f},{top + 22:.1f} {xn - 9:.1f},{top + 30:.1f} "
                             f"{xn - 9:.1f},{top + 38:.1f}", stroke="#FFFFFF", width=3, opacity=0.25, turns=False,
                             solid=False))
    return out
