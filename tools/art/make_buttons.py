"""Generates the button sprites: choice and Confirm bodies, menu buttons, sound, social, back, edition links,
the settings button and the preferences scene's steppers and toggle.

Run from anywhere: python3 tools/art/make_buttons.py (writes under assets/sprites/ui/).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit as k  # noqa: E402
import ui_kit as ui  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
UI = os.path.join(ASSETS, "sprites", "ui")


def out(name):
    return os.path.join(UI, name)


def choice_body(w, h, name, icon):
    """A body for a label the game draws itself: left 20 px plain, label row centred on y = 30."""
    svg = k.Svg(w, h)
    ui.button(svg, 0, 1, w, h - 1, "teal")
    # A slim coral tab on the far left edge marks the option without touching the label area.
    svg.add(f'<path d="M6,16 a4,4 0 0 1 8,0 v24 a4,4 0 0 1 -8,0 Z" fill="#FF8A5C"/>')
    if icon == "chevron":
        ui.chevron(svg, w - 24, 28, 16)
    else:
        svg.add(f'<path d="M{w - 34},29 l7,7 l13,-14" fill="none" stroke="{ui.CREAM}" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg.save(out(name))


def menu_button(name, text, body, icon):
    w, h = 240, 64
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, body)
    cy = by + bh / 2
    ix = 36
    svg.add(f'<circle cx="{ix}" cy="{cy:.1f}" r="17" fill="#FFFFFF" fill-opacity="0.16"/>')
    if icon == "sun":
        svg.add(f'<path d="{ui.star(ix, cy, 12, 5.5, 5)}" fill="{ui.CREAM}" stroke="{ui.CREAM}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
    elif icon == "play":
        svg.add(f'<path d="M{ix - 5},{cy - 9:.1f} L{ix + 9},{cy:.1f} L{ix - 5},{cy + 9:.1f} Z" fill="{ui.CREAM}" '
                f'stroke="{ui.CREAM}" stroke-width="3" stroke-linejoin="round"/>')
    elif icon == "heart":
        svg.add(f'<path d="M{ix},{cy + 9:.1f} C{ix - 14},{cy - 1:.1f} {ix - 10},{cy - 12:.1f} {ix},{cy - 5:.1f} '
                f'C{ix + 10},{cy - 12:.1f} {ix + 14},{cy - 1:.1f} {ix},{cy + 9:.1f} Z" fill="{ui.CREAM}" '
                f'stroke="{ui.CREAM}" stroke-width="2" stroke-linejoin="round"/>')
    elif icon == "exit":
        svg.add(f'<path d="M{ix + 2},{cy - 10:.1f} h-9 v20 h9 M{ix - 2},{cy:.1f} h12 m-5,-5 l5,5 l-5,5" '
                f'fill="none" stroke="{ui.CREAM}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>')
    size = 27
    ui.caption(svg, text, (ix + 20 + w - 14) / 2, ui.centred_baseline("quicksand", size, cy), size)
    svg.save(out(name))


def small_button(name, body, draw, text=None, w=120, h=64):
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, body)
    cy = by + bh / 2
    if text:
        draw(svg, 32, cy)
        ui.caption(svg, text, 82, ui.centred_baseline("quicksand", 20, cy), 20)
    else:
        draw(svg, w / 2, cy)
    svg.save(out(name))


def gear(svg, cx, cy, r=11.0, teeth=8):
    """A cog: a toothed ring with a hole, drawn as one path with an even-odd hole."""
    import math
    points = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        a1 = math.pi * (i + 1) / teeth
        radius = r if i % 2 == 0 else r * 0.72
        for a in (a0 + 0.08, a1 - 0.08):
            points.append(f"{cx + radius * math.cos(a):.2f},{cy + radius * math.sin(a):.2f}")
    ring = "M" + " L".join(points) + " Z"
    hole = (f"M{cx + r * 0.34:.2f},{cy:.2f} a{r * 0.34:.2f},{r * 0.34:.2f} 0 1 0 {-r * 0.68:.2f},0 "
            f"a{r * 0.34:.2f},{r * 0.34:.2f} 0 1 0 {r * 0.68:.2f},0 Z")
    svg.add(f'<path d="{ring} {hole}" fill="{ui.CREAM}" fill-rule="evenodd"/>')


def settings_button(name, w=150, h=64):
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, "teal")
    cy = by + bh / 2
    gear(svg, 30, cy)
    ui.caption(svg, "Settings", (54 + w - 10) / 2, ui.centred_baseline("quicksand", 20, cy), 20)
    svg.save(out(name))


def stepper_button(name, sign, size=64):
    """A square button with a bold minus or plus, big enough for a thumb."""
    svg = k.Svg(size, size)
    bx, by, bw, bh = ui.button(svg, 0, 0, size, size, "teal")
    cx, cy = size / 2, by + bh / 2
    bar = f"M{cx - 12},{cy:.1f} h24"
    if sign == "+":
        bar += f" M{cx},{cy - 12:.1f} v24"
    svg.add(f'<path d="{bar}" fill="none" stroke="{ui.CREAM}" stroke-width="6" stroke-linecap="round"/>')
    svg.save(out(name))


def toggle_button(name, on, w=120, h=64):
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, "coral" if on else "muted")
    cy = by + bh / 2
    # A switch: the knob stands right when on.
    svg.add(f'<rect x="14" y="{cy - 10:.1f}" width="36" height="20" rx="10" fill="#FFFFFF" fill-opacity="0.25"/>')
    svg.add(f'<circle cx="{40 if on else 24}" cy="{cy:.1f}" r="8" fill="{ui.CREAM}"/>')
    ui.caption(svg, "On" if on else "Off", 84, ui.centred_baseline("quicksand", 20, cy), 20)
def quick_button(name, text, body, w=96, h=44):
    """A quick-bar button of the story screen: its caption only, small enough to keep the corner clear."""
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, body)
    size = 18
    ui.caption(svg, text, w / 2, ui.centred_baseline("quicksand", size, by + bh / 2), size)
    svg.save(out(name))


def edition_button(name, title, body, badge):
    w, h = 220, 64
    svg = k.Svg(w, h)
    bx, by, bw, bh = ui.button(svg, 0, 0, w, h, body)
    cy = by + bh / 2
    svg.add(f'<circle cx="34" cy="{cy:.1f}" r="19" fill="{ui.CREAM}"/>')
    badge(svg, 34, cy)
    svg.text("Next edition", 62, cy - 6, ui.WARM_CREAM, font="quicksand", size=12, anchor="start")
    svg.text(title, 62, cy + 16, ui.CREAM, font="lobster", size=26, anchor="start", shadow=ui.INK,
             shadow_dy=2, shadow_opacity=0.45)
    svg.save(out(name))


def wave_badge(svg, cx, cy):
    svg.add(f'<path d="M{cx - 13},{cy + 2:.1f} q6.5,-7 13,0 t13,0 v8 h-26 Z" fill="#2FA7B8"/>')
    svg.add(f'<circle cx="{cx + 4}" cy="{cy - 6:.1f}" r="5" fill="#FF9F43"/>')


def tree_badge(svg, cx, cy):
    svg.add(f'<path d="M{cx},{cy - 13:.1f} C{cx + 14},{cy - 10:.1f} {cx + 14},{cy + 6:.1f} {cx},{cy + 6:.1f} '
            f'C{cx - 14},{cy + 6:.1f} {cx - 14},{cy - 10:.1f} {cx},{cy - 13:.1f} Z" fill="#E0553A"/>')
    svg.add(f'<path d="M{cx},{cy + 3:.1f} v10" stroke="#8A5A3C" stroke-width="3.5" stroke-linecap="round"/>')


def main():
    choice_body(300, 60, "button_choice.svg", "chevron")
    choice_body(180, 60, "button_confirm.svg", "check")
    menu_button("button_newgame.svg", "New Game", "coral", "sun")
    menu_button("button_continue.svg", "Continue", "teal", "play")
    menu_button("button_credits.svg", "Credits", "teal", "heart")
    menu_button("button_quit.svg", "Quit", "teal", "exit")
    small_button("button_sound_off.svg", "muted", lambda s, x, y: ui.speaker(s, x - 4, y, 1.0, on=False), "Off")
    small_button("button_sound_on.svg", "teal", lambda s, x, y: ui.speaker(s, x - 6, y, 1.0, on=True), "On")
    small_button("button_bird.svg", "sky", lambda s, x, y: ui.bird(s, x - 4, y, 0.95), "Follow")
    small_button("button_f.svg", "blue", lambda s, x, y: ui.letter_f_badge(s, x, y, 1.0), "Like")
    small_button("button_back.svg", "teal", lambda s, x, y: s.add(
        f'<path d="M{x + 8},{y:.1f} h-18 m7,-8 l-8,8 l8,8" fill="none" stroke="{ui.CREAM}" stroke-width="4.5" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'), "Back")
    settings_button("button_settings.svg")
    stepper_button("button_step_down.svg", "-")
    stepper_button("button_step_up.svg", "+")
    toggle_button("button_toggle_off.svg", False)
    toggle_button("button_toggle_on.svg", True)
    # Off and on: teal at rest, coral while skipping or reading on by itself.
    for key, text in (("history", "History"), ("skip", "Skip"), ("auto", "Auto")):
        quick_button(f"button_quick_{key}.svg", text, "teal")
        quick_button(f"button_quick_{key}_on.svg", text, "coral")
    edition_button("button_menu_tidewell.svg", "Tidewell", "sea", wave_badge)
    edition_button("button_menu_ashgrove.svg", "Ashgrove", "amber", tree_badge)


if __name__ == "__main__":
    main()
