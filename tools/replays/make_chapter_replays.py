#!/usr/bin/env python3
"""Writes the replay scripts that play groups of chapters in a row from the save of the chapter
before, photographing every choice, every response, every branch or gated frame and every change
of background, so that a reader can look through the story as a player sees it.

Each group has one replay per option rule (A everywhere, B everywhere, C where a choice offers it
and B otherwise) and one that picks A with every love score raised to 1 in the save, so that the
gated lines show their second form. Shots are named chNN_fFF_<what>.

    tools/replays/make_chapter_replays.py [--out DIR] [--saves DIR] [--every-frame DIR]

The build writes them into its own tools/replays folder (with --out); nothing generated is kept in
the repository. With --saves, DIR/<replay name>/savegame.ini is also written: the save each replay starts from.
With --every-frame, the replays are written into DIR instead, with a shot at every story frame
(chNN_fFF_line where nothing else names it), for reading a chapter through line by line.
"""

import argparse
import pathlib
import tomllib

HERE = pathlib.Path(__file__).resolve().parent
CHAPTERS = HERE.parent.parent / "content" / "chapters"

# Chapter 18 is reached by no scene, so no replay can play it.
GROUPS = [(2, 7), (8, 13), (14, 17)]

# Option rule name -> (letter picked, love score in the save).
RULES = {
    "": ("a", 0),
    "_b": ("b", 0),
    "_c": ("c", 0),
    "_love": ("a", 1),
}

# A tap on the dialogue area, clear of every button, then a short read at a player's pace, so that
# popups rise and fade as they would for a player instead of piling up on every later shot.
TAP = "tap 400 590\nwait 45"
SETTLE = "wait 2"     # lets a beat's staging (background, portrait) draw before a shot
RESPONSE_WAIT = "wait 12"  # a response beat runs by itself a moment after the pick


def load_chapter(number):
    path = CHAPTERS / f"chapter_{number:02d}.toml"
    with path.open("rb") as f:
        return tomllib.load(f)


def frames_of(chapter):
    """Frame number -> the beats at it. A beat's frame is its place in the file: each beat takes
    the frame after the one before, except one that says same_frame, which shares the frame of the
    response beat before it (the game's loader holds the same rule)."""
    frames = {}
    frame = -1
    for beat in chapter.get("beat", []):
        if not beat.get("same_frame", False):
            frame += 1
        frames.setdefault(frame, []).append(beat)
    return frames


def holds(beat, key):
    """Whether the beat, or any entry nested in it, holds the key."""
    if key in beat:
        return True
    return any(isinstance(v, dict) and holds(v, key) for v in beat.values())


def pick_for(letter, option_count):
    if letter == "c" and option_count < 3:
        return "b"
    return letter


def chapter_commands(number, letter, every_frame):
    chapter = load_chapter(number)
    frames = frames_of(chapter)
    last = max(frames)
    out = [f"# Chapter {number}:{chapter['title']}"]
    # Each shot is named by the frame whose beat it shows; an expect before it holds the story at
    # that beat (its frame run, the story one frame on), so a replay that drifts stops at its line.
    out += ["wait 5", f"expect scene myroom_chapter_{number:02d}", "expect frame 0",
            f"shot ch{number:02d}_start"]  # the start card is on show; a tap opens frame 0
    frame = 0
    while frame <= last:
        beats = frames[frame]
        tap_beats = [b for b in beats if b.get("kind", "plain") != "response"]
        beat = tap_beats[0]
        kind = beat.get("kind", "plain")
        name = f"ch{number:02d}_f{frame:02d}"
        if kind == "end":
            # The end beat saves and shows the advert; one tap closes it, one more runs the leave beat.
            out += [TAP, SETTLE, f"expect frame {frame + 1}", f"expect store current_chapter {number + 1}",
                    f"shot {name}_end", TAP, SETTLE, f"shot {name}_closing"]
            frame += 1
            continue
        if kind == "leave":
            out += [TAP, "wait 5"]
            break
        out.append(TAP)
        if kind == "choice":
            pick = pick_for(letter, len(beat["option"]))
            out += [SETTLE, f"expect frame {frame}", f"shot {name}_choice", f"tap button_choice_{pick}"]
            after = frames[frame + 1]
            if any(b.get("kind", "plain") != "response" for b in after):
                # The tap on the option already ran the tap beat of the response frame.
                out += [SETTLE, f"expect frame {frame + 2}", f"shot ch{number:02d}_f{frame + 1:02d}_tap_beat_{pick}"]
            else:
                out += [RESPONSE_WAIT, f"expect frame {frame + 2}",
                        f"shot ch{number:02d}_f{frame + 1:02d}_response_{pick}"]
            frame += 2
            continue
        what = []
        if holds(beat, "by_choice"):
            what.append("branch")
        if holds(beat, "by_love"):
            what.append("gated")
        if "background" in beat:
            what.append("bg")
        if every_frame and not what:
            what.append("line")
        if what:
            out += [SETTLE, f"expect frame {frame + 1}", f"shot {name}_{'_'.join(what)}"]
        frame += 1
    return out


def replay_text(first, last, suffix, every_frame=False):
    letter, love = RULES[suffix]
    head = [
        f"# Chapters {first} to {last} in a row from the save of chapter {first - 1}, picking option",
        f"# {letter.upper()} at every choice{' (B where there is no C)' if letter == 'c' else ''}"
        f"{', every love score 1' if love else ''}. Written by make_chapter_replays.py: do not edit.",
        "# Needs a save folder whose savegame.ini the generator writes with --saves.",
        "wait 30",
        "tap 400 300",   # the title
        "wait 60",
        "tap button_continue",
    ]
    body = []
    for number in range(first, last + 1):
        body += chapter_commands(number, letter, every_frame)
    return "\n".join(head + body + ["quit", ""])


def save_text(first, suffix):
    _, love = RULES[suffix]
    lines = ["[save1]", f"current_chapter={first}", 'player_name="Robin"', "followers=1200"]
    lines += [f"{who}_love={love}" for who in ("sophia", "chris", "jacob")]
    return "\n".join(lines + [""])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--saves", type=pathlib.Path, help="also write each replay's save folder here")
    parser.add_argument("--out", type=pathlib.Path, metavar="DIR", default=pathlib.Path("."),
                        help="write the replays into DIR (default: the current folder)")
    parser.add_argument("--every-frame", type=pathlib.Path, metavar="DIR",
                        help="write replays with a shot at every frame into DIR instead")
    parser.add_argument("--quiet", action="store_true", help="do not list the replays written")
    args = parser.parse_args()
    out = args.every_frame or args.out
    out.mkdir(parents=True, exist_ok=True)
    for first, last in GROUPS:
        for suffix in RULES:
            name = f"chapters_{first:02d}-{last:02d}{suffix}"
            (out / f"{name}.replay").write_text(replay_text(first, last, suffix, bool(args.every_frame)))
            if args.saves:
                folder = args.saves / name
                folder.mkdir(parents=True, exist_ok=True)
                (folder / "savegame.ini").write_text(save_text(first, suffix))
            if not args.quiet:
                print(name)


if __name__ == "__main__":
    main()
