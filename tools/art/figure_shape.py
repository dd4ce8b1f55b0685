"""The one record every drawn figure is made of (the player's looks, the cast, their heads)."""

from dataclasses import dataclass


@dataclass
class Shape:
    d: str
    fill: str = "none"
    stroke: str = "none"
    width: float = 0.0
    opacity: float = 1.0
    solid: bool = True   # part of the silhouette (sticker rim)
    dash: str = ""
    turns: bool = True   # turns with the body (the neck and the head do not)
    behind: bool = False  # drawn behind the torso (the far arm)


def ellipse(cx, cy, rx, ry):
    return (f"M{cx - rx:.2f},{cy:.2f} A{rx:.2f},{ry:.2f} 0 1 0 {cx + rx:.2f},{cy:.2f} "
            f"A{rx:.2f},{ry:.2f} 0 1 0 {cx - rx:.2f},{cy:.2f} Z")
